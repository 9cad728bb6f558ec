/*
 * Builds four sample pages of the menu's chest slots and popups from a made-up player and a fixed
 * starting time. Build sets up the menu, fills the player and starts the top and bottom bars; a
 * popup page then opens its popup on the hub that Build returns. A null hub means the menu could
 * not be built, and then no popup is opened.
 */
#include "ChestSamplePages.h"

#include <string>

#include "ShippedSampleData.h"
#include "backend/RemoteConfig.h"
#include "backend/profile.h"
#include "battle/GameCTRL.h"
#include "data/DataController.h"
#include "data/JsonNode.h"
#include "data/Prize.h"
#include "data/UnitDataCTRL.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Localization.h"
#include "shell/Authorization.h"
#include "shell/DownBtns.h"
#include "shell/MenuScene.h"
#include "shell/Splash.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"
#include "shell/UnixTimeCtrl.h"
#include "shop/DetailPrize.h"
#include "shop/NodeChestData.h"

namespace game {

namespace {

using namespace engine;

// Noon UTC: the remainder by 86400 is 43200, the second of the day that the clock is also given.
// Chest end times are set relative to this value.
constexpr int32_t kNow = 1714910400;

Chest Slot(int32_t index, ChestType type, int32_t len, int32_t endUnix) {
    Chest chest(index, index + 1, type, 3, len);
    chest._endUnix = endUnix;
    return chest;
}

// The menu over the shipped configuration with the chest table, a player and the server clock.
UiCtrl* Build(Scene& scene, std::vector<Chest> chests) {
    MenuObjects m = ShippedSampleData::BuildMenu(scene, "chest");
    UiCtrl* hub = m.ui.get();
    if (!m.ok || !hub || !m.auth) return nullptr;
    if (RemoteConfig* remote = m.remote.get())
        if (JsonNode table = remote->FindConfigJson("chestDataV3"); !table.IsNull()) m.hub->ChestData->SetData(table);
    m.clock->init(kNow, kNow % 86400, 0);

    profile& user = m.auth->user;
    user.nam = "رستم";
    user.coin = 12500;
    user.gem = 340;
    for (const DeckNode& slot : user.GetActiveDeck()->allDeck)
        user.myUnits.emplace_back(slot._unit, UnitDataCTRL::BaseCardLvl(slot._unit), 3);
    user.chestPrizes = std::move(chests);

    // The chest table, the clock and the player are filled in before this call and the two Init
    // calls, so whatever they read is already in place.
    hub->SetDefult();
    if (TopMenu* top = hub->topMenu.get()) top->Init();
    if (DownBtns* bar = hub->downBtns.get()) bar->Init();
    return hub;
}

}  // namespace

void ChestSamplePages::BuildSlots(Scene& scene) {
    // Index 2 is left out to give the empty slot. End time 0 marks a chest not started, kNow +
    // 5400 leaves 90 minutes, and kNow - 60 passed a minute ago.
    Build(scene, {Slot(0, ChestType::Wood, 10800, 0), Slot(1, ChestType::Gold, 28800, kNow + 5400),
                  Slot(3, ChestType::Steel, 28800, kNow - 60)});
}

void ChestSamplePages::BuildDetailsStart(Scene& scene) {
    const Chest chest = Slot(0, ChestType::Gold, 28800, 0);
    if (UiCtrl* hub = Build(scene, {chest})) hub->GoDetailsChest(chest);
}

void ChestSamplePages::BuildDetailsGems(Scene& scene) {
    const Chest chest = Slot(1, ChestType::Steel, 28800, kNow + 5400);
    UiCtrl* hub = Build(scene, {chest});
    if (!hub) return;
    // As in a debug build.
    scene.CreateObject("GameCTRL")->AddComponent<GameCTRL>()->_isDebugMode = true;
    // The debug flag is set before this call, so the popup finds it when it opens.
    hub->GoDetailsChest(chest);
}

void ChestSamplePages::BuildPrizeRow(Scene& scene) {
    UiCtrl* hub = Build(scene, {});
    if (hub && hub->DetailPrize) hub->DetailPrize->Init(false, Prize(0, PrizeType::Chest, 1, "Gold"));
}

}  // namespace game
