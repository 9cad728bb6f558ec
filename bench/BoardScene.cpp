/*
 * Builds the seeded demo board and drives it for benchmarks. The constructor steps one frame
 * before it looks up the controllers, and Spawn and SpawnOpp then work through those pointers. A
 * controller that was not found stays null, and the spawn method that needs it returns null.
 */
#include "BoardScene.h"

#include "BoardDemo.h"
#include "battle/EnergyCTRL.h"
#include "battle/GameCTRL.h"
#include "battle/OppCTRL.h"
#include "battle/Unit.h"
#include "battle/UnitCreator.h"
#include "engine/Random.h"

namespace bench {

using namespace game;

BoardScene::BoardScene(engine::Scene& s) : scene(s) {
    engine::Random::InitState(20240601);
    scene.SetBuilder(&BoardDemo::Build);
    scene.Build();
    scene.Step(kFrame);  // the sides are set up at the end of the first frame
    GameCTRL* match = scene.FindObjectOfType<GameCTRL>();
    creator = match ? match->UnitCreator.get() : nullptr;
    mana = match ? match->_EnergyCTRL.get() : nullptr;
    opp = scene.FindObjectOfType<OppCTRL>();
    oppMana = opp ? opp->_EnergyCTRL.get() : nullptr;
    Run(0.5f);
}

Unit* BoardScene::Spawn(UnitName kind, int cell, int level) {
    if (!creator || !mana) return nullptr;
    mana->Set(mana->GetEnergy() + creator->NeedManaSpawnUnit);
    // The level applies to this one call; it goes back to 0 so that later spawns do not inherit
    // it.
    creator->LevelMerge = level;
    Unit* u = creator->CreateUnit(kind, cell);
    creator->LevelMerge = 0;
    return u;
}

Unit* BoardScene::SpawnOpp(UnitName kind, int cell, int level) {
    if (!opp || !oppMana || !opp->UnitCreator) return nullptr;
    oppMana->Set(oppMana->GetEnergy() + opp->UnitCreator->NeedManaSpawnUnit);
    opp->UnitCreator->LevelMerge = level;
    Unit* u = opp->CreateUnit(kind, cell);
    opp->UnitCreator->LevelMerge = 0;
    return u;
}

void BoardScene::FillBoards() {
    const UnitName kinds[] = {UnitName::archer, UnitName::fireMage, UnitName::coldMage};
    for (int cell = 1; cell <= 15; ++cell) {
        // Cell 5 gets a coldMage at level 1 (5 % 3 = 2, 5 % 4 = 1), and the opponent's cell 5 an
        // archer at level 2.
        Spawn(kinds[cell % 3], cell, cell % 4);
        SpawnOpp(kinds[(cell + 1) % 3], cell, cell % 3);
    }
    Run(1.0f);
}

void BoardScene::Run(float seconds) { scene.Run(seconds, kFrame); }

}  // namespace bench
