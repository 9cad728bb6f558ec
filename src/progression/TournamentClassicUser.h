#pragma once
// The player's entry in one classic tournament: the tournament's index and the wins and losses.
#include <cstdint>

#include "data/JsonNode.h"

namespace game {

class TournamentClassicUser {
public:
    TournamentClassicUser() = default;
    // Reads {"index", "win", "loss"}; absent numbers give 0.
    explicit TournamentClassicUser(const JsonNode& json) { Clone(json); }

    // Overwrites the three numbers from {"index", "win", "loss"}.
    void Clone(const JsonNode& json);
    void AddWin() { ++winCount; }
    void AddLose() { ++loseCount; }

    int32_t Index = 0;
    int32_t winCount = 0;
    int32_t loseCount = 0;
};

}  // namespace game
