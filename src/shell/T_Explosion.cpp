/*
 * Tints the reference sprite every frame according to the distance between this object and its
 * target.
 */
#include "shell/T_Explosion.h"

#include "battle/actors/Enemy.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/SpriteRenderer.h"

namespace game {

void T_Explosion::Update() {
    engine::SpriteRenderer* look = sprite.get();
    if (!look) return;
    bool near = false;
    if (Enemy* target = targetEnemy.get()) {
        const engine::Vector3 a = target->transform().position();
        const engine::Vector3 b = transform().position();
        const float dx = a.x - b.x, dy = a.y - b.y;
        // Compares squares, which avoids a root, and leaves z out. The edge counts as near: dx
        // 0.5, dy 0 gives 0.25 <= 0.25.
        near = dx * dx + dy * dy <= kReach * kReach;
    }
    // Without a target `near` stays false, so the sprite is white.
    const engine::Color want = near ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1};
    if (look->color() != want) look->SetColor(want);
}

}  // namespace game
