/*
 * Counts charges and switches the unit between its standard shot and a chain shot. Each method
 * that changes countEnergy then calls CheckState, which redraws the label and sets IsActiveAbility
 * when the count equals MaximumCharges. ShootBulletAtk reads that flag and spends no charges, so
 * the chain shot goes on from shot to shot.
 */
#include "battle/actors/Tesla.h"

#include <algorithm>
#include <string>

#include "battle/actors/BulletContinuous.h"
#include "engine/WorldText.h"

namespace game {

namespace {
constexpr int32_t kChain = 5;
}

void Tesla::Init(game::UnitCreator* creator, const UnitData& record, bool isPlayer, Cell* cell, int32_t card,
                 int32_t mana, int32_t merge) {
    countEnergy = 0;
    IsActiveAbility = false;
    UnitAttack::Init(creator, record, isPlayer, cell, card, mana, merge);
    CheckState();
}

void Tesla::DownMerge(int32_t count) {
    UnitAttack::DownMerge(count);
    // The inner max ignores a negative count and the outer one stops at zero: 4 charges less 2
    // levels leave 2, and 1 less 3 leaves 0.
    countEnergy = std::max(0, countEnergy - std::max(0, count));
    CheckState();
}

void Tesla::MergeUp(Decimal atkSpeedReduction, float negativeEffectDur) {
    UnitAttack::MergeUp(atkSpeedReduction, negativeEffectDur);
    CheckState();
}

void Tesla::ActionInSild(ActionCell action) {
    if (action == ActionCell::Merge) AddEnergy();
}

void Tesla::AddEnergy() {
    // At the cap a further merge changes nothing: with a maximum of 4, min(4 + 1, 4) stays 4.
    countEnergy = std::min(countEnergy + 1, std::max(0, baseData.MaximumCharges()));
    CheckState();
}

void Tesla::CheckState() {
    if (engine::WorldText* label = txtCountEnergy.get())
        label->SetText(countEnergy > 0 ? std::to_string(countEnergy) : "");
    const bool full = countEnergy == baseData.MaximumCharges();
    // The visual is switched only when the state flips, not on each charge.
    if (full == IsActiveAbility) return;
    IsActiveAbility = full;
    if (game::UnitVisualHandler* v = UnitVisualHandler.get())
        v->Init(full ? VisualMode::AbilityMode : VisualMode::Defult);
}

void Tesla::ShootBulletAtk() {
    if (!IsActiveAbility) {
        UnitAttack::ShootBulletAtk();
        return;
    }
    auto* chain = CreateBullet<game::BulletContinuous>(BulletContinuous);
    if (!chain) return;
    const int32_t dmg = baseData.Dmg();
    chain->Init(IsPlayer, currentTarget.get(), dmg, dmg, kChain, EffectType::Tesla);
    AffterShootBuuletAtk(chain);
}

}  // namespace game
