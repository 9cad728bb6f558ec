#pragma once
// The health label above an enemy: numbers below a thousand as they are, thousands and millions
// shortened with a smaller K or M.
#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class WorldText;
}

namespace game {

class TxtHealthEnemy : public engine::Behaviour {
public:
    static constexpr int32_t VALUE_M = 1000000;
    static constexpr int32_t VALUE_K = 1000;
    static constexpr const char* KEY_SIMBOL_K = "<size=70%>K";
    static constexpr const char* KEY_SIMBOL_M = "<size=70%>M";

    // Finds the label and shows `health` (each life of an enemy).
    void init(int32_t health);
    // Shows a health value (every hit).
    void SetText(int32_t health);
    // The text shown for a health value.
    static std::string Format(int32_t health);

    engine::Ref<engine::WorldText> myTxtHealth;
};

}  // namespace game
