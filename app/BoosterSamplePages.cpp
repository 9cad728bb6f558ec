/*
 * Builds the faction booster's screens as standalone sample pages with a made-up player and a
 * clock tied to the booster itself. Build sets up the data, player, arena, clock and UI hub in
 * that order and returns the preview controller, whose data is not yet loaded. The pages then
 * differ in the player's cups and in whether the preview or its window is opened. Because the time
 * is derived from the configured end, the pages show a running booster whatever the real date is.
 */
#include "BoosterSamplePages.h"

#include "ShippedSampleData.h"

#include <string>

#include "backend/RemoteConfig.h"
#include "data/DSOUi.h"
#include "data/DataController.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "progression/ArenaController.h"
#include "progression/FactionBlessingPreviewController.h"
#include "progression/FactionBlessingWindowController.h"
#include "progression/FactionBoosterTemplates.h"
#include "progression/SaveLastFactionBooster.h"
#include "shell/Authorization.h"
#include "shell/UiCtrl.h"
#include "shell/UnixTimeCtrl.h"

namespace game {

namespace {

using namespace engine;

constexpr int32_t kUnlockedCups = 1500;  // arena 4, the one that unlocks the booster
constexpr int32_t kLockedCups = 400;
// 129600 seconds, a day and a half.
constexpr int32_t kBeforeEnd = 36 * 3600;

// The booster screens over the shipped configuration, the player at `cups`.
FactionBlessingPreviewController* Build(Scene& scene, int32_t cups) {
    auto make = [&scene](const char* name) { return scene.CreateObject(name); };
    const ShippedSampleData data = ShippedSampleData::Build(scene, "booster");
    RemoteConfig* remote = data.remote;
    auto* auth = make("Authorization")->AddComponent<Authorization>();
    auth->user.Arena.MaxCup = cups;
    make("ArenaController")->AddComponent<ArenaController>()->Init();
    const auto booster = SaveLastFactionBooster::Read(remote->FindConfigJson("FactionBooster"));
    // Without a readable booster the end falls back to kBeforeEnd, so the clock below starts at 0
    // instead of at a negative time.
    const int32_t end = booster ? booster->EndUnix : kBeforeEnd;
    make("UnixTimeCtrl")->AddComponent<UnixTimeCtrl>()->init(end - kBeforeEnd, 0, 0);

    auto* ui = make("UiCtrl")->AddComponent<UiCtrl>();
    ui::Canvas* canvas = ui::UiFactory::CreateCanvas("CanvasBooster");
    Transform* parent = &canvas->rectTransform()->transform();
    // Install comes before the next line because it fills the hub's preview reference that is read
    // there.
    FactionBoosterTemplates::Install(*ui, parent, parent);
    FactionBlessingPreviewController* preview = ui->FactionBlessingPreviewController.get();
    ui::RectTransform::Of(preview->gameObject())->SetAnchoredPosition({0, 300});
    return preview;
}

// SetData has to come first: the seen mark is written with the end time of the booster it loads.
// Init follows the mark, so it already finds this booster as seen.
void ShowPreview(Scene& scene, int32_t cups) {
    FactionBlessingPreviewController* preview = Build(scene, cups);
    // The window of this booster counts as seen, so the page shows the preview alone.
    preview->SetData();
    PlayerPrefs::SetInt(FactionBlessingPreviewController::KEY_LASTFACTIONBOOSTER, preview->saveLastFactionBooster.EndUnix);
    preview->Init(true);
}

}  // namespace

void BoosterSamplePages::BuildPreview(Scene& scene) { ShowPreview(scene, kUnlockedCups); }

void BoosterSamplePages::BuildPreviewLocked(Scene& scene) { ShowPreview(scene, kLockedCups); }

// Init of the window is called directly, after SetData has loaded the booster, and the preview's
// own Init is left out.
void BoosterSamplePages::BuildWindow(Scene& scene) {
    FactionBlessingPreviewController* preview = Build(scene, kUnlockedCups);
    preview->SetData();
    preview->gameObject()->SetActive(false);  // the window alone
    if (FactionBlessingWindowController* window = preview->window.get()) window->Init();
}

}  // namespace game
