#pragma once
// One sprite swap of a unit look: a renderer of the unit and the sprite it shows in that look.
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"

namespace game {

class VisualSpriteHandler {
public:
    // The renderer shows `sprite` (only when it shows another one).
    void SetSprite() const {
        if (engine::SpriteRenderer* r = baseRefrence.get())
            if (r->sprite() != sprite) r->SetSprite(sprite);
    }

    engine::Ref<engine::SpriteRenderer> baseRefrence;
    engine::SpritePtr sprite;
};

}  // namespace game
