#pragma once
// Designer data of the drifting clouds: the cloud pictures and the template of one cloud (an
// object with a sprite renderer and a CloudMove).
#include <vector>

#include "engine/Prefab.h"
#include "engine/Sprite.h"

namespace game {

class CloudSystemData {
public:
    std::vector<engine::SpritePtr> CloudSprites;
    engine::Prefab CloudObject;
};

}  // namespace game
