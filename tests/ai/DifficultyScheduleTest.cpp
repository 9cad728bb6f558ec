// The bot-difficulty bag: the mix of the player's arena or, with the league road finished and a
// season running, of the league; drawn without replacement across matches and restarts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ai/DifficultyAICTRL.h"
#include "backend/RemoteConfig.h"
#include "data/DataController.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "progression/RoadTrophy.h"
#include "shell/Authorization.h"
#include "shell/UiCtrl.h"
#include "shell/UnixTimeCtrl.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace game;
using D = Difficulty;

namespace {

// Written into the config as startUnix by Configure; the season cases below are offsets from it,
// so both edges can be hit to the second.
constexpr int32_t kSeasonStart = 1'700'000'000;

// Builds the scene that a DifficultyAICTRL reads from. Tests set the player's arena or league
// first and make the bag afterwards, because the constructor already picks the table and computes
// the refill mix.
class DifficultyScheduleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes the random draws repeat from run to run.
        engine::Random::InitState(11);
        auth = scene.CreateObject("Authorization")->AddComponent<Authorization>();
        config = scene.CreateObject("RemoteConfig")->AddComponent<RemoteConfig>();
        hub = scene.CreateObject("DataController")->AddComponent<DataController>();
        engine::GameObject* ui = scene.CreateObject("UiCtrl");
        ui->AddComponent<UiCtrl>()->roadTrophy = ui->AddComponent<RoadTrophy>();
        clock = scene.CreateObject("Clock")->AddComponent<UnixTimeCtrl>();
        // Arenas at 0, 100, 200, ... cups.
        std::string arenas = R"({"arenaSteps": [)";
        // Arena i needs (i - 1) * 100 cups, so arena 1 starts at 0 and arena 10 at 900. The comma
        // goes before each row but the first, since JSON allows none after the last.
        for (int i = 1; i <= 10; ++i) arenas += (i > 1 ? "," : "") + Row("index", i, "needCup", (i - 1) * 100);
        arenaTree = *engine::Json::Parse(arenas + "]}");
        hub->ArenaData->SetData(JsonNode(arenaTree));
        // Seven arena rows stand against ten arenas, and row 3 has no counts, so the clamp and the
        // empty-row fallback both have something to act on.
        Configure(R"([{"index": 1, "easy": 2}, {"index": 2, "easy": 1, "normal": 2, "hard": 1},
                      {"index": 3}, {"index": 4, "hard": 3}, {"index": 5, "normal": 1}, {"index": 6, "normal": 2},
                      {"index": 7, "hard": 7}])",
                  R"([{"index": 1, "normal": 1, "hard": 1}, {"index": 2, "hard": 2}])");
    }
    static std::string Row(const char* k1, int v1, const char* k2, int v2) {
        return "{\"" + std::string(k1) + "\": " + std::to_string(v1) + ", \"" + k2 + "\": " + std::to_string(v2) + "}";
    }
    // Replaces the whole config, so a test may call it again to swap the tables. The season always
    // lasts 30 days from kSeasonStart.
    void Configure(const std::string& arena, const std::string& league) {
        config->SetConfig(*engine::Json::Parse(R"({"difficultyArena": )" + arena + R"(, "difficultyLeagueV2": )" +
                                               league + R"(, "seasion": {"startUnix": )" +
                                               std::to_string(kSeasonStart) + R"(, "lenDay": 30}})"));
    }
    // Inverse of the cup table in SetUp: arena 4 gives 300 cups, exactly the amount its row needs.
    void InArena(int arena) { auth->user.Arena.MaxCup = (arena - 1) * 100; }
    // Sets together what the league table depends on: the finished road, a season profile and the
    // clock. With `now` outside the season the bag still falls back to the arena table.
    void InLeague(int league, int32_t now) {
        auth->user.Arena.IsEndLeagueSteps = true;
        UiCtrl::ins->roadTrophy->Seasion = std::make_shared<SeasionProfile>();
        UiCtrl::ins->roadTrophy->Seasion->League = league;
        clock->Now_unix = now;
    }
    // The refill check runs before each Get, so `n` may exceed what is left in the bag and the
    // draws then run on into the next mix.
    static std::vector<D> Draw(DifficultyAICTRL& bag, int n) {
        std::vector<D> out;
        for (int i = 0; i < n; ++i) {
            bag.CheckSetDefultData();
            out.push_back(bag.Get());
        }
        return out;
    }
    // Draw order is random, so tests compare contents: both sides are put in enum order, easy
    // before normal before hard.
    static std::vector<D> Sorted(std::vector<D> v) {
        std::sort(v.begin(), v.end());
        return v;
    }

    // Members are destroyed in reverse order, so the directory and the log capture outlive the
    // scene and its components.
    test::TempDir dir;
    test::LogCapture log;
    engine::Scene scene;
    Authorization* auth = nullptr;
    RemoteConfig* config = nullptr;
    DataController* hub = nullptr;
    UnixTimeCtrl* clock = nullptr;
    engine::Json arenaTree;
};

TEST_F(DifficultyScheduleTest, TheArenasRowFillsTheBagAndEachMatchDrawsOne) {
    InArena(2);
    DifficultyAICTRL bag;
    bag.Load();
    EXPECT_TRUE(bag.isArena);
    EXPECT_EQ(bag.defultData, (std::vector<D>{D::easy, D::normal, D::normal, D::hard}));
    const std::vector<D> four = Draw(bag, 4);
    EXPECT_EQ(Sorted(four), (std::vector<D>{D::easy, D::normal, D::normal, D::hard}));
    EXPECT_EQ(engine::PlayerPrefs::GetString("difficultyAI", "<none>"), "");
    // Empty again: refilled with the mix of the arena the player is in now.
    InArena(4);
    EXPECT_EQ(Draw(bag, 3), (std::vector<D>{D::hard, D::hard, D::hard}));
    EXPECT_EQ(std::count(four.begin(), four.end(), D::noob), 0) << "the bag never holds noob";
}

TEST_F(DifficultyScheduleTest, RowsClampToTheTableAndAnEmptyRowTakesTheLast) {
    struct Case {
        int arena;
        std::vector<D> refill;
    };
    const Case cases[] = {
        {1, {D::easy, D::easy}},
        {9, {D::hard, D::hard, D::hard, D::hard, D::hard, D::hard, D::hard}},  // seven rows: the seventh
        {3, {D::hard, D::hard, D::hard, D::hard, D::hard, D::hard, D::hard}},  // an empty row: the last
    };
    for (const Case& c : cases) {
        InArena(c.arena);
        DifficultyAICTRL bag;
        // Neither Load nor a draw has run here: the constructor alone fills defultData.
        EXPECT_EQ(bag.defultData, c.refill) << "arena " << c.arena;
    }
}

TEST_F(DifficultyScheduleTest, TheLeagueTableWhileTheSeasonRuns) {
    InArena(10);
    struct Case {
        int32_t now;
        int league;
        bool isArena;
        std::vector<D> refill;
    };
    // The last second that still counts: 30 * 86400 = 2592000 seconds after the start. Both edges
    // belong to the season; one second outside either gives the arena table.
    const int32_t end = kSeasonStart + 30 * 86400;
    const Case cases[] = {
        {kSeasonStart - 1, 2, true, {}},  // before the season: the arena table
        {kSeasonStart, 2, false, {D::hard, D::hard}},
        {end, 1, false, {D::normal, D::hard}},
        {end + 1, 1, true, {}},
        {kSeasonStart + 5, 9, false, {D::hard, D::hard}},
    };
    for (const Case& c : cases) {
        InLeague(c.league, c.now);
        DifficultyAICTRL bag;
        EXPECT_EQ(bag.isArena, c.isArena) << c.now;
        // The empty refill in the arena cases is a placeholder, not an expected mix.
        if (c.isArena) continue;
        EXPECT_EQ(bag.defultData, c.refill) << c.now;
    }
    // The table chosen when the bag is made holds while it lives.
    InLeague(2, kSeasonStart + 1);
    DifficultyAICTRL bag;
    clock->Now_unix = end + 100;
    // Emptying Data forces a refill now that the clock is past the season; the mix must still be
    // league row 2, two hard.
    bag.Data.clear();
    bag.CheckSetDefultData();
    EXPECT_FALSE(bag.isArena);
    EXPECT_EQ(bag.defultData, (std::vector<D>{D::hard, D::hard}));
}

TEST_F(DifficultyScheduleTest, ASavedBagIsDrawnDownFirst) {
    // Must be stored before Load, which takes the saved entries in place of a fresh mix.
    engine::PlayerPrefs::SetString("difficultyAI", "normal,hard");
    InArena(1);
    DifficultyAICTRL bag;
    bag.Load();
    EXPECT_EQ(Sorted(Draw(bag, 2)), (std::vector<D>{D::normal, D::hard}));
    // The two saved entries are used up, so this refill comes from arena row 1, two easy.
    EXPECT_EQ(Draw(bag, 2), (std::vector<D>{D::easy, D::easy}));
}

TEST_F(DifficultyScheduleTest, AnEmptyTableGivesNormal) {
    Configure("[]", "[]");
    DifficultyAICTRL bag;
    bag.Load();
    EXPECT_TRUE(bag.defultData.empty());
    // With no mix to refill from, the bag stays empty and each Get falls back to normal.
    EXPECT_EQ(Draw(bag, 2), (std::vector<D>{D::normal, D::normal}));
    EXPECT_TRUE(log.Contains("difficultyArena")) << log.Text();
}

}  // namespace
