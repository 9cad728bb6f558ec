// The preferences-backed draw bag: loading, drawing without replacement, refilling, surviving a
// restart, and stored texts that are not what the bag writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ai/Difficulty.h"
#include "data/PlayerPrefCTRL.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace game;
using D = Difficulty;

namespace {

// A bag like the bot difficulty bag: key "difficultyAI", refill easy, normal, normal, hard.
class TestBag : public PlayerPrefCTRL<Difficulty> {
public:
    explicit TestBag(std::vector<D> defaults = {D::easy, D::normal, D::normal, D::hard}) {
        key = "difficultyAI";
        defultData = std::move(defaults);
        emptyFallback = D::normal;
    }
};

class PlayerPrefCTRLTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Random::InitState(7); }
    std::string Stored() const { return engine::PlayerPrefs::GetString("difficultyAI", "<none>"); }
    test::TempDir dir;
};

TEST_F(PlayerPrefCTRLTest, NothingStoredLoadsAndStoresTheDefaults) {
    TestBag bag;
    bag.Load();
    EXPECT_EQ(bag.Data, (std::vector<D>{D::easy, D::normal, D::normal, D::hard}));
    EXPECT_EQ(Stored(), "easy,normal,normal,hard");
}

TEST_F(PlayerPrefCTRLTest, StoredTextsAreReadOrReplacedByTheDefaults) {
    struct Case {
        const char* stored;
        std::vector<D> data;
        const char* storedAfter;
    };
    const Case cases[] = {
        {"hard,easy", {D::hard, D::easy}, "hard,easy"},
        {"noob", {D::noob}, "noob"},
        {"2,hard", {D::normal, D::hard}, "2,hard"},  // a plain number reads as that value
        // Any unreadable part replaces the whole bag by the defaults, which are saved.
        {"easy,strong", {D::easy, D::normal, D::normal, D::hard}, "easy,normal,normal,hard"},
        {"strong", {D::easy, D::normal, D::normal, D::hard}, "easy,normal,normal,hard"},
        {"easy,", {D::easy, D::normal, D::normal, D::hard}, "easy,normal,normal,hard"},
        {",", {D::easy, D::normal, D::normal, D::hard}, "easy,normal,normal,hard"},
        {"Easy", {D::easy, D::normal, D::normal, D::hard}, "easy,normal,normal,hard"},
        {"easy,,hard", {D::easy, D::normal, D::normal, D::hard}, "easy,normal,normal,hard"},
    };
    for (const Case& c : cases) {
        engine::PlayerPrefs::SetString("difficultyAI", c.stored);
        TestBag bag;
        bag.Load();
        EXPECT_EQ(bag.Data, c.data) << c.stored;
        EXPECT_EQ(Stored(), c.storedAfter) << c.stored;
    }
}

TEST_F(PlayerPrefCTRLTest, EveryDefaultIsDrawnOnceBeforeTheBagRefills) {
    TestBag bag;
    bag.Load();
    for (int round = 0; round < 3; ++round) {
        std::vector<D> drawn;
        for (int i = 0; i < 4; ++i) drawn.push_back(bag.Get());
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, (std::vector<D>{D::easy, D::normal, D::normal, D::hard})) << round;
        EXPECT_EQ(Stored(), "");  // the empty bag is stored as an empty text
    }
}

TEST_F(PlayerPrefCTRLTest, TheBagSurvivesARestart) {
    std::vector<D> drawn;
    {
        TestBag bag;
        bag.Load();
        drawn.push_back(bag.Get());
        drawn.push_back(bag.Get());
    }
    std::string left = Stored();
    // A new run: the store is read again from its file.
    engine::PlayerPrefs::Reset();
    engine::PlayerPrefs::Open(dir.File("prefs.json"));
    EXPECT_EQ(Stored(), left);
    TestBag bag;
    bag.Load();
    ASSERT_EQ(bag.Data.size(), 2u);
    EXPECT_EQ(TestBag::StoredText(bag.Data), left);
    drawn.push_back(bag.Get());
    drawn.push_back(bag.Get());
    EXPECT_EQ(Stored(), "");
    // Across the restart the four draws are the four defaults.
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<D>{D::easy, D::normal, D::normal, D::hard}));
}

TEST_F(PlayerPrefCTRLTest, AOneValueBagDrawsItThenRefills) {
    engine::PlayerPrefs::SetString("difficultyAI", "hard");
    TestBag bag;
    bag.Load();
    EXPECT_EQ(bag.Get(), D::hard);
    EXPECT_EQ(Stored(), "");
    bag.Get();  // refills from the defaults first
    EXPECT_EQ(bag.Data.size(), 3u);
}

TEST_F(PlayerPrefCTRLTest, AnEmptyBagWithoutDefaultsAnswersTheFallback) {
    test::LogCapture log;
    TestBag bag(std::vector<D>{});
    bag.Load();
    EXPECT_TRUE(bag.Data.empty());
    EXPECT_EQ(bag.Get(), D::normal);
    EXPECT_TRUE(log.Contains("no values to draw"));
    EXPECT_EQ(Stored(), "");
}

}  // namespace
