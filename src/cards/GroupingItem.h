#pragma once
// One faction tab of the card collection; it carries the faction booster's arrow.
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class GroupingItem : public engine::Behaviour {
public:
    // Shows or hides the booster arrow (only when its state differs).
    void Init(bool active) { SetArrowBooster(active); }
    void SetArrowBooster(bool active);

    engine::Ref<engine::GameObject> objArrowBooster;
};

}  // namespace game
