// The daily quest decision the profile runs when it is read: newcomer quests for a new account,
// the newcomer mode ending once every newcomer quest is claimed, the quest day that starts at
// 03:00 UTC, and the reset of given ids when the current set is empty or broken.
#include <gtest/gtest.h>

#include "backend/ProfileTestSupport.h"
#include "progression/QuestFixture.h"
#include "backend/profile.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "progression/QuestDetaController.h"
#include "shell/MsgCTRL.h"

using namespace game;

namespace {

class ProfileQuestScheduleTest : public quest_test::QuestFixture {
protected:
    // Quest sets the generator has sent so far.
    size_t Draws() const { return http->Requests("QuestSetCurrent").size(); }
    // A profile created at `createdUnix`, logged in `logins` times, with the given "quest" object.
    bool ReadAccount(int64_t createdUnix, int logins, const std::string& quest) {
        return Read(R"({"myHero":[{"hero":"Trainer","lvl":1}],"meta":{"creationDate":")" +
                    std::to_string(createdUnix * 1000) + R"(","login":)" + std::to_string(logins) + R"(},"quest":)" +
                    quest + "}");
    }
    static constexpr int64_t kNow = 1714910400;  // 2024-05-05 12:00 UTC
    static constexpr const char* kOneQuest =
        R"({"current":[{"id":1,"questVar":"WinGame","targetMax":2}],"given":[1],"startTime":1714903200})";
};

TEST_F(ProfileQuestScheduleTest, NewAccountGetsTheNewcomerQuests) {
    ASSERT_TRUE(ReadAccount(kNow - 10 * 3600, 3, "{}"));
    EXPECT_EQ(engine::PlayerPrefs::GetString("FirstQuest", "absent"), "true");
    EXPECT_EQ(Draws(), 1u);
    EXPECT_TRUE(http->Requests("QuestResetGiven").empty());
}

TEST_F(ProfileQuestScheduleTest, FirstLoginWithQuestsDoesNothing) {
    ASSERT_TRUE(ReadAccount(kNow - 40 * 86400, 1, kOneQuest));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("FirstQuest"));
    EXPECT_EQ(Draws(), 0u);
    EXPECT_TRUE(http->Requests("QuestResetGiven").empty());
}

TEST_F(ProfileQuestScheduleTest, NewcomerModeEndsWhenEveryQuestIsClaimed) {
    engine::PlayerPrefs::SetString("FirstQuest", "true");
    ASSERT_TRUE(ReadAccount(kNow - 2 * 86400, 4, R"({"current":[
        {"id":1,"questVar":"WinGame","targetMax":1,"value":1,"taken":true},
        {"id":2,"questVar":"PlayCount","targetMax":1,"value":1,"taken":true},
        {"id":3,"questVar":"OpenChest","targetMax":1}],"startTime":1714903200})"));
    EXPECT_EQ(engine::PlayerPrefs::GetString("FirstQuest", "absent"), "true");
    EXPECT_EQ(Draws(), 0u);

    user()._myQuest.GetQuest(3)->isTake = true;
    user().TakeNewQuest();
    EXPECT_EQ(engine::PlayerPrefs::GetString("FirstQuest", "absent"), "");
    EXPECT_EQ(Draws(), 1u);
}

TEST_F(ProfileQuestScheduleTest, QuestDayStartsAtThreeUtc) {
    engine::PlayerPrefs::SetString("FirstQuest", "");
    ASSERT_TRUE(ReadAccount(kNow - 40 * 86400, 9, kOneQuest));
    ASSERT_EQ(Draws(), 0u);  // started 10:00 today, now 12:00
    struct Case {
        int32_t start, now;
        bool drawn;
    };
    const Case cases[] = {
        {1714903200, 1714953540, false},  // 10:00, 23:59 the same day
        {1714903200, 1714954200, false},  // 10:00, 00:10 the next day: the quest day has not ended
        {1714903200, 1714964399, false},  // 10:00, 02:59:59 the next day
        {1714903200, 1714964400, true},   // 10:00, 03:00 the next day
        {1714872600, 1714877940, false},  // 01:30, 02:59
        {1714872600, 1714878000, true},   // 01:30, 03:00 the same day
        {1714872600, 1715047200, true},   // 01:30, 02:00 two days later: long due
        {1714878000, 1714964399, false},  // 03:00 exactly, 02:59:59 the next day
        {1714878000, 1714964400, true},   // 03:00 exactly, 03:00 the next day
        {0, 1714878000, true},            // no set yet, now at 03:00
        {0, 1714962000, true},            // no set yet, now at 02:20
    };
    for (const Case& c : cases) {
        size_t before = Draws();
        user()._myQuest.startTime = c.start;
        SetNow(c.now);
        user().TakeNewQuest();
        EXPECT_EQ(Draws() - before, c.drawn ? 1u : 0u) << c.start << " " << c.now;
    }
}

TEST_F(ProfileQuestScheduleTest, BrokenSetForgetsEveryGivenIdAndDrawsAgain) {
    engine::PlayerPrefs::SetString("FirstQuest", "");
    http->Hold(true);
    ASSERT_TRUE(ReadAccount(kNow - 40 * 86400, 9, R"({"current":[{"id":4,"questVar":"None","targetMax":2}],
        "given":[4,5,11],"startTime":1714903200})"));
    auto reset = http->Requests("QuestResetGiven");
    ASSERT_EQ(reset.size(), 1u);
    EXPECT_EQ(reset[0].body["deletedId"].Dump(), "[4,5,11]");
    EXPECT_EQ(Draws(), 0u);  // waits for the answer
    http->Release();
    Pump();
    EXPECT_TRUE(user()._myQuest.given.empty());
    EXPECT_EQ(Draws(), 1u);
}

TEST_F(ProfileQuestScheduleTest, FailedResetIsSentAgainAfterAPauseThenAsksThePlayer) {
    engine::PlayerPrefs::SetString("FirstQuest", "");
    http->Answer("QuestResetGiven", 500, "");
    ASSERT_TRUE(ReadAccount(kNow - 40 * 86400, 9, R"({"given":[2],"startTime":1714903200})"));
    Pump();
    EXPECT_EQ(http->Requests("QuestResetGiven").size(), 1u);  // not at once
    scene->Run(2.2f, 0.05f);
    EXPECT_EQ(http->Requests("QuestResetGiven").size(), 2u);
    scene->Run(2.2f, 0.05f);
    EXPECT_EQ(http->Requests("QuestResetGiven").size(), 3u);
    scene->Run(5.0f, 0.05f);
    EXPECT_EQ(http->Requests("QuestResetGiven").size(), 3u);
    ASSERT_TRUE(msgPanel->activeSelf());

    http->Answer("QuestResetGiven", 200, "{}");
    msg->Ok();
    Pump();
    EXPECT_EQ(http->Requests("QuestResetGiven").size(), 4u);
    EXPECT_TRUE(user()._myQuest.given.empty());
    EXPECT_EQ(Draws(), 1u);
}

}  // namespace
