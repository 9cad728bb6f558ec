#pragma once
// One rung of a classic tournament page's prize ladder: the bot difficulty of the match played at
// that win count and the prize bundle collected when the run ends there.
#include "ai/Difficulty.h"
#include "shop/Exterdata.h"

namespace game {

class TournamentClassicStep {
public:
    TournamentClassicStep() = default;
    TournamentClassicStep(game::Difficulty difficulty, Exterdata prize)
        : Difficulty(difficulty), Prize(std::move(prize)) {}

    game::Difficulty Difficulty = game::Difficulty::noob;
    Exterdata Prize;
};

}  // namespace game
