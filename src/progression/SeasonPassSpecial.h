#pragma once
// The special-prize panel of the season-pass screen: the next special prize not yet claimed and
// its title; it keeps its item while it is handed the same prize.
#include <optional>
#include <string>

#include "data/Prize.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "shop/PrizeHandler.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
}

namespace game {

class SeasonPassSpecial : public engine::Behaviour {
public:
    // Shows the panel; a prize other than the one shown replaces the item (a tile with background,
    // its name hidden) and sets the title.
    void Init(const Prize& _prize, const std::string& title);
    void GotoNextSpecial() {}

    engine::Ref<engine::ui::Label> txtTitle;
    // The container of the prize item.
    engine::Ref<engine::GameObject> pivot;
    game::PrizeHandler PrizeHandler;
    // The prize shown; none before the first Init.
    std::optional<Prize> prize;
};

}  // namespace game
