#pragma once
// The kinds of chest and of prize bundle base (offers, hero and season-pass chests); None is no chest.
// Stored as a 32-bit number; travels in JSON and preferences as the member name.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class ChestType : int32_t {
    None = 0,
    Wood = 1,
    Steel = 2,
    Gold = 3,
    WoodPermium = 4,
    SteelPermium = 5,
    Legend = 6,
    OfferSilver = 7,
    OfferGold = 8,
    OfferCrystal = 9,
    OfferLegend1 = 10,
    OfferLegend2 = 11,
    OfferLegend3 = 12,
    Hero = 13,
    BattlePassLegendery = 14,
};

template <>
struct EnumInfo<ChestType> {
    static constexpr auto members = EnumInfoSequential<15>({
        "None", "Wood", "Steel", "Gold", "WoodPermium", "SteelPermium", "Legend", "OfferSilver",
        "OfferGold", "OfferCrystal", "OfferLegend1", "OfferLegend2", "OfferLegend3", "Hero",
        "BattlePassLegendery"});
};

}  // namespace game
