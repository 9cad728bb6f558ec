// The quest page: its rows (value texts, descriptions, the gold kill-record row, claimed rows last,
// season points hidden before the season), the daily tab's newcomer rules and countdown, and a
// claim from a row against a scripted server.
#include <gtest/gtest.h>

#include "backend/profile.h"
#include "data/JsonNode.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/ButtonQuest.h"
#include "progression/ItemQuest.h"
#include "progression/QuestController.h"
#include "progression/QuestDailyContent.h"
#include "progression/QuestFixture.h"
#include "progression/QuestSeasonContent.h"
#include "progression/SeasonPassDataCTRL.h"
#include "shell/ButtonTab.h"
#include "shell/ClockController.h"
#include "shell/OrvexMultiLanguage.h"
#include "shell/MainCtrl.h"
#include "shell/TabHandler.h"
#include "shell/UiCtrl.h"
#include "shop/ItemCard.h"
#include "shop/OpenChest.h"
#include "support/FakeHttp.h"

using namespace game;

namespace quest_test {
namespace {

constexpr int32_t kNoon = 1714910400;  // 2024-05-05 12:00 UTC, the fixture's server time

// The constructor call carries neither the claimed flag nor the unit, so both are set afterwards.
// `unit` lands in `data`, the field a unit goal reads its unit name from.
Quest Make(QuestVar goal, int32_t target, int32_t value, bool taken = false, std::string unit = "") {
    Quest q(QuestType::Dailies, goal, {}, target, value);
    q.isTake = taken;
    q.data = std::move(unit);
    return q;
}

class QuestPageTest : public QuestFixture {
protected:
    // The base SetUp runs first because `scene`, `quests` and `button` are used right after it.
    // Pointing the daily tab at the fixture's `button` makes its refreshes land on the badge that
    // the tests inspect.
    void SetUp() override {
        QuestFixture::SetUp();
        texts = scene->CreateObject("OrvexMultiLanguage")->AddComponent<OrvexMultiLanguage>();
        daily = quests->questDailyContent.get();
        ASSERT_NE(daily, nullptr) << "the hub builds the declared page";
        daily->ButtonQuest = button;
    }
    // A profile with these "current" quests (JSON array text), the set started at `start`.
    void Quests(const std::string& current, int32_t start = kNoon - 2 * 3600) {
        // `current` is pasted in unchanged, so it must be a complete JSON array. With the default
        // start the set begins at 10:00, two hours before the server's noon. A failed assertion
        // here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(ReadWithQuests(R"({"current":)" + current + R"(,"startTime":)" + std::to_string(start) + "}"));
        Pump();
        // Forgets the requests sent while the profile was read, so later checks on `http` see only
        // what the test itself caused.
        http->Clear();
    }
    void Open() {
        quests->Init();
        Pump();
    }
    // The shown rows of the daily tab, top to bottom.
    std::vector<ItemQuest*> Rows() const {
        // The order comes from the children's order under the root, not from `itemCollection`, so
        // it is what the player sees. Hidden rows are skipped because rows are kept for reuse
        // rather than destroyed.
        std::vector<ItemQuest*> rows;
        engine::Transform& root = daily->root->transform();
        for (int i = 0; i < root.childCount(); ++i)
            if (auto* row = root.GetChild(i)->gameObject()->GetComponent<ItemQuest>(); row && row->gameObject()->activeSelf())
                rows.push_back(row);
        return rows;
    }
    // Looks at the object's own flag only: a child of a hidden parent still counts as shown. Null
    // counts as not shown, so optional parts can be passed without a check.
    static bool Shown(const engine::GameObject* o) { return o && o->activeSelf(); }
    // The returned pointers refer to cards owned by the row, and a row can be refilled. Fetch them
    // again after each `Open` instead of keeping them.
    static std::vector<const ItemCard*> ShownPrizes(const ItemQuest& row) {
        std::vector<const ItemCard*> out;
        for (const auto& view : row.itemRewardCollection)
            if (view && view->gameObject()->activeSelf()) out.push_back(view.get());
        return out;
    }
    // Finds the seasonal tab by its path in the page's hierarchy. Renaming or moving a node on
    // that path yields null here, so callers assert on it or rely on it having been checked.
    QuestSeasonContent* Season() const {
        engine::Transform* at = quests->gameObject()->transform().Find("Sheet/Contents/Season");
        return at ? at->gameObject()->GetComponent<QuestSeasonContent>() : nullptr;
    }

    OrvexMultiLanguage* texts = nullptr;
    QuestDailyContent* daily = nullptr;
};

TEST_F(QuestPageTest, TheValueTextFollowsTheQuestState) {
    struct Case {
        Quest quest;
        const char* text;
    };
    // Claimed wins over complete, and complete wins over the numbers. The kill record differs only
    // while unfinished: 0 of 200 shows the best count passed in, 148, instead of "0/200".
    const Case cases[] = {
        {Make(QuestVar::PlayCount, 5, 3), "3/5"},
        {Make(QuestVar::PlayCount, 5, 0), "0/5"},
        {Make(QuestVar::PlayCount, 5, 5), ItemQuest::kComplete},
        {Make(QuestVar::PlayCount, 5, 5, true), ItemQuest::kClaimed},
        {Make(QuestVar::RecordCountKill, 200, 0), "148"},                  // the best kill count
        {Make(QuestVar::RecordCountKill, 1, 1), ItemQuest::kComplete},
        {Make(QuestVar::RecordCountKill, 1, 1, true), ItemQuest::kClaimed},
    };
    for (const Case& c : cases) EXPECT_EQ(ItemQuest::ValueText(c.quest, 148), c.text) << c.quest.value << "/" << c.quest.max;
}

// The swap replaces one occurrence of the word NameCard with the unit's display name. Swapped
// texts come back with a space after the last word, which the expected strings include; a text
// without the word gains no such space.
TEST_F(QuestPageTest, TheDescriptionSwapsTheFirstUnitWordAndFallsBackToTheGoalName) {
    texts->LanguageCenter->AddKey({"Quest_Description_PlayWithCharecter", {{"fa", "بازی با NameCard در"}}});
    texts->LanguageCenter->AddKey({"Quest_Description_WinWithCharecter", {{"fa", "NameCard و NameCard"}}});
    texts->LanguageCenter->AddKey({"Quest_Description_UseHero", {{"fa", ""}}});
    // A lookup that finds nothing returns the key itself. The assertion below relies on that:
    // without a real name, the expected strings would be built from the key and prove little.
    const std::string archer = Language::GetValue("NameUnitarcher");
    ASSERT_NE(archer, "NameUnitarcher") << "the shipped table names the units";
    EXPECT_EQ(ItemQuest::Description(Make(QuestVar::PlayWithCharecter, 5, 0, false, "archer")),
              "بازی با " + archer + " در ");
    EXPECT_EQ(ItemQuest::Description(Make(QuestVar::WinWithCharecter, 5, 0, false, "archer")),
              archer + " و NameCard ") << "only the first such word";
    EXPECT_EQ(ItemQuest::Description(Make(QuestVar::PlayCount, 5, 0)), Language::GetValue("Quest_Description_PlayCount"))
        << "a text without the unit word stands as it is";
    // Both fallbacks end at the goal's enum name: here the key exists but its text is empty, in
    // the next line the key is absent.
    EXPECT_EQ(ItemQuest::Description(Make(QuestVar::UseHero, 5, 0)), "UseHero") << "an empty text";
    EXPECT_EQ(ItemQuest::Description(Make(QuestVar::None, 5, 0)), "None") << "a key the table lacks";
}

TEST_F(QuestPageTest, TheShippedTextsDescribeEveryGoalAndNameEveryUnit) {
    // Walks the enum itself, so a goal added later without a description text fails here by name.
    // Value 0 is skipped, as it is the "no goal" member and has no text. The units below are
    // checked the same way.
    for (const auto& m : EnumInfo<QuestVar>::members) {
        if (m.value == 0) continue;
        const std::string key = "Quest_Description_" + std::string(m.name);
        EXPECT_NE(Language::GetValue(key), key) << key;
    }
    for (const auto& m : EnumInfo<UnitName>::members) {
        if (m.value == 0) continue;
        const std::string key = "NameUnit" + std::string(m.name);
        EXPECT_NE(Language::GetValue(key), key) << key;
    }
}

TEST_F(QuestPageTest, TheDailyTabShowsTheGoldRowFirstThenThePacksWithClaimedRowsLast) {
    Quests(R"([
        {"id":0,"questVar":"RecordCountKill","targetMax":1},
        {"id":1,"questVar":"PlayCount","targetMax":5,"value":3,"prizes":[{"type":"coin","count":[10]}]},
        {"id":3,"questVar":"WinGame","targetMax":5,"value":5,"taken":true,"prizes":[{"type":"gem","count":[1]}]},
        {"id":5,"questVar":"OpenChest","targetMax":5,"value":5,"prizes":[{"type":"gem","count":[2]}]},
        {"id":8,"questVar":"UseHero","targetMax":3},
        {"id":13,"questVar":"PlayWithCharecter","targetMax":2,"data":"archer"},
        {"id":20,"type":"Seasonal","questVar":"KillBossEnemy","targetMax":9}])");
    // Set before `Open`, because the gold row takes its text from the profile when the rows are
    // filled. The quest's own value stays 0 and is not what the row shows.
    user().KZD_KillLeaderBoard = 77;
    Open();
    ASSERT_TRUE(quests->gameObject()->activeSelf());
    EXPECT_EQ(quests->txtTitle->text(), QuestController::kTitle);
    std::vector<ItemQuest*> rows = Rows();
    ASSERT_EQ(rows.size(), 6u) << "the daily quests only";
    std::vector<int32_t> ids;
    for (ItemQuest* r : rows) ids.push_back(r->quest.id);
    // Only the claimed quest 3 leaves its place: 0, 1, 3, 5, 8, 13 becomes 0, 1, 5, 8, 13, 3. The
    // others keep the order of the profile, and quest 20 is absent because it is seasonal.
    EXPECT_EQ(ids, (std::vector<int32_t>{0, 1, 5, 8, 13, 3}));
    EXPECT_TRUE(rows[0]->IsGold);
    for (size_t i = 1; i < rows.size(); ++i) EXPECT_FALSE(rows[i]->IsGold) << i;
    EXPECT_EQ(rows[0]->rtlValue->text(), "77");

    // 3 of 5: the value, no collect button, the bar tweened to 0.6.
    ItemQuest* partial = rows[1];
    EXPECT_EQ(partial->rtlValue->text(), "3/5");
    EXPECT_FALSE(Shown(partial->objCollect.get()));
    // Gives the bar's tween time to finish before the fill is read. This 0.6 is seconds; the 0.6
    // expected below is 3 / 5, and the two are unrelated.
    Run(0.6f);
    EXPECT_FLOAT_EQ(partial->imgNavbar->fillAmount(), 0.6f);
    // Complete: the collect button; claimed: the marker, no button and no prizes.
    EXPECT_EQ(rows[2]->rtlValue->text(), ItemQuest::kComplete);
    EXPECT_TRUE(Shown(rows[2]->objCollect.get()));
    EXPECT_FALSE(Shown(rows[2]->taked.get()));
    EXPECT_EQ(rows[5]->rtlValue->text(), ItemQuest::kClaimed);
    EXPECT_TRUE(Shown(rows[5]->taked.get()));
    EXPECT_FALSE(Shown(rows[5]->objCollect.get()));
    EXPECT_TRUE(ShownPrizes(*rows[5]).empty());
    EXPECT_EQ(daily->titleTimer->text(), QuestDailyContent::kTitle);

    // Opening again reuses the rows.
    const size_t made = daily->itemCollection.size();
    Open();
    // `itemCollection` also counts hidden rows, so an unchanged size shows that none were created
    // and then hidden. `Rows` below confirms that the shown ones are not doubled either.
    EXPECT_EQ(daily->itemCollection.size(), made);
    EXPECT_EQ(Rows().size(), 6u);
}

TEST_F(QuestPageTest, TheMenusQuestButtonOpensThePageAndTheCloseButtonClosesIt) {
    Quests(R"([{"id":1,"questVar":"PlayCount","targetMax":2}])");
    ButtonQuest* menuButton = ui->mainCtrl->buttonQuest.get();
    ASSERT_NE(menuButton, nullptr);
    EXPECT_EQ(quests->ButtonQuest.get(), button) << "the fixture's own badge";
    ASSERT_FALSE(quests->gameObject()->activeSelf());
    // The main page is not on screen in this scene: its button's listeners run as a click would.
    menuButton->gameObject()->GetComponent<engine::ui::Button>()->onClick.Invoke();
    Pump();
    EXPECT_TRUE(quests->gameObject()->activeSelf());
    EXPECT_EQ(Rows().size(), 1u);
    engine::Transform* close = quests->gameObject()->transform().Find("Sheet/btnClose");
    ASSERT_NE(close, nullptr);
    // The page is open now, so its button can take a real `Press`, unlike the menu's button above,
    // whose listeners had to be invoked directly.
    close->gameObject()->GetComponent<engine::ui::Button>()->Press();
    Pump();
    EXPECT_FALSE(quests->gameObject()->activeSelf());
}

TEST_F(QuestPageTest, SeasonPointPrizesShowOnlyOnceTheSeasonPassHasStarted) {
    Quests(R"([{"id":1,"questVar":"PlayCount","targetMax":5,
        "prizes":[{"type":"coin","count":[10]},{"type":"BattlePassPoint","count":[5]}]}])");
    auto* pass = scene->CreateObject("SeasonPassDataCTRL")->AddComponent<SeasonPassDataCTRL>();
    // Gives the pass a season of 30 days from `start`. Only the start moves between the two calls,
    // from one hour after the server time to one hour before it.
    auto season = [&](int32_t start) {
        pass->SetMeta(JsonNode(profile_test::Parse(R"({"startTimeUnix":)" + std::to_string(start) +
                                                   R"(,"endTimeUnix":)" + std::to_string(start + 86400 * 30) +
                                                   R"(,"days":[]})")));
    };
    season(kNoon + 3600);  // starts in an hour
    Open();
    std::vector<const ItemCard*> shown = ShownPrizes(*Rows().at(0));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->prize.Type(), PrizeType::coin);

    season(kNoon - 3600);
    // The prizes are filtered when a row is filled, so the page is opened again after the season
    // data changes.
    Open();
    EXPECT_EQ(ShownPrizes(*Rows().at(0)).size(), 2u);
}

TEST_F(QuestPageTest, InNewcomerModeTheTabHasNoCountdownAndAFinishedSetAsksForTheDailySet) {
    // This stored flag is what switches newcomer mode on. It is set before the page opens, since
    // the title and the countdown depend on it.
    engine::PlayerPrefs::SetString("FirstQuest", "true");
    Quests(R"([{"id":1,"questVar":"PlayCount","targetMax":2,"value":1},
               {"id":2,"questVar":"WinGame","targetMax":1,"value":1,"taken":true}])");
    Open();
    EXPECT_EQ(quests->txtTitle->text(), QuestController::kTitleNewcomer);
    EXPECT_FALSE(Shown(daily->BackTimer.get()));
    EXPECT_EQ(Rows().size(), 2u);

    // Quest 2 was already claimed, so claiming quest 1 finishes the whole set. The next `Open`
    // notices this; clearing the requests first ties the one found below to that call.
    user()._myQuest.GetQuest(1)->isTake = true;
    http->Clear();
    Open();
    EXPECT_FALSE(http->Requests("QuestSetCurrent").empty()) << "the daily set is asked for";
    EXPECT_EQ(engine::PlayerPrefs::GetString("FirstQuest", "?"), "") << "newcomer mode is over";
}

TEST_F(QuestPageTest, TheDailyCountdownEndsAtThreeAndStopsWhileItsTabIsHidden) {
    // The quest day turns over at 03:00, so the start time decides which 03:00 is meant. A start
    // at 10:00 has passed that day's turn and runs to the next one, 15 hours after noon; a start
    // at 01:00 ends two hours later.
    EXPECT_EQ(QuestDailyContent::EndOfQuestDay(kNoon - 2 * 3600), kNoon + 15 * 3600) << "10:00: 03:00 the next day";
    EXPECT_EQ(QuestDailyContent::EndOfQuestDay(kNoon - 11 * 3600), kNoon - 9 * 3600) << "01:00: 03:00 the same day";

    Quests(R"([{"id":1,"questVar":"PlayCount","targetMax":2}])");
    Open();
    ASSERT_TRUE(Shown(daily->BackTimer.get()));
    engine::ui::Label* time = daily->ClockController->txtTime.get();
    // Long enough for the countdown to write its text at least once. That text is kept to be
    // compared after the tab has been hidden.
    Run(1.5f);
    const std::string running = time->text();
    EXPECT_FALSE(running.empty());

    // The seasonal tab hides the daily one: its countdown stops, so the end passes unnoticed.
    quests->TabHandler->ChangeTab(1);
    Pump();
    ASSERT_FALSE(daily->gameObject()->activeSelf());
    ASSERT_NE(Season(), nullptr);
    EXPECT_TRUE(Season()->gameObject()->activeSelf());
    // 16 hours after noon is 04:00 the next day, one hour past the end of a set started at 10:00.
    // A countdown still running would change the text or ask for a new set during the run below.
    SetNow(kNoon + 16 * 3600);
    Run(2.5f);
    EXPECT_EQ(time->text(), running);
    EXPECT_TRUE(http->Requests("QuestSetCurrent").empty());

    // Back on the daily tab the countdown starts again, sees the end and asks for the new set.
    quests->TabHandler->ChangeTab(0);
    Run(1.5f);
    EXPECT_FALSE(http->Requests("QuestSetCurrent").empty());
}

TEST_F(QuestPageTest, TheDailyTabAddsToTheFirstDailyQuestOfAGoalUpToItsTarget) {
    // The seasonal quest comes first in the list on purpose: a search by goal alone would stop at
    // it and leave quest 2 untouched.
    Quests(R"([{"id":20,"type":"Seasonal","questVar":"WinGame","targetMax":9},
               {"id":2,"questVar":"WinGame","targetMax":3,"value":1},
               {"id":4,"questVar":"WinGame","targetMax":5}])");
    // Quest 2 goes from 1 to 3, not to 6. The surplus of 3 is dropped and does not pass on to
    // quest 4, although that has the same goal.
    EXPECT_TRUE(daily->AddValue(QuestVar::WinGame, 5));
    EXPECT_EQ(user()._myQuest.GetQuest(2)->value, 3) << "clamped to the target";
    EXPECT_EQ(user()._myQuest.GetQuest(4)->value, 0) << "only the first daily quest of the goal";
    EXPECT_EQ(user()._myQuest.GetQuest(20)->value, 0) << "seasonal quests are not the daily tab's";
    EXPECT_TRUE(badge->activeSelf()) << "the quest button is refreshed";
    // Quest 4 is still open, yet nothing is added: the search stops at the first daily quest of
    // the goal even when that one is complete.
    EXPECT_FALSE(daily->AddValue(QuestVar::WinGame)) << "already complete";
    EXPECT_FALSE(daily->AddValue(QuestVar::UseHero)) << "no daily quest of that goal";
}

TEST_F(QuestPageTest, TheSeasonalTabShowsItsQuestsAndHidesSpareRows) {
    Quests(R"([{"id":1,"questVar":"PlayCount","targetMax":2},
               {"id":20,"type":"Seasonal","questVar":"KillBossEnemy","targetMax":9,"value":4},
               {"id":21,"type":"Seasonal","questVar":"WinGame","targetMax":9}])");
    Open();
    quests->TabHandler->ChangeTab(1);
    Pump();
    QuestSeasonContent* season = Season();
    ASSERT_EQ(season->itemCollection.size(), 2u);
    EXPECT_EQ(season->itemCollection[0]->quest.id, 20);
    EXPECT_EQ(season->itemCollection[0]->rtlValue->text(), "4/9");
    EXPECT_TRUE(Shown(season->BackTimer.get()));

    // Drops quest 21, so two rows exist for one seasonal quest. `Refresh` must hide the spare one,
    // or it would go on showing the removed quest.
    user()._myQuest.currentQuestCollection.pop_back();
    season->Refresh();
    EXPECT_TRUE(Shown(season->itemCollection[0]->gameObject()));
    EXPECT_FALSE(Shown(season->itemCollection[1]->gameObject()));
}

TEST_F(QuestPageTest, ACollectedRowTurnsClaimedAndTheBadgeCountsDown) {
    Quests(R"([{"id":1,"questVar":"PlayCount","targetMax":2,"value":2,"prizes":[{"type":"coin","count":[10]}]},
               {"id":3,"questVar":"WinGame","targetMax":1,"value":1,"prizes":[{"type":"gem","count":[1]}]},
               {"id":5,"questVar":"OpenChest","targetMax":3}])");
    Open();
    button->Init();
    ASSERT_TRUE(badge->activeSelf());
    // Quests 1 (2 of 2) and 3 (1 of 1) are complete and unclaimed; quest 5 is at 0 of 3 and does
    // not count.
    EXPECT_EQ(button->txtCountEndQuest->text(), "2");

    // The answer has to be scripted before the press, because the press is what sends the claim.
    http->Answer("QuestTakenPrize", 200, R"({"battlepassRes":"ended"})");
    Rows().at(0)->objCollect->GetComponent<engine::ui::Button>()->Press();
    Pump();
    ASSERT_EQ(http->Requests("QuestTakenPrize").size(), 1u);
    EXPECT_EQ(http->Requests("QuestTakenPrize")[0].body["questId"].AsInt64(), 1);
    EXPECT_EQ(button->txtCountEndQuest->text(), "1");
    std::vector<ItemQuest*> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows.back()->quest.id, 1) << "the claimed row moved last";
    EXPECT_EQ(rows.back()->rtlValue->text(), ItemQuest::kClaimed);
    EXPECT_TRUE(Shown(rows.back()->taked.get()));
    // Dismisses the prize summary that the successful claim opened, before the next claim is made.
    summary->Click();
    Pump();

    // A failed claim leaves the row as it was.
    http->Answer("QuestTakenPrize", 500, "");
    // Row 0 is now quest 3, since the claimed quest 1 has moved to the end.
    Rows().at(0)->objCollect->GetComponent<engine::ui::Button>()->Press();
    Pump();
    EXPECT_EQ(Rows().at(0)->quest.id, 3);
    EXPECT_EQ(Rows().at(0)->rtlValue->text(), ItemQuest::kComplete);

    http->Answer("QuestTakenPrize", 200, R"({"battlepassRes":"ended"})");
    // Claims through the profile instead of a row's button. The badge must still drop from 1 to
    // hidden, so it follows the profile's state and not the click.
    user().QuestTakenPrize(QuestType::Dailies, 3, nullptr);
    Pump();
    EXPECT_FALSE(badge->activeSelf()) << "no complete quest left unclaimed";
}

}  // namespace
}  // namespace quest_test
