/*
 * Picks one of two stored looks by the state it is given and writes it to the image and the
 * rectangle. It keeps no record of the last state, so it can be called again at any time.
 */
#include "shell/ChangeStateButtons.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

void ChangeStateButtons::Init(bool isActive) {
    using Flag = game::TypeChangeButton;
    engine::ui::Image* img = refrenceImg.get();
    if (HasFlag(TypeChangeButton, Flag::Sprite) && img) {
        const engine::SpritePtr& sprite = isActive ? spriteActive : spriteDeActive;
        if (img->sprite() != sprite) img->SetSprite(sprite);
    }
    if (HasFlag(TypeChangeButton, Flag::Color) && img) {
        engine::Color color = isActive ? colorActive : colorDeActive;
        if (!(img->color() == color)) img->SetColor(color);
    }
    if (HasFlag(TypeChangeButton, Flag::Size)) {
        // Looked up on first need and then kept, so a rectangle assigned beforehand wins over the
        // object's own.
        if (!RectTransform) RectTransform = engine::ui::RectTransform::Of(gameObject());
        // Only x comes from the look: sizeActive {100, 100} on a size delta of {240, 64} gives
        // {100, 64}.
        if (engine::ui::RectTransform* rect = RectTransform.get())
            rect->SetSizeDelta({(isActive ? sizeActive : sizeDeActive).x, rect->sizeDelta().y});
    }
}

}  // namespace game
