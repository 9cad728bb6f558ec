/*
 * Prepares a scene, a profile and two small reward tables for checking claims on the arena road
 * and in the league. SetUp loads the tables into the hub's stores before it creates the two
 * controllers. A test then reads a profile through ReadArena, which initialises both controllers,
 * and can move the player with PlaceInLeague, which swaps the season record and initialises the
 * league again. The remaining helpers turn JSON, sent requests and the message panel into values a
 * test can compare.
 */
#include "progression/RoadClaimFixture.h"

#include "backend/SeasionProfile.h"
#include "backend/profile.h"
#include "data/DataController.h"
#include "data/JsonNode.h"
#include "data/Prize.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/Label.h"
#include "progression/ArenaController.h"
#include "progression/LeagueController.h"
#include "progression/RoadTrophy.h"
#include "shell/MsgCTRL.h"
#include "shell/MsgInfoController.h"
#include "shell/UiCtrl.h"
#include "shop/ChestCTRL.h"
#include "shop/OpenChest.h"
#include "shop/PrizeTemplates.h"
#include "support/ClaimScreens.h"

namespace road_test {

// Cups are counted from zero over the whole road, not from each arena's start: arena 2 opens at
// 300 and its steps need 350 and 400. Arena 3 has no steps, and only league step 2 may be saved.
const char* kArenaRoad = R"({
    "arenaSteps": [
        {"index": 1, "needCup": 0, "step": [
            {"index": 1, "needCup": 30, "prizes": [{"type": "coin", "count": [100]}]},
            {"index": 2, "needCup": 60, "prizes": [{"type": "gem", "count": [5]}]}]},
        {"index": 2, "needCup": 300, "step": [
            {"index": 1, "needCup": 350, "prizes": [{"type": "Crystal", "count": [3]}]},
            {"index": 2, "needCup": 400, "prizes": [{"type": "coin", "count": [250]}]}],
         "unlock": {"unlockFeature": ["TournamentClassic"]}},
        {"index": 3, "needCup": 700, "unlock": {"unlockFeature": ["FactionBooster"]}}],
    "leagueSteps": [
        {"index": 1, "prizes": [{"type": "coin", "count": [50]}]},
        {"index": 2, "canSave": true, "prizes": [{"type": "gem", "count": [3]}]},
        {"index": 3, "prizes": [{"type": "Crystal", "count": [2]}]}]})";

// Step indexes run on through the leagues, so league 2 begins at step 4, not at 1. Enter prizes
// appear filled, empty and absent, and step 2 has no prizes.
const char* kLeagueTable = R"({
    "league": [{"index": 1, "enterPrize": []},
               {"index": 2, "enterPrize": [{"type": "gem", "count": [5]}]},
               {"index": 3}],
    "steps": [{"index": 1, "league": 1, "prizes": [{"type": "Crystal", "count": [4]}]},
              {"index": 2, "league": 1},
              {"index": 3, "league": 1, "canSave": true, "prizes": [{"type": "coin", "count": [700]}]},
              {"index": 4, "league": 2, "prizes": [{"type": "gem", "count": [9]}]},
              {"index": 5, "league": 3, "prizes": [{"type": "coin", "count": [900]}]}]})";

void RoadClaimFixture::SetUp() {
    ProfileFixture::SetUp();
    BuildScene(profile_test::kSmallUnitTable);
    // A fixed seed gives each test the same random sequence, whatever ran before it.
    engine::Random::InitState(5);
    hub->ArenaData->SetData(game::JsonNode(profile_test::Parse(kArenaRoad)));
    hub->LeagueData->SetData(game::JsonNode(profile_test::Parse(kLeagueTable)));

    chests = scene->CreateObject("ChestCTRL")->AddComponent<game::ChestCTRL>();
    summary = test::AddPrizeSummary(*scene, *ui);
    toast = test::AddToast(*scene, *ui);
    frame = scene->CreateObject("SafeArea");
    ui->safeArea = frame;
    arena = scene->CreateObject("ArenaController")->AddComponent<game::ArenaController>();
    league = scene->CreateObject("LeagueController")->AddComponent<game::LeagueController>();
}

void RoadClaimFixture::ReadArena(const std::string& arenaJson) {
    // `arenaJson` is pasted in as the value of "arena", so it must be complete JSON. The balances
    // are fixed so that a test can work out the totals after a claim.
    ASSERT_TRUE(Read(R"({"level": 1, "coin": 100, "gem": 10, "crystal": 5,
        "myUnits": [{"unit": "archer"}, {"unit": "coldMage"}], "arena": )" + arenaJson + "}"));
    arena->Init();
    league->Init();
}

// Each pair in `claimed` is a league index and a step: {1, 3} becomes {"index":1,"step":3}.
void RoadClaimFixture::PlaceInLeague(int leagueIndex, int step, const std::vector<std::pair<int, int>>& claimed) {
    engine::Json taken = engine::Json::MakeArray();
    for (auto [index, s] : claimed) {
        engine::Json pair = engine::Json::MakeObject();
        pair.Set("index", index);
        pair.Set("step", s);
        taken.push_back(std::move(pair));
    }
    engine::Json record = engine::Json::MakeObject();
    record.Set("seasionId", 3);
    record.Set("league", leagueIndex);
    record.Set("step", step);
    record.Set("takedPrize", std::move(taken));
    // A new record replaces the old one, so no claims from an earlier placement remain. Init must
    // follow, since it comes after the record is complete.
    road->Seasion = std::make_shared<game::SeasionProfile>();
    road->Seasion->InitWithJson(game::JsonNode(record));
    league->Init();
}

std::vector<game::Prize> RoadClaimFixture::Lines(const std::string& json) {
    engine::Json lines = profile_test::Parse(json);
    std::vector<game::Prize> out;
    for (size_t i = 0; i < lines.size(); ++i) out.emplace_back(game::JsonNode(lines[i]));
    return out;
}

// With several requests to the function the latest wins. With none, an empty value comes back, so
// a comparison fails instead of reading past the end.
engine::Json RoadClaimFixture::LastBody(const std::string& function) const {
    auto sent = http->Requests(function);
    return sent.empty() ? engine::Json() : sent.back().body;
}

bool RoadClaimFixture::NetworkMessageShown() const {
    return msgPanel->activeSelf() && msg->title && msg->title->text() == "msg_Title_NetworkProblem";
}

}  // namespace road_test
