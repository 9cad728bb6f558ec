#pragma once
// One player's card of the versus window: name, level, cups, critical damage and win rate.
#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
}

namespace game {

class NodePreMatch;

class WindowStartDetail : public engine::Behaviour {
public:
    void Init(const NodePreMatch& node);
    // Name as given, "سطح {lvl}", "{cup}", "{critDmg}%", "{winRate}%".
    void Init(const std::string& name, int32_t lvl, int32_t winRate, int32_t critDmg, int32_t cup);

    engine::Ref<engine::ui::Label> lblName, lblLvl, lblCup, lblCritDmg, lblWinRate;
};

}  // namespace game
