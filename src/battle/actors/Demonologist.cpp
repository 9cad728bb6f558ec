/*
 * Turns a merge into an enemy on the opposing route. The owner's side picks the spawner: a
 * player's unit uses the opponent's controller, any other the match's own enemy controller, and
 * both get the same kind and factors.
 */
#include "battle/actors/Demonologist.h"

#include "battle/GameCTRL.h"
#include "battle/OppCTRL.h"
#include "battle/actors/EnemyAttackCtrl.h"
#include "engine/Log.h"

namespace game {

void Demonologist::Init(game::UnitCreator* creator, const UnitData& record, bool isPlayer, Cell* cell, int32_t card,
                        int32_t mana, int32_t merge) {
    UnitAttack::Init(creator, record, isPlayer, cell, card, mana, merge);
}

void Demonologist::SpecialMerge() {
    const Decimal health = baseData.MonsterHealth();
    const Decimal mana = baseData.GenerateMana();
    if (IsPlayer) {
        if (game::OppCTRL* opp = OppCTRL.get()) {
            opp->CreateEnemy(EnemyType::Demon, health, mana);
            return;
        }
    } else if (game::GameCTRL* match = GameCTRL.get()) {
        if (EnemyAttackCtrl* spawner = match->_enemyAttackCtrl.get()) {
            spawner->CreateEnemy(EnemyType::Demon, health, mana);
            return;
        }
    }
    // Reached when the spawner for that side is absent; no demon is made then, and only this
    // warning tells of it.
    engine::Log::Warning("Demonologist: no route on the other side for the demon");
}

}  // namespace game
