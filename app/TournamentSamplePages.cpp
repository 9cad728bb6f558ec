/*
 * Fills a scene with the tournament screens for a made-up player and opens them at a chosen point.
 * The public methods share Build(), which prepares data, player and screens in that order, and
 * differ in the win and loss record and in whether one tournament's window is opened after the
 * list.
 */
#include "TournamentSamplePages.h"
#include "ShippedSampleData.h"

#include <string>

#include "backend/RemoteConfig.h"
#include "data/DSOUi.h"
#include "data/DataController.h"
#include "data/JsonNode.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "progression/TournamentClassicCTRL.h"
#include "progression/TournamentClassicDataCTRL.h"
#include "progression/TournamentTemplates.h"
#include "shell/Authorization.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"

namespace game {

namespace {

using namespace engine;

// The player of the samples: arena 5 (1800 cups and more), so the third page (arena 7) is locked.
constexpr int32_t kSampleCups = 2000;

struct Record {
    int32_t wins;
    int32_t losses;
};

// The tournament screens over the shipped configuration, the player in page 1 with `record`.
UiCtrl* Build(Scene& scene, Record record) {
    // Each controller gets an object of its own at the top of the scene.
    auto make = [&scene](const char* name) { return scene.CreateObject(name); };
    ShippedSampleData::Build(scene, "tournament");
    auto* auth = make("Authorization")->AddComponent<Authorization>();
    auth->user.gem = 120;
    auth->user.coin = 5400;
    auth->user.Arena.MaxCup = kSampleCups;
    // This is the player's saved run in the JSON form the user data takes. Its index 1 is the same
    // number the window pages pass to ShowMain(), so changing one means changing the other.
    engine::Json entry = engine::Json::MakeObject();
    entry.Set("index", 1);
    entry.Set("win", record.wins);
    entry.Set("loss", record.losses);
    auth->user.AddTournamentUser(JsonNode(entry));
    // Init() runs after the configuration is loaded and the player is complete, so the cups and
    // the run are already in place.
    make("TournamentClassicData")->AddComponent<TournamentClassicDataCTRL>()->Init();

    auto* ui = make("UiCtrl")->AddComponent<UiCtrl>();
    ui->topMenu = make("TopMenu")->AddComponent<TopMenu>();
    ui::Canvas* canvas = ui::UiFactory::CreateCanvas("CanvasTournament");
    TournamentTemplates::Install(*ui, &canvas->rectTransform()->transform());
    return ui;
}

}  // namespace

void TournamentSamplePages::BuildList(Scene& scene) {
    UiCtrl* ui = Build(scene, {2, 1});
    ui->GoTournament();
}

void TournamentSamplePages::BuildWindow(Scene& scene) {
    UiCtrl* ui = Build(scene, {2, 1});
    ui->GoTournament();
    // TournamentController is not set directly in Build(), so this relies on the templates being
    // installed and the list opened first.
    ui->TournamentController->ShowMain(1);
}

void TournamentSamplePages::BuildWindowEnd(Scene& scene) {
    UiCtrl* ui = Build(scene, {5, 1});
    ui->GoTournament();
    ui->TournamentController->ShowMain(1);
}

}  // namespace game
