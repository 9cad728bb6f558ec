#pragma once
// The base prize tile: the prize line it shows and its "taken" tick.
#include "data/Prize.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class ItemPrize : public engine::Behaviour {
public:
    // Keeps the prize.
    virtual void Init(const Prize& _prize) { Prize = _prize; }
    // Shows or hides the "taken" tick.
    void Taked(bool taken);

    game::Prize Prize;
    engine::Ref<engine::GameObject> tikeIsTaked;
};

}  // namespace game
