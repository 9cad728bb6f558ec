/*
 * Builds the three invitation pages on one shared base: the shipped sample data, an arena
 * controller, a signed-in user and the invitation templates on their own canvas. Build has to run
 * first, because the pages then reach the controllers through static instances and a scene search.
 * The window page fills its controller with reward settings and friends before it is shown, while
 * the other two just open or refresh what the templates installed.
 */
#include "InvitedSamplePages.h"
#include "ShippedSampleData.h"

#include <string>

#include "backend/RemoteConfig.h"
#include "data/DSOUi.h"
#include "data/DataController.h"
#include "data/JsonNode.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "progression/ArenaController.h"
#include "shell/AlarmController.h"
#include "shell/Authorization.h"
#include "shell/UiCtrl.h"
#include "social/IconInvitedController.h"
#include "social/InvaiteController.h"
#include "social/InvitedController.h"
#include "social/InvitedTemplates.h"

namespace game {

namespace {

using namespace engine;

UiCtrl* Build(Scene& scene) {
    auto make = [&scene](const char* name) { return scene.CreateObject(name); };
    ShippedSampleData::Build(scene, "invitation");
    make("ArenaController")->AddComponent<ArenaController>()->Init();
    auto* auth = make("Authorization")->AddComponent<Authorization>();
    auth->user.userLevel = 1;
    // This id matches the second friend listed in BuildWindow, so of the three friends there, that
    // one alone already has a record on the user.
    auth->user.InvitedFriendCollection = {InvitedFriend("sample-2", {0})};
    auto* ui = make("UiCtrl")->AddComponent<UiCtrl>();
    ui::Canvas* canvas = ui::UiFactory::CreateCanvas("CanvasInvited");
    InvitedTemplates::Install(*ui, &canvas->rectTransform()->transform());
    return ui;
}

}  // namespace

void InvitedSamplePages::BuildWindow(Scene& scene) {
    Build(scene);
    InvitedController* window = InvitedController::Instance;
    const JsonNode system = RemoteConfig::ins->FindConfigJson("InvitedSystem");
    window->InvitationCollectionHasReward = InvitationCollectionHasReward(system["InvitationCollectionHasReward"]);
    window->AwardedProgresController = AwardedProgresController(system["awardedProgress"]);
    // The entries differ on purpose: the second name carries markup, and the third friend has no
    // name, arena or login fields, so the row must cope with absent values.
    const char* friends = R"([
        {"userId": "sample-1", "nam": "نیلوفر", "userLvl": 2, "arena": 40, "isLogin": true},
        {"userId": "sample-2", "nam": "<b>Kian</b>", "userLvl": 6, "arena": 900, "winCount": 12,
         "isLogin": true, "isEndTutorial": true},
        {"userId": "sample-3", "userLvl": 1}])";
    if (auto doc = Json::Parse(friends))
        for (size_t i = 0; i < doc->size(); ++i) window->UserInvitedCollection.emplace_back(JsonNode((*doc)[i]));
    // Settings and friends are in place before the top reward is set up and the window activated.
    // If the list failed to parse, the window would still open, without friends.
    window->InitTopReward();
    window->gameObject()->SetActive(true);
}

void InvitedSamplePages::BuildCodePage(Scene& scene) {
    UiCtrl* ui = Build(scene);
    ui->ShowEnterInvate();
}

void InvitedSamplePages::BuildShare(Scene& scene) {
    Build(scene);
    if (auto* icon = scene.FindObjectOfType<IconInvitedController>())
        if (AlarmController* badge = icon->alarmController.get()) badge->Init(icon->CanFirstShow());
}

}  // namespace game
