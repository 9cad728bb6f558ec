// The wallet of the top bar with amounts at the 32-bit limits: sums stop at the limits, and a
// spend whose result would lie below the lowest integer is refused like any other overdraft.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

#include "backend/ProfileTestSupport.h"
#include "backend/profile.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/MsgCTRL.h"
#include "shell/UiCtrl.h"
#include "cards/DetailsCardCtrl.h"
#include "shop/ShopCtrl.h"
#include "shell/TopMenu.h"
#include "backend/RemoteConfig.h"
#include "backend/SeasionProfile.h"
#include "progression/RoadTrophy.h"

using namespace game;

namespace {

// Exercises the top bar's wallet, shop prompts, experience bar and start-up display in the scene
// that BuildScene assembles from a small unit table. The wallet tests write a profile field
// directly, call one TopMenu method and then compare the field, the message panel and, in the
// second test, the label. Tests built on a table of cases use one scene for all their rows, so the
// loops put back the state that a row before could have left behind. The two constants are the
// ends of the range that the amounts can hold.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

class TopMenuTest : public profile_test::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        BuildScene(profile_test::kSmallUnitTable);
    }
};

TEST_F(TopMenuTest, WalletSumsAtTheIntegerLimitsStopThereOrAreRefused) {
    struct Case {
        const char* what;
        // A pointer to member lets one loop serve coins, gems, crystals and experience.
        int32_t profile::*field;
        int32_t start;
        std::function<void(TopMenu&)> change;
        int32_t expected;
        bool prompt;  // the not-enough prompt opens
    };
    // Taking away the lowest integer adds its size: 100 + 2147483648 is above the highest integer,
    // so the sum stops at kMax. Adding it to 5 gives -2147483643, which would fit in 32 bits but
    // is below zero, so it is refused as an overdraft and the 5 coins stay.
    const Case cases[] = {
        {"AddCoin(1) at the top", &profile::coin, kMax, [](TopMenu& t) { t.AddCoin(1); }, kMax, false},
        {"CoinValue(1) at the top", &profile::coin, kMax, [](TopMenu& t) { t.CoinValue(1); }, kMax, false},
        {"DecCoin(1) at the bottom", &profile::coin, kMin, [](TopMenu& t) { t.DecCoin(1); }, kMin, true},
        {"DecCoin(lowest) of 100", &profile::coin, 100, [](TopMenu& t) { t.DecCoin(kMin); }, kMax, false},
        {"AddCoin(lowest) of 5", &profile::coin, 5, [](TopMenu& t) { t.AddCoin(kMin); }, 5, true},
        {"AddGem(1) at the top", &profile::gem, kMax, [](TopMenu& t) { t.AddGem(1); }, kMax, false},
        {"GemValue(1) at the top", &profile::gem, kMax, [](TopMenu& t) { t.GemValue(1); }, kMax, false},
        {"DecGem(lowest) of 0", &profile::gem, 0, [](TopMenu& t) { t.DecGem(kMin); }, kMax, false},
        {"AddCrystal(highest) at the top", &profile::Crystal, kMax, [](TopMenu& t) { t.AddCrystal(kMax); }, kMax,
         false},
        {"DecCrystal(1) at the bottom", &profile::Crystal, kMin, [](TopMenu& t) { t.DecCrystal(1); }, kMin, true},
        {"DecCrystal(lowest) of 0", &profile::Crystal, 0, [](TopMenu& t) { t.DecCrystal(kMin); }, kMax, false},
        {"XpValue(1) at the top", &profile::xp, kMax, [](TopMenu& t) { t.XpValue(1); }, kMax, false},
    };
    for (const Case& c : cases) {
        // A prompt opened by the row before would otherwise still be showing and count for this
        // one.
        msgPanel->SetActive(false);
        user().*c.field = c.start;
        c.change(*top);
        EXPECT_EQ(user().*c.field, c.expected) << c.what;
        EXPECT_EQ(msgPanel->activeSelf(), c.prompt) << c.what;
    }
}

TEST_F(TopMenuTest, TheWalletRefusesAnOverdraftWithItsPromptAndShowsGroupedAmounts) {
    struct Case {
        const char* what;
        int32_t profile::*field;
        int32_t start;
        std::function<void(TopMenu&)> change;
        int32_t expected;
        const char* prompt;  // the not-enough text, or null
        // The label that belongs to the changed field, reached through the bar under test.
        engine::Ref<engine::ui::Label> TopMenu::*label;
        const char* shown;
    };
    // Spending down to exactly 0 is allowed: 100 - 100 passes without a prompt. 100 - 150 = -50 is
    // refused and leaves the balance at 100. The last row pays 5 coins through CoinValue, which
    // changes the profile from 10 to 15 but leaves the label's text alone.
    const Case cases[] = {
        {"coins 100, DecCoin(150)", &profile::coin, 100, [](TopMenu& t) { t.DecCoin(150); }, 100,
         "سکه شما کم است, بریم فروشگاه برای خرید؟", &TopMenu::txtCoin, "100"},
        {"coins 100, AddCoin(-100)", &profile::coin, 100, [](TopMenu& t) { t.AddCoin(-100); }, 0, nullptr,
         &TopMenu::txtCoin, "0"},
        {"gems 0, AddGem(5)", &profile::gem, 0, [](TopMenu& t) { t.AddGem(5); }, 5, nullptr, &TopMenu::txtGem, "5"},
        {"gems 3, DecGem(4)", &profile::gem, 3, [](TopMenu& t) { t.DecGem(4); }, 3,
         "یاقوت شما کم است, بریم فروشگاه برای خرید؟", &TopMenu::txtGem, "3"},
        {"crystals 2, DecCrystal(3)", &profile::Crystal, 2, [](TopMenu& t) { t.DecCrystal(3); }, 2,
         "کریستال شما کم است, بریم فروشگاه برای خرید؟", &TopMenu::TxtCrystal, "2"},
        {"coins 0, AddValueCoin(1234567)", &profile::coin, 0, [](TopMenu& t) { t.AddValueCoin(1234567); }, 1234567,
         nullptr, &TopMenu::txtCoin, "1,234,567"},
        {"gems 999, AddValueGem(1)", &profile::gem, 999, [](TopMenu& t) { t.AddValueGem(1); }, 1000, nullptr,
         &TopMenu::txtGem, "1,000"},
        {"a fly-in landing leaves the label", &profile::coin, 10, [](TopMenu& t) { t.CoinValue(5); }, 15, nullptr,
         &TopMenu::txtCoin, "before"},
    };
    for (const Case& c : cases) {
        msgPanel->SetActive(false);
        (top->*c.label)->SetText("before");
        user().*c.field = c.start;
        c.change(*top);
        EXPECT_EQ(user().*c.field, c.expected) << c.what;
        EXPECT_EQ(msgPanel->activeSelf(), c.prompt != nullptr) << c.what;
        if (c.prompt) {
            EXPECT_EQ(msg->title->text(), TopMenu::kNotEnoughTitle) << c.what;
            EXPECT_EQ(msg->msg->text(), c.prompt) << c.what;
        }
        const bool refreshed = std::string(c.shown) != "before";
        EXPECT_EQ((top->*c.label)->text(), refreshed ? c.shown : "before") << c.what;
    }
    // Rests on the table above: its last gem row left 999 + 1 = 1000 gems, and the coin row after
    // it does not touch them. Having exactly the asked amount is enough.
    EXPECT_TRUE(top->CheckGem(1000));
    EXPECT_FALSE(top->CheckGem(1001));
}

// The three prompts treat the card details differently: the coin prompt closes them whatever the
// answer, the crystal prompt only on Yes, and the gem prompt leaves them open.
TEST_F(TopMenuTest, ThePromptsOpenTheShopAtTheirItemAndCloseTheCardDetailsAsTheyShould) {
    struct Case {
        const char* what;
        std::function<void(TopMenu&)> ask;
        bool yes;
        const char* item;     // where the shop opens, "" for not at all
        bool detailsClosed;
    } cases[] = {
        {"coins, Yes", [](TopMenu& t) { t.ShowCoinInShop(true); }, true, "coin1", true},
        {"coins, No", [](TopMenu& t) { t.ShowCoinInShop(true); }, false, "", true},
        {"crystals, Yes", [](TopMenu& t) { t.ShowCrystalInShop(); }, true, "Crystal1", true},
        {"crystals, No", [](TopMenu& t) { t.ShowCrystalInShop(); }, false, "", false},
        {"gems, Yes", [](TopMenu& t) { t.ShowMsgNotGem(); }, true, "gem1", false},
    };
    for (const Case& c : cases) {
        // The snapped item, the closed shop and the open details are set anew for each row, so
        // that what is read afterwards comes from this prompt and its answer.
        ui->shopCtrl->snappedItem.clear();
        ui->shopCtrl->gameObject()->SetActive(false);
        ui->detailsCardCtrl->gameObject()->SetActive(true);
        c.ask(*top);
        ASSERT_TRUE(msgPanel->activeSelf()) << c.what;
        if (c.yes) msg->Yes();
        else msg->No();
        EXPECT_EQ(ui->shopCtrl->snappedItem, c.item) << c.what;
        // The shop may be open only when the answer sent it to an item; a No leaves it closed.
        EXPECT_EQ(ui->shopCtrl->gameObject()->activeSelf(), std::string(c.item) != "") << c.what;
        EXPECT_EQ(ui->detailsCardCtrl->gameObject()->activeSelf(), !c.detailsClosed) << c.what;
    }
    ui->safeArea->SetActive(false);
    top->ShowMsgNotGem();
    msg->Yes();
    EXPECT_TRUE(ui->safeArea->activeSelf()) << "the gem prompt brings the frame back";

    msgPanel->SetActive(false);
    ui->shopCtrl->snappedItem.clear();
    // With false the question is skipped and the shop goes straight to the coin item.
    top->ShowCoinInShop(false);
    EXPECT_FALSE(msgPanel->activeSelf()) << "without asking";
    EXPECT_EQ(ui->shopCtrl->snappedItem, "coin1");
    top->ShowGemInShop();
    EXPECT_EQ(ui->shopCtrl->snappedItem, "gem1");
}

// Level n reads entry n - 1 of the list, and levels outside the list take the nearest entry: level
// 0 needs 100 like level 1, and level 9 needs 400 like level 3. The fill stops at 1 while the text
// keeps the real amount, as in "800/400".
TEST_F(TopMenuTest, TheExperienceTextAndFillTakeTheLevelsNeedWithinTheList) {
    remote->SetConfig(profile_test::Parse(R"({"UserLevelsXp": [100, 200, 400]})"));
    struct Case {
        int32_t lvl;
        float xp;
        const char* text;
        float fill;
    } cases[] = {
        {0, 0, "0/100", 0},  {1, 50, "50/100", 0.5f},  {2, 50, "50/200", 0.25f},
        {9, 100, "100/400", 0.25f}, {3, 800, "800/400", 1}, {1, 100, "100/100", 1},
    };
    for (const Case& c : cases) {
        // The level goes first, because the need in the experience text depends on it.
        top->SetUserLvl(c.lvl);
        top->SetUserXP(c.xp);
        EXPECT_EQ(top->txtXP->text(), c.text) << c.lvl << " " << c.xp;
        EXPECT_FLOAT_EQ(top->xpFillAmountBar->fillAmount(), c.fill) << c.lvl << " " << c.xp;
    }
    top->SetUserLvl(4);
    EXPECT_EQ(top->txtLvl->text(), "سطح 4");
}

TEST_F(TopMenuTest, TheAnimatedBarRollsOverIntoTheNextLevelAndStopsFullAtTheLast) {
    remote->SetConfig(profile_test::Parse(R"({"UserLevelsXp": [100, 200]})"));
    struct Case {
        int32_t lvl;
        int32_t xp;
        const char* text;  // when the animation has ended
        float fill;
        // Half of the gained experience over the level's need: 75/100 for the row that ends at
        // 150, and 150/200 for the one that ends at 300.
        float fillMidway;  // after half a second
    } cases[] = {
        {1, 50, "50/100", 0.5f, 0.25f},
        {1, 150, "150/100", 1, 0.75f},  // rolls over at 1 s into the second level, then ends on the bar's own need
        {2, 300, "300/200", 1, 0.75f},  // the last level: the bar stays full
    };
    for (const Case& c : cases) {
        top->SetUserLvl(c.lvl);
        // Empties the bar first, so that the animation starts from 0 and the midway values hold
        // for each row.
        user().xp = 0;
        top->SetUserXP();
        // AddXP takes no amount; the bar runs to the value that the profile holds when it is
        // called, so the profile has to be changed before the call.
        user().xp = c.xp;
        top->AddXP();
        Pump(30);
        EXPECT_NEAR(top->xpFillAmountBar->fillAmount(), c.fillMidway, 0.05f) << c.lvl << " " << c.xp;
        EXPECT_TRUE(top->isPlay);
        // With the 30 frames before, this makes 70 frames or about 1.17 s, past the end of the 1 s
        // animation.
        Pump(40);
        EXPECT_FALSE(top->isPlay);
        EXPECT_EQ(top->txtXP->text(), c.text) << c.lvl << " " << c.xp;
        EXPECT_FLOAT_EQ(top->xpFillAmountBar->fillAmount(), c.fill) << c.lvl << " " << c.xp;
    }
}

// The daily score is asked for only while the player is in no league. A missing season and a
// season with League 0 both count as that; with League 2 no request goes out and the cup label
// keeps its text.
TEST_F(TopMenuTest, InitShowsTheProfileAndTheDailyCupsOfThePlayersOwnRowBeforeALeague) {
    remote->SetConfig(profile_test::Parse(R"({"UserLevelsXp": [100, 200]})"));
    user().userLevel = 2;
    user().xp = 40;
    user().coin = 1234567;
    user().gem = 0;
    top->SetActive(false);
    struct Case {
        const char* what;
        // The cup label takes the row's score, 27 in the first case, and not its rank of 4. An
        // answer without rows gives 0.
        const char* answer;  // the "/leaderboard" body
        int league;          // -1: no season
        const char* cups;
        bool asked;
    } cases[] = {
        {"a row", R"({"data": [{"rank": 4, "userid": "u1", "score": 27}]})", 0, "27", true},
        {"no row", R"({"data": []})", -1, "0", true},
        {"in a league the cups stay", R"({"data": [{"score": 9}]})", 2, "stale", false},
    };
    for (const Case& c : cases) {
        // Forgets the requests of the row before, so that the count below belongs to this Init
        // alone.
        http->Clear();
        http->Answer("leaderboard", 200, c.answer);
        ui->roadTrophy->Seasion = nullptr;
        if (c.league >= 0) {
            ui->roadTrophy->Seasion = std::make_shared<SeasionProfile>();
            ui->roadTrophy->Seasion->League = c.league;
        }
        // A marker text: it survives only if Init leaves the cup label untouched.
        top->txtCup->SetText("stale");
        top->Init();
        // Gives the answer a few frames to arrive and reach the label.
        Pump(3);
        EXPECT_TRUE(top->gameObject()->activeSelf());
        EXPECT_EQ(top->txtLvl->text(), "سطح 2");
        EXPECT_EQ(top->txtXP->text(), "40/200");
        EXPECT_EQ(top->txtCoin->text(), "1,234,567");
        EXPECT_EQ(top->txtGem->text(), "0");
        EXPECT_EQ(top->txtCup->text(), c.cups) << c.what;
        ASSERT_EQ(http->Requests("leaderboard").size(), c.asked ? 1u : 0u) << c.what;
        if (c.asked) EXPECT_EQ(http->Requests("leaderboard")[0].body["leaderBoard"], "KZD_AmatureDay");
    }
}

TEST_F(TopMenuTest, TheFlyInTargetsAreTheBarsIcons) {
    // These compare addresses, not coordinates: the caller gets the icon's own transform and so
    // can follow the icon if the layout moves it.
    EXPECT_EQ(top->GetPosCoin(), &top->imgCoin->transform());
    EXPECT_EQ(top->GetPosGem(), &top->imgGem->transform());
    EXPECT_EQ(top->GetPosXp(), &top->imgXP->transform());
    EXPECT_EQ(top->GetPosCup(), &top->imgCup->transform());
    EXPECT_EQ(top->GetPosCrystal(), &top->posCrystal->transform());
    top->ShowCrystal(true);
    EXPECT_TRUE(top->ObjCrystal->activeSelf());
    // The fraction is cut off, not rounded: 12.9 becomes 12.
    top->SetCup(12.9f);
    EXPECT_EQ(top->cup, 12);
}

}  // namespace
