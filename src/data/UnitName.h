#pragma once
// The playable unit kinds; None means no unit. Board templates and card pictures are found by the member name.
// Stored as a 32-bit number; travels in JSON and preferences as the member name.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class UnitName : int32_t {
    None = 0,
    archer = 1,
    coldMage = 2,
    fireMage = 3,
    poisoner = 4,
    engineer = 5,
    reaper = 6,
    portalKeeper = 7,
    drum = 8,
    magicCauldron = 9,
    alchemist = 10,
    plagueDoctor = 11,
    lightningMage = 12,
    hunter = 13,
    chemist = 14,
    Rogue = 15,
    Tesla = 16,
    Hex = 17,
    Executioner = 18,
    Sentry = 19,
    Zealot = 20,
    Joker = 21,
    Thrower = 22,
    Mime = 23,
    Catapult = 24,
    Piestess = 25,
    Thunderer = 26,
    Daryad = 27,
    Shaman = 28,
    Stasis = 29,
    Kurd = 30,
    Ninja = 31,
    Demonologist = 32,
    Vampire = 33,
    Pyrotechnic = 34,
    Bruiser = 35,
    Trapper = 36,
    Monk = 37,
};

template <>
struct EnumInfo<UnitName> {
    static constexpr auto members = EnumInfoSequential<38>({
        "None", "archer", "coldMage", "fireMage", "poisoner", "engineer", "reaper",
        "portalKeeper", "drum", "magicCauldron", "alchemist", "plagueDoctor", "lightningMage",
        "hunter", "chemist", "Rogue", "Tesla", "Hex", "Executioner", "Sentry", "Zealot",
        "Joker", "Thrower", "Mime", "Catapult", "Piestess", "Thunderer", "Daryad", "Shaman",
        "Stasis", "Kurd", "Ninja", "Demonologist", "Vampire", "Pyrotechnic", "Bruiser",
        "Trapper", "Monk"});
};

}  // namespace game
