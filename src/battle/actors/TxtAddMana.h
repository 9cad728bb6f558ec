#pragma once
// A scene-placed floating mana text: it pops up with a bounce, rises half a unit and hides after
// 1.2 s.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class WorldText;
}

namespace game {

class TxtAddMana : public engine::Behaviour {
public:
    static constexpr float kLife = 1.2f;

    void Init(int32_t value);
    engine::Routine Anim();

    engine::Ref<engine::WorldText> myTxt;
};

}  // namespace game
