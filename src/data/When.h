#pragma once
// The trigger of a card ability in the card data.
// Stored as a 32-bit number; travels in JSON and preferences as the member name.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class When : int32_t {
    eachHit = 0,
    firstHit = 1,
    mrg = 2,
    Merge = 3,
    OneUseForMerge = 4,
    des = 5,
    killMonster = 6,
    afterMove = 7,
    beSideCell = 8,
    connectedCell = 9,
    FirstInit = 10,
    ChangeCount = 11,
    Destroy = 12,
};

template <>
struct EnumInfo<When> {
    static constexpr auto members = EnumInfoSequential<13>({
        "eachHit", "firstHit", "mrg", "Merge", "OneUseForMerge", "des", "killMonster",
        "afterMove", "beSideCell", "connectedCell", "FirstInit", "ChangeCount", "Destroy"});
};

}  // namespace game
