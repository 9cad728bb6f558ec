#pragma once
// The league status panel of the trophy road: the player's league points.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
}

namespace game {

class LeagueStatus : public engine::Behaviour {
public:
    // Shows the points.
    void Init(int32_t point);

    engine::Ref<engine::ui::Label> txtPoint;
};

}  // namespace game
