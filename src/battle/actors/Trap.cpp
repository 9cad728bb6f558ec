/*
 * Runs a timed area: Init sets the side and the end time, and the fixed step compares that time
 * with the clock. Once it is reached, DeActive lets a subclass undo its effects in ResetTrap and
 * then hides the object.
 */
#include "battle/actors/Trap.h"

#include "battle/EnemyCollectionHandler.h"
#include "battle/GameCTRL.h"
#include "battle/OppCTRL.h"
#include "battle/actors/NodeTimeEnemy.h"
#include "engine/GameObject.h"

namespace game {

void Trap::Init(bool isPlayer, float seconds) {
    if (gameObject()) gameObject()->SetActive(true);
    IsPlayer = isPlayer;
    SetDuration(seconds);
    SetDefult();
}

// Stores an end time, not a length: 3 seconds set at clock time 100 give 103, and the trap counts
// as over from exactly 103 on.
void Trap::SetDuration(float seconds) { trapDuration = NodeTimeEnemy::Now() + seconds; }

void Trap::FixedUpdate() {
    if (CheckEndDuration()) DeActive();
}

const std::vector<Enemy*>& Trap::GetAreaToCollision() {
    EnemyCollectionHandler* registry = nullptr;
    if (IsPlayer && GameCTRL::ins)
        registry = GameCTRL::ins->EnemyCollectionHandler.get();
    else if (!IsPlayer && OppCTRL::ins)
        registry = OppCTRL::ins->EnemyCollectionHandler.get();
    // Without a registry the list is emptied, so enemies found by an earlier call are not returned
    // again.
    if (registry)
        registry->GetEnemyInArea(transform().position(), Area, area_);
    else
        area_.clear();
    return area_;
}

bool Trap::CheckEndDuration() const { return trapDuration <= NodeTimeEnemy::Now(); }

void Trap::DeActive() {
    ResetTrap();
    if (gameObject()) gameObject()->SetActive(false);
}

}  // namespace game
