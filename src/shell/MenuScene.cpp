#include "shell/MenuScene.h"

#include "backend/OrvexBackEnd.h"
#include "backend/RemoteConfig.h"
#include "cards/DetailsCardCtrl.h"
#include "cards/GaveNewCardUntilFirstClick.h"
#include "cards/UpgradeController.h"
#include "cards/WindowLevelUP.h"
#include "data/DataController.h"
#include "data/JsonNode.h"
#include "data/UnitDataCTRL.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Label.h"
#include "progression/EndLeague.h"
#include "progression/QuestController.h"
#include "progression/RoadTrophy.h"
#include "shell/Authorization.h"
#include "shell/MsgCTRL.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"
#include "shell/UnixTimeCtrl.h"
#include "shop/CollectionController.h"

namespace game {

namespace {
engine::ui::Label* LabelUnder(engine::Scene& scene, const char* name, engine::GameObject* parent) {
    return scene.CreateObject(name, &parent->transform())->AddComponent<engine::ui::Label>();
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
    m.hub = hub;
    m.clock = make("UnixTimeCtrl")->AddComponent<UnixTimeCtrl>();
    m.auth = make("Authorization")->AddComponent<Authorization>();
    GaveNewCardUntilFirstClick* newCards = make("GaveNewCardUntilFirstClick")->AddComponent<GaveNewCardUntilFirstClick>();
    m.newCards = newCards;

    // The screen hub and what it shows.
    UiCtrl* ui = make("UiCtrl")->AddComponent<UiCtrl>();
    m.ui = ui;
    TopMenu* top = make("TopMenu")->AddComponent<TopMenu>();
    ui->topMenu = top;
    m.top = top;

    engine::GameObject* msgObject = make("MsgCTRL");
    MsgCTRL* msg = msgObject->AddComponent<MsgCTRL>();
    engine::GameObject* msgPanel = scene.CreateObject("bg", &msgObject->transform());
    msgPanel->SetActive(false);
    msg->bg = msgPanel;
    msg->title = LabelUnder(scene, "title", msgPanel);
    msg->msg = LabelUnder(scene, "msg", msgPanel);
    ui->msgCTRL = msg;
    m.msg = msg;
    m.msgPanel = msgPanel;

    engine::GameObject* loading = make("Loading");
    loading->SetActive(false);
    ui->loading = loading;
    m.loading = loading;
    ui->txtUserName = make("txtUserName")->AddComponent<engine::ui::Label>();

    CollectionController* flyIn = make("CollectionController")->AddComponent<CollectionController>();
    ui->collectionController = flyIn;
    m.flyIn = flyIn;

    engine::GameObject* upgradeObject = make("UpgradeController");
    UpgradeController* upgrade = upgradeObject->AddComponent<UpgradeController>();
    upgradeObject->SetActive(false);
    ui->upgradeController = upgrade;
    m.upgrade = upgrade;

    engine::GameObject* levelUpObject = make("WindowLevelUP");
    WindowLevelUP* levelUp = levelUpObject->AddComponent<WindowLevelUP>();
    levelUp->txtLvl = LabelUnder(scene, "txtLvl", levelUpObject);
    levelUp->txtPrize = LabelUnder(scene, "txtPrize", levelUpObject);
    levelUpObject->SetActive(false);
    ui->windowLevelUP = levelUp;
    m.levelUp = levelUp;

    engine::GameObject* endObject = make("EndLeague");
    EndLeague* endLeague = endObject->AddComponent<EndLeague>();
    endLeague->txtSeasionID = LabelUnder(scene, "txtSeasionID", endObject);
    endObject->SetActive(false);
    ui->endLeague = endLeague;
    m.endLeague = endLeague;

    RoadTrophy* road = make("RoadTrophy")->AddComponent<RoadTrophy>();
    ui->roadTrophy = road;
    m.road = road;
    DetailsCardCtrl* details = make("DetailsCardCtrl")->AddComponent<DetailsCardCtrl>();
    ui->detailsCardCtrl = details;
    m.details = details;
    QuestController* quests = make("QuestController")->AddComponent<QuestController>();
    ui->questController = quests;
    m.quests = quests;

    newCards->Init();
    return m;
}

}  // namespace game
