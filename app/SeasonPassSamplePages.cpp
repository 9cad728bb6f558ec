/*
 * Shows the season pass screen or its menu tile for a player whose progress is given as JSON text.
 * Build loads the configuration, starts the season data from it, sets the clock relative to the
 * season's start, and only then creates the hub, the player's record and the views. The two pages
 * differ in the record they pass and in which controller they initialise afterwards.
 */
#include "SeasonPassSamplePages.h"
#include "ShippedSampleData.h"

#include <memory>

#include "backend/RemoteConfig.h"
#include "backend/SeasionProfile.h"
#include "data/DSOUi.h"
#include "data/DataController.h"
#include "data/JsonNode.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "progression/PreviewSeasonPassController.h"
#include "progression/RoadTrophy.h"
#include "progression/SeasonPassCTRL.h"
#include "progression/SeasonPassDataCTRL.h"
#include "progression/SeasonPassTemplates.h"
#include "shell/Authorization.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"
#include "shell/UnixTimeCtrl.h"

namespace game {

namespace {

using namespace engine;

// The season pass over the shipped configuration at 10:00 of its third day, the player's record
// from `record` (JSON text).
UiCtrl* Build(Scene& scene, const char* record) {
    auto make = [&scene](const char* name) { return scene.CreateObject(name); };
    // `false` leaves the arena road out, which these pages do not use. This comes before
    // SeasonPassDataCTRL, whose Init runs over the loaded configuration.
    ShippedSampleData::Build(scene, "season pass", false);
    auto* auth = make("Authorization")->AddComponent<Authorization>();
    auth->user.gem = 120;
    auto* pass = make("SeasonPassDataCTRL")->AddComponent<SeasonPassDataCTRL>();
    pass->Init();
    // Two whole days and ten hours after the start, 172800 + 36000 = 208800 seconds. Tying the
    // clock to startUnix keeps the page on the third day whatever start the configuration holds.
    const int32_t now = pass->Data().startUnix + 2 * 86400 + 10 * 3600;
    // The second argument is the number of seconds since midnight UTC: for a season that starts at
    // midnight UTC it is 36000.
    make("UnixTimeCtrl")->AddComponent<UnixTimeCtrl>()->init(now, now % 86400,
                                                              static_cast<int32_t>(Time::realtimeSinceStartup()));

    auto* ui = make("UiCtrl")->AddComponent<UiCtrl>();
    ui->topMenu = make("TopMenu")->AddComponent<TopMenu>();
    auto* road = make("RoadTrophy")->AddComponent<RoadTrophy>();
    ui->roadTrophy = road;
    // Text that does not parse is passed over and RoadTrophy keeps its initial state. The record
    // is set before the views are installed and initialised.
    if (auto json = Json::Parse(record)) road->SetBattlePass(JsonNode(*json));
    ui::Canvas* canvas = ui::UiFactory::CreateCanvas("CanvasSeasonPass");
    SeasonPassTemplates::Install(*ui, &canvas->rectTransform()->transform());
    return ui;
}

}  // namespace

void SeasonPassSamplePages::BuildScreen(Scene& scene) {
    // Free claims stop at step 4 and premium claims at step 2, so at step 5 there are steps left
    // to claim, premium 3 and 4 among them.
    UiCtrl* ui = Build(scene, R"({"currentStep": 5, "point": 12, "isUserDoubeX2": true,
                                  "userTakenFree": [1, 2, 3, 4], "userTakenPremium": [1, 2]})");
    // Both views are installed on the same canvas, so the tile is switched off to leave the screen
    // alone.
    ui->PreviewSeasonPassController->gameObject()->SetActive(false);
    ui->SeasonPassCTRL->Init();
}

void SeasonPassSamplePages::BuildTile(Scene& scene) {
    // Steps 1 to 5 are claimed in both lists, so nothing up to the current step is waiting.
    UiCtrl* ui = Build(scene, R"({"currentStep": 5, "point": 12, "userTakenFree": [1, 2, 3, 4, 5],
                                  "userTakenPremium": [1, 2, 3, 4, 5]})");
    ui->PreviewSeasonPassController->Init();
}

}  // namespace game
