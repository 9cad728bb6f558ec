/*
 * Opens the main menu on a chosen tab with a made-up player laid over the shipped configuration.
 * One builder creates the menu objects, fills the profile, new cards, league and offers, and only
 * then initialises the hub, top bar and tab bar, so that these start from the finished data. The
 * public entry points differ just in the tab they pass, and BuildMenu also hands the hub back.
 */
#include "MainMenuSamplePages.h"

#include <memory>
#include <string>

#include "ShippedSampleData.h"
#include "backend/MetaData.h"
#include "backend/profile.h"
#include "cards/GaveNewCardUntilFirstClick.h"
#include "data/JsonNode.h"
#include "data/Prize.h"
#include "data/UnitDataCTRL.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Localization.h"
#include "progression/RoadTrophy.h"
#include "shell/Authorization.h"
#include "shell/DownBtns.h"
#include "shell/MenuScene.h"
#include "shell/Splash.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"
#include "shop/OfferController.h"
#include "shop/OfferData.h"

namespace game {

namespace {

using namespace engine;

std::shared_ptr<OfferData> CardOffer(const char* name, const char* unit, int32_t total, int32_t price) {
    auto offer = std::make_shared<OfferData>();
    offer->Name = name;
    offer->Type = TypeOffer::Card;
    offer->IsActive = true;
    offer->TotalAmount = total;
    offer->Price = price;
    // Two billion seconds after the Unix epoch, an end far enough ahead to keep the offer running.
    offer->EndUnix = 2'000'000'000;
    offer->Content->CoinCollection = {500};
    offer->Content->UnitCollection = {Prize(1, PrizeType::card, 1, unit)};
    return offer;
}

// The menu over the shipped configuration, opened on `tab`.
UiCtrl* Build(Scene& scene, int32_t tab) {
    MenuObjects m = ShippedSampleData::BuildMenu(scene, "main menu");
    UiCtrl* hub = m.ui.get();
    // Nothing of the player is written unless the build succeeded and both the hub and the
    // authorization exist.
    if (!m.ok || !hub || !m.auth) return nullptr;

    profile& user = m.auth->user;
    user.nam = "رستم";
    user.coin = 12500;
    user.gem = 340;
    user.Arena.MaxCup = 620;
    if (auto meta = Json::Parse(R"({"play": 42})")) user.myMetaData = MetaData(JsonNode(*meta));
    // Gives the player an owned unit for each slot of the active deck, at that unit's base level,
    // so the deck has no card missing from the collection.
    for (const DeckNode& slot : user.GetActiveDeck()->allDeck)
        user.myUnits.emplace_back(slot._unit, UnitDataCTRL::BaseCardLvl(slot._unit), 3);
    if (m.newCards) {
        // Init comes before the two cards are added.
        m.newCards->Init();
        m.newCards->AddNewUnit(UnitName::Hex);
        m.newCards->AddNewUnit(UnitName::Piestess);
    }
    // The league road and the offers are optional: when a controller is absent its data is skipped
    // and the menu still opens.
    if (RoadTrophy* road = m.road.get()) {
        road->Seasion = std::make_shared<SeasionProfile>();
        road->Seasion->League = 2;
        road->Seasion->Point = 340;
    }
    if (OfferController* offers = hub->OfferController.get())
        offers->chackOfferCollection = {CardOffer("CheapLegend", "Piestess", 4000, 1200),
                                        CardOffer("Epic", "Hex", 1500, 900)};

    hub->SetDefult();
    if (TopMenu* top = hub->topMenu.get()) top->Init();
    if (DownBtns* bar = hub->downBtns.get()) {
        bar->Init();
        // The main tab needs no click. Another tab is selected after the bar's Init.
        if (tab != DownBtns::kMain) bar->BtnClick(tab, false);
    }
    return hub;
}

}  // namespace

UiCtrl* MainMenuSamplePages::BuildMenu(Scene& scene, int tab) { return Build(scene, tab); }
void MainMenuSamplePages::BuildMain(Scene& scene) { Build(scene, DownBtns::kMain); }
void MainMenuSamplePages::BuildShop(Scene& scene) { Build(scene, DownBtns::kShop); }
void MainMenuSamplePages::BuildCard(Scene& scene) { Build(scene, DownBtns::kCard); }
void MainMenuSamplePages::BuildTournament(Scene& scene) { Build(scene, DownBtns::kTournament); }

}  // namespace game
