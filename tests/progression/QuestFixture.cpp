/*
 * Builds the scene and the quest data that the quest tests share. The designs are put together
 * once as JSON text at program start; SetUp creates the scene objects, wires them to each other
 * and then loads that text into the store owned by the hub. Tests read a profile through
 * ReadWithQuests, let the quest code act, and look at the recorded requests, for which SentIds
 * gives a short form. The scene has to be built before any object is added, and the store pointer
 * has to be set before LoadStore is called.
 */
#include "progression/QuestFixture.h"

#include "backend/profile.h"
#include "data/DataController.h"
#include "data/JsonNode.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/Label.h"
#include "progression/ButtonQuest.h"
#include "progression/NodeQuestData.h"
#include "progression/QuestController.h"
#include "progression/QuestDetaController.h"
#include "shell/MsgInfoController.h"
#include "shell/UiCtrl.h"
#include "shop/AnimOpenChestController.h"
#include "shop/ChestCTRL.h"
#include "shop/OpenChest.h"
#include "shop/PrizeTemplates.h"
#include "support/ClaimScreens.h"

namespace quest_test {

namespace {

// The three ranges are kept apart so that a drawn target alone reveals its difficulty: 20 can only
// be normal, 200 only hard. The type and goal go into the text unescaped, so they must not contain
// quotes.
std::string Design(const char* type, int pack, int id, const char* goal) {
    return std::string(R"({"type": ")") + type + R"(", "idPack": )" + std::to_string(pack) + R"(, "id": )" +
           std::to_string(id) + R"(, "questVar": ")" + goal + R"(", "targetMax": 1, "difficultyValue": [
           {"min": 1, "max": 3, "difficulty": "easy"}, {"min": 10, "max": 30, "difficulty": "normal"},
           {"min": 100, "max": 300, "difficulty": "hard"}]})";
}

std::string AllDesigns() {
    // The kill record opens the array without a comma, which lets each later design be appended
    // with a leading one. It has no difficultyValue, so its target of 1 is fixed.
    std::string out = R"([{"type": "Dailies", "idPack": 0, "id": 0, "questVar": "RecordCountKill", "targetMax": 1})";
    const struct {
        int pack, id;
        const char* goal;
    } daily[] = {{1, 1, "PlayCount"},        {1, 2, "WinGame"},        {2, 3, "SpawnUnit"},
                 {2, 4, "MergingRankAll"},   {3, 5, "KillCommonEnemy"}, {3, 6, "KillFastEnemy"},
                 {3, 7, "KillMiniBossEnemy"}, {3, 17, "KillBossEnemy"}, {4, 8, "PowerUpManaAll"},
                 {4, 9, "UseHero"},          {5, 13, "KillBossEnemy"}, {5, 14, "PlayWithCharecter"}};
    for (const auto& d : daily) out += ", " + Design("Dailies", d.pack, d.id, d.goal);
    const char* seasonal[] = {"WinGame", "MergingRank5", "KillBossEnemy", "OpenChest", "EnterWave4"};
    // Pack and id rise together: i = 0 gives pack 6 with id 20, and i = 4 gives pack 10 with id
    // 24. With one design per pack, the ids of a seasonal draw are known in advance.
    for (int i = 0; i < 5; ++i) out += ", " + Design("Seasonal", 6 + i, 20 + i, seasonal[i]);
    return out + "]";
}

// This string owns the characters that kDesigns points to, so it must stay above it: within one
// source file, globals are initialised in the order they are written. Code in other files should
// read kDesigns only once main is running.
const std::string kDesignsText = AllDesigns();

}  // namespace

const char* kDesigns = kDesignsText.c_str();

// There are enough sets for a draw of two easy, two normal and one hard design without repeating
// one. Both normal sets and the single hard set are then used up, so removing one would force a
// repeat.
const char* kPrizeSets = R"([
    {"difficulty": "easy", "prizes": [{"type": "coin", "count": [10]}, {"type": "BattlePassPoint", "count": [5]}]},
    {"difficulty": "easy", "prizes": [{"type": "coin", "count": [20]}]},
    {"difficulty": "easy", "prizes": [{"type": "coin", "count": [30]}]},
    {"difficulty": "normal", "prizes": [{"type": "gem", "count": [1]}]},
    {"difficulty": "normal", "prizes": [{"type": "gem", "count": [2]}]},
    {"difficulty": "hard", "prizes": [{"type": "Crystal", "count": [3]}, {"type": "BattlePassPoint", "count": [7]}]}])";

// Ids 1 to 3 also exist among the daily designs with other targets and prizes, so a test must look
// at those, not at the id, to tell which list a quest came from.
const char* kNewcomerDesigns = R"([
    {"id": 1, "questVar": "PlayCount", "targetMax": 2,
     "prizes": [{"type": "coin", "count": [150]}, {"type": "BattlePassPoint", "count": [10]}]},
    {"id": 2, "questVar": "WinGame", "targetMax": 1, "prizes": [{"type": "gem", "count": [10]}]},
    {"id": 3, "questVar": "SpawnUnit", "targetMax": 20, "prizes": [{"type": "card", "count": [10], "data": "common"}]}])";

void QuestFixture::SetUp() {
    ProfileFixture::SetUp();
    BuildScene(profile_test::kSmallUnitTable);
    // A fixed seed makes the random draws the same in every run; tests that want variety set their
    // own seeds.
    engine::Random::InitState(11);
    generator = scene->CreateObject("QuestDetaController")->AddComponent<game::QuestDetaController>();
    chests = scene->CreateObject("ChestCTRL")->AddComponent<game::ChestCTRL>();
    test::AddChestOpening(*scene, *ui);
    summary = test::AddPrizeSummary(*scene, *ui);
    toast = test::AddToast(*scene, *ui);
    engine::GameObject* buttonObject = scene->CreateObject("ButtonQuest");
    button = buttonObject->AddComponent<game::ButtonQuest>();
    badge = scene->CreateObject("parentNotife", &buttonObject->transform());
    // The badge starts hidden, so a test that finds it active knows the quest code turned it on.
    badge->SetActive(false);
    button->parentNotife = badge;
    button->txtCountEndQuest = scene->CreateObject("txtCount", &badge->transform())->AddComponent<engine::ui::Label>();
    quests->ButtonQuest = button;
    // A plain pointer into the hub, which keeps ownership. It would dangle if the hub's QuestData
    // were replaced.
    store = hub->QuestData.get();
    LoadStore(kDesigns, kPrizeSets, kNewcomerDesigns);
}

void QuestFixture::LoadStore(const std::string& designs, const std::string& prizeSets, const std::string& newcomer) {
    // The parsed documents are named locals, so they stay alive until SetData has returned.
    engine::Json d = profile_test::Parse(designs), p = profile_test::Parse(prizeSets), n = profile_test::Parse(newcomer);
    store->SetData(game::JsonNode(d), game::JsonNode(p), game::JsonNode(n));
}

// The quest text is spliced in unquoted, so it must be a complete JSON object. The result of Read
// is passed on for the caller to assert.
bool QuestFixture::ReadWithQuests(const std::string& quest, int logins) {
    return Read(R"({"level":1,"coin":100,"gem":10,"crystal":5,"myHero":[{"hero":"Trainer","lvl":1}],
        "myUnits":[{"unit":"archer"},{"unit":"coldMage"},{"unit":"fireMage"},{"unit":"lightningMage"},
                   {"unit":"poisoner"},{"unit":"engineer"}],
        "meta":{"creationDate":"1600000000000","login":)" +
                std::to_string(logins) + R"(},"quest":)" + quest + "}");
}

void QuestFixture::Run(float seconds) { scene->Run(seconds, 0.05f); }

// Only the latest request counts. The result is empty if none was sent, and a design without a
// readable id appears as -1.
std::vector<int> QuestFixture::SentIds() {
    std::vector<int> ids;
    auto sent = http->Requests("QuestSetCurrent");
    if (sent.empty()) return ids;
    const engine::Json& current = sent.back().body["currentQuest"];
    for (size_t i = 0; i < current.size(); ++i) ids.push_back(static_cast<int>(current[i]["id"].AsInt64().value_or(-1)));
    return ids;
}

}  // namespace quest_test
