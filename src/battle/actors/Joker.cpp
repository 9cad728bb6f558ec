/*
 * Switches between a common and a crazy state through `isCrazy`. WaveTimeBoss sets the flag, then
 * the look, then has SetData work out the statistics again; GetDamage adds the boss bonus on top
 * for each shot.
 */
#include "battle/actors/Joker.h"

#include <exception>

#include "battle/GameCTRL.h"
#include "data/ExtensionMethods.h"
#include "engine/Log.h"

namespace game {

void Joker::Init(game::UnitCreator* creator, const UnitData& record, bool isPlayer, Cell* cell, int32_t card,
                 int32_t mana, int32_t merge) {
    // Cleared before the common initialisation, so a unit used again does not carry over an
    // earlier boss phase.
    isCrazy = false;
    UnitAttack::Init(creator, record, isPlayer, cell, card, mana, merge);
    WaveTimeBoss(GameCTRL && GameCTRL->IsBossTime);
}

void Joker::WaveTimeBoss(bool on) {
    Unit::WaveTimeBoss(on);
    isCrazy = on;
    if (game::UnitVisualHandler* v = UnitVisualHandler.get())
        v->Init(on ? VisualMode::AbilityMode : VisualMode::Defult);
    SetData();
}

void Joker::SetData() {
    // The common statistics come first, so the share applies to them: with HunterMode 0.5, damage
    // 20 becomes 30 and an interval of 1.5 s becomes 1 s.
    UnitAttack::SetData();
    if (!isCrazy) return;
    const Decimal mode = baseData.HunterMode();
    try {
        baseData.SetAtkInr(ExtensionMethods::GetAttackIntervalIncrese(baseData.AtkInr(), mode));
        baseData.SetDmg((Decimal(baseData.Dmg()) * (Decimal(1) + mode)).ToInt32());
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Joker hunter mode not applied: ") + e.what());
    }
}

int32_t Joker::GetDamage() {
    if (!IsBossKind(currentTarget.get())) return baseData.Dmg();
    return (Decimal(baseData.Dmg()) * (Decimal(1) + baseData.DmgInc())).ToInt32();
}

}  // namespace game
