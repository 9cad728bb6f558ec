#pragma once
// The stickers (animated emotes) a side can show in a match; None means no sticker.
// Stored as a 32-bit number; travels in JSON and preferences as the member name.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class StickerName : int32_t {
    None = 0,
    SkeletonCry = 1,
    SkeletonFire = 2,
    SkeletonLike = 3,
    SkeletonSleep = 4,
    JokerCry = 5,
    JokerFanary = 6,
    JokerGang = 7,
    JokerHaHaHa = 8,
    JokerHappy = 9,
    WitcherAngry = 10,
    WitcherWink = 11,
    WitcherCry = 12,
    WitcherGang = 13,
    TeamaAngry = 14,
    TeamaCry = 15,
    TeamaCup = 16,
    TeamaDizzy = 17,
    ArcherAttack = 18,
    ArcherCrying = 19,
    ArcherClapping = 20,
    ArcherSurprise = 21,
};

template <>
struct EnumInfo<StickerName> {
    static constexpr auto members = EnumInfoSequential<22>({
        "None", "SkeletonCry", "SkeletonFire", "SkeletonLike", "SkeletonSleep", "JokerCry",
        "JokerFanary", "JokerGang", "JokerHaHaHa", "JokerHappy", "WitcherAngry", "WitcherWink",
        "WitcherCry", "WitcherGang", "TeamaAngry", "TeamaCry", "TeamaCup", "TeamaDizzy",
        "ArcherAttack", "ArcherCrying", "ArcherClapping", "ArcherSurprise"});
};

}  // namespace game
