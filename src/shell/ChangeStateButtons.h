#pragma once
// Switches a button's look between active and inactive: its image's sprite, its image's colour
// and its width, each only where the flags ask.
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/Behaviour.h"
#include "shell/TypeChangeButton.h"

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

namespace game {

class ChangeStateButtons : public engine::Behaviour {
public:
    // Applies the look of the state, in the order sprite, colour, width; the sprite and the
    // colour are written only when they differ, the height is kept.
    void Init(bool isActive);

    game::TypeChangeButton TypeChangeButton = game::TypeChangeButton::None;
    engine::Ref<engine::ui::Image> refrenceImg;
    engine::SpritePtr spriteActive, spriteDeActive;
    engine::Color colorActive = engine::Color::white(), colorDeActive = engine::Color::white();
    engine::Vector2 sizeActive{100, 100}, sizeDeActive{100, 100};
    // The button's rectangle; its own when left empty.
    engine::Ref<engine::ui::RectTransform> RectTransform;
};

}  // namespace game
