#pragma once
// The special-prize panel of the season-pass screen: the next special prize not yet claimed and
// its title; it keeps its item while it is handed the same prize.
#include <optional>
#include <string>

#include "data/Prize.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
}

namespace game {

class ItemReward;

class SeasonPassSpecial : public engine::Behaviour {
public:
    // Shows the panel; a prize other than the one shown replaces the item and sets the title.
    void Init(const Prize& _prize, const std::string& title);
    void GotoNextSpecial() {}

    engine::Ref<engine::ui::Label> txtTitle;
    // The prize item inside the panel's pivot.
    engine::Ref<ItemReward> pivot;
    // The prize shown; none before the first Init.
    std::optional<Prize> prize;
};

}  // namespace game
