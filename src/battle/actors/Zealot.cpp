/*
 * Scales the unit's damage by the mana its side holds. Init and GetDamage both go through
 * ReadMana, so the gauge is redrawn at set-up and at every damage query.
 */
#include "battle/actors/Zealot.h"

#include <exception>

#include "battle/GameCTRL.h"
#include "battle/OppCTRL.h"
#include "battle/UnitCreator.h"
#include "engine/Log.h"

namespace game {

void Zealot::Init(game::UnitCreator* creator, const UnitData& record, bool isPlayer, Cell* cell, int32_t card,
                  int32_t mana, int32_t merge) {
    UnitAttack::Init(creator, record, isPlayer, cell, card, mana, merge);
    ReadMana();
}

int32_t Zealot::ReadMana() {
    int32_t mana = 0;
    // The side's own controller is preferred; the creator's energy serves when that controller is
    // missing.
    if (IsPlayer && GameCTRL)
        mana = GameCTRL->GetEnergy();
    else if (!IsPlayer && OppCTRL)
        mana = OppCTRL->GetEnergy();
    else if (UnitCreator)
        mana = UnitCreator->GetEnergy();
    // With 500 mana the gauge gets 500 / 2000 = 0.25.
    if (game::HomanaCtrlSword* gauge = homanaCtrlSword.get())
        gauge->SetHomana(static_cast<float>(mana) / kFullGaugeMana);
    return mana;
}

int32_t Zealot::GetDamage() {
    const int32_t mana = ReadMana();
    if (animationCurve.length() == 0) return baseData.Dmg();
    try {
        // Dmg 100 with a curve value of 1.5 gives 150; if the decimal arithmetic throws, the plain
        // damage is used.
        return (Decimal(baseData.Dmg()) * Decimal::FromFloat(animationCurve.Evaluate(static_cast<float>(mana))))
            .ToInt32();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Zealot damage: ") + e.what());
        return baseData.Dmg();
    }
}

}  // namespace game
