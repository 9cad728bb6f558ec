#pragma once
// The goal a quest counts (one match played, one chest opened, ...); a current quest with goal None
// is broken. Stored as a 32-bit number; travels in JSON as the member name.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class QuestVar : int32_t {
    None = 0,
    PlayCount = 1,
    WinGame = 2,
    UpdateCharacter = 3,
    OpenChest = 4,
    PowerUpManaAll = 5,
    PowerUpMana2 = 6,
    PowerUpMana3 = 7,
    PowerUpMana4 = 8,
    PowerUpMana5 = 9,
    MergingRankAll = 10,
    MergingRank2 = 11,
    MergingRank3 = 12,
    MergingRank4 = 13,
    MergingRank5 = 14,
    MergingRank6 = 15,
    MergingRank7 = 16,
    KillFastEnemy = 17,
    KillCommonEnemy = 18,
    KillMiniBossEnemy = 19,
    KillBossEnemy = 20,
    UseHero = 21,
    EnterWave2 = 22,
    EnterWave3 = 23,
    EnterWave4 = 24,
    PlayWithCharecter = 25,
    WinWithCharecter = 26,
    SpawnUnit = 27,
    RecordCountKill = 28,
};

template <>
struct EnumInfo<QuestVar> {
    static constexpr auto members = EnumInfoSequential<29>({
        "None", "PlayCount", "WinGame", "UpdateCharacter", "OpenChest", "PowerUpManaAll",
        "PowerUpMana2", "PowerUpMana3", "PowerUpMana4", "PowerUpMana5", "MergingRankAll",
        "MergingRank2", "MergingRank3", "MergingRank4", "MergingRank5", "MergingRank6",
        "MergingRank7", "KillFastEnemy", "KillCommonEnemy", "KillMiniBossEnemy", "KillBossEnemy",
        "UseHero", "EnterWave2", "EnterWave3", "EnterWave4", "PlayWithCharecter",
        "WinWithCharecter", "SpawnUnit", "RecordCountKill"});
};

}  // namespace game
