/*
 * Advances the index before showing, so with three sprites index 2 wraps to (2 + 1) % 3 = 0.
 */
#include "shell/TesterScene.h"

#include "engine/SpriteRenderer.h"

namespace game {

void TesterScene::Change() {
    if (spriteCollection.empty()) return;
    index = (index + 1) % static_cast<int>(spriteCollection.size());
    if (engine::SpriteRenderer* map = baseMap.get()) map->SetSprite(spriteCollection[static_cast<size_t>(index)]);
}

}  // namespace game
