// The player's profile as the "getUserProfile" answer gives it, read into the one profile of a
// scene with the services the reading and its follow-ups reach (unit table, remote configuration,
// arena road, server clock, top bar, message box, level-up notice, season popup, trophy road,
// quests, new-card marks). Any document either reads or leaves the profile as it was; nothing
// faults while reading, while the follow-ups run or in the frame after.
#include <memory>
#include <optional>
#include <string>

#include "FuzzTarget.h"
#include "backend/OrvexBackEnd.h"
#include "backend/RemoteConfig.h"
#include "backend/profile.h"
#include "cards/DetailsCardCtrl.h"
#include "cards/GaveNewCardUntilFirstClick.h"
#include "cards/UpgradeController.h"
#include "cards/WindowLevelUP.h"
#include "data/DataController.h"
#include "data/JsonNode.h"
#include "data/UnitDataCTRL.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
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

using namespace game;

namespace {

// Text that does not parse gives a default Json instead of an error, so a slip in one of the fixed
// literals below would go unreported here.
engine::Json ParseOrNull(const char* text) { return engine::Json::Parse(text).value_or(engine::Json()); }

// The menu scene's services around the profile, built once per process.
struct World {
    engine::Scene scene{"Beta Game"};
    // Set by the constructor and pointing at a component inside scene; the harness reaches the one
    // profile through it.
    Authorization* auth = nullptr;

    World() {
        // The sandbox comes before any component, because OrvexBackEnd reads the saved account as
        // soon as it is added.
        fuzz::UseSandbox();
        auto make = [this](const char* name) { return scene.CreateObject(name); };
        auto label = [this](const char* name, engine::GameObject* parent) {
            return scene.CreateObject(name, &parent->transform())->AddComponent<engine::ui::Label>();
        };
        make("OrvexBackEnd")->AddComponent<OrvexBackEnd>();
        UnitDataCTRL* units = make("Units")->AddComponent<UnitDataCTRL>();
        // Checked during the first input, when the world is built, so that no document is tried
        // against a unit table without its assets.
        if (!units->LoadShippedAssets()) fuzz::Fail("the shipped unit assets could not be read", __FILE__, __LINE__);
        RemoteConfig* remote = make("RemoteConfig")->AddComponent<RemoteConfig>();
        // The configuration and the arena steps are fixed, which leaves the profile document as
        // the part the input varies.
        remote->SetConfig(ParseOrNull(R"({"UserLevelsXp": [100, 200, 400, 700, 1100], "baceCriticalDamage": 0,
                                          "unitLvlCrystalNeed_Legendary": [5, 10, 20]})"));
        DataController* hub = make("DataController")->AddComponent<DataController>();
        const engine::Json arena = ParseOrNull(
            R"({"arenaSteps": [{"index": 1, "needCup": 0}, {"index": 2, "needCup": 400}, {"index": 3, "needCup": 3000}]})");
        hub->ArenaData->SetData(JsonNode(arena));
        UnixTimeCtrl* clock = make("UnixTimeCtrl")->AddComponent<UnixTimeCtrl>();
        auth = make("Authorization")->AddComponent<Authorization>();
        GaveNewCardUntilFirstClick* newCards = make("NewCards")->AddComponent<GaveNewCardUntilFirstClick>();

        UiCtrl* ui = make("UiCtrl")->AddComponent<UiCtrl>();
        ui->topMenu = make("TopMenu")->AddComponent<TopMenu>();
        engine::GameObject* msgObject = make("MsgCTRL");
        MsgCTRL* msg = msgObject->AddComponent<MsgCTRL>();
        engine::GameObject* panel = scene.CreateObject("bg", &msgObject->transform());
        // Only the panel is hidden: the MsgCTRL component sits on the parent object, which stays
        // active.
        panel->SetActive(false);
        msg->bg = panel;
        msg->title = label("title", panel);
        msg->msg = label("msg", panel);
        ui->msgCTRL = msg;
        engine::GameObject* loading = make("Loading");
        loading->SetActive(false);
        ui->loading = loading;
        ui->txtUserName = make("txtUserName")->AddComponent<engine::ui::Label>();
        ui->collectionController = make("CollectionController")->AddComponent<CollectionController>();
        engine::GameObject* upgradeObject = make("UpgradeController");
        ui->upgradeController = upgradeObject->AddComponent<UpgradeController>();
        // The component is added while its object is active, and the object is hidden afterwards.
        // The level-up window and the season popup follow the same order.
        upgradeObject->SetActive(false);
        engine::GameObject* levelUpObject = make("WindowLevelUP");
        WindowLevelUP* levelUp = levelUpObject->AddComponent<WindowLevelUP>();
        levelUp->txtLvl = label("txtLvl", levelUpObject);
        levelUp->txtPrize = label("txtPrize", levelUpObject);
        levelUpObject->SetActive(false);
        ui->windowLevelUP = levelUp;
        engine::GameObject* endObject = make("EndLeague");
        EndLeague* endLeague = endObject->AddComponent<EndLeague>();
        endLeague->txtSeasionID = label("txtSeasionID", endObject);
        endObject->SetActive(false);
        ui->endLeague = endLeague;
        ui->roadTrophy = make("RoadTrophy")->AddComponent<RoadTrophy>();
        ui->detailsCardCtrl = make("DetailsCardCtrl")->AddComponent<DetailsCardCtrl>();
        ui->questController = make("QuestController")->AddComponent<QuestController>();

        newCards->Init();
        scene.Step(1.0f / 60.0f);  // Start: the unit table parses its asset
        // The second argument is the time of day within the first: 1714910400 is 19848 whole days
        // of 86400 seconds plus 43200, so the clock starts at noon UTC. Constants give every
        // process the same starting moment.
        clock->init(1714910400, 1714910400 % 86400, 0);
    }
};

}  // namespace

// The world, and the profile in it, carry over from one input to the next, so a document is read
// over whatever earlier ones left. A finding may therefore need the inputs before it to show
// again.
MD_FUZZ_TARGET(Profile) {
    static World& world = *new World;  // never destroyed: it outlives the engine's own statics
    fuzz::FreshPlatform();
    const std::optional<engine::Json> doc = engine::Json::Parse(fuzz::Text(data, size));
    // Text that is not JSON ends here, before the profile is touched or a frame runs.
    if (!doc) return 0;
    profile& user = world.auth->user;
    // A copy, not a reference: Init may write userId, and a reference would then compare the field
    // with itself.
    const std::string before = user.userId;
    const bool read = user.Init(JsonNode(*doc));
    // A document such as [1] or 7 must be refused. An object may be accepted or refused, so
    // nothing is checked about that answer.
    if (!doc->IsObject()) FUZZ_CHECK(!read);
    // The userId stands for the whole profile here: if an earlier input left "a", a refused
    // document must still leave "a".
    if (!read) FUZZ_CHECK(user.userId == before);
    // The frame runs after refused documents too, and inside the same call, so a fault in work put
    // off until the next frame shows at the input that caused it.
    world.scene.Step(1.0f / 60.0f);
    return 0;
}
