// The chest slots: the gem price of an early opening, the slot action's three roads, the
// "OpenChest", "StartChest" and "AddChest" requests with every answer, and the debug bag.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "PrizeScreenFixture.h"
#include "backend/RemoteConfig.h"
#include "backend/profile.h"
#include "data/EnumText.h"
#include "data/JsonNode.h"
#include "engine/Json.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Label.h"
#include "progression/QuestController.h"
#include "shell/MsgCTRL.h"
#include "shell/TopMenu.h"
#include "shell/UnixTimeCtrl.h"
#include "shop/NodeChestData.h"
#include "shop/PlaneChest.h"

using namespace game;

namespace {

// The server clock's fixed time for these tests. Chest ends are written as offsets from it: kNow -
// 1 is already due, and kNow + 600 has ten minutes left.
constexpr int32_t kNow = 1714910400;

// Sets up a known configuration, clock and profile, then calls the chest controller and reads the
// requests it sent. A typical test goes Slots, Answer, a controller call and Pump. Before Pump the
// request can be inspected and the overlay is up; after it the answer has changed the profile, the
// screens or the message box. The default rate is 60 seconds per gem, and the profile holds 10
// gems, which the expected prices and refusals rely on.
class ChestSlotTest : public prize_test::PrizeScreenFixture {
protected:
    void SetUp() override {
        PrizeScreenFixture::SetUp();
        Configure(60);
        SetNow(kNow);
    }
    // The configuration: "finishNowSPG" (absent for nullopt) and a small chest table.
    void Configure(std::optional<int> secondsPerGem) {
        std::string text = R"({"chestDataV3": [
            {"chestType": "Wood", "prize": {"Coin": [40], "Card": {"Base": "", "common": [6]}}},
            {"chestType": "Gold", "prize": {"Coin": [200], "Gem": [5], "Card": {"Base": "", "rare": [6]}}}])";
        // The text is still an open object here, and its closing brace is added in the Parse call
        // below. That lets the rate be left out completely, which is a different case from a rate
        // of zero.
        if (secondsPerGem) text += R"(, "finishNowSPG": )" + std::to_string(*secondsPerGem);
        engine::Json config = profile_test::Parse(text + "}");
        remote->SetConfig(config);
        // The table is read back out of the remote configuration, so SetConfig has to come first;
        // otherwise the hub would get the earlier table.
        hub->ChestData->SetData(remote->FindConfigJson("chestDataV3"));
    }
    // Slot chests, each {"index", "chestType", "len", "endUnix"}, and the quest set.
    void Slots(const std::string& chests, const std::string& quests = R"({"startTime":1714881600})") {
        // The default quest set has no "current" list, so no quest is waiting for progress unless
        // a test passes its own. The two units are the ones that card lines can be dealt to.
        ASSERT_TRUE(Read(R"({"coin":100,"gem":10,"meta":{"creationDate":"1600000000000","login":9},"quest":)" + quests +
                         R"(,"myUnits":[{"unit":"archer"},{"unit":"coldMage"}]})"));
        Pump();
        // The slots are not part of the profile answer: the chest service fills them.
        const engine::Json list = profile_test::Parse(chests);
        // Clearing first lets one test call Slots again for each case without chests piling up
        // from the case before.
        user().chestPrizes.clear();
        for (size_t i = 0; i < list.size(); ++i) user().chestPrizes.emplace_back(JsonNode(list[i]));
        // Requests made during the setup are forgotten, so the counts and the [0] lookups in a
        // test see only what the test itself caused.
        http->Clear();
    }
    // Builds a chest that belongs to no slot, for price checks alone. An end of 0 means it has not
    // been started.
    static Chest Make(int32_t index, ChestType type, int32_t len, int32_t endUnix) {
        Chest chest(index, 1, type, 1, len);
        chest._endUnix = endUnix;
        return chest;
    }
    std::vector<test::FakeHttp::Sent> Sent(const std::string& function) { return http->Requests(function); }
    // A missing label reads as an empty text instead of crashing the test.
    std::string MsgText() { return msg->msg ? msg->msg->text() : std::string(); }
    bool MsgShown() { return msgPanel && msgPanel->activeInHierarchy(); }
};

// ---- Gem price --------------------------------------------------------------------------------

TEST_F(ChestSlotTest, TheGemPriceFollowsTheTimeLeftOrTheLengthInBothBranches) {
    // Times are in seconds, and left may be zero or negative for a chest that is already due.
    struct Case {
        int secondsPerGem;
        int32_t len;
        std::optional<int32_t> left;  // none: not started
        int32_t gems;
    };
    // The prices fit whole division. A running chest costs left / rate + 1: 61 / 60 + 1 = 2, and
    // 28799 / 360 + 1 = 80. A waiting chest longer than the rate costs len / rate, so 61 gives 1,
    // while one no longer than the rate gets the extra gem, so 60 gives 2. Time left equal to or
    // above the length is priced by the length: 7200 left of 3600 gives 60, not 121. Due chests
    // and a zero rate give 1.
    const Case cases[] = {
        {60, 3600, std::nullopt, 60}, {60, 60, std::nullopt, 2},  {60, 61, std::nullopt, 1},
        {60, 59, std::nullopt, 1},    {60, 3600, 59, 1},          {60, 3600, 61, 2},
        {60, 3600, 0, 1},             {60, 3600, -1, 1},          {60, 3600, -5000, 1},
        {60, 3600, 3600, 60},         {60, 3600, 7200, 60},       {60, 30, 45, 1},
        {0, 3600, std::nullopt, 1},   {0, 3600, 1800, 1},         {0, 3600, 5000, 1},
        {0, 0, std::nullopt, 1},      {360, 28800, 28799, 80},    {360, 28800, std::nullopt, 80},
    };
    for (const Case& c : cases) {
        Configure(c.secondsPerGem);
        // A chest with left = 0 ends exactly at kNow, which is not the same as the end of 0 used
        // for a chest that was never started.
        const Chest chest = Make(0, ChestType::Wood, c.len, c.left ? kNow + *c.left : 0);
        EXPECT_EQ(chests->CulculatPriceOpenWithGem(chest, kNow), c.gems)
            << "s " << c.secondsPerGem << ", len " << c.len << ", left " << (c.left ? std::to_string(*c.left) : "-");
        EXPECT_EQ(chests->CulculatPriceOpenWithGem(chest), c.gems) << "the server clock's now";
        EXPECT_EQ(chests->inAdditionToTime, c.secondsPerGem);
    }
}

TEST_F(ChestSlotTest, AnAbsentOrNegativeRateCountsAsZeroAndNeverGivesANegativePrice) {
    // The first round leaves the key out, the second sets it below zero. Either would spoil a
    // plain division, yet a waiting and a running chest must both cost 1 gem.
    for (std::optional<int> rate : {std::optional<int>(), std::optional<int>(-30)}) {
        Configure(rate);
        EXPECT_EQ(chests->CulculatPriceOpenWithGem(Make(0, ChestType::Wood, 3600, 0), kNow), 1);
        EXPECT_EQ(chests->CulculatPriceOpenWithGem(Make(0, ChestType::Wood, 3600, kNow + 1800), kNow), 1);
        // The raw rate stays visible in the field: -1 stands for an absent key, and -30 is kept as
        // it came. Treating it as zero is therefore part of the pricing, not of the reading.
        EXPECT_EQ(chests->inAdditionToTime, rate.value_or(-1));
    }
    EXPECT_TRUE(log->Contains("finishNowSPG"));
}

// ---- The slot action ---------------------------------------------------------------------------

TEST_F(ChestSlotTest, TheSlotActionOpensADueChestFreeAndStartsAWaitingOne) {
    Slots(R"([{"index":0,"chestType":"Wood","len":3600,"endUnix":)" + std::to_string(kNow - 1) +
          R"(},{"index":1,"chestType":"Gold","len":7200,"endUnix":0}])");
    // The chest ended one second ago, so it opens without gems and not as an instant opening.
    chests->Open(*user().GetChest(0));
    ASSERT_EQ(Sent("OpenChest").size(), 1u);
    EXPECT_EQ(Sent("OpenChest")[0].body["openGem"].AsInt64(), 0);
    EXPECT_EQ(Sent("OpenChest")[0].body["index"].AsInt64(), 0);
    EXPECT_FALSE(Sent("OpenChest")[0].body["isInstant"].AsBool());

    // Nothing was pumped in between, so the due chest still sits in slot 0. Its end has passed, so
    // it does not count as unlocking and does not block the start of slot 1.
    chests->Open(*user().GetChest(1));
    ASSERT_EQ(Sent("StartChest").size(), 1u) << "no chest unlocks, so the waiting one starts";
    EXPECT_EQ(Sent("StartChest")[0].body["index"].AsInt64(), 1);
    EXPECT_EQ(Sent("OpenChest").size(), 1u);
}

TEST_F(ChestSlotTest, WhileAChestUnlocksEveryOtherOpeningCostsGemsOrShowsThePrompt) {
    Slots(R"([{"index":0,"chestType":"Wood","len":3600,"endUnix":)" + std::to_string(kNow + 600) +
          R"(},{"index":1,"chestType":"Gold","len":300,"endUnix":0}])");
    // Only one chest may unlock at a time, so a waiting chest can't be started now and is priced
    // for opening at once: 300 / 60 = 5, within the 10 gems held.
    chests->Open(*user().GetChest(1));  // waiting while slot 0 unlocks: len 300 > 60, 5 gems
    ASSERT_EQ(Sent("OpenChest").size(), 1u);
    EXPECT_TRUE(Sent("StartChest").empty());
    EXPECT_EQ(Sent("OpenChest")[0].body["openGem"].AsInt64(), 5);

    // The price is 600 / 60 + 1 = 11, one gem more than the profile holds, so the prompt appears
    // before any request is made. The count of 1 is the request from the step above.
    chests->Open(*user().GetChest(0));  // 600 s left: 11 gems, 10 held
    EXPECT_EQ(Sent("OpenChest").size(), 1u) << "nothing is sent without the gems";
    EXPECT_TRUE(MsgShown());
    EXPECT_EQ(user().gem, 10);
}

// ---- "OpenChest" -------------------------------------------------------------------------------

TEST_F(ChestSlotTest, TheOpeningSendsTheRolledLinesAndTheQuestListOnlyWhileAQuestNeedsProgress) {
    const std::string chestsJson = R"([{"index":2,"chestType":"Wood","len":3600,"endUnix":0}])";
    Slots(chestsJson);
    chests->ServerOpenChest(*user().GetChest(2), 7);
    ASSERT_EQ(Sent("OpenChest").size(), 1u);
    const engine::Json body = Sent("OpenChest")[0].body;  // a copy: the list of requests is a temporary
    EXPECT_EQ(body["index"].AsInt64(), 2);
    EXPECT_EQ(body["openGem"].AsInt64(), 7);
    // The key is left out entirely when there is nothing to report, rather than sent as an empty
    // list.
    EXPECT_EQ(body.find("questIdList"), nullptr);
    const engine::Json& lines = body["prize"];
    ASSERT_TRUE(lines.IsArray());
    int cards = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Each line carries its own position, counted from 0 without gaps, also after a rarity
        // line has been split among several units.
        EXPECT_EQ(lines[i]["index"].AsInt64(), static_cast<long long>(i));
        if (lines[i]["type"].Text() == "card") {
            EXPECT_NE(lines[i]["data"].Text(), "common") << "a rarity line is dealt to units";
            cards += static_cast<int>(lines[i]["count"].AsInt64().value_or(0));
        } else {
            EXPECT_EQ(lines[i]["type"].Text(), "coin");
            EXPECT_EQ(lines[i]["count"].AsInt64(), 40);
        }
    }
    // However the Wood chest's 6 common cards are split between units, the total must not change.
    EXPECT_EQ(cards, 6);

    struct Case {
        const char* quests;
        const char* list;  // nullptr: no list
    };
    // One unfinished quest on chest openings is enough to send the list, and the list then names
    // every such quest. In the first case quest 4 stands at 1 of 3 and quest 9 is full at 2 of 2,
    // yet both are sent with 1 added. With only a full quest (3 of 3), or one that counts wins, no
    // list is sent.
    const Case cases[] = {
        {R"({"current":[{"id":4,"questVar":"OpenChest","targetMax":3,"value":1},
            {"id":9,"questVar":"OpenChest","targetMax":2,"value":2}],"startTime":1714903200})",
         R"([{"id":4,"added":1},{"id":9,"added":1}])"},
        {R"({"current":[{"id":4,"questVar":"OpenChest","targetMax":3,"value":3}],"startTime":1714903200})", nullptr},
        {R"({"current":[{"id":5,"questVar":"WinGame","targetMax":3}],"startTime":1714903200})", nullptr},
    };
    for (const Case& c : cases) {
        Slots(chestsJson, c.quests);
        chests->ServerOpenChest(*user().GetChest(2));
        // The vector is kept in a local because list points into its first element; a pointer into
        // the temporary returned by Sent would dangle.
        const std::vector<test::FakeHttp::Sent> sent = Sent("OpenChest");
        ASSERT_EQ(sent.size(), 1u) << c.quests;
        const engine::Json* list = sent[0].body.find("questIdList");
        if (c.list) {
            ASSERT_NE(list, nullptr) << c.quests;
            EXPECT_EQ(list->Dump(), profile_test::Parse(c.list).Dump());
        } else {
            EXPECT_EQ(list, nullptr) << c.quests;
        }
    }
}

TEST_F(ChestSlotTest, SuccessTakesTheGemsShowsTheOpeningAndEmptiesTheSlotAndCountsTheQuests) {
    Slots(R"([{"index":1,"chestType":"Gold","len":7200,"endUnix":0}])",
          R"({"current":[{"id":4,"questVar":"OpenChest","targetMax":3,"value":1}],"startTime":1714903200})");
    // The answer is set before the call but takes effect at Pump, so the overlay can be checked in
    // between.
    http->Answer("OpenChest", 200, R"({"res":"ok"})");
    chests->ServerOpenChest(*user().GetChest(1), 4);
    EXPECT_TRUE(loading->activeSelf()) << "the overlay waits for the answer";
    Pump();
    EXPECT_FALSE(loading->activeSelf());
    // The 4 gems passed to the call are taken from 10 once the answer has succeeded.
    EXPECT_EQ(user().gem, 6);
    EXPECT_EQ(user().GetChest(1), nullptr);
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_EQ(screen->chestType, ChestType::Gold);
    // The player is shown the same roll that was sent to the server; a second roll for the screen
    // could differ from what was stored.
    EXPECT_EQ(screen->prizeCollection.size(), Sent("OpenChest")[0].body["prize"].size());
    // Quest 4 started at 1, so the local count follows the 1 reported as added.
    EXPECT_EQ(ui->questController->GetQuest(4)->value, 2);
}

TEST_F(ChestSlotTest, ADueChestOpensForNothingAndAnAnswerThatIsNoObjectCountsAsSuccess) {
    Slots(R"([{"index":0,"chestType":"Wood","len":60,"endUnix":)" + std::to_string(kNow - 5) + "}]");
    // The body is no JSON object and so holds no "res" to read as a refusal; with status 200 the
    // slot is emptied as for "ok".
    http->Answer("OpenChest", 200, "done");
    chests->Open(*user().GetChest(0));
    Pump();
    EXPECT_EQ(user().gem, 10);
    EXPECT_TRUE(user().chestPrizes.empty());
}

TEST_F(ChestSlotTest, EachRefusalShowsItsBoxAndChangesNothing) {
    struct Case {
        const char* res;
        const char* text;
        bool question;
    };
    // Two of the refusals share one text. Only the lack of gems is put as a question, so only that
    // box shows its yes button.
    const Case cases[] = {{"gemNeed", ChestCTRL::kNeedGem, true},
                          {"notYet", ChestCTRL::kNotYet, false},
                          {"noChest", ChestCTRL::kNotYet, false}};
    for (const Case& c : cases) {
        Slots(R"([{"index":3,"chestType":"Gold","len":7200,"endUnix":0}])");
        // The box of the case before is closed first, so that finding it shown means this refusal
        // opened it.
        msg->Close();
        Pump();
        http->Answer("OpenChest", 200, std::string(R"({"res":")") + c.res + R"("})");
        chests->ServerOpenChest(*user().GetChest(3), 4);
        Pump();
        EXPECT_TRUE(MsgShown()) << c.res;
        EXPECT_EQ(MsgText(), c.text) << c.res;
        EXPECT_EQ(msg->title->text(), ChestCTRL::kTitleFailed);
        EXPECT_EQ(msg->yesBtn->activeSelf(), c.question) << c.res;
        // The 4 gems were offered in the request, but a refusal must not take them or the chest,
        // so the player can try again.
        EXPECT_EQ(user().gem, 10) << c.res;
        EXPECT_NE(user().GetChest(3), nullptr) << c.res;
        EXPECT_FALSE(screen->gameObject()->activeSelf()) << c.res;
    }
}

TEST_F(ChestSlotTest, AFailedAnswerIsOnlyLogged) {
    Slots(R"([{"index":3,"chestType":"Gold","len":7200,"endUnix":0}])");
    // A status of 500 is no refusal: no box appears, but the overlay still has to go away, or the
    // player would stay blocked.
    http->Answer("OpenChest", 500, "");
    chests->ServerOpenChest(*user().GetChest(3), 4);
    Pump();
    EXPECT_FALSE(MsgShown());
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_EQ(user().gem, 10);
    EXPECT_NE(user().GetChest(3), nullptr);
    EXPECT_TRUE(log->Contains("OpenChest: answered 500"));
}

TEST_F(ChestSlotTest, TheInstantOpeningShowsTheSummaryOnceGrantedAndKeepsTheSlotAndTheGems) {
    Slots(R"([{"index":2,"chestType":"Wood","len":3600,"endUnix":0}])");
    http->Answer("OpenChest", 200, R"({"res":"gemNeed"})");  // the instant road reads no refusal
    chests->OpenNow(*user().GetChest(2), true);
    EXPECT_TRUE(Sent("OpenChest")[0].body["isInstant"].AsBool());
    EXPECT_EQ(Sent("OpenChest")[0].body["openGem"].AsInt64(), 0);
    // Read before the answer arrives, to show that the coin line is not paid while the summary is
    // still open.
    const int32_t coinsBefore = user().coin;
    Pump();
    EXPECT_TRUE(summary->gameObject()->activeSelf());
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_FALSE(MsgShown());
    EXPECT_NE(user().GetChest(2), nullptr);
    EXPECT_EQ(user().gem, 10);
    // The summary grants the cards once (the coins follow with the fly-ins when it closes).
    int32_t sentCards = 0, grantedCards = 0;
    const engine::Json lines = Sent("OpenChest")[0].body["prize"];
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i]["type"].Text() == "card") sentCards += static_cast<int32_t>(lines[i]["count"].AsInt64().value_or(0));
    // The units read by Slots carry no "card" value, so the sum over them is what this opening
    // granted. A grant made both by the controller and by the summary would give 12.
    for (const myUnit& unit : user().myUnits) grantedCards += unit.card;
    EXPECT_EQ(sentCards, 6);
    EXPECT_EQ(grantedCards, 6) << "granted once, not twice";
    EXPECT_EQ(user().coin, coinsBefore);
}

// ---- "StartChest" ------------------------------------------------------------------------------

TEST_F(ChestSlotTest, StartingStoresTheAnsweredEndAndAFailureLeavesTheChestWaiting) {
    Slots(R"([{"index":1,"chestType":"Gold","len":7200,"endUnix":0}])");
    http->Answer("StartChest", 500, "");
    chests->ServerStartChest(1);
    Pump();
    EXPECT_EQ(user().GetChest(1)->EndUnix(), 0);
    EXPECT_FALSE(loading->activeSelf());
    // Three answers with status 200 that give no usable end: the key is missing, the body is no
    // JSON, and the value is text. The chest keeps its 0 and still counts as not started, so it
    // can be tried again.
    for (const char* bad : {"{}", "late", R"({"endUnix":"soon"})"}) {
        http->Answer("StartChest", 200, bad);
        chests->ServerStartChest(1);
        Pump();
        EXPECT_EQ(user().GetChest(1)->EndUnix(), 0) << bad;
    }
    // The end is two hours after kNow, equal to the chest's length of 7200. It is taken from the
    // answer as it stands.
    http->Answer("StartChest", 200, R"({"endUnix":1714917600})");
    chests->ServerStartChest(1);
    Pump();
    EXPECT_EQ(user().GetChest(1)->EndUnix(), 1714917600);
    // With one chest now unlocking, no other may be started.
    EXPECT_FALSE(user().IsCanChestStarted());
}

// ---- "AddChest" and the debug bag ----------------------------------------------------------------

TEST_F(ChestSlotTest, TheDebugGrantTakesAFreeSlotAndAKindFromTheBag) {
    Slots(R"([{"index":0,"chestType":"Wood","len":60},{"index":2,"chestType":"Wood","len":60}])");
    // A bag of one kind makes the random draw certain. It is set here by hand in place of whatever
    // the bag held.
    chests->chestTypeSelection.lsChest = {ChestType::Gold};
    user().userLevel = 4;
    http->Answer("AddChest", 200, R"({"index":1,"chestType":"Gold","takedChest":7,"len":28800,"endUnix":0,"lvl":4})");
    // The kind is returned at once, but the slot is filled only when the answer arrives. Slots 0
    // and 2 are taken, so the request asks for 1, the lowest free one.
    EXPECT_EQ(chests->Add(), ChestType::Gold);
    ASSERT_EQ(Sent("AddChest").size(), 1u);
    const engine::Json body = Sent("AddChest")[0].body;
    EXPECT_EQ(body["index"].AsInt64(), 1);
    EXPECT_EQ(body["type"].Text(), "Gold");
    EXPECT_EQ(body["lvl"].AsInt64(), 4);
    Pump();
    ASSERT_NE(user().GetChest(1), nullptr);
    EXPECT_EQ(user().GetChest(1)->chestType(), ChestType::Gold);
    EXPECT_EQ(user().GetChest(1)->Len(), 28800);

    // Slot 3 is still free, so it is the empty bag that stops this call, before a request is made.
    EXPECT_EQ(chests->Add(), ChestType::None) << "the bag is empty";
    EXPECT_EQ(Sent("AddChest").size(), 1u);
}

TEST_F(ChestSlotTest, WithFourChestsTheDebugGrantSendsNothing) {
    Slots(R"([{"index":0,"chestType":"Wood"},{"index":1,"chestType":"Wood"},{"index":2,"chestType":"Wood"},
              {"index":3,"chestType":"Gold"}])");
    chests->chestTypeSelection.lsChest = {ChestType::Steel};
    // The free slot is looked for before the bag is touched; drawing first would lose a kind with
    // no chest to show for it.
    EXPECT_EQ(chests->Add(), ChestType::None);
    EXPECT_TRUE(Sent("AddChest").empty());
    EXPECT_EQ(chests->chestTypeSelection.lsChest.size(), 1u) << "nothing is drawn";
}

TEST_F(ChestSlotTest, TheBagIsSavedAsNamesJoinedByCommasAfterEachDraw) {
    ChestTypeSelection bag;
    bag.lsChest = {ChestType::Wood, ChestType::Steel, ChestType::Gold};
    const ChestType drawn = bag.Get();
    EXPECT_NE(drawn, ChestType::None);
    ASSERT_EQ(bag.lsChest.size(), 2u);
    // The expected text is built from the kinds left over, because which one was drawn is random.
    // What is saved is the rest of the bag, in its order.
    EXPECT_EQ(engine::PlayerPrefs::GetString(ChestTypeSelection::kPrefsKey),
              EnumText::Name(bag.lsChest[0]) + "," + EnumText::Name(bag.lsChest[1]));
    bag.Get();
    bag.Get();
    // The default "unset" tells a saved empty text apart from a key that was never written: the
    // last draw must save the empty bag too.
    EXPECT_EQ(engine::PlayerPrefs::GetString(ChestTypeSelection::kPrefsKey, "unset"), "");
    EXPECT_EQ(bag.Get(), ChestType::None);

    // Every kind comes out in time, drawn uniformly.
    std::map<ChestType, int> seen;
    for (int round = 0; round < 60; ++round) {
        // The bag is refilled each round, so each first draw picks among all three kinds. Drawing
        // a bag down to nothing would give equal counts whatever the odds.
        bag.lsChest = {ChestType::Wood, ChestType::Steel, ChestType::Gold};
        ++seen[bag.Get()];
    }
    // Sixty draws over three kinds average 20 each, and the margin of 10 accepts 10 to 30, so a
    // kind that is never or nearly always drawn fails.
    for (ChestType kind : {ChestType::Wood, ChestType::Steel, ChestType::Gold}) EXPECT_NEAR(seen[kind], 20, 10);
}

}  // namespace
