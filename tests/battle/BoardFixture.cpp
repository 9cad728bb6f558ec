/*
 * Builds a seeded match for each test and hands out plain pointers to managers that stay owned by
 * `objects`. SetUp has to run before any other helper, since the start and spawn helpers work
 * through what it fills in. Spawns go through the real creators of either side.
 */
#include "battle/BoardFixture.h"

#include "engine/Random.h"

namespace test {

using namespace game;

const std::vector<UnitName> BoardFixture::kDeck = {UnitName::archer, UnitName::coldMage, UnitName::fireMage,
                                                   UnitName::lightningMage, UnitName::poisoner};

void BoardFixture::SetUp() {
    engine::Random::InitState(20240601);
    objects = MatchScene::Build(scene, setup);
    // A failed build ends SetUp here, and the test body is then not run with null managers.
    ASSERT_TRUE(objects.ok) << log.Text();
    scene.Step(0.02f);  // the unit table reads its records
    units = objects.units.get();
    match = objects.match.get();
    board = objects.board.get();
    mana = objects.mana.get();
    creator = objects.creator.get();
    deckBar = objects.deckBar.get();
    opp = objects.opp.get();
    oppBoard = objects.oppBoard.get();
    oppMana = objects.oppMana.get();
    waves = objects.waves.get();
}

void BoardFixture::StartPlayer(const std::vector<UnitName>& kinds) { MatchScene::StartPlayer(objects, kinds); }

void BoardFixture::StartOpp(const std::vector<UnitName>& kinds) { MatchScene::StartOpp(objects, kinds); }

Unit* BoardFixture::Spawn(UnitName kind, int cell, int lvlMerge) {
    // Adds the price to the present mana, so paying it uses up nothing the test had set.
    mana->Set(mana->GetEnergy() + creator->NeedManaSpawnUnit);
    creator->LevelMerge = lvlMerge;
    Unit* u = creator->CreateUnit(kind, cell);
    // The level is shared spawner state; left set, it would leak into later spawns.
    creator->LevelMerge = 0;
    return u;
}

Unit* BoardFixture::SpawnOpp(UnitName kind, int cell, int lvlMerge) {
    oppMana->Set(oppMana->GetEnergy() + opp->UnitCreator->NeedManaSpawnUnit);
    opp->UnitCreator->LevelMerge = lvlMerge;
    Unit* u = opp->CreateUnit(kind, cell);
    opp->UnitCreator->LevelMerge = 0;
    return u;
}

}  // namespace test
