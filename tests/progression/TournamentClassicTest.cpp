// The classic tournament's money and run rules through its screens: the fee checked in the wallet
// currencies and taken only after the server accepts, the subscription's window, the prize of the
// wins reached rolled and sent on exit, the failures that offer to send again, and the battle entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "backend/profile.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "progression/TournamentClassicAfterBuy.h"
#include "progression/TournamentClassicBeforeBuy.h"
#include "progression/TournamentClassicCTRL.h"
#include "progression/TournamentClassicPage.h"
#include "progression/TournamentFixture.h"
#include "progression/WindowTournamentClassic.h"
#include "shell/MsgCTRL.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"
#include "shop/AnimOpenChestController.h"
#include "shop/CollectionController.h"
#include "shop/OpenChest.h"

using namespace game;

namespace {

// Adds three readers to the tournament fixture: one for the analytics events, one for visibility,
// one for the message box. The balances, cups and runs are set in each test before the list is
// opened.
class TournamentClassicTest : public tournament_test::TournamentFixture {
protected:
    // The events are held in a local first, so that begin and end belong to the same sequence. A
    // name has to match in full, so a check for "Tournament:1:End:3" also pins the number of wins.
    bool HasEvent(const std::string& name) const {
        const auto events = analytics->DesignEvents();
        return std::find(events.begin(), events.end(), name) != events.end();
    }
    // A null object counts as hidden. The whole parent chain has to be active, so a button inside
    // a closed window is reported as hidden even when its own switch is on.
    bool Shown(const engine::GameObject* o) const { return o && o->activeInHierarchy(); }
    std::string Message() const { return msg->msg->text(); }
};

}  // namespace

TEST_F(TournamentClassicTest, TheFeeIsCheckedInGemCoinOrCrystalOnly) {
    // Three different balances, so that a check against the wrong one of them gives a wrong answer
    // in the table below.
    user().gem = 100;
    user().coin = 500;
    user().Crystal = 7;
    struct Case {
        Currency currency;
        int32_t fee;
        bool canBuy;
    };
    // Each wallet currency is tried at its exact balance and at one more, which fixes the
    // comparison as "fee not above balance": 100 of 100 gems passes, 101 does not. Rial and None
    // are refused even for a fee of 0.
    const Case cases[] = {
        {Currency::Gem, 100, true},   {Currency::Gem, 101, false},  {Currency::Coin, 500, true},
        {Currency::Coin, 501, false}, {Currency::Crystal, 7, true}, {Currency::Crystal, 8, false},
        {Currency::Rial, 0, false},   {Currency::None, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TournamentClassicCTRL::CanBuy(c.currency, c.fee), c.canBuy)
            << static_cast<int>(c.currency) << " fee " << c.fee;

    TournamentClassicCTRL::CheckOutCurrency(Currency::Rial, 50);
    TournamentClassicCTRL::CheckOutCurrency(Currency::None, 50);
    // 100 + 500 + 7 = 607, so neither of the two calls above may have moved any of the three
    // balances.
    EXPECT_EQ(user().gem + user().coin + user().Crystal, 607) << "other currencies are left alone";
    TournamentClassicCTRL::CheckOutCurrency(Currency::Coin, 200);
    EXPECT_EQ(user().coin, 300);
    // A payment the wallet can cover, 500 - 200 = 300, brings up no prompt. This has to be checked
    // before the overdraft below opens the same panel.
    EXPECT_FALSE(msgPanel->activeSelf());
    TournamentClassicCTRL::CheckOutCurrency(Currency::Crystal, 8);
    EXPECT_EQ(user().Crystal, 7) << "an overdraft keeps the amount";
    EXPECT_TRUE(msgPanel->activeSelf()) << "and asks to go to the shop";
}

TEST_F(TournamentClassicTest, BelowTheFeeThePurchaseOnlyPromptsAndSendsNothing) {
    // Ten gems short of the 100 that page 1 costs.
    user().gem = 90;
    ui->GoTournament();
    Card(0)->OnCLick();
    // Gives a request that starts late the time to go out, so that the empty list below means
    // something.
    Frames(10);
    EXPECT_TRUE(http->Requests("classicTourSubescribe").empty());
    EXPECT_EQ(user().gem, 90);
    EXPECT_TRUE(msgPanel->activeSelf()) << "the wallet's not-enough prompt";
    EXPECT_TRUE(log->Contains("not enought!"));
    EXPECT_TRUE(user().classicTour.empty());
}

TEST_F(TournamentClassicTest, TheFeeIsTakenOnlyAfterTheServerAcceptsAndTheFirstRunOpensItsWindow) {
    user().gem = 150;
    user().coin = 600;
    // The fixture's 1500 cups would leave page 2, which needs arena 4, behind its lock.
    user().Arena.MaxCup = 2000;  // arena 4: both pages open
    ui->GoTournament();
    http->Answer("classicTourSubescribe", 200, R"({"index": 1, "win": 0, "loss": 0})");
    // Holding the answer makes the time between request and reply visible. Without it the fee
    // could be taken too early and the final balance would still look right.
    http->Hold(true);
    Card(0)->OnCLick();
    ASSERT_EQ(http->Requests("classicTourSubescribe").size(), 1u);
    EXPECT_EQ(http->Requests("classicTourSubescribe")[0].body["index"].AsInt64(), 1);
    Frames(3);
    EXPECT_TRUE(loading->activeSelf());
    EXPECT_EQ(user().gem, 150) << "nothing is taken while the answer is out";

    http->Hold(false);
    // Delivers the held answer. One frame is enough for the fee (150 - 100 = 50), the new run and
    // the event, while the card itself follows later.
    http->Release();
    Frames(1);
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_EQ(user().gem, 50);
    ASSERT_NE(user().GetTournamentUser(1), nullptr);
    EXPECT_TRUE(HasEvent("Tournament:1:Start"));
    EXPECT_TRUE(Shown(Card(0)->beforeBuyPanel->gameObject())) << "the card refreshes 0.1 s later";
    EXPECT_FALSE(Shown(window->gameObject()));
    Frames(6);  // 0.1 s
    EXPECT_TRUE(Shown(Card(0)->afterBuyPanel->gameObject()));
    EXPECT_FALSE(Shown(Card(0)->beforeBuyPanel->gameObject()));
    EXPECT_TRUE(Shown(window->gameObject())) << "the player's only run opens its window";
    EXPECT_EQ(list->Index(), 1);

    // The window is closed by hand first, so that finding it hidden after the second purchase
    // proves that this purchase did not open it.
    window->DeActive();
    EXPECT_FALSE(Shown(window->gameObject()));
    http->Answer("classicTourSubescribe", 200, R"({"index": 2, "win": 0, "loss": 0})");
    Card(1)->OnCLick();
    // Eight frames cover the answer and the card's delayed refresh, which took one and six frames
    // above. Page 2 costs 500 coins, so 600 becomes 100.
    Frames(8);
    EXPECT_EQ(user().coin, 100);
    EXPECT_TRUE(Shown(Card(1)->afterBuyPanel->gameObject()));
    EXPECT_FALSE(Shown(window->gameObject())) << "a second run does not open its window by itself";
}

TEST_F(TournamentClassicTest, ARefusedSubscriptionShowsTheAnswerAndYesSendsItAgain) {
    user().gem = 150;
    ui->GoTournament();
    // The body of the refusal is plain text, and the box is expected to show it word for word.
    http->Answer("classicTourSubescribe", 409, "exists");
    Card(0)->OnCLick();
    Frames(8);
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_TRUE(msgPanel->activeSelf());
    EXPECT_EQ(Message(), "exists");
    EXPECT_EQ(user().gem, 150);
    EXPECT_TRUE(user().classicTour.empty());
    EXPECT_TRUE(Shown(Card(0)->beforeBuyPanel->gameObject()));

    msg->No();
    Frames(2);
    EXPECT_EQ(http->Requests("classicTourSubescribe").size(), 1u) << "No only closes the box";

    // This press sends the second request, which is refused like the first. The answer is changed
    // to 200 only after that, so Yes is what sends the third and accepted one.
    Card(0)->OnCLick();
    Frames(2);
    http->Answer("classicTourSubescribe", 200, R"({"index": 1, "win": 0, "loss": 0})");
    msg->Yes();
    Frames(8);
    EXPECT_EQ(http->Requests("classicTourSubescribe").size(), 3u);
    // Three requests, but one fee: 150 - 100 = 50. Charging per attempt would show here.
    EXPECT_EQ(user().gem, 50);
    EXPECT_TRUE(Shown(Card(0)->afterBuyPanel->gameObject()));
}

TEST_F(TournamentClassicTest, CollectingSendsThePrizeOfTheWinsReachedRolledWithSteel) {
    struct Case {
        const char* what;
        int32_t wins, losses;
        int32_t coins, gems, rareCards;
    };
    // Page 1 ends at 3 wins or 2 losses, and the wins pick the prize step: 0 wins gives the first
    // step (100 coins), 1 win the second (250 coins and 5 gems), 3 wins the fourth. Losses end a
    // run but do not lower its prize.
    const Case cases[] = {
        {"the win target exactly", 3, 0, 900, 20, 3},
        {"the loss limit with one win", 1, 2, 250, 5, 0},
        {"the loss limit without a win", 0, 2, 100, 0, 0},
    };
    http->Answer("classicTourExit", 200, "ok");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the requests of the case before, so that the count of one below holds for each
        // case.
        http->Clear();
        // Both balances start at 0, so that the amounts found at the end are the prize and nothing
        // else.
        user().coin = 0;
        user().gem = 0;
        // Entering page 1 again is possible because the case before ended with its run deleted.
        Enter(1, c.wins, c.losses);
        ui->GoTournament();
        list->ShowMain(1);
        engine::ui::Button* collect = window->btnGetPrize.get();
        ASSERT_TRUE(Shown(collect->gameObject()));
        EXPECT_FALSE(Shown(window->btnBattle->gameObject()));
        // The same window serves all three cases. A listener left over from an earlier opening
        // would send the exit twice on one press.
        EXPECT_EQ(collect->onClick.listenerCount(), 1u);
        collect->onClick.Invoke();
        EXPECT_TRUE(loading->activeSelf());

        ASSERT_EQ(http->Requests("classicTourExit").size(), 1u);
        const engine::Json body = http->Requests("classicTourExit")[0].body;
        EXPECT_EQ(body["index"].AsInt64(), 1);
        // Amounts are added up by type, so the check does not depend on the order of the lines or
        // on how the roll splits the cards. A line without a count adds -1 and spoils its sum.
        int64_t coins = 0, gems = 0, cards = 0;
        for (const engine::Json& line : body["prizes"].values()) {
            const std::string type = line["type"].Text();
            const int64_t count = line["count"].AsInt64().value_or(-1);
            if (type == "coin") coins += count;
            if (type == "gem") gems += count;
            if (type == "card") {
                cards += count;
                EXPECT_EQ(line["data"].Text(), "engineer") << "a rare card dealt to the rare unit";
            }
        }
        EXPECT_EQ(coins, c.coins);
        EXPECT_EQ(gems, c.gems);
        EXPECT_EQ(cards, c.rareCards);

        Frames(2);
        EXPECT_FALSE(loading->activeSelf());
        EXPECT_TRUE(HasEvent("Tournament:1:End:" + std::to_string(c.wins)));
        EXPECT_EQ(user().GetTournamentUser(1), nullptr) << "the run is deleted";
        EXPECT_FALSE(Shown(window->gameObject()));
        EXPECT_TRUE(Shown(Card(0)->beforeBuyPanel->gameObject())) << "the page can be bought again";
        ASSERT_TRUE(game::UiCtrl::ins->AnimOpenChestController->gameObject()->activeSelf()) << "the chest opening screen";
        game::UiCtrl::ins->AnimOpenChestController->End();  // the player has tapped through the chest
        ASSERT_TRUE(summary->gameObject()->activeSelf()) << "the prize presentation";
        summary->Click();
        // The grant hangs on the summary being closed: the request, the deleted run and the chest
        // screen all come before it.
        EXPECT_EQ(user().coin, c.coins) << "granted as the summary closes";
        EXPECT_EQ(user().gem, c.gems);
    }
}

TEST_F(TournamentClassicTest, AFailedCollectionShowsTheAnswerAndItsButtonCollectsAgain) {
    // Three wins reach the target of page 1, so the window offers the collect button although one
    // more loss was allowed.
    Enter(1, 3, 1);
    ui->GoTournament();
    list->ShowMain(1);
    http->Answer("classicTourExit", 409, "notValid");
    window->btnGetPrize->onClick.Invoke();
    Frames(2);
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_EQ(Message(), "notValid");
    EXPECT_NE(user().GetTournamentUser(1), nullptr) << "the run stays";
    EXPECT_FALSE(summary->gameObject()->activeSelf());
    EXPECT_FALSE(HasEvent("Tournament:1:End:3"));

    http->Answer("classicTourExit", 200, "ok");
    // This box is answered with Ok, while the box of a refused subscription has Yes and No.
    msg->Ok();
    Frames(2);
    ASSERT_EQ(http->Requests("classicTourExit").size(), 2u);
    // Only the number of prize lines is compared, not what they contain.
    EXPECT_EQ(http->Requests("classicTourExit")[1].body["prizes"].size(),
              http->Requests("classicTourExit")[0].body["prizes"].size());
    EXPECT_EQ(user().GetTournamentUser(1), nullptr);
    ASSERT_TRUE(game::UiCtrl::ins->AnimOpenChestController->gameObject()->activeSelf()) << "the chest opening screen";
    game::UiCtrl::ins->AnimOpenChestController->End();  // the player has tapped through the chest
    EXPECT_TRUE(summary->gameObject()->activeSelf());
}

TEST_F(TournamentClassicTest, MatchesRaiseTheStepUntilOnlyTheCollectButtonIsLeft) {
    Enter(1, 0, 0);
    ui->GoTournament();
    list->ShowMain(1);
    // The reference is taken once and read after each match, so the window has to keep the same
    // step object while the run goes on.
    TournamentClassicPageStep& page = *window->data;
    // The first three of page 1's four difficulties. A run without a loss ends at 3 wins, so the
    // fourth is not reached here.
    const Difficulty expected[] = {Difficulty::easy, Difficulty::normal, Difficulty::hard};
    for (int32_t match = 0; match < 3; ++match) {
        SCOPED_TRACE("match " + std::to_string(match + 1));
        EXPECT_TRUE(Shown(window->btnBattle->gameObject()));
        EXPECT_FALSE(Shown(window->btnGetPrize->gameObject()));
        EXPECT_EQ(page.GetCurrentDifficulty(), expected[match]);
        engine::Json record = engine::Json::MakeObject();
        record.Set("index", 1);
        record.Set("win", match + 1);
        record.Set("loss", 0);
        // The record has to change before the window is told of the win, because the window draws
        // from the player's record.
        user().RefreshTournamentUser(JsonNode(record));  // as the match's end answer does
        window->Win(true);
    }
    // 3 of 3 wins: the run is over, and the two buttons have changed places.
    EXPECT_FALSE(Shown(window->btnBattle->gameObject()));
    EXPECT_TRUE(Shown(window->btnGetPrize->gameObject()));
    EXPECT_EQ(page.GetCurrentPrize().front().Count(), 900) << "bundle 3";
}

TEST_F(TournamentClassicTest, TheBattleButtonClosesTheWindowAndAsksTheMenuForTheMatch) {
    // Leaves the play count at 4, the number the request event carries below.
    for (int32_t played = 1; played <= 4; ++played) user().myMetaData.SetPlayCount(played);
    // One win and one loss short of the limits of 3 and 2, so the run is still open and the battle
    // button is there.
    Enter(1, 2, 1);
    ui->GoTournament();
    list->ShowMain(1);
    EXPECT_FALSE(ui->safeArea->activeSelf()) << "the window hides the menu frame";
    window->btnBattle->onClick.Invoke();
    EXPECT_FALSE(Shown(window->gameObject()));
    // The list stays open beneath the closed window. The menu frame comes back with the window's
    // closing, but the top menu is switched off for the match.
    EXPECT_TRUE(Shown(list->gameObject()));
    EXPECT_TRUE(ui->safeArea->activeSelf());
    EXPECT_FALSE(top->gameObject()->activeSelf());
    EXPECT_TRUE(HasEvent("Match:Request:4"));
    EXPECT_TRUE(ui->IsGamePlay) << "the battle view";
}
