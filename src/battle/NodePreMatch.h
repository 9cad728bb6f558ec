#pragma once
// The data of one player's card in the versus window: name, level, win rate, critical damage and
// cups (never shown above 3500).
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

namespace game {

class NodePreMatch {
public:
    static constexpr int32_t kMostCups = 3500;

    NodePreMatch() = default;
    NodePreMatch(std::string name, int32_t level, int32_t winRate, int32_t critDmg, int32_t cup)
        : Name(std::move(name)), Level(level), WinRate(winRate), CritDmg(critDmg), Cup(std::min(cup, kMostCups)) {}

    std::string Name;
    int32_t Level = 0;
    int32_t WinRate = 0;
    int32_t CritDmg = 0;
    int32_t Cup = 0;
};

}  // namespace game
