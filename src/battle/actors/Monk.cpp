/*
 * Makes the unit stronger according to its row and column flags. Operations that alter the board
 * end in Rescan, which asks the cell controller to recount. When a flag changes, AfterLineChange
 * derives the ability, then renews the statistics and the look, and ShootBulletAtk picks the
 * bullet from the same flags.
 */
#include "battle/actors/Monk.h"

#include <exception>

#include "battle/Cell.h"
#include "battle/CellCTRL.h"
#include "battle/actors/BulletExplosion.h"
#include "battle/actors/EffectOnCell.h"
#include "data/ExtensionMethods.h"
#include "engine/Log.h"

namespace game {

void Monk::Init(game::UnitCreator* creator, const UnitData& record, bool isPlayer, Cell* cell, int32_t card,
                int32_t mana, int32_t merge) {
    IsActiveAbility = false;
    IsActivePower = false;
    ShowLook();
    UnitAttack::Init(creator, record, isPlayer, cell, card, mana, merge);
}

void Monk::SetData() {
    UnitAttack::SetData();
    try {
        // The stored area value acts as a share of Dmg here: 0.5 with Dmg 40 gives 20. It is
        // worked out before the row bonus, so that bonus does not enlarge it.
        if (IsActivePower) baseData.SetAreaDmg(baseData.AreaDmg() * Decimal(baseData.Dmg()));
        if (IsHorizontal) {
            // The bonus shares are added together before multiplying: Dmg 100 with 0.2 for the row
            // and 0.1 for the crossing becomes 130, not 132.
            Decimal bonus = baseData.DmgIncHorizontal();
            if (IsActiveAbility) bonus += baseData.DmgIncPerIntersection();
            if (IsActivePower) bonus += baseData.DmgIncWithPowerUp();
            baseData.SetDmg(baseData.Dmg() + (Decimal(baseData.Dmg()) * bonus).ToInt32());
        }
        if (IsVertical)
            baseData.SetAtkInr(
                ExtensionMethods::GetAttackIntervalIncrese(baseData.AtkInr(), baseData.AtkSpeedIncVertical()));
    } catch (const std::exception& e) {
        // A failure keeps whatever was already applied, and the animator speed is still updated
        // below.
        engine::Log::Error(std::string("Monk line bonus not applied: ") + e.what());
    }
    ChangeAnimAttack();
}

void Monk::Rescan() {
    if (CellCTRL) CellCTRL->ScanMonk();
}

void Monk::ChangeCell(Cell* cell) {
    UnitAttack::ChangeCell(cell);
    if (IsActivePower && CurrentCell) CurrentCell->EffectController(EffectOnCell::MonkManaUp);
    Rescan();
}

bool Monk::Merge(Unit* target) {
    const bool merged = UnitAttack::Merge(target);
    Rescan();
    return merged;
}

void Monk::Merged(Unit* target) {
    UnitAttack::Merged(target);
    Rescan();
}

void Monk::Destroy(ActionCell action) {
    // A repeated call ends here, so the board is not recounted twice for one removal.
    if (IsDestroy) return;
    UnitAttack::Destroy(action);
    Rescan();
}

void Monk::AddUnitInCell(ActionCell action) {
    UnitAttack::AddUnitInCell(action);
    Rescan();
}

void Monk::DestroyUnit() {
    UnitAttack::DestroyUnit();
    Rescan();
}

void Monk::ManaPower(bool on, bool animate) {
    if (CurrentCell) CurrentCell->EffectController(on, EffectOnCell::MonkManaUp);
    UnitAttack::ManaPower(on, animate);
}

void Monk::SetConnectHorizontal(bool on) {
    // An unchanged flag stops here, so a recount that confirms the same lines does not apply the
    // statistics and look again.
    if (on == IsHorizontal) return;
    IsHorizontal = on;
    AfterLineChange();
}

void Monk::SetConnectVertical(bool on) {
    if (on == IsVertical) return;
    IsVertical = on;
    AfterLineChange();
}

void Monk::AfterLineChange() {
    // Must come before SetData and ShowLook, because both read the ability flag.
    IsActiveAbility = IsHorizontal && IsVertical;
    SetData();
    ShowLook();
}

void Monk::ShowLook() {
    game::UnitVisualHandler* v = UnitVisualHandler.get();
    if (!v) return;
    // The ability goes first: both line flags are also true then, and the row's look would
    // otherwise win.
    if (IsActiveAbility)
        v->Init(VisualMode::AbilityMode);
    else if (IsHorizontal)
        v->Init(VisualMode::ConnectHorizontal);
    else if (IsVertical)
        v->Init(VisualMode::ConnectVertical);
    else
        v->Init(VisualMode::Defult);
}

void Monk::ShootBulletAtk() {
    if (IsActiveAbility && IsActivePower) {
        auto* shot = CreateBullet<game::BulletExplosion>(BulletExplosion);
        if (!shot) return;
        shot->Init(IsPlayer, currentTarget.get(), GetDamage(), baseData.AreaDmg().ToInt32());
        AffterShootBuuletAtk(shot);
        return;
    }
    // Same order as in ShowLook, from the crossing down to the plain state.
    const engine::Prefab& shape = IsActiveAbility ? bolletActive
                                  : IsHorizontal  ? bolletHorizontal
                                  : IsVertical    ? bolletVertical
                                                  : bullet;
    // A state without a bullet prefab of its own fires the plain bullet.
    ShootBullet(shape.valid() ? shape : bullet);
}

}  // namespace game
