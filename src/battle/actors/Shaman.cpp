/*
 * SpecialMerge settles the victim and the number of levels at the moment of the merge, then leaves
 * both to a one-second flight whose completion calls Strike. Victim and curse travel as
 * engine::Ref and are looked up again on arrival, since either may be gone by then. Without a
 * curse object, Strike runs at once, so the effect does not depend on the visual.
 */
#include "battle/actors/Shaman.h"

#include "battle/Cell.h"
#include "battle/GameCTRL.h"
#include "battle/OppCTRL.h"
#include "battle/UnitCreator.h"
#include "battle/UnitGameController.h"
#include "battle/actors/ObjectGamePlayController.h"
#include "data/ChanceV2.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TweenTransform.h"

namespace game {

namespace {
// The downgrade of the unit the curse reached, if it is still on the board.
void Strike(const engine::Ref<Unit>& victim, int levels) {
    Unit* u = victim.get();
    // The downgrade goes through the cell, so a unit that lost its cell or was marked destroyed
    // during the flight is left alone and the strike is spent.
    if (!u || u->IsDestroy || !u->CurrentCell) return;
    u->CurrentCell->AbilityDestroyUnit(levels);
}
}  // namespace

void Shaman::Init(game::UnitCreator* creator, const UnitData& record, bool isPlayer, Cell* cell, int32_t card,
                  int32_t mana, int32_t merge) {
    UnitAttack::Init(creator, record, isPlayer, cell, card, mana, merge);
}

std::vector<Unit*> Shaman::OtherSideUnits() const {
    game::UnitCreator* other = nullptr;
    if (IsPlayer) {
        if (game::OppCTRL* opp = OppCTRL.get()) other = opp->UnitCreator.get();
    } else if (game::GameCTRL* match = GameCTRL.get()) {
        other = match->UnitCreator.get();
    }
    if (!other || !other->UnitGameController || !other->UnitGameController->UnitCollection) return {};
    return LiveUnits(*other->UnitGameController->UnitCollection);
}

void Shaman::SpecialMerge() {
    const std::vector<Unit*> units = OtherSideUnits();
    if (units.empty()) return;
    // The early return above must stay first: an empty list has no index to pick. The list size
    // itself is passed as the upper bound.
    engine::Ref<Unit> victim = units[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(units.size())))];
    ObjectGamePlayController* front = ObjectGamePlayController::Instance;
    engine::GameObject* curse = front ? front->GetObject(TypeObject::EffectDestroyUnit) : nullptr;
    // Rolled before the paths split, so the flying curse and the immediate strike use the same
    // odds.
    const int levels = ChanceV2::Dice(baseData.DoubleTriggering()) ? 2 : 1;
    if (!curse || !victim) {
        engine::Log::Warning("Shaman: no curse object; the strike lands at once");
        Strike(victim, levels);
        return;
    }
    curse->SetActive(true);
    curse->transform().SetPosition(transform().position());
    engine::Ref<engine::GameObject> flying(curse);
    // The target position is read once, so the curse flies to where the victim stood at the merge.
    // The completion captures no `this`, so it can run after the merged shaman is gone.
    engine::DOMove(curse->transform(), victim->transform().position(), kFlightSeconds)
        .OnComplete([flying, victim, levels] {
            if (engine::GameObject* o = flying.get()) o->SetActive(false);
            Strike(victim, levels);
        });
}

}  // namespace game
