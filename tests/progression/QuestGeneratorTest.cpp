// The quest generator and the quest queries: what a daily, seasonal and newcomer set holds, the
// difficulties and prize sets of a draw, the quest day, and the progress and claim operations
// over the current quests.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "backend/profile.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/ui/Label.h"
#include "progression/ButtonQuest.h"
#include "progression/NodeQuestData.h"
#include "progression/QuestController.h"
#include "progression/QuestDetaController.h"
#include "progression/QuestFixture.h"

using namespace game;

namespace {

class QuestGeneratorTest : public quest_test::QuestFixture {
protected:
    void SetUp() override {
        QuestFixture::SetUp();
        engine::PlayerPrefs::SetString("FirstQuest", "");
        ASSERT_TRUE(ReadWithQuests(R"({"current":[{"id":1,"questVar":"PlayCount","targetMax":3}],"startTime":1714903200})"));
        // Reading the profile may leave work pending. Pump lets it finish and Clear then drops the
        // recorded requests, so Sent sees only what the test itself causes.
        Pump();
        http->Clear();
    }
    // The designs of the last set sent.
    std::vector<engine::Json> Sent() {
        // An empty result can mean no request or a request with an empty list. Tests that need to
        // tell these apart query the requests directly.
        std::vector<engine::Json> out;
        auto sent = http->Requests("QuestSetCurrent");
        if (sent.empty()) return out;
        const engine::Json& current = sent.back().body["currentQuest"];
        for (size_t i = 0; i < current.size(); ++i) out.push_back(current[i]);
        return out;
    }
    // The difficulty a drawn target belongs to (the fixture's ranges do not overlap).
    static std::string DifficultyOf(const engine::Json& design) {
        // A target of 20 gives "normal", while a missing one becomes -1 and gives "?". The daily
        // test looks the result up with at(), so a target outside the ranges makes it fail.
        const int64_t target = design["targetMax"].AsInt64().value_or(-1);
        if (target >= 1 && target <= 3) return "easy";
        if (target >= 10 && target <= 30) return "normal";
        if (target >= 100 && target <= 300) return "hard";
        return "?";
    }
    // The prize set a design carries, by its first line: coin 10/20/30, gem 1/2, Crystal 3.
    static std::string SetOf(const engine::Json& design) {
        // Type and count are joined into a key such as "coin10", which is unique among the
        // fixture's sets. The count is read as a single number here, although the store's text
        // writes it as a one-element array.
        const engine::Json& first = design["prizes"][0];
        return std::string(first["type"].Text()) + std::to_string(first["count"].AsInt64().value_or(-1));
    }
    // The fallback is -1 and not 0, because 0 is the id of the kill record.
    static int Id(const engine::Json& design) { return static_cast<int>(design["id"].AsInt64().value_or(-1)); }
};

TEST_F(QuestGeneratorTest, ADailySetIsTheKillRecordThenOneDesignPerPackWithShuffledDifficulties) {
    // Pack 3 leaves out 17 although the store lists it there, so drawing design 17 counts as a
    // failure.
    const std::map<int, std::set<int>> packs = {{1, {1, 2}}, {2, {3, 4}}, {3, {5, 6, 7}}, {4, {8, 9}}, {5, {13, 14}}};
    const std::map<std::string, std::set<std::string>> setsOf = {
        {"easy", {"coin10", "coin20", "coin30"}}, {"normal", {"gem1", "gem2"}}, {"hard", {"Crystal3"}}};
    std::set<std::vector<std::string>> orders;
    // One draw could satisfy these checks by luck, so they are repeated over thirty seeds, which
    // also gives enough draws to see the shuffling.
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        engine::Random::InitState(seed);
        // Without this, a draw that sent nothing would be judged by the set left over from the
        // previous seed.
        http->Clear();
        generator->ActionTakedQuest();
        const auto set = Sent();
        ASSERT_EQ(set.size(), 6u);
        EXPECT_EQ(Id(set[0]), 0);
        EXPECT_EQ(set[0]["targetMax"].AsInt64(), 1);
        // The first prize set holds coin 10 and 5 BattlePassPoint. One remaining line means the
        // points were dropped for the kill record.
        ASSERT_EQ(set[0]["prizes"].size(), 1u) << "the first prize set without its season points";
        EXPECT_EQ(SetOf(set[0]), "coin10");

        std::vector<std::string> difficulties, prizeSets;
        for (int pack = 1; pack <= 5; ++pack) {
            // The kill record takes place 0, so the design of pack n is at index n.
            const engine::Json& design = set[static_cast<size_t>(pack)];
            EXPECT_TRUE(packs.at(pack).count(Id(design))) << "pack " << pack << " gave " << Id(design);
            EXPECT_EQ(design["idPack"].AsInt64(), pack);
            const std::string difficulty = DifficultyOf(design);
            difficulties.push_back(difficulty);
            EXPECT_TRUE(setsOf.at(difficulty).count(SetOf(design))) << difficulty << " " << SetOf(design);
            prizeSets.push_back(SetOf(design));
        }
        // The order has to be stored before the sort below destroys it. Two easy, two normal and
        // one hard can be arranged in 5! / (2! * 2!) = 30 ways, so more than five different orders
        // in thirty draws is a modest demand.
        orders.insert(difficulties);
        std::sort(difficulties.begin(), difficulties.end());
        EXPECT_EQ(difficulties, (std::vector<std::string>{"easy", "easy", "hard", "normal", "normal"}));
        EXPECT_EQ(std::set<std::string>(prizeSets.begin(), prizeSets.end()).size(), 5u) << "no prize set twice";
    }
    EXPECT_GT(orders.size(), 5u) << "the difficulties are shuffled";
    EXPECT_EQ(engine::PlayerPrefs::GetString("TakedNewQuest"), "False") << "a new set is not yet seen";
}

TEST_F(QuestGeneratorTest, DesignsNotYetGivenComeFirstAndAFullyGivenPackIsResetThenDrawnWhole) {
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        engine::Random::InitState(seed);
        http->Clear();
        // This leaves one expected design in each of packs 1 to 4: 2, 4, 7 and 9, whatever the
        // seed. Both designs of pack 5 are still open, so its result is not checked.
        user()._myQuest.given = {1, 3, 5, 6, 8};
        generator->ActionTakedQuest();
        const auto set = Sent();
        ASSERT_EQ(set.size(), 6u);
        EXPECT_EQ(Id(set[1]), 2);
        EXPECT_EQ(Id(set[2]), 4);
        EXPECT_EQ(Id(set[3]), 7);
        EXPECT_EQ(Id(set[4]), 9);
    }

    http->Clear();
    // Holding the traffic makes the moment between the reset and the draw visible. Otherwise both
    // could be over before the first check.
    http->Hold(true);
    // Pack 1 is fully given, so its ids 1 and 2 are reset. Pack 2 has only 4 given, so it is left
    // alone and must yield 3.
    user()._myQuest.given = {1, 2, 4};
    generator->TakeQuestDailies();
    auto reset = http->Requests("QuestResetGiven");
    ASSERT_EQ(reset.size(), 1u);
    EXPECT_EQ(reset[0].body["deletedId"].Dump(), "[1,2]");
    EXPECT_TRUE(http->Requests("QuestSetCurrent").empty()) << "the draw waits for the reset";
    http->Hold(false);
    http->Release();
    // The draw goes on only after the held reset has been released and pumped, so the new set
    // can't be read before this.
    Pump();
    const auto set = Sent();
    ASSERT_EQ(set.size(), 6u);
    EXPECT_TRUE(Id(set[1]) == 1 || Id(set[1]) == 2);
    EXPECT_EQ(Id(set[2]), 3) << "4 is still given";
}

TEST_F(QuestGeneratorTest, ASeasonalSetTakesOneDesignOfEachSeasonalPackWithoutTheKillRecord) {
    generator->TakeQuestSeasonal(false);
    EXPECT_TRUE(http->Requests("QuestResetGiven").empty()) << "seasonal packs are never reset";
    const auto set = Sent();
    ASSERT_EQ(set.size(), 5u);
    std::vector<std::string> difficulties;
    for (size_t i = 0; i < set.size(); ++i) {
        // Each seasonal pack has a single design, so the ids run from 20 to 24 in pack order and
        // only the difficulties are random. Five entries starting at 20 also show that the kill
        // record is absent.
        EXPECT_EQ(Id(set[i]), 20 + static_cast<int>(i));
        EXPECT_EQ(set[i]["type"].Text(), "Seasonal");
        difficulties.push_back(DifficultyOf(set[i]));
    }
    std::sort(difficulties.begin(), difficulties.end());
    EXPECT_EQ(difficulties, (std::vector<std::string>{"easy", "easy", "hard", "normal", "normal"}));
}

TEST_F(QuestGeneratorTest, TheNewcomerSetGoesOutAsItStands) {
    // The key is removed first, so the "true" found afterwards can only have been written by
    // TakeFirstDay.
    engine::PlayerPrefs::DeleteKey("FirstQuest");
    user().TakeFirstDay();
    EXPECT_EQ(engine::PlayerPrefs::GetString("FirstQuest"), "true");
    const auto set = Sent();
    ASSERT_EQ(set.size(), 3u);
    EXPECT_EQ(Id(set[0]), 1);
    EXPECT_EQ(set[0]["targetMax"].AsInt64(), 2);
    // Both lines of the first newcomer prize go out, coin 150 and 10 points, whereas the daily
    // kill record loses its points.
    EXPECT_EQ(set[0]["prizes"].size(), 2u) << "season points stay";
    EXPECT_EQ(Id(set[1]), 2);
    EXPECT_EQ(set[2]["targetMax"].AsInt64(), 20);
    EXPECT_EQ(set[2]["prizes"][0]["data"].Text(), "common");
}

TEST_F(QuestGeneratorTest, AStoreWithoutTheNeededDataSendsWhatItCanAndSaysWhatIsMissing) {
    // The only pack may be given any of the three difficulties, so several seeds are tried. Each
    // range holds a single value, which makes the target name the difficulty: 1 is easy, 5 normal
    // and 2 hard.
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        engine::Random::InitState(seed);
        http->Clear();
        // Designs keep what a draw wrote into them: a fresh store for each draw.
        LoadStore(R"([{"type": "Dailies", "idPack": 1, "id": 1, "questVar": "PlayCount",
                       "difficultyValue": [{"min": 2, "max": 2, "difficulty": "hard"},
                                           {"min": 1, "max": 1, "difficulty": "easy"},
                                           {"min": 5, "max": 5, "difficulty": "normal"}],
                       "prizes": [{"type": "gem", "count": [4]}]}])",
                  R"([{"difficulty": "easy", "prizes": [{"type": "coin", "count": [10]}]}])", "[]");
        generator->ActionTakedQuest();
        const auto set = Sent();
        ASSERT_EQ(set.size(), 1u) << "no kill record, one pack";
        const int64_t target = set[0]["targetMax"].AsInt64().value_or(0);
        // Only an easy prize set exists. An easy draw replaces the design's own gem with the coin,
        // while a normal or hard draw finds no set and keeps the gem.
        if (target == 1) EXPECT_EQ(set[0]["prizes"][0]["type"].Text(), "coin");
        if (target != 1) EXPECT_EQ(set[0]["prizes"][0]["type"].Text(), "gem") << "no set of that difficulty: kept";
    }
    EXPECT_TRUE(log->Contains("no kill-record design"));

    http->Clear();
    engine::PlayerPrefs::SetString("FirstQuest", "true");
    // The last LoadStore in the loop passed an empty newcomer list, so this call has nothing to
    // send and only logs.
    generator->TakeQuestDesing(false);
    // With all three arrays empty, the seasonal draw has no designs at all. It must log and send
    // nothing, since an empty set would overwrite the player's current quests.
    LoadStore("[]", "[]", "[]");
    generator->ActionTakedQuest(false, {QuestType::Seasonal});
    EXPECT_TRUE(http->Requests("QuestSetCurrent").empty()) << "nothing to send, and the current quests stay";
    EXPECT_TRUE(log->Contains("no newcomer designs"));
    EXPECT_TRUE(log->Contains("no designs to draw from"));
}

TEST_F(QuestGeneratorTest, TheQuestDayEndsAtTheFirstThreeOClockUtcAfterTheStart) {
    // kMay5 is midnight UTC, exactly 19848 days of 86400 seconds. The due time must lie strictly
    // after the start, so a start at exactly 03:00 gets the next day. A start at 10:00,
    // 1714903200, is due at 1714867200 + 86400 + 10800 = 1714964400.
    constexpr int64_t kMay5 = 1714867200, kHour = 3600, kDay = 86400;
    struct Case {
        int64_t start, due;
    };
    const Case cases[] = {
        {kMay5 + 2 * kHour + 30 * 60, kMay5 + 3 * kHour},     // 02:30: the same day
        {kMay5 + 3 * kHour - 1, kMay5 + 3 * kHour},           // 02:59:59
        {kMay5 + 3 * kHour, kMay5 + kDay + 3 * kHour},        // 03:00: the next day
        {kMay5 + 10 * kHour, kMay5 + kDay + 3 * kHour},       // 10:00
        {kMay5 + kDay - 1, kMay5 + kDay + 3 * kHour},         // 23:59:59
        {kMay5, kMay5 + 3 * kHour},                           // midnight
        {0, 3 * kHour},
    };
    for (const Case& c : cases) EXPECT_EQ(QuestDetaController::NextQuestDay(c.start), c.due) << c.start;
}

TEST_F(QuestGeneratorTest, OnlyTheFirstQuestOfAGoalDecidesWhetherProgressCountsWhileProgressGoesToAll) {
    // Each goal has two quests in different states: the first WinGame quest is full and the second
    // is not, while both UseHero quests are still open. The order in the profile decides which is
    // first, not the id.
    ASSERT_TRUE(ReadWithQuests(R"({"current":[
        {"id":2,"questVar":"WinGame","targetMax":5,"value":5},
        {"id":4,"questVar":"WinGame","targetMax":5,"value":1},
        {"id":9,"questVar":"UseHero","targetMax":5,"value":4},
        {"id":8,"questVar":"UseHero","targetMax":5,"value":1}],"startTime":1714903200})"));
    // Quest 4 still has room at 1 of 5, but it is not asked, because quest 2 comes first and is
    // full.
    EXPECT_FALSE(quests->CanAddQuest(QuestVar::WinGame)) << "the first win quest is complete";
    EXPECT_TRUE(quests->CanAddQuest(QuestVar::UseHero));
    EXPECT_FALSE(quests->CanAddQuest(QuestVar::OpenChest));
    EXPECT_TRUE(quests->HasQuest(QuestVar::WinGame));
    EXPECT_FALSE(quests->HasQuest(QuestVar::OpenChest));
    EXPECT_EQ(quests->GetId(QuestVar::UseHero), (std::vector<int32_t>{9, 8}));

    // Quest 9 goes from 4 to 5 and not to 6, since a value stops at its maximum. Quest 8 gets the
    // full 2 and reaches 3.
    quests->AddValue(QuestVar::UseHero, 2);
    EXPECT_EQ(user()._myQuest.GetQuest(9)->value, 5);
    EXPECT_EQ(user()._myQuest.GetQuest(8)->value, 3);
    // With no amount given, one is added. Quest 4 rises from 1 to 2 although CanAddQuest said no
    // for this goal, so AddValue doesn't make that check itself.
    quests->AddValue(QuestVar::WinGame);
    EXPECT_EQ(user()._myQuest.GetQuest(4)->value, 2);
    EXPECT_TRUE(badge->activeSelf());
    // The badge counts quests that are complete and not yet claimed, here 2 and 9. Claiming 2
    // brings the count down to 1.
    EXPECT_EQ(button->txtCountEndQuest->text(), "2");

    quests->TakedPrize(2);
    quests->TakedPrize(77);  // no such quest: nothing
    EXPECT_TRUE(user()._myQuest.GetQuest(2)->isTake);
    EXPECT_EQ(button->txtCountEndQuest->text(), "1");
    // The mark is set before the last complete quest is claimed. With nothing left to collect,
    // only this mark can keep the badge on, until ChangeData(true) turns it to "True".
    engine::PlayerPrefs::SetString("TakedNewQuest", "False");
    quests->TakedPrize(9);
    EXPECT_TRUE(badge->activeSelf()) << "new quests not yet seen keep the badge";
    quests->ChangeData(true);
    EXPECT_EQ(engine::PlayerPrefs::GetString("TakedNewQuest"), "True");
    EXPECT_FALSE(badge->activeSelf());
}

TEST_F(QuestGeneratorTest, InNewcomerModeLowIdsAreTheNewcomerDesignsAndTheirPrizes) {
    // Id 3 exists in both lists with different contents: OpenChest with coins in the profile,
    // SpawnUnit with cards among the newcomer designs. The goal and the prize type therefore show
    // which list answered.
    ASSERT_TRUE(ReadWithQuests(R"({"current":[{"id":3,"questVar":"OpenChest","targetMax":7,
        "prizes":[{"type":"coin","count":[5]}]},{"id":18,"questVar":"UseHero","targetMax":4}],"startTime":1714903200})"));
    EXPECT_EQ(quests->GetQuest(3)->var, QuestVar::OpenChest);
    EXPECT_EQ(quests->GetPrize(3).front().Type(), PrizeType::coin);

    // Only this stored value changes between the two lookups of id 3; the profile and the store
    // stay the same.
    engine::PlayerPrefs::SetString("FirstQuest", "true");
    const auto newcomer = quests->GetQuest(3);
    ASSERT_TRUE(newcomer.has_value());
    EXPECT_EQ(newcomer->var, QuestVar::SpawnUnit);
    EXPECT_EQ(newcomer->max, 20);
    EXPECT_EQ(newcomer->value, 0);
    EXPECT_EQ(quests->GetPrize(3).front().Type(), PrizeType::card);
    // 18 is the first id that is looked up in the current quests even in newcomer mode, so the
    // profile's UseHero quest is still found.
    EXPECT_EQ(quests->GetQuest(18)->var, QuestVar::UseHero) << "from 18 on, the current quests";
    // Id 9 is below 18, so only the newcomer designs 1 to 3 are searched. A miss gives an empty
    // optional from GetQuest and an empty list from GetPrize, so callers must check before using
    // front().
    EXPECT_FALSE(quests->GetQuest(9).has_value()) << "no newcomer design 9";
    EXPECT_TRUE(quests->GetPrize(9).empty());
}

}  // namespace
