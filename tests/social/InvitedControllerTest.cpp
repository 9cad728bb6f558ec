// The invitations window: reward roads per invited friend, progress and claims in order, the top
// reward for enough friends, the menu badge and the enter-code button.
#include <gtest/gtest.h>

#include "backend/profile.h"
#include "data/JsonNode.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/text/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "shell/AlarmController.h"
#include "shell/MsgCTRL.h"
#include "shop/ItemPrizeController.h"
#include "shop/OpenChest.h"
#include "social/IconInvitedController.h"
#include "social/InvitedContentForFriend.h"
#include "social/InvitedController.h"
#include "social/InvitedFixture.h"
#include "social/TopInvitedController.h"
#include "social/UserInvited.h"

namespace {

using game::InvitedContentForFriend;
using invited_test::Friend;

// Fills the invitations window from a scripted InvitationCheck answer and reads the result back
// through its rows. ReadPlayer sets up the profile, including the steps already taken, and Open
// loads the friend list, so ReadPlayer has to come first. Each friend gets a reward road by
// position. A claim adds its step to the friend's record, is sent as InvitationTakePrize, and is
// kept or undone depending on the answer. Rows are looked up by friend id because their order is
// the reverse of the answer's.
class InvitedControllerTest : public invited_test::InvitedFixture {
protected:
    // The row that shows the friend (the rows run from the last friend of the answer).
    InvitedContentForFriend& RowOf(const std::string& id) {
        InvitedContentForFriend* row = window->GetContentInvated(id);
        // The failed expectation prints the id, which tells which friend had no row.
        EXPECT_NE(row, nullptr) << id;
        return *row;
    }
    // The claim button is shown exactly while a reached step is still unclaimed, so its active
    // flag stands for "claimable".
    bool ClaimShown(InvitedContentForFriend& row) { return row.btnTakedPrize->gameObject()->activeSelf(); }
    // A friend without a record and a friend who has taken nothing both give an empty list.
    std::vector<int32_t> Taken(const std::string& id) {
        const game::InvitedFriend* record = window->GetInvitedFrend(id);
        return record ? record->TakedCollection : std::vector<int32_t>{};
    }
};

// Steps count from the first one until one is unmet. The bar spans the gaps between steps, so 2 of
// 3 reached fills (2 - 1) / (3 - 1) = 0.5. A road with a single step has no gap and is either full
// or empty.
TEST_F(InvitedControllerTest, ProgressCountsLeadingMetStepsAndFillsTheBarBetweenFirstAndLast) {
    ReadPlayer(3);
    auto step = [](const char* json) { return game::AwardedProgres(game::JsonNode(profile_test::Parse(json))); };
    const game::AwardedProgres free = step(R"({"case": "None"})"), tutorial = step(R"({"case": "IsEndTutorial"})"),
                               arena3 = step(R"({"case": "Arena", "value": 3})"),
                               login = step(R"({"case": "IsLogin"})");
    // The "arena" field carries cups, not an arena number: 400 cups fall in arena 2, short of the
    // arena 3 that the last step asks for.
    game::UserInvited tutorialDoneArena2(game::JsonNode(profile_test::Parse(
        R"({"userId": "f", "arena": 400, "isEndTutorial": true})")));
    game::UserInvited fresh(game::JsonNode(profile_test::Parse(R"({"userId": "f"})")));
    game::UserInvited allDone(game::JsonNode(profile_test::Parse(
        R"({"userId": "f", "arena": 3000, "isEndTutorial": true, "isLogin": true})")));
    const struct {
        const char* what;
        std::vector<game::AwardedProgres> road;
        const game::UserInvited* f;
        int reached;
        float fill;
        bool claimable;
    } cases[] = {
        {"none met", {tutorial, free, free}, &fresh, 0, 0.0f, false},
        {"an unmet first step blocks the met ones", {login, free, tutorial}, &tutorialDoneArena2, 0, 0.0f, false},
        {"some met", {free, tutorial, arena3}, &tutorialDoneArena2, 2, 0.5f, true},
        {"all met", {free, tutorial, arena3}, &allDone, 3, 1.0f, true},
        {"one step met", {login}, &allDone, 1, 1.0f, true},
        {"one step unmet", {login}, &fresh, 0, 0.0f, false},
        {"no steps", {}, &allDone, 0, 0.0f, false},
    };
    // One listed friend supplies a real row, and the cases then refill that row directly. Because
    // it is reused, Init must also reset the bar and the button left by the case before.
    Open({{"row"}});
    InvitedContentForFriend& row = RowOf("row");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game::InvitedAwardedProgres road;
        road.AwardedProgresCollection = c.road;
        // The fresh record has no steps taken, so when something can be claimed the claim starts
        // at index 0.
        row.Init(road, game::InvitedFriend("f"), *c.f);
        EXPECT_EQ(row.countProgress, c.reached);
        EXPECT_FLOAT_EQ(row.imgNavar->fillAmount(), c.fill);
        EXPECT_EQ(ClaimShown(row), c.claimable);
        if (c.claimable) EXPECT_EQ(row.endIndex, 0);
    }
}

// The button claims one step at a time, the lowest unclaimed one, even when more are reached. Here
// steps 0 and 1 take two presses and two requests.
TEST_F(InvitedControllerTest, FriendStepsAreClaimedInOrderUpToTheLastReachedStep) {
    ReadPlayer(3);
    Open({{"ava", 400}});  // tutorial done, arena 2: steps 0 and 1 of road 0 reached
    InvitedContentForFriend& row = RowOf("ava");
    ASSERT_EQ(row.countProgress, 2);
    EXPECT_EQ(row.itemPrizeCollection.size(), 3u);
    EXPECT_FALSE(row.itemPrizeCollection[0]->txtCount->gameObject()->activeSelf()) << "no count on step 0";
    EXPECT_EQ(row.itemPrizeCollection[1]->txtDescription->text(),
              engine::ui::Localization::GetString("UI", "Invited_IsEndTutorial", {"100"}));
    EXPECT_EQ(row.itemPrizeCollection[2]->txtDescription->text(),
              engine::ui::Localization::GetString("UI", "Invited_Arena", {"3"}));
    EXPECT_EQ(Taken("ava"), std::vector<int32_t>{}) << "every listed friend gets a record";
    EXPECT_TRUE(window->HasPrize());

    http->Answer("InvitationTakePrize", 200, "ok");
    row.btnTakedPrize->onClick.Invoke();
    // Checked before pumping, while the answer is still unhandled. Recording the step at once is
    // what stops the same step from being claimed twice in the meantime.
    EXPECT_EQ(Taken("ava"), std::vector<int32_t>{0}) << "added before the answer";
    EXPECT_TRUE(Loading());
    engine::Json sent = LastBody("InvitationTakePrize");
    EXPECT_EQ(sent["friend"].Text(), "ava");
    EXPECT_EQ(sent["index"].AsInt64().value_or(-1), 0);
    ASSERT_EQ(sent["prizes"].size(), 1u);
    EXPECT_EQ(sent["prizes"][0]["type"].Text(), "gem");
    Pump();
    EXPECT_FALSE(Loading());
    EXPECT_TRUE(summary->gameObject()->activeSelf()) << "the summary grants the step's prizes";

    InvitedContentForFriend& again = RowOf("ava");
    ASSERT_TRUE(ClaimShown(again));
    // With step 0 taken and two steps reached, the next claim is index 1.
    EXPECT_EQ(again.endIndex, 1);
    again.btnTakedPrize->onClick.Invoke();
    Pump();
    EXPECT_EQ(LastBody("InvitationTakePrize")["index"].AsInt64().value_or(-1), 1);
    EXPECT_EQ(Taken("ava"), (std::vector<int32_t>{0, 1}));
    EXPECT_FALSE(ClaimShown(RowOf("ava"))) << "step 2 needs arena 3";
    EXPECT_FALSE(window->HasPrize());

    // Calls the window directly, since the button is no longer shown. The request count stays at
    // the two claims made above.
    window->TakedPrize("ava", 1);  // a step already claimed sends nothing
    EXPECT_EQ(http->Requests("InvitationTakePrize").size(), 2u);
}

// The step recorded at the press is removed again after a server error or "notvalid". After
// "taken" it stays, because the server already holds it and another try would fail the same way.
TEST_F(InvitedControllerTest, AFailedClaimLeavesTheStepClaimableUnlessTheServerHoldsIt) {
    const struct {
        long status;
        const char* body;
        const char* title;
        std::vector<int32_t> after;
    } cases[] = {
        {500, "", "msg_Title_NetworkProblem", {}},
        {200, "notvalid", "خطا", {}},
        {200, "taken", "خطا", {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        // Reads the profile anew in each pass, so a step kept by an earlier case does not carry
        // over.
        ReadPlayer(3);
        Open({{"ava", 400}});
        http->Answer("InvitationTakePrize", c.status, c.body);
        RowOf("ava").btnTakedPrize->onClick.Invoke();
        Pump();
        EXPECT_EQ(MessageTitle(), c.title);
        if (std::string(c.body) == "taken") EXPECT_EQ(msg->msg->text(), "جایزه از قبل دریافت شده است");
        EXPECT_EQ(Taken("ava"), c.after);
        EXPECT_FALSE(summary->gameObject()->activeSelf());
        InvitedContentForFriend& row = RowOf("ava");
        // Still claimable in all three cases, since this friend has reached two steps: step 0 is
        // offered again after a rollback, and step 1 after "taken".
        EXPECT_TRUE(ClaimShown(row));
        EXPECT_EQ(row.endIndex, static_cast<int32_t>(c.after.size()));
        msg->Close();
    }
}

// Roads go by the friend's place in the answer. f0, f1 and f2 take the roads with 3, 1 and 2
// steps, and f3 and f4 repeat the last one.
TEST_F(InvitedControllerTest, FriendsPastTheLastRoadTakeItAndTheEndRowShowsTheNextFriendsRoad) {
    ReadPlayer(3, R"([{"userid": "f1", "taken": [0]}])");
    Open({{"f0"}, {"f1"}, {"f2"}, {"f3"}, {"f4"}});
    ASSERT_EQ(window->UserInvitedCollection.size(), 5u);
    EXPECT_EQ(window->InvitedContentForFriend[0]->UserInvited->UserId, "f4") << "the last friend fills row 0";
    const size_t steps[] = {3, 1, 2, 2, 2};
    for (size_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(RowOf("f" + std::to_string(k)).InvitedAwardedProgres.AwardedProgresCollection.size(), steps[k]);
    }
    // A record already in the profile is kept when the list is loaded, and the other four friends
    // get new ones, which makes five in all.
    EXPECT_EQ(Taken("f1"), std::vector<int32_t>{0});
    EXPECT_TRUE(RowOf("f1").itemPrizeCollection[0]->tikeIsTaked->activeSelf());
    EXPECT_EQ(user().InvitedFriendCollection.size(), 5u);
    // The end row stands for a sixth friend who does not exist yet, so it shows the last road's
    // two steps but offers no profile and no claim.
    InvitedContentForFriend& end = *window->EndInvitedContentForFriend;
    EXPECT_EQ(end.InvitedAwardedProgres.AwardedProgresCollection.size(), 2u);
    EXPECT_FALSE(end.CanShowProfile);
    EXPECT_FALSE(ClaimShown(end));
}

// A friend's name is free text that may contain markup. It must come out as literal characters: no
// span gets a colour or a sprite, and the plain text still includes the tags.
TEST_F(InvitedControllerTest, FriendsNamesShowAsWrittenNotAsRichText) {
    ReadPlayer(3);
    Open({{"ava", 0, 0, true, true, "<color=red>Ava</color><sprite=3>"}});
    const std::string shown = RowOf("ava").rtlNam->text();
    auto spans = engine::text::RichText::Parse(shown, 36);
    for (const auto& span : spans) {
        EXPECT_FALSE(span.hasColor);
        EXPECT_FALSE(span.isSprite());
    }
    EXPECT_EQ(engine::text::RichText::PlainText(shown), "<color=red>Ava</color><sprite=3>");
}

// A friend counts once arena 2 is reached, and five are needed. Three of the four listed first
// qualify, giving "3/5" and a fill of 3 / 5 = 0.6.
TEST_F(InvitedControllerTest, TheTopRewardNeedsEnoughFriendsAndIsClaimedOnceBehindTheOverlay) {
    ReadPlayer(3);
    const Friend inArena2{"a", 400}, inArena1{"b", 0};
    Open({inArena2, inArena2, inArena2, inArena1});
    game::TopInvitedController& top = *window->TopInvitedController;
    EXPECT_EQ(top.txtCountsProgres->text(), "3/5");
    EXPECT_FLOAT_EQ(top.navar->fillAmount(), 0.6f);
    EXPECT_FALSE(top.takedPrize->gameObject()->activeSelf());
    EXPECT_EQ(top.txtRarityCard->text(), "افسانه ای");

    // The five entries share one id. They count separately towards the goal, but records are kept
    // per id, which is why one record for "a" is expected at the end.
    Open({inArena2, inArena2, inArena2, inArena2, inArena2});
    ASSERT_TRUE(top.takedPrize->gameObject()->activeSelf());
    // Holding the answers keeps the claim in flight, so the state between press and answer can be
    // examined.
    http->Hold(true);
    top.takedPrize->onClick.Invoke();
    EXPECT_TRUE(Loading());
    EXPECT_FALSE(top.takedPrize->gameObject()->activeSelf()) << "no second tap while the claim is out";
    // Called directly because the button is hidden. The claim itself must refuse a second start,
    // not just the button.
    top.TakedPrize();
    EXPECT_EQ(http->Requests("InvitationTakePrize").size(), 1u);
    engine::Json sent = LastBody("InvitationTakePrize");
    EXPECT_EQ(sent["friend"].Text(), "total");
    EXPECT_EQ(sent["index"].AsInt64().value_or(-1), 0);
    EXPECT_EQ(sent["prizes"][0]["data"].Text(), "Piestess");

    // Releases the newest request, which is the claim. Its answer carries the server's list of
    // records, and that list replaces the local one before listed friends without a record are
    // added.
    ASSERT_TRUE(http->Release(http->All().size() - 1, test::FakeHttp::Response(200, R"({"invitationPrizes": [{"userid": "total", "taken": [0]}]})")));
    // Turned off before pumping so that requests sent from here on are answered normally.
    http->Hold(false);
    Pump();
    EXPECT_FALSE(Loading());
    EXPECT_TRUE(summary->gameObject()->activeSelf());
    ASSERT_EQ(user().InvitedFriendCollection.size(), 2u) << "the server's records, then one per listed friend";
    EXPECT_EQ(user().InvitedFriendCollection[0].UserId, "total");
    EXPECT_EQ(user().InvitedFriendCollection[1].UserId, "a");
    EXPECT_FALSE(top.takedPrize->gameObject()->activeSelf());
}

// For the top reward, a refused claim must end the in-flight state as well: the overlay goes and
// the button returns, so the player can try again.
TEST_F(InvitedControllerTest, AFailedTopClaimChangesNothingAndGivesTheButtonBack) {
    ReadPlayer(3);
    const Friend f{"a", 400};
    Open({f, f, f, f, f});
    http->Answer("InvitationTakePrize", 200, "notvalid");
    window->TopInvitedController->TakedPrize();
    Pump();
    EXPECT_EQ(MessageTitle(), "خطا");
    EXPECT_FALSE(Loading());
    EXPECT_TRUE(window->TopInvitedController->takedPrize->gameObject()->activeSelf());
    EXPECT_FALSE(summary->gameObject()->activeSelf());
}

// Two separate reasons light the badge: the icon has never been tapped, or something can be
// claimed. The stored preference ends the first for good, so after the tap the badge depends on
// claims alone.
TEST_F(InvitedControllerTest, TheBadgeShowsBeforeTheFirstTapThenOnlyWhileSomethingCanBeClaimed) {
    ReadPlayer(3);
    engine::GameObject* badge = icon->alarmController->gameObject();
    http->Answer("InvitationCheck", 200, "[]");
    icon->Init();
    Pump();
    EXPECT_TRUE(badge->activeSelf()) << "nothing to claim, but never tapped";
    EXPECT_FALSE(window->gameObject()->activeSelf()) << "the badge refresh does not open the window";

    icon->Click();
    Pump();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("InvitedFirstClickOnInvited"), 1);
    EXPECT_TRUE(window->gameObject()->activeSelf());
    window->DeActive();
    Pump();
    EXPECT_FALSE(window->gameObject()->activeSelf());
    EXPECT_FALSE(badge->activeSelf());

    // At 400 cups this friend has reached steps that are not yet taken. With the first tap already
    // recorded, a lit badge can only come from them.
    http->Answer("InvitationCheck", 200, invited_test::CheckAnswer({{"ava", 400}}));
    icon->Init();
    Pump();
    EXPECT_TRUE(badge->activeSelf());
}

// Both conditions must hold, so each of the hidden rows breaks one: a code already entered at
// level 1, or level 2 with none entered.
TEST_F(InvitedControllerTest, TheEnterCodeButtonIsForALevelOnePlayerWhoEnteredNoCode) {
    const struct {
        int level, entered;
        bool shown;
    } cases[] = {{1, 0, true}, {1, 1, false}, {2, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", entered " << c.entered);
        ReadPlayer(c.level);
        engine::PlayerPrefs::SetInt("EnterCodeFriend", c.entered);
        Open({});
        EXPECT_EQ(window->objBtnEnterCodeFriend->activeSelf(), c.shown);
    }
}

// A failed request and an unreadable answer end differently. Status 503 leaves the window closed
// behind the network box, while a 200 answer that is not a list opens the window with no friends.
TEST_F(InvitedControllerTest, AFailedCheckLeavesTheWindowClosedWithTheNetworkMessage) {
    ReadPlayer(3);
    http->Answer("InvitationCheck", 503, "");
    window->Init(true);
    Pump();
    EXPECT_FALSE(window->gameObject()->activeSelf());
    EXPECT_FALSE(Loading());
    EXPECT_EQ(MessageTitle(), "msg_Title_NetworkProblem");

    http->Answer("InvitationCheck", 200, R"({"not": "a list"})");
    window->Init(true);
    Pump();
    EXPECT_TRUE(window->gameObject()->activeSelf()) << "an unreadable list shows no friends";
    EXPECT_TRUE(window->UserInvitedCollection.empty());
}

// An empty node must give usable values, including a placeholder name and level 1. Without an
// arena table the lookup falls back to arena 1, whatever the cup count.
TEST(UserInvitedTest, ReadsDefaultsAndFindsTheArenaFromTheLast) {
    game::UserInvited empty{game::JsonNode()};
    EXPECT_EQ(empty.Nam, "بدون نام");
    EXPECT_EQ(empty.UserLvl, 1);
    EXPECT_EQ(empty.MaxCup, 1);
    EXPECT_FALSE(empty.IsLogin);
    EXPECT_EQ(game::UserInvited::ArenaOf(5000, nullptr), 1);
}

}  // namespace
