#pragma once
// A test scene of the map sprites: Change shows the next sprite of the collection on the base
// map, the first again after the last.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Sprite.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class TesterScene : public engine::Behaviour {
public:
    void Change();

    std::vector<engine::SpritePtr> spriteCollection;
    engine::Ref<engine::SpriteRenderer> baseMap;
    int index = 0;  // the sprite shown
};

}  // namespace game
