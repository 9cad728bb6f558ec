#pragma once
// The holder of every board decoration: starts their entry when the match opens and their exit
// when it ends. The screen hub's StaticGameplayAnim_ names it.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace game {

class StaticGameplayAnim;

class StaticGameplayAnimCTRL : public engine::Behaviour {
public:
    void InitAnims();
    void Reverse();

    std::vector<engine::Ref<StaticGameplayAnim>> ListAnims;
};

}  // namespace game
