#pragma once
// The debug bag of chest kinds the debug grant draws from: each draw takes one kind out at random,
// and the bag is kept in the preferences as its members' names joined by ",".
#include <cstdint>
#include <string>
#include <vector>

#include "shop/ChestType.h"

namespace game {

class ChestTypeSelection {
public:
    // Applies the default fill, draws one kind uniformly and takes it out of the bag, then saves
    // the bag. An empty bag gives None (logged) and stays as it is.
    ChestType Get();
    // Nothing while the bag holds a kind. On an empty bag the remote counts "countDefultChestWood",
    // "countDefultChestSteel" and "countDefultChestSilver" are read (the bag gets no kind from them)
    // and the bag is saved.
    void SetDefult();
    // Writes the bag under "ChestTypeSelection".
    void Save() const;
    // The preferences text of the bag: the members' names joined by "," (no trailing comma).
    std::string ToText() const;

    static constexpr const char* kPrefsKey = "ChestTypeSelection";

    std::vector<ChestType> lsChest;
    // The last remote counts read by SetDefult (-1 when absent).
    int32_t countWood = -1, countSteel = -1, countSilver = -1;
};

}  // namespace game
