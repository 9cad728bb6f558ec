#include "battle/MatchScene.h"

#include "ai/AICTRL.h"
#include "battle/BoardLayout.h"
#include "battle/CellCTRL.h"
#include "battle/EnergyCTRL.h"
#include "battle/GameCTRL.h"
#include "battle/OppCTRL.h"
#include "battle/UnitCreator.h"
#include "battle/WaveCTRL.h"
#include "battle/WoodDownController.h"
#include "battle/actors/AUDGanerate.h"
#include "battle/actors/BoardTemplates.h"
#include "battle/actors/ObjectGamePlayController.h"
#include "battle/actors/ParticleController.h"
#include "data/NodeBaseGamePlay.h"
#include "data/UnitDataCTRL.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace game {

MatchObjects MatchScene::Build(engine::Scene& scene, const MatchSetup& setup) {
    MatchObjects m;

    // The unit table: its designer data names the unit templates; its records are read when the
    // scene starts.
    UnitDataCTRL* units = scene.CreateObject("UnitDataCTRL")->AddComponent<UnitDataCTRL>();
    m.units = units;
    m.ok = units->LoadShippedAssets();
    if (!m.ok) engine::Log::Error("MatchScene: the unit table could not be loaded");
    BoardTemplates::RegisterUnitTemplates(*units->NodeUnitData);
    auto* effects = scene.CreateObject("ParticleController")->AddComponent<ParticleController>();
    effects->particle = BoardTemplates::EffectTable();
    m.effects = effects;
    auto* front = scene.CreateObject("ObjectGamePlayController")->AddComponent<ObjectGamePlayController>();
    front->UnitManaLevel = BoardTemplates::ManaLevelButton();
    front->UnitManaPower = BoardTemplates::ManaPowerButton();
    m.front = front;
    if (setup.withAudio) m.audio = scene.CreateObject("AUDGanerate")->AddComponent<AUDGanerate>();
    m.waves = scene.CreateObject("WaveCTRL")->AddComponent<WaveCTRL>();

    // The player's side.
    engine::GameObject* matchObject = scene.CreateObject("GameCTRL");
    auto* match = matchObject->AddComponent<GameCTRL>();
    match->CoreGamePlayData = NodeBaseGamePlay::LoadShipped();
    auto* board = scene.CreateObject("PlayerBoard")->AddComponent<CellCTRL>();
    BoardLayout::BuildCells(*board, setup.playerBoard, setup.cellSpacing, setup.cellTiles);
    auto* mana = matchObject->AddComponent<EnergyCTRL>();
    engine::GameObject* spawner = setup.spawnerHost ? setup.spawnerHost : scene.CreateObject("UnitCreator");
    auto* creator = spawner->AddComponent<UnitCreator>();
    auto* deckBar = scene.CreateObject("WoodDownController")->AddComponent<WoodDownController>();
    if (setup.playerDeckRoot) deckBar->rootCardMana = setup.playerDeckRoot;
    match->_CellCTRL = board;
    match->_EnergyCTRL = mana;
    match->UnitCreator = creator;
    match->WoodDownController = deckBar;
    m.match = match;
    m.board = board;
    m.mana = mana;
    m.creator = creator;
    m.deckBar = deckBar;

    // The opponent's side, built the same way; its spawner is its own.
    engine::GameObject* oppObject = scene.CreateObject("OppCTRL");
    m.bot = oppObject->AddComponent<AICTRL>();
    auto* opp = oppObject->AddComponent<OppCTRL>();
    auto* oppBoard = scene.CreateObject("OppBoard")->AddComponent<CellCTRL>();
    BoardLayout::BuildCells(*oppBoard, setup.oppBoard, setup.cellSpacing, setup.cellTiles);
    auto* oppMana = oppObject->AddComponent<EnergyCTRL>();
    auto* oppBar = scene.CreateObject("OppWoodDownController")->AddComponent<WoodDownController>();
    if (setup.oppDeckRoot) oppBar->rootCardMana = setup.oppDeckRoot;
    opp->_CellCTRL = oppBoard;
    opp->_EnergyCTRL = oppMana;
    opp->WoodDownController = oppBar;
    opp->_GameCTRL = match;
    match->_OppCTRL = opp;
    m.opp = opp;
    m.oppBoard = oppBoard;
    m.oppMana = oppMana;
    m.oppDeckBar = oppBar;

    if (!setup.playerDeck.empty() || !setup.oppDeck.empty())
        scene.PostEndOfFrame([m, player = setup.playerDeck, rival = setup.oppDeck, level = setup.cardLevel] {
            if (!player.empty()) StartPlayer(m, player, level);
            if (!rival.empty()) StartOpp(m, rival, level);
        });
    return m;
}

void MatchScene::StartPlayer(const MatchObjects& m, const std::vector<UnitName>& kinds, int32_t level) {
    if (GameCTRL* match = m.match.get()) match->InitPlayerSide(Cards(kinds, level), MakeDeck(kinds));
}

void MatchScene::StartOpp(const MatchObjects& m, const std::vector<UnitName>& kinds, int32_t level) {
    OppCTRL* opp = m.opp.get();
    if (!opp) return;
    opp->myUnits = Cards(kinds, level);
    opp->SetDeck(MakeDeck(kinds));
    opp->Init(false);
}

Deck MatchScene::MakeDeck(const std::vector<UnitName>& kinds) {
    std::vector<DeckNode> slots;
    for (size_t i = 0; i < kinds.size(); ++i) slots.emplace_back(static_cast<int32_t>(i + 1), kinds[i]);
    return Deck(0, slots);
}

std::vector<myUnit> MatchScene::Cards(const std::vector<UnitName>& kinds, int32_t level) {
    std::vector<myUnit> out;
    for (UnitName k : kinds) out.emplace_back(k, level);
    return out;
}

}  // namespace game
