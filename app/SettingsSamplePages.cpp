/*
 * Builds the settings page, the rating prompt or a cached season banner, each over the canvas that
 * Stage prepares with a background and a message box. OpenSetting and OpenRateUs register their
 * screens when needed, fill in the services, build the screen and initialise it last. Both return
 * null if the screen is not there, and the log-out pages check for that before they go on to call
 * LogOutAccount. The banner page bypasses the screen registry and places its label and image
 * directly on the canvas.
 */
#include "SettingsSamplePages.h"

#include <filesystem>
#include <string>

#include "backend/OrvexBackEnd.h"
#include "backend/OrvexUser.h"
#include "backend/RemoteConfig.h"
#include "battle/actors/AUDGanerate.h"
#include "engine/FileIO.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/ui/UiFactory.h"
#include "shell/Authorization.h"
#include "shell/MessageTemplates.h"
#include "shell/MsgCTRL.h"
#include "shell/OrvexMultiLanguage.h"
#include "shell/RateUs.h"
#include "shell/RecurceDownloadController.h"
#include "shell/Setting.h"
#include "shell/SettingScreens.h"
#include "shell/StartupScreens.h"
#include "shell/UiCtrl.h"

namespace game {

namespace {

using namespace engine;
using namespace engine::ui;

// The hub with its message box over a canvas, the key texts in Persian.
Canvas* Stage(Scene& scene) {
    Localization::SelectLocale("fa");
    scene.CreateObject("OrvexMultiLanguage")->AddComponent<OrvexMultiLanguage>();
    Canvas* canvas = UiFactory::CreateCanvas("SampleCanvas");
    // The panel is created before the message box, so it lies at the bottom of the canvas;
    // OpenSetting counts on this order when it inserts its page.
    UiFactory::CreatePanel("Background", canvas->rectTransform(), Color(0.2f, 0.3f, 0.42f, 1));
    auto* hub = scene.CreateObject("UiCtrl")->AddComponent<UiCtrl>();
    // The hub holds the message box so that a page can raise a question through it, as the log-out
    // pages do.
    hub->msgCTRL = MessageTemplates::MessageBox().Instantiate(&canvas->transform())->GetComponent<MsgCTRL>();
    return canvas;
}

// The settings page for a guest or for a registered account with an e-mail, opened.
Setting* OpenSetting(Scene& scene, bool guest) {
    // The lookup keeps the startup screens from being registered again when an earlier page has
    // already done so.
    if (!ScreenRegistry::Find(StartupScreens::kSetting)) StartupScreens::Register();
    Canvas* canvas = Stage(scene);
    auto* backend = scene.CreateObject("OrvexBackEnd")->AddComponent<OrvexBackEnd>();
    // The account is filled in before the page is built and initialised, so Init finds a signed-in
    // user. A guest differs in the Guest flag and the empty e-mail.
    backend->CurrentUser->islogin = true;
    backend->CurrentUser->Guest = guest;
    backend->CurrentUser->UserId = "KZD-48213";
    backend->CurrentUser->Email = guest ? "" : "sara@example.org";
    // The same user id goes to both the backend's user and Authorization, so the two agree about
    // who is signed in.
    scene.CreateObject("Authorization")->AddComponent<Authorization>()->user.userId = "KZD-48213";
    // The sound generator shows its music and sound settings on the page's switches.
    scene.CreateObject("AUDGanerate")->AddComponent<AUDGanerate>();
    // The page sits under the message box.
    ScreenInstance page = ScreenRegistry::Build(StartupScreens::kSetting, canvas->rectTransform());
    if (!page.root) return nullptr;
    // With the background at 0 and the message box at 1, the new page is added at 2. Moving it to
    // 1 pushes the message box to 2, so a question raised later is drawn over the page.
    page.root->transform().SetSiblingIndex(1);
    Setting* setting = page.root->GetComponent<Setting>();
    if (setting) setting->Init();
    return setting;
}

// Opens the rating prompt with a remote configuration given as JSON text. If the text does not
// parse, RemoteConfig is left without it and the prompt still opens.
RateUs* OpenRateUs(Scene& scene, const char* config) {
    if (!ScreenRegistry::Find(SettingScreens::kRateUs)) SettingScreens::Register();
    Canvas* canvas = Stage(scene);
    auto* remote = scene.CreateObject("RemoteConfig")->AddComponent<RemoteConfig>();
    if (auto json = Json::Parse(config)) remote->SetConfig(*json);
    ScreenInstance window = ScreenRegistry::Build(SettingScreens::kRateUs, canvas->rectTransform());
    // A screen that was not built has no root, so the component is looked up only when there is
    // one.
    RateUs* prompt = window.root ? window.root->GetComponent<RateUs>() : nullptr;
    if (!prompt) return nullptr;
    prompt->init();
    // init prepares the prompt; this call then puts it on show.
    prompt->changeRateWindowStatus(true);
    return prompt;
}

}  // namespace

void SettingsSamplePages::BuildGuest(Scene& scene) { OpenSetting(scene, true); }
void SettingsSamplePages::BuildRegistered(Scene& scene) { OpenSetting(scene, false); }

void SettingsSamplePages::BuildLogOutGuest(Scene& scene) {
    // Null means that the page could not be built; the question is then left out.
    if (Setting* page = OpenSetting(scene, true)) page->LogOutAccount();
}

void SettingsSamplePages::BuildLogOutRegistered(Scene& scene) {
    if (Setting* page = OpenSetting(scene, false)) page->LogOutAccount();
}

// An empty object sets no RateUsText, which leaves the prompt its own text; the next page sets it
// to 1 to get the custom one.
void SettingsSamplePages::BuildRateUs(Scene& scene) { OpenRateUs(scene, "{}"); }
void SettingsSamplePages::BuildRateUsCustom(Scene& scene) { OpenRateUs(scene, R"({"RateUsText": 1})"); }

void SettingsSamplePages::BuildCachedBanner(Scene& scene) {
    Canvas* canvas = Stage(scene);
    auto* cache = scene.CreateObject("RecurceDownloadController")->AddComponent<RecurceDownloadController>();
    // The cache holds the banner the picture host serves; the page reads it from there.
    const std::string name = "SeasonBaner6.png";
    // The path is made from the same `name` that SetSprite gets below, so the file written here is
    // the one looked up there.
    const std::string file = RecurceDownloadController::CachePath(name, RecurceDownloadController::kFolder);
    std::error_code ec;
    // The picture is copied from the source tree only if it is not cached yet, so an existing file
    // is kept. The error_code form returns false instead of throwing when the path cannot be
    // examined. If the source picture cannot be read either, nothing is written and the page goes
    // on.
    if (!std::filesystem::is_regular_file(file, ec))
        if (auto bytes = FileIO::ReadFile(std::string(MD_SOURCE_DIR) + "/tools/backend/pictures/" + name))
            FileIO::WriteFileAtomically(file, *bytes);
    Label* title = UiFactory::CreateLabel("Title", canvas->rectTransform(), "فصل ۶", 64, Color::white());
    // The anchors are fractions of the canvas, and the zero offsets below make the label fill them
    // exactly: on a canvas of 1000 by 2000 it is 800 wide and 200 tall.
    title->rectTransform()->SetAnchors({0.1f, 0.8f}, {0.9f, 0.9f});
    title->rectTransform()->SetOffsetMin({0, 0});
    title->rectTransform()->SetOffsetMax({0, 0});
    title->SetAlignment(TextAnchor::MiddleCenter);
    Image* banner = UiFactory::CreateImage("Baner", canvas->rectTransform());
    banner->rectTransform()->SetSizeDelta({960, 360});
    // Comes last, once the image that receives the picture exists and the cached file has been put
    // in place.
    cache->SetSprite(name, banner);
}

}  // namespace game
