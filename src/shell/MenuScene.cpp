#include "shell/MenuScene.h"

#include "backend/OrvexBackEnd.h"
#include "backend/RemoteConfig.h"
#include "cards/CardScreens.h"
#include "cards/DetailsCardCtrl.h"
#include "cards/GaveNewCardUntilFirstClick.h"
#include "cards/UpgradeController.h"
#include "cards/UpgradeScreens.h"
#include "cards/WindowLevelUP.h"
#include "data/DataController.h"
#include "data/JsonNode.h"
#include "data/UnitDataCTRL.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "progression/EndLeague.h"
#include "progression/ButtonQuest.h"
#include "progression/QuestController.h"
#include "progression/QuestDailyContent.h"
#include "progression/RoadTrophy.h"
#include "shell/Authorization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRegistry.h"
#include "progression/TournamentTemplates.h"
#include "shell/HubScreens.h"
#include "data/DSOUi.h"
#include "shell/MessageTemplates.h"
#include "shell/MsgCTRL.h"
#include "shell/MainCtrl.h"
#include "shell/MsgInfoController.h"
#include "shell/RegisterCTRL.h"
#include "shell/IntentCtrl.h"
#include "shell/NotificationHndlr.h"
#include "shell/RecurceDownloadController.h"
#include "shell/Splash.h"
#include "shell/StartupScreens.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"
#include "shop/ChestCTRL.h"
#include "shell/UnixTimeCtrl.h"
#include "shop/CollectionController.h"
#include "shop/OfferDataCTRL.h"

namespace game {

namespace {
engine::ui::Label* LabelUnder(engine::Scene& scene, const char* name, engine::GameObject* parent) {
    return scene.CreateObject(name, &parent->transform())->AddComponent<engine::ui::Label>();
}

engine::ui::RectTransform* RectOf(engine::GameObject* object) {
    return object ? engine::ui::RectTransform::Of(object) : nullptr;
}

engine::GameObject* Build(std::string_view name, engine::GameObject* parent) {
    return engine::ui::ScreenRegistry::Build(name, RectOf(parent)).root.get();
}

template <class T>
engine::Ref<T> BuildPage(std::string_view name, engine::GameObject* parent) {
    engine::GameObject* root = Build(name, parent);
    return engine::Ref<T>(root ? root->GetComponent<T>() : nullptr);
}

// The frame (menu root and safe area, battle and tutorial layers), the two popup layers, the top
// and tab bars, the menu pages, the front layer's windows, the victory panel, the loading overlay,
// the message box, the toast and the splash; each screen fills its field of the hub.
UiCtrl* BuildFrame() {
    using engine::ui::ScreenRegistry;
    if (!ScreenRegistry::Find(HubScreens::kFrame)) HubScreens::Register();
    if (!ScreenRegistry::Find(MessageTemplates::kMessageBox)) MessageTemplates::Register();

    engine::GameObject* frame = Build(HubScreens::kFrame, nullptr);
    UiCtrl* hub = frame ? frame->GetComponent<UiCtrl>() : nullptr;
    if (!hub) {
        engine::Log::Error("MenuScene: the screen hub's frame could not be built");
        return nullptr;
    }
    // The layers come hidden: they collect their windows when they first wake.
    engine::GameObject* back = Build(HubScreens::kBackLayer, nullptr);
    engine::GameObject* front = Build(HubScreens::kFrontLayer, nullptr);
    engine::GameObject* safe = hub->safeArea.get();
    engine::Transform* pagesAt = frame->transform().Find(HubScreens::kPagesPath);
    engine::GameObject* pages = pagesAt ? pagesAt->gameObject() : safe;

    for (const std::string& name : HubScreens::MenuPages()) Build(name, pages);
    TournamentTemplates::Install(*hub, &pages->transform());
    Build(HubScreens::kTopBar, safe);
    Build(HubScreens::kTabBar, safe);
    // Windows wait hidden until opened.
    for (const std::string& name : HubScreens::FrontWindows())
        if (engine::GameObject* window = Build(name, front)) window->SetActive(false);
    for (const std::string& name : HubScreens::BackWindows())
        if (engine::GameObject* window = Build(name, back)) window->SetActive(false);
    for (engine::GameObject* layer : {back, front})
        if (layer) layer->SetActive(true);
    // The victory panel waits hidden over the battle layer: no screen opens it yet.
    if (engine::GameObject* reward = Build(HubScreens::kRewardWin, hub->uiGamePlay.get())) reward->SetActive(false);
    // The card detail popup stays open over the windows when a prompt clears them.
    Build(CardScreens::kDetailsCard, frame);
    // The card level-up screen and the player level-up notice cover the whole frame, over the popup.
    hub->upgradeController = BuildPage<UpgradeController>(UpgradeScreens::kUpgrade, frame);
    hub->windowLevelUP = BuildPage<WindowLevelUP>(UpgradeScreens::kLevelUp, frame);
    for (engine::GameObject* screen : {hub->upgradeController ? hub->upgradeController->gameObject() : nullptr,
                               hub->windowLevelUP ? hub->windowLevelUP->gameObject() : nullptr})
        if (screen) screen->SetActive(false);
    Build(HubScreens::kLoading, frame);
    hub->msgCTRL = BuildPage<MsgCTRL>(MessageTemplates::kMessageBox, frame);
    hub->MsgInfoController = BuildPage<MsgInfoController>(MessageTemplates::kToast, frame);
    Build(HubScreens::kSplash, frame);
    Build(StartupScreens::kRegister, frame);
    return hub;
}
}  // namespace

MenuObjects MenuScene::Build(engine::Scene& scene, const MenuSetup& setup) {
    MenuObjects m;
    if (setup.http) engine::Http::SetDefault(setup.http);
    auto make = [&scene](const char* name) { return scene.CreateObject(name); };

    // Services.
    m.backend = make("OrvexBackEnd")->AddComponent<OrvexBackEnd>();
    UnitDataCTRL* units = make("UnitDataCTRL")->AddComponent<UnitDataCTRL>();
    m.units = units;
    if (setup.unitTable.empty()) {
        m.ok = units->LoadShippedAssets();
        if (!m.ok) engine::Log::Error("MenuScene: the unit table could not be loaded");
    } else {
        units->data_Unit = setup.unitTable;
        units->data_AnimAttack = "{}";
        m.ok = true;
    }
    RemoteConfig* remote = make("RemoteConfig")->AddComponent<RemoteConfig>();
    if (setup.remoteConfig) remote->SetConfig(*setup.remoteConfig);
    m.remote = remote;
    DataController* hub = make("DataController")->AddComponent<DataController>();
    if (setup.arenaData) hub->ArenaData->SetData(JsonNode(*setup.arenaData));
    // The designer's interface records: the prize tile templates, the season pass rows and the rest.
    if (std::shared_ptr<DSOUi> ui = DSOUi::LoadShipped()) hub->CoreDataUi = std::move(ui);
    m.hub = hub;
    m.clock = make("UnixTimeCtrl")->AddComponent<UnixTimeCtrl>();
    m.auth = make("Authorization")->AddComponent<Authorization>();
    GaveNewCardUntilFirstClick* newCards = make("GaveNewCardUntilFirstClick")->AddComponent<GaveNewCardUntilFirstClick>();
    m.newCards = newCards;
    // The store links, the local notifications and the picture cache.
    make("IntentCtrl")->AddComponent<IntentCtrl>();
    make("NotificationHndlr")->AddComponent<NotificationHndlr>();
    make("RecurceDownloadController")->AddComponent<RecurceDownloadController>();

    // The screen hub's frame and what it shows, built from the registered screens.
    UiCtrl* ui = BuildFrame();
    m.ui = ui;
    m.top = ui ? ui->topMenu : engine::Ref<TopMenu>();
    m.msg = ui ? ui->msgCTRL : engine::Ref<MsgCTRL>();
    m.msgPanel = m.msg ? m.msg->bg : engine::Ref<engine::GameObject>();
    m.loading = ui ? ui->loading : engine::Ref<engine::GameObject>();

    // The chest service with its debug bag of chest kinds.
    ChestCTRL* chests = make("ChestCTRL")->AddComponent<ChestCTRL>();
    chests->chestTypeSelection.lsChest = {ChestType::Wood, ChestType::Wood, ChestType::Steel, ChestType::Steel,
                                          ChestType::Gold};

    make("OfferDataCTRL")->AddComponent<OfferDataCTRL>();

    CollectionController* flyIn = make("CollectionController")->AddComponent<CollectionController>();
    if (ui) ui->collectionController = flyIn;
    m.flyIn = flyIn;

    m.upgrade = ui ? ui->upgradeController : engine::Ref<UpgradeController>();
    m.levelUp = ui ? ui->windowLevelUP : engine::Ref<WindowLevelUP>();

    engine::GameObject* endObject = make("EndLeague");
    EndLeague* endLeague = endObject->AddComponent<EndLeague>();
    endLeague->txtSeasionID = LabelUnder(scene, "txtSeasionID", endObject);
    endObject->SetActive(false);
    ui->endLeague = endLeague;
    m.endLeague = endLeague;

    RoadTrophy* road = make("RoadTrophy")->AddComponent<RoadTrophy>();
    ui->roadTrophy = road;
    m.road = road;
    m.details = ui ? ui->detailsCardCtrl : engine::Ref<DetailsCardCtrl>();
    // The quest page the hub built, linked to the main page's quest button, which opens it.
    QuestController* quests = ui->questController.get();
    if (!quests) {
        engine::Log::Error("MenuScene: the hub holds no quest page; a bare one keeps the quest queries");
        quests = make("QuestController")->AddComponent<QuestController>();
        ui->questController = quests;
    }
    m.quests = quests;
    if (ButtonQuest* button = ui->mainCtrl ? ui->mainCtrl->buttonQuest.get() : nullptr) {
        quests->ButtonQuest = button;
        if (QuestDailyContent* daily = quests->questDailyContent.get()) daily->ButtonQuest = button;
        if (auto* click = button->gameObject()->GetComponent<engine::ui::Button>())
            click->onClick.AddListener([page = engine::Ref<QuestController>(quests)] {
                if (QuestController* p = page.get()) p->Init();
            });
    }

    // The splash and the account form it opens; the splash starts the chain when asked to.
    if (ui) {
        m.splash = ui->splash;
        m.account = engine::Ref<RegisterCTRL>(scene.FindObjectOfType<RegisterCTRL>(true));
        if (Splash* splash = m.splash.get()) {
            splash->register_ = m.account;
            splash->autoStart = setup.runStartUp;
            // While the chain runs, nothing under the splash takes a touch.
            if (setup.runStartUp)
                if (auto* cover = splash->gameObject()->GetComponent<engine::ui::Graphic>()) cover->SetRaycastTarget(true);
        }
    }

    newCards->Init();
    return m;
}

}  // namespace game
