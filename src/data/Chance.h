#pragma once
// The dice test page's roll by shuffled slots: trunc(1000 c) true slots among 1000, shaken, and one
// slot drawn. A Chance lives for one Dice call.
#include <cstdint>
#include <vector>

#include "data/Decimal.h"

namespace game {

class Chance {
public:
    static constexpr int32_t count = 1000;

    static bool Dice(const Decimal& countChancet);
    static bool Dice(float countChancet);

    // Clears the slots, appends n true slots, then false slots up to 1000 in all.
    void Add(int32_t n);
    // count / 2 swaps of two uniformly drawn slots.
    void Shake();
    // The slot at a uniformly drawn position.
    bool Rnddom() const;
    // Empties the slots.
    void Clear() { myList.clear(); }

    const std::vector<bool>& Slots() const { return myList; }

private:
    std::vector<bool> myList;
};

}  // namespace game
