#pragma once
// One picture of the booster window's faction strip: the faction it shows and its picture.
#include "data/Grouping.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class Image;
}

namespace game {

class FactionGroupItem : public engine::Behaviour {
public:
    // Takes the faction and loads its picture.
    void Init(game::Grouping grouping);
    // Loads "Detail_Unit_{faction name}" into the icon; it shows once the loader answers.
    void SetSprite();

    engine::Ref<engine::ui::Image> icon;
    game::Grouping Grouping = game::Grouping::None;
};

}  // namespace game
