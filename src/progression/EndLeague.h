#pragma once
// The end-of-season popup: the finished season's number, league, prize factor, rank and points.
#include "backend/SeasionProfile.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
}

namespace game {

class EndLeague : public engine::Behaviour {
public:
    // Shows the popup for the previous season's record.
    void Init(const SeasionProfile& lastSeasion);

    engine::Ref<engine::ui::Label> txtSeasionID, txtLeague, txtFactor, txtRank, txtPoint;
};

}  // namespace game
