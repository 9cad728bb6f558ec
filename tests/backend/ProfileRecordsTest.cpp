// The records of the player profile read from their JSON forms: units with the level shift, decks
// and slots, heroes, arena and season records, chests, social networks, achievements, quests,
// season pass and the account counters with their derived values on the server clock.
#include <gtest/gtest.h>

#include <deque>

#include "backend/AchievementProfile.h"
#include "backend/ArenaProfile.h"
#include "backend/Chest.h"
#include "backend/Deck.h"
#include "backend/MetaData.h"
#include "backend/MyHero.h"
#include "backend/ProfileTestSupport.h"
#include "backend/SeasionProfile.h"
#include "backend/Social.h"
#include "backend/myQuest.h"
#include "backend/myUnit.h"
#include "data/JsonNode.h"
#include "engine/PlayerPrefs.h"
#include "progression/BattelePassUser.h"
#include "shell/UnixTimeCtrl.h"

using namespace game;
using profile_test::Parse;

namespace {

// Every test runs against the scene built from the small unit table, which the unit records
// consult for their level shift. The records are read through views, so the fixture itself holds
// the parsed documents until the test has finished.
class ProfileRecordsTest : public profile_test::ProfileFixture {
protected:
    void SetUp() override {
        // GoogleTest calls just the most derived SetUp, so the base set-up has to be called by
        // hand, and before the scene is built on it.
        ProfileFixture::SetUp();
        BuildScene(profile_test::kSmallUnitTable);
    }
    // Keeps the parsed document alive for the view the records read.
    JsonNode Node(const std::string& text) {
        // The view is taken from the stored element, since a view of the value returned by Parse
        // would dangle as soon as this function returned.
        docs.push_back(Parse(text));
        return JsonNode(docs.back());
    }
    // A deque leaves its existing elements in place on push_back, so earlier views stay valid when
    // a test parses another document. A vector could move them when it grows.
    std::deque<engine::Json> docs;
};

TEST_F(ProfileRecordsTest, UnitLevelIsShiftedOntoTheTableScaleOnce) {
    struct Case {
        const char* json;
        UnitName unit;
        int32_t lvl, card;
        bool fixed;
    };
    // The shift is the unit's first card level minus one. Piestess goes from 3 to 11, a shift of
    // 8, while a unit whose first card level is 1 keeps its number.
    const Case cases[] = {
        {R"({"unit":"fireMage"})", UnitName::fireMage, 1, 0, true},             // defaults, first card level 1
        {R"({"unit":"archer","lvl":2,"card":7})", UnitName::archer, 2, 7, true},  // no shift at first level 1
        {R"({"unit":"Hex","lvl":2})", UnitName::Hex, 7, 0, true},                  // first card level 6: 2 + 5
        {R"({"unit":"Piestess","lvl":"3","card":"4"})", UnitName::Piestess, 11, 4, true},  // numbers as text
        {R"({"unit":"Tesla","lvl":3,"card":2})", UnitName::Tesla, 3, 2, false},    // not in the table: unshifted
    };
    for (const Case& c : cases) {
        myUnit u(Node(c.json));
        EXPECT_EQ(u._unit, c.unit) << c.json;
        EXPECT_EQ(u.lvl, c.lvl) << c.json;
        EXPECT_EQ(u.card, c.card) << c.json;
        EXPECT_EQ(u.IsFixed, c.fixed) << c.json;
    }
    // Tesla is a known unit name without a table row: its level and cards are kept as read,
    // IsFixed stays false and the record is logged.
    EXPECT_TRUE(log->Contains("Error Unit: {\"unit\":\"Tesla\""));

    // A shifted record is never shifted again.
    myUnit hex(Node(R"({"unit":"Hex","lvl":1})"));
    // Level 1 plus the shift of 5 gives 6. A second shift in SetFixedLvl would give 11.
    EXPECT_EQ(hex.lvl, 6);
    hex.SetFixedLvl();
    EXPECT_EQ(hex.lvl, 6);
}

// Here the name itself cannot be read, so the level and cards in the JSON are dropped as well,
// unlike those of a known unit that just lacks a table row.
TEST_F(ProfileRecordsTest, UnitWithANameThatIsNoUnitIsEmptyAndLogged) {
    myUnit u(Node(R"({"unit":"dragon","lvl":3,"card":9})"));
    EXPECT_EQ(u._unit, UnitName::None);
    EXPECT_EQ(u.lvl, 0);
    EXPECT_EQ(u.card, 0);
    EXPECT_FALSE(u.IsFixed);
    EXPECT_TRUE(log->Contains("Error Unit: {\"unit\":\"dragon\",\"lvl\":3,\"card\":9}")) << log->Text();
}

TEST_F(ProfileRecordsTest, WonUnitStartsAtItsBaseLevelWithoutShift) {
    // In this constructor the number comes first and is a card count. In the two used below the
    // unit comes first and the number after it is a level.
    myUnit won(4, UnitName::Hex);
    EXPECT_EQ(won.lvl, 6);
    EXPECT_EQ(won.card, 4);
    // Another player's unit from values counts from its first level row and is shifted at once.
    myUnit fromValues(UnitName::Hex, 1);
    EXPECT_EQ(fromValues.lvl, 6);
    EXPECT_TRUE(fromValues.IsFixed);
    // Both values come out as 7 by different ways: the level is 2 plus the shift of 5, the card
    // count is the third argument unchanged.
    myUnit withCards(UnitName::Hex, 2, 7);
    EXPECT_EQ(withCards.lvl, 7);
    EXPECT_EQ(withCards.card, 7);
}

TEST_F(ProfileRecordsTest, DeckJsonForms) {
    // A missing "allDeck" gives the five default slots, at level 1.
    Deck onlyIndex(Node(R"({"index":2})"));
    EXPECT_EQ(onlyIndex.index, 2);
    EXPECT_EQ(onlyIndex.GetUnitCollection(),
              (std::vector<UnitName>{UnitName::archer, UnitName::coldMage, UnitName::fireMage, UnitName::lightningMage,
                                     UnitName::poisoner}));
    EXPECT_EQ(onlyIndex.allDeck[0].lvl, 1);

    // An "allDeck" that is present but empty is taken at its word and leaves a deck without slots.
    Deck empty(Node(R"({"index":2,"allDeck":[]})"));
    EXPECT_EQ(empty.index, 2);
    EXPECT_TRUE(empty.allDeck.empty());

    // The comparison is on the exact text, so it also fixes the key order, the slot numbers
    // counted from 1 and the absence of levels and cards in what is written.
    EXPECT_EQ(Deck().ToJson().Dump(),
              R"({"index":0,"allDeck":[{"index":1,"unit":"archer"},{"index":2,"unit":"coldMage"},)"
              R"({"index":3,"unit":"fireMage"},{"index":4,"unit":"lightningMage"},{"index":5,"unit":"poisoner"}]})");

    Deck read(Node(R"({"index":1,"allDeck":[{"index":1,"unit":"Hex"},{"index":2,"unit":"Piestess"}]})"));
    EXPECT_TRUE(read.HasUnit(UnitName::Piestess));
    EXPECT_FALSE(read.HasUnit(UnitName::archer));
    EXPECT_EQ(read.allDeck[1].lvl, 0);  // slots read from JSON carry no card level
    // An empty slot list passed to the constructor counts as not given, the opposite of an empty
    // list in the JSON.
    EXPECT_EQ(Deck(3, {}).allDeck.size(), 5u);  // no slots given: the default slots
}

// A bad slot is replaced rather than removed, so the slots after it keep their positions. Slot 2
// becomes coldMage, the second default unit; slot 6 has no default to fall back on.
TEST_F(ProfileRecordsTest, DeckSlotWithAnUnknownUnitFallsBackToItsDefaultSlot) {
    Deck deck(Node(R"({"index":4,"allDeck":[{"index":1,"unit":"Hex"},{"index":2,"unit":"dragon"},
        {"index":3,"unit":"Piestess"},{"index":4,"unit":"engineer"},{"index":5,"unit":"archer"},
        {"index":6,"unit":"griffin"}]})"));
    ASSERT_EQ(deck.allDeck.size(), 5u);  // the sixth, unknown, is left out
    EXPECT_EQ(deck.allDeck[1].index, 2);
    EXPECT_EQ(deck.allDeck[1]._unit, UnitName::coldMage);
    EXPECT_EQ(deck.allDeck[2]._unit, UnitName::Piestess);
    // Both unreadable names are logged, the replaced one and the dropped one.
    EXPECT_TRUE(log->Contains("dragon"));
    EXPECT_TRUE(log->Contains("griffin"));
}

TEST_F(ProfileRecordsTest, HeroRecord) {
    MyHero full(Node(R"({"hero":"Arash","lvl":2,"card":30})"));
    EXPECT_EQ(full.hero, HeroType::Arash);
    EXPECT_EQ(full.lvl, 2);
    EXPECT_EQ(full.card, 30);
    // A missing hero name means Trainer, whereas a name that cannot be read gives None, so the two
    // cases stay distinguishable.
    MyHero absent(Node(R"({})"));
    EXPECT_EQ(absent.hero, HeroType::Trainer);
    EXPECT_EQ(absent.lvl, 0);
    EXPECT_EQ(absent.card, 0);
    EXPECT_EQ(MyHero(Node(R"({"hero":"Rostam"})")).hero, HeroType::None);
}

TEST_F(ProfileRecordsTest, ArenaRecordSortsTheLeagueListAndMarksTheLeagueWelcome) {
    ArenaProfile arena(Node(R"({"takedPrize":[{"index":2,"step":1}],"maxAmaturePoint":1850,
        "takedPrizeLeague":[5,2,9],"leagueSteps":3,"isEndLeagueSteps":"True","isLeagueStart":false})"));
    EXPECT_EQ(arena.takedPrizeLeague, (std::vector<int32_t>{2, 5, 9}));
    // A claim is appended without sorting again: 3 lands after 9. Code that uses the list may not
    // count on its order after the first claim.
    arena.TakeLeaguePrize(3);
    EXPECT_EQ(arena.takedPrizeLeague, (std::vector<int32_t>{2, 5, 9, 3}));
    EXPECT_TRUE(arena.IsLeagueTaked(3));
    // A road prize is matched on index and step together; the same index with step 0 is still
    // open.
    EXPECT_TRUE(arena.IsTaked(2, 1));
    EXPECT_FALSE(arena.IsTaked(2, 0));
    EXPECT_EQ(arena.MaxCup, 1850);
    EXPECT_EQ(arena.CurrentLeagueSteps, 3);
    // The flag arrived as the text "True" and is read like a real boolean.
    EXPECT_TRUE(arena.IsEndLeagueSteps);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("IsFirstShow"));

    // Entering the last arena (3000) is not the end of the road: its last step (3500) is.
    ArenaProfile entering(Node(R"({"maxAmaturePoint":3000})"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("IsFirstShow"));
    ArenaProfile refilled;  // the end-of-match refill never marks
    refilled.InitWithJson(Node(R"({"maxAmaturePoint":3500})"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("IsFirstShow"));
    EXPECT_TRUE(refilled.takedPrizeLeague.empty());
    // The constructor marks the welcome, while InitWithJson with the same 3500 did not. This case
    // has to come last, because the stored key would make the absence checks above fail.
    ArenaProfile atEnd(Node(R"({"maxAmaturePoint":3500})"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsFirstShow", 0), 1);
}

TEST_F(ProfileRecordsTest, SeasonFactorByLeague) {
    struct Case {
        const char* json;
        int32_t factor;
    };
    // A factor given in the JSON wins, but 0 counts as missing and falls back to the league: 4 and
    // 6 give 2, 7 gives 3, 9 gives 4. League 12 and a missing league give 1.
    const Case cases[] = {{R"({"league":7})", 3},        {R"({"league":7,"factor":0})", 3},
                          {R"({"league":7,"factor":5})", 5}, {R"({"league":12})", 1},
                          {R"({"league":4})", 2},        {R"({"league":6})", 2},
                          {R"({"league":9})", 4},        {R"({})", 1}};
    for (const Case& c : cases) EXPECT_EQ(SeasionProfile(Node(c.json)).factor, c.factor) << c.json;

    // A season that was not read from JSON has factor 0 and no ledger at all, so IsTaked has to
    // cope with the null pointer.
    SeasionProfile empty;
    EXPECT_EQ(empty.factor, 0);
    EXPECT_EQ(empty.takedPrize, nullptr);
    EXPECT_FALSE(empty.IsTaked(1, 1));
}

TEST_F(ProfileRecordsTest, CurrentSeasonRefillKeepsFactorAndExtendsTheLedger) {
    SeasionProfile season(Node(R"({"seasionId":3,"league":7,"takedPrize":[{"index":1,"step":1}]})"));
    BattelePassUser* passBefore = nullptr;
    // A "seasionId" of 0 gives way to "id", here 14. League 9 alone would mean factor 4, and the
    // new claim (2, 3) joins the earlier (1, 1) instead of replacing it.
    season.InitWithJson(Node(R"({"seasionId":0,"id":14,"league":9,"step":2,"point":55,"rank":8,
        "takedPrize":[{"index":2,"step":3}],"lastbattlePass":{"point":40,"currentStep":6,"userTakenFree":[1,2]}})"));
    EXPECT_EQ(season.SeasionId, 14);
    EXPECT_EQ(season.League, 9);
    EXPECT_EQ(season.factor, 3);  // kept from the first reading (league 7)
    EXPECT_TRUE(season.IsTaked(1, 1));
    EXPECT_TRUE(season.IsTaked(2, 3));
    ASSERT_NE(season.BattelePass, nullptr);
    passBefore = season.BattelePass.get();
    EXPECT_EQ(passBefore->currentStep, 6);
    EXPECT_EQ(*passBefore->userTakenFree, (std::vector<int32_t>{1, 2}));

    // The season-pass record stays the same object across refills.
    season.InitWithJson(Node(R"({"seasionId":14,"lastbattlePass":{"point":70}})"));
    EXPECT_EQ(season.BattelePass.get(), passBefore);
    EXPECT_EQ(passBefore->point, 70);
    season.SetStepDefult();
    season.AddStep();
    EXPECT_EQ(season.League, 1);
    EXPECT_EQ(season.Step, 2);
}

TEST_F(ProfileRecordsTest, SeasonPassCloneSharesTheClaimedLists) {
    BattelePassUser a(Node(R"({"isUserDoubeX2":true,"point":12,"currentStep":3,"userTakenFree":[1,"x"],
        "userTakenPremium":[2]})"));
    // An entry that is no number becomes 0 and keeps its place in the list.
    EXPECT_EQ(*a.userTakenFree, (std::vector<int32_t>{1, 0}));
    BattelePassUser b;
    // Clone copies the plain values but takes over the pointers to the lists, so the 5 pushed
    // through one record appears in the other. A caller that needs independent lists must copy
    // them itself.
    b.Clone(a);
    EXPECT_TRUE(b.isUserDoubeX2);
    EXPECT_EQ(b.point, 12);
    a.userTakenPremium->push_back(5);
    EXPECT_EQ(*b.userTakenPremium, (std::vector<int32_t>{2, 5}));
}

TEST_F(ProfileRecordsTest, ChestDefaultsAndUnknownKind) {
    // With just the kind given, TakedNumber is -1 and Len and Lvl are 1, so a test for zero does
    // not reveal a missing field.
    Chest gold(Node(R"({"chestType":"Gold"})"));
    EXPECT_EQ(gold.Index(), 0);
    EXPECT_EQ(gold.TakedNumber(), -1);
    EXPECT_EQ(gold.Len(), 1);
    EXPECT_EQ(gold.Lvl(), 1);
    EXPECT_EQ(gold.EndUnix(), 0);
    EXPECT_EQ(gold.chestType(), ChestType::Gold);

    Chest copy;
    // The source is a temporary that is gone after this statement, so the checks also show that
    // the copy does not depend on it.
    copy.Clone(Chest(2, 17, ChestType::Legend, 3, 7200));
    EXPECT_EQ(copy.Index(), 2);
    EXPECT_EQ(copy.TakedNumber(), 17);
    EXPECT_EQ(copy.Len(), 7200);
    EXPECT_EQ(copy.chestType(), ChestType::Legend);

    EXPECT_EQ(Chest(Node(R"({"chestType":"Diamond"})")).chestType(), ChestType::None);
    EXPECT_TRUE(log->Contains("Diamond"));
}

TEST_F(ProfileRecordsTest, SocialAchievementAndQuestState) {
    // A network name that cannot be read is skipped and the rest of the list is kept.
    Social social(Node(R"(["Discord","Telegram"])"));
    EXPECT_EQ(social.socialNetwork, (std::vector<SocialNetwork>{SocialNetwork::Discord}));
    EXPECT_FALSE(social.IsJoin(SocialNetwork::Instagram));
    social.AddJoin(SocialNetwork::Instagram);
    EXPECT_TRUE(social.IsJoin(SocialNetwork::Instagram));

    AchievementProfile best(Node(R"({"id":"TopLeague2St","count":3})"));
    EXPECT_EQ(best.Achievement, Achievement::TopLeague2St);
    EXPECT_EQ(best.Count, 3);
    // An unknown id also discards the count, 3 in the JSON.
    AchievementProfile unknown(Node(R"({"id":"TopLeague99","count":3})"));
    EXPECT_EQ(unknown.Achievement, Achievement::None);
    EXPECT_EQ(unknown.Count, 0);

    // Quest 4 is full and taken, quest 5 has a prize of unknown type, and quest 6 is full at 10 of
    // 10 but not taken.
    myQuest quests(Node(R"({"current":[
        {"id":4,"value":"3","taken":"True","type":"Dailies","questVar":"OpenChest","targetMax":3},
        {"id":5,"type":"Seasonal","questVar":"WinGame","targetMax":10,"prizes":[{"type":"Treasure"}]},
        {"id":6,"type":"Seasonal","questVar":"WinGame","targetMax":10,"value":10}],
        "given":[4,5,6],"startTime":1714881600})"));
    ASSERT_EQ(quests.currentQuestCollection.size(), 2u);  // the quest with an unreadable prize is left out
    EXPECT_TRUE(quests.GetQuest(4)->isTake);
    EXPECT_EQ(quests.GetQuest(4)->value, 3);
    EXPECT_EQ(quests.GetQuest(5), nullptr);
    EXPECT_EQ(quests.GetQuest(QuestType::Seasonal).size(), 1u);
    EXPECT_FALSE(quests.isEnd());
    // Quest 4 is full too, but its prize is taken, so quest 6 alone is counted.
    EXPECT_EQ(quests.GetCountFullQuestIsNotTake(), 1);
    // The given list is kept as sent and still names quest 5, which was dropped from the current
    // quests.
    EXPECT_EQ(quests.GetGiven(), (std::vector<int32_t>{4, 5, 6}));
    EXPECT_TRUE(myQuest().isEnd());
}

TEST_F(ProfileRecordsTest, MetaDataDefaultsAndStepUpCounters) {
    MetaData empty(Node("{}"));
    EXPECT_EQ(empty.CreateData(), "1");
    EXPECT_EQ(empty.LastLogin(), "1");
    EXPECT_EQ(empty.LoginCount(), 1);
    EXPECT_EQ(empty.PlayCount(), 0);
    EXPECT_EQ(empty.ApkType(), "");

    MetaData meta(Node(R"({"play":4,"win":3,"takedChest":2,"creationversion":"1.25","DayWinner":2})"));
    // From 4 the counter ignores 6, a jump of two, and then accepts 5, a single step.
    meta.SetPlayCount(6);
    EXPECT_EQ(meta.PlayCount(), 4);
    meta.SetPlayCount(5);
    EXPECT_EQ(meta.PlayCount(), 5);
    meta.SetWinCount(3);
    EXPECT_EQ(meta.WinCount(), 3);
    meta.SetTakedChest(3);
    EXPECT_EQ(meta.TakedChest(), 3);
    EXPECT_FLOAT_EQ(meta.CreateVersion(), 1.25f);
    EXPECT_EQ(meta.DailyWinnder(), 2);
}

TEST_F(ProfileRecordsTest, MetaDataValuesOnTheServerClock) {
    const std::string created = "1714900000123";  // ms; 1714900000 s
    MetaData meta(Node(R"({"creationDate":")" + created + R"(","play":7,"win":3})"));
    // The result is in seconds despite the method's name: the milliseconds are divided by 1000 and
    // the remainder of 123 is dropped.
    EXPECT_EQ(meta.CreateDateMS(), 1714900000);

    // The first day includes its last second: exactly 86400 seconds after creation still counts,
    // one second more does not.
    SetNow(1714900000 + 86400);
    EXPECT_TRUE(meta.IsFirstDay());
    SetNow(1714900000 + 86401);
    EXPECT_FALSE(meta.IsFirstDay());
    // Thirty-six hours are one whole day and a half, which is day 2. At the moment of creation the
    // count is 1, not 0.
    SetNow(1714900000 + 36 * 3600);
    EXPECT_EQ(meta.GetDay(), 2);
    SetNow(1714900000);
    EXPECT_EQ(meta.GetDay(), 1);

    // 3 wins in 7 matches are 42.86 percent, cut down to 42 rather than rounded.
    EXPECT_EQ(meta.WinRate(), 42);
    EXPECT_EQ(MetaData(Node(R"({"play":7,"win":0})")).WinRate(), 0);
    EXPECT_EQ(MetaData(Node(R"({"play":0,"win":2})")).WinRate(), 0);  // wins without matches
    EXPECT_EQ(meta.CreateDataTime(), "2024-05-05");

    // A creation number past the signed 64-bit range lies far in the future: the day count stops
    // at the lowest int instead of overflowing.
    MetaData huge(Node(R"({"creationDate":"9223372036854775808"})"));
    EXPECT_EQ(huge.GetDay(), INT32_MIN);
    EXPECT_EQ(huge.CreateDateMS(), 9223372036854775);

    // Text that is no number reads as 0, which shows as the first day of the Unix epoch.
    MetaData bad(Node(R"({"creationDate":"yesterday"})"));
    EXPECT_EQ(bad.CreateDateMS(), 0);
    EXPECT_EQ(bad.CreateDataTime(), "1970-01-01");
}

}  // namespace
