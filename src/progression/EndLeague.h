#pragma once
// The end-of-season popup: the finished season's number, league, prize factor, rank and points,
// the prize tier its rank earned and the countdown to the new season.
#include <array>
#include <cstdint>
#include <memory>

#include "backend/SeasionProfile.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class ClockController;
class DSOUi;

class EndLeague : public engine::Behaviour {
public:
    // The prize tier of a final rank: 0 below 2, 1 for 2, 2 for 3, 3 for 4 to 20, 4 for 21 to 50;
    // -1 (no tier, the line image instead) above 50.
    static int32_t PrizeTier(int32_t rank);

    // Shows the popup for the previous season's record.
    void Init(const SeasionProfile& lastSeasion);

    engine::Ref<engine::ui::Label> txtSeasionID, txtLeague, txtFactor, txtRank, txtPoint, txtNameLeague;
    engine::Ref<ClockController> clockController;
    engine::Ref<engine::ui::Image> iconLeague, imgLinePrize;
    std::array<engine::Ref<engine::GameObject>, 5> prizeCollection;
    std::shared_ptr<game::DSOUi> DSOUi;  // taken from the data hub on first use
};

}  // namespace game
