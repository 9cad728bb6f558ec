/*
 * Scales the sprite's world size by the transform's lossy scale, made absolute so negative scales
 * still give positive sizes.
 */
#include "engine/SpriteRenderer.h"

#include <cmath>

#include "engine/Transform.h"

namespace engine {

Vector2 SpriteRenderer::WorldSize() const {
    if (!sprite_) return {};
    Vector2 s = sprite_->worldSize();
    Vector3 scale = transform().lossyScale();
    return {s.x * std::fabs(scale.x), s.y * std::fabs(scale.y)};
}

}  // namespace engine
