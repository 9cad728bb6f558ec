#include "data/Chance.h"

#include <utility>

#include "engine/Random.h"

namespace game {

bool Chance::Dice(const Decimal& countChancet) {
    // Every chance of 1 or more fills all slots with true and every negative one with false, so
    // the slot count is kept to 1000 whatever the text typed on the test page.
    int32_t n;
    if (countChancet >= Decimal(1)) n = count;
    else if (countChancet < Decimal(0)) n = 0;
    else n = (countChancet * Decimal(count)).ToInt32();
    Chance c;
    c.Add(n);
    c.Shake();
    return c.Rnddom();
}

bool Chance::Dice(float countChancet) {
    if (!(countChancet < 1.0f)) return Dice(Decimal(1));
    if (countChancet < 0.0f) return Dice(Decimal(-1));
    return Dice(Decimal::FromFloat(countChancet));
}

void Chance::Add(int32_t n) {
    myList.clear();
    for (int32_t i = 0; i < n; ++i) myList.push_back(true);
    for (int32_t i = n; i < count; ++i) myList.push_back(false);
}

void Chance::Shake() {
    int size = static_cast<int>(myList.size());
    if (size == 0) return;
    for (int i = 0; i < count / 2; ++i) {
        int a = engine::Random::Range(0, size);
        int b = engine::Random::Range(0, size);
        bool t = myList[static_cast<size_t>(a)];
        myList[static_cast<size_t>(a)] = myList[static_cast<size_t>(b)];
        myList[static_cast<size_t>(b)] = t;
    }
}

bool Chance::Rnddom() const {
    if (myList.empty()) return false;
    return myList[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(myList.size())))];
}

}  // namespace game
