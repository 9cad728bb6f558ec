/*
 * Runs the Bruiser through three states: normal, raging and tired. A crowded route can start a
 * timed rage, whose coroutine leads into tiredness, whose own coroutine leads back to normal. A
 * boss phase overrides both timers. The attack interval, clip and bullet all follow
 * IsActiveAbility.
 */
#include "battle/actors/Bruiser.h"

#include "battle/GameCTRL.h"
#include "battle/actors/BulletExplosion.h"
#include "data/ChanceV2.h"
#include "data/CoreUnitData.h"

namespace game {

void Bruiser::Init(game::UnitCreator* creator, const UnitData& record, bool isPlayer, Cell* cell, int32_t card,
                   int32_t mana, int32_t merge) {
    // Timers and flags go first, or a coroutine from the previous life could end the new life's
    // rage.
    StopTimers();
    IsActiveAbility = false;
    IsTired = false;
    IsWaveBoss = false;
    UnitAttack::Init(creator, record, isPlayer, cell, card, mana, merge);
    ShowLook();
    if (GameCTRL && GameCTRL->IsBossTime) WaveTimeBoss(true);
}

void Bruiser::SetDefult() {
    if (!UnitVisualHandler && gameObject()) UnitVisualHandler = gameObject()->GetComponent<game::UnitVisualHandler>();
    UnitAttack::SetDefult();
}

void Bruiser::StopTimers() {
    if (enrageCoro) StopCoroutine(enrageCoro);
    if (tiredCoro) StopCoroutine(tiredCoro);
    enrageCoro = {};
    tiredCoro = {};
}

void Bruiser::ShowLook() {
    // Rage outranks tiredness in the choice of look.
    if (game::UnitVisualHandler* v = UnitVisualHandler.get())
        v->Init(IsActiveAbility ? VisualMode::AbilityMode : IsTired ? VisualMode::OffMode : VisualMode::Defult);
}

void Bruiser::SetTired(bool on) {
    IsTired = on;
    SetAnimBool(KEY_ANIM_BOOLTIRED, on);
    if (on) PlayAnim(KEY_ANIM_TIRED);
}

void Bruiser::WaveTimeBoss(bool on) {
    IsWaveBoss = on;
    // With the timers stopped, EndEnrage can't run, which is why a phase's rage ends without
    // tiredness.
    StopTimers();
    if (IsTired) SetTired(false);
    IsActiveAbility = on;
    ShowLook();
}

void Bruiser::CheckCountEnemyActive(int32_t count) {
    // A running rage isn't extended, tiredness can't be skipped, and a boss phase needs no roll.
    if (IsActiveAbility || IsTired || IsWaveBoss) return;
    if (!CoreUnitData || !CoreUnitData->CanCheckActiveBuriser(count)) return;
    if (ChanceV2::Dice(baseData.EnrageChance())) Enrage();
}

void Bruiser::Enrage() {
    IsActiveAbility = true;
    ShowLook();
    if (enrageCoro) StopCoroutine(enrageCoro);
    enrageCoro = StartCoroutine(EndEnrage());
}

engine::Routine Bruiser::EndEnrage() {
    co_await engine::WaitForSeconds(kEnrageSeconds);
    // The routine drops its own handle as it ends, so StopTimers won't act on a finished one.
    enrageCoro = {};
    IsActiveAbility = false;
    SetTired(true);
    ShowLook();
    tiredCoro = StartCoroutine(EndTired());
}

engine::Routine Bruiser::EndTired() {
    co_await engine::WaitForSeconds(CoreUnitData ? CoreUnitData->TimeTired : 5.0f);
    tiredCoro = {};
    SetTired(false);
    ShowLook();
}

float Bruiser::GetAtkInterval() { return IsActiveAbility ? GetAtkIntervalIncrese() : UnitAttack::GetAtkInterval(); }

void Bruiser::PlayAnimAttack() { PlayAnim(IsActiveAbility ? kEnrageAttack : keyAttack); }

void Bruiser::ShootBulletAtk() {
    if (!IsActiveAbility) {
        UnitAttack::ShootBulletAtk();
        return;
    }
    auto* shot = CreateBullet<game::BulletExplosion>(BulletExplosion);
    if (!shot) return;
    // The same raised damage serves as both the direct and the area value.
    const int32_t dmg = GetDamageIncrese();
    shot->Init(IsPlayer, currentTarget.get(), dmg, dmg);
    AffterShootBuuletAtk(shot);
}

}  // namespace game
