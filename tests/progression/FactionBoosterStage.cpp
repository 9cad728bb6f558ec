/*
 * Builds the scene objects that booster tests run against and keeps raw pointers to them in a
 * Stage. Build works in dependency order: configuration and clock first, then designer data, road
 * and cups, then the arena controller and hub, and last the canvas that Install hangs the booster
 * screens on. Objects found through their static instance pointers are reused, so a second Build
 * in one scene replaces their settings, while the canvas is made anew each time. Restart swaps
 * only the preview and window, so callers must fetch those two pointers again afterwards.
 */
#include "progression/FactionBoosterStage.h"

#include "backend/RemoteConfig.h"
#include "data/DSOUi.h"
#include "data/DataController.h"
#include "data/JsonNode.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "progression/ArenaController.h"
#include "progression/FactionBlessingPreviewController.h"
#include "progression/FactionBlessingWindowController.h"
#include "progression/FactionBoosterTemplates.h"
#include "progression/NodeArenaData.h"
#include "shell/Authorization.h"
#include "shell/UiCtrl.h"
#include "shell/UnixTimeCtrl.h"
#include "support/JsonText.h"

namespace booster_test {

namespace {

constexpr const char* kRoad = R"({"arenaSteps": [{"index": 1, "needCup": 0},
    {"index": 2, "needCup": 300, "unlock": {"unlockFeature": ["FactionBooster"]}}]})";

template <class T>
T* Existing(engine::Scene& scene, T* current, const char* name) {
    // The name is used only for a new object; it plays no part in finding an existing one.
    return current ? current : scene.CreateObject(name)->AddComponent<T>();
}

void Install(Stage& stage) {
    engine::Transform* parent = &engine::ui::RectTransform::Of(stage.screens)->transform();
    game::FactionBoosterTemplates::Install(*stage.hub, parent, parent);
    stage.preview = stage.hub->FactionBlessingPreviewController.get();
    stage.window = stage.hub->FactionBlessingWindowController.get();
}

}  // namespace

// grouping and kind are put in quotes here, but cashBack is pasted in as raw JSON, so a caller can
// pass a list or, with its own quotes, a string.
std::string Config(const std::string& grouping, const std::string& cashBack, const std::string& kind, int endUnix) {
    return R"({"FactionBooster": {"endUnix": )" + std::to_string(endUnix) + R"(, "grouping": ")" + grouping +
           R"(", "factionBooster": ")" + kind + R"("}, "BoosterCashBack": )" + cashBack + "}";
}

void Stage::Build(engine::Scene& scene, const std::string& config, int nowUnix, int cups) {
    remote = Existing(scene, game::RemoteConfig::ins, "RemoteConfig");
    SetConfig(config);
    clock = Existing(scene, game::UnixTimeCtrl::ins, "UnixTimeCtrl");
    clock->init(nowUnix, 0, 0);
    const bool newHub = !game::DataController::instance;
    auto* data = Existing(scene, game::DataController::instance, "DataController");
    // A reused hub keeps the designer data it already holds; only its road is replaced below.
    if (newHub) data->CoreDataUi = game::DSOUi::LoadShipped();
    data->ArenaData->SetData(game::JsonNode(test::Parse(kRoad)));
    auth = Existing(scene, game::Authorization::Instance, "Authorization");
    SetCups(cups);
    // Init runs after the road and the cups are set, so whatever it derives from them matches this
    // stage.
    Existing(scene, game::ArenaController::Instance, "ArenaController")->Init();
    hub = Existing(scene, game::UiCtrl::ins, "UiCtrl");
    screens = engine::ui::UiFactory::CreateCanvas("CanvasBooster")->gameObject();
    Install(*this);
}

void Stage::Restart(engine::Scene& scene) {
    scene.Destroy(preview->gameObject());
    scene.Destroy(window->gameObject());
    // The zero-length step lets the scene finish both destructions before new controllers are
    // installed in the same hub.
    scene.Step(0.0f);
    engine::PlayerPrefs::Open(engine::PlayerPrefs::Path());
    Install(*this);
}

void Stage::SetConfig(const std::string& config) { remote->SetConfig(test::Parse(config)); }

void Stage::SetCups(int cups) { auth->user.Arena.MaxCup = cups; }

}  // namespace booster_test
