#include "battle/BoardFixture.h"

#include "battle/BoardLayout.h"
#include "battle/actors/BoardTemplates.h"
#include "battle/actors/ObjectGamePlayController.h"
#include "battle/actors/ParticleController.h"
#include "data/NodeBaseGamePlay.h"
#include "engine/Prefab.h"
#include "engine/Random.h"

namespace test {

using namespace game;

const std::vector<UnitName> BoardFixture::kDeck = {UnitName::archer, UnitName::coldMage, UnitName::fireMage,
                                                   UnitName::lightningMage, UnitName::poisoner};

void BoardFixture::SetUp() {
    engine::Random::InitState(20240601);
    units = scene.CreateObject("Units")->AddComponent<UnitDataCTRL>();
    ASSERT_TRUE(units->LoadShippedAssets()) << log.Text();
    scene.Step(0.02f);
    BoardTemplates::RegisterUnitTemplates(*units->NodeUnitData);
    scene.CreateObject("Effects")->AddComponent<ParticleController>()->particle = BoardTemplates::EffectTable();
    waves = scene.CreateObject("Waves")->AddComponent<WaveCTRL>();
    auto* front = scene.CreateObject("Front")->AddComponent<ObjectGamePlayController>();
    front->UnitManaLevel = BoardTemplates::ManaLevelButton();
    front->UnitManaPower = BoardTemplates::ManaPowerButton();

    engine::GameObject* matchObject = scene.CreateObject("GameCTRL");
    match = matchObject->AddComponent<GameCTRL>();
    match->CoreGamePlayData = NodeBaseGamePlay::LoadShipped();
    board = scene.CreateObject("PlayerBoard")->AddComponent<CellCTRL>();
    BoardLayout::BuildCells(*board, {0, -3, 0}, 1.1f, false);
    mana = matchObject->AddComponent<EnergyCTRL>();
    creator = scene.CreateObject("Spawner")->AddComponent<UnitCreator>();
    deckBar = scene.CreateObject("DeckBar")->AddComponent<WoodDownController>();
    match->_CellCTRL = board;
    match->_EnergyCTRL = mana;
    match->UnitCreator = creator;
    match->WoodDownController = deckBar;

    engine::GameObject* oppObject = scene.CreateObject("OppCTRL");
    oppObject->AddComponent<AICTRL>();
    opp = oppObject->AddComponent<OppCTRL>();
    oppBoard = scene.CreateObject("OppBoard")->AddComponent<CellCTRL>();
    BoardLayout::BuildCells(*oppBoard, {0, 3, 0}, 1.1f, false);
    oppMana = oppObject->AddComponent<EnergyCTRL>();
    opp->_CellCTRL = oppBoard;
    opp->_EnergyCTRL = oppMana;
    opp->WoodDownController = scene.CreateObject("OppDeckBar")->AddComponent<WoodDownController>();
}

void BoardFixture::TearDown() { engine::Prefab::ClearRegistry(); }

Deck BoardFixture::MakeDeck(const std::vector<UnitName>& kinds) {
    std::vector<DeckNode> slots;
    for (size_t i = 0; i < kinds.size(); ++i) slots.emplace_back(static_cast<int32_t>(i + 1), kinds[i]);
    return Deck(0, slots);
}

void BoardFixture::StartPlayer(const std::vector<UnitName>& kinds) {
    std::vector<myUnit> cards;
    for (UnitName k : kinds) cards.emplace_back(k, 1);
    match->InitPlayerSide(cards, MakeDeck(kinds));
}

void BoardFixture::StartOpp(const std::vector<UnitName>& kinds) {
    opp->myUnits.clear();
    for (UnitName k : kinds) opp->myUnits.emplace_back(k, 1);
    opp->SetDeck(MakeDeck(kinds));
    opp->Init(false);
}

Unit* BoardFixture::Spawn(UnitName kind, int cell, int lvlMerge) {
    mana->Set(mana->GetEnergy() + creator->NeedManaSpawnUnit);
    creator->LevelMerge = lvlMerge;
    Unit* u = creator->CreateUnit(kind, cell);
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
