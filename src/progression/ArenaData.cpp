/*
 * Places the player on the arena road by their best cups, read anew from the profile by each query
 * that needs them, and tells what the road unlocks. The constructor turns two JSON arrays into the
 * lists; the current arena number then bounds the queries for locked units and open features.
 * These rely on the arenas lying in ascending order of both NeedCup and Index, and nothing here
 * sorts them.
 */
#include "progression/ArenaData.h"

#include "backend/profile.h"
#include "data/UnitDataCTRL.h"
#include "shell/Authorization.h"

namespace game {

ArenaData::ArenaData(const JsonNode& js) {
    JsonNode steps = js["arenaSteps"];
    if (steps.IsArray())
        for (size_t i = 0; i < steps.Count(); ++i) ArenaStepCollection.emplace_back(steps[i]);
    JsonNode league = js["leagueSteps"];
    if (league.IsArray())
        for (size_t i = 0; i < league.Count(); ++i) NodeArenaLeagueStep.emplace_back(league[i]);
}

int32_t ArenaData::MaxCup() {
    // Read through the start-up component every time: the profile lives as long as the scene.
    Authorization* auth = Authorization::Instance;
    return auth ? auth->user.Arena.MaxCup : 0;
}

int32_t ArenaData::GetIndexArena() const {
    int32_t maxCup = MaxCup();
    // Walking backwards, the first threshold reached is the highest one: with NeedCup 0, 300 and
    // 700 and 450 best cups, 700 is passed over and the arena of 300 answers.
    for (auto it = ArenaStepCollection.rbegin(); it != ArenaStepCollection.rend(); ++it)
        if (it->NeedCup <= maxCup) return it->Index;
    return 1;
}

const ArenaStepData& ArenaData::GetCurrentArena() const {
    // Static, so that the reference returned for an empty road stays valid after the call.
    static const ArenaStepData none;
    if (ArenaStepCollection.empty()) return none;
    const int32_t current = GetIndexArena();
    for (const ArenaStepData& arena : ArenaStepCollection)
        if (arena.Index == current) return arena;
    return ArenaStepCollection.back();
}

bool ArenaData::IsEndArena() const {
    if (ArenaStepCollection.empty()) return false;
    return MaxCup() == ArenaStepCollection.back().NeedCup;
}

std::vector<UnitName> ArenaData::GetUnitLockCollection(Rarity _rarity) const {
    std::vector<UnitName> units;
    const int32_t current = GetIndexArena();
    const UnitDataCTRL* table = UnitDataCTRL::ins;
    const profile* user = Authorization::Instance ? &Authorization::Instance->user : nullptr;
    for (const ArenaStepData& arena : ArenaStepCollection) {
        if (arena.Index > current) break;
        for (UnitName unit : arena.Unlock.unitCollection) {
            // Without a unit table each unit counts as None, so only a query for Rarity::None can
            // match. Without a profile no unit counts as owned.
            const Rarity rarity = table ? table->GetRarity(unit) : Rarity::None;
            if (rarity == _rarity && !(user && user->CheckMyUnits(unit))) units.push_back(unit);
        }
    }
    return units;
}

bool ArenaData::IsUnLockFeature(UnlockFeature _unlockFeature) const {
    const int32_t current = GetIndexArena();
    for (const ArenaStepData& arena : ArenaStepCollection) {
        if (arena.Index > current) break;
        if (arena.Unlock.HasFeature(_unlockFeature)) return true;
    }
    return false;
}

int32_t ArenaData::GetIndexUnLockFeature(UnlockFeature _unlockFeature) const {
    for (const ArenaStepData& arena : ArenaStepCollection)
        if (arena.Unlock.HasFeature(_unlockFeature)) return arena.Index;
    return ArenaStepCollection.empty() ? 1 : ArenaStepCollection.back().Index;
}

}  // namespace game
