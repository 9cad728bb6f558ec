#pragma once
// A small list of prize lines that merges lines of the same kind: a line whose kind is already
// listed adds its amounts to the first such line, any other line is appended.
#include <vector>

#include "data/Prize.h"

namespace game {

class PrizeCollection {
public:
    // Merges the given lines in order. An appended line is a copy; merges into it write it a new
    // amount list, so the given line and any table it came from keep their amounts.
    void SetPrize(const std::vector<Prize>& _prize);
    const std::vector<Prize>& GetPrize() const { return prizes; }

    std::vector<Prize> prizes;
};

}  // namespace game
