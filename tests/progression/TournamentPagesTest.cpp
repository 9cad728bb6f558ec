// The classic tournament's screens: every template builds with its parts wired, the three card
// states, reward views reused and hidden past the lines shown, the loss markers, and the window's
// win bar, prizes and buttons.
#include <gtest/gtest.h>

#include <string>

#include "backend/profile.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "progression/TournamentClassicAfterBuy.h"
#include "progression/TournamentClassicBeforeBuy.h"
#include "progression/TournamentClassicCTRL.h"
#include "progression/TournamentClassicLock.h"
#include "progression/TournamentClassicPage.h"
#include "progression/TournamentClassicPrizeStatus.h"
#include "progression/TournamentClassicWinLoseStatus.h"
#include "progression/TournamentFixture.h"
#include "progression/WindowTournamentClassic.h"
#include "shell/MsgCTRL.h"
#include "shell/ProgresController.h"
#include "shell/UiCtrl.h"
#include "shop/ItemReward.h"

using namespace game;

namespace {

// Adds short ways to read what is visible, to change a run in place and to list the amounts in a
// prize row.
class TournamentPagesTest : public tournament_test::TournamentFixture {
protected:
    bool Shown(const engine::GameObject* o) const { return o && o->activeInHierarchy(); }
    template <class T>
    bool Shown(const engine::Ref<T>& c) const {
        // An unset reference counts as hidden, so a missing part fails a check for being shown
        // instead of crashing it.
        return c && Shown(c->gameObject());
    }
    // Changes the stored run directly, so the page must have been entered first. No screen follows
    // by itself: the caller has to call Refresh or Win afterwards.
    void SetRecord(int32_t wins, int32_t losses, int32_t index = 1) {
        TournamentClassicUser* record = user().GetTournamentUser(index);
        record->winCount = wins;
        record->loseCount = losses;
    }
    // Views that are hidden are left out, so the result is what the player would see, in row
    // order.
    std::vector<int32_t> Amounts(engine::GameObject* container) const {
        std::vector<int32_t> out;
        for (ItemReward* view : ShownViews(container)) out.push_back(view->prize.Count());
        return out;
    }
};

}  // namespace

TEST_F(TournamentPagesTest, EveryTemplateBuildsWithItsPartsWired) {
    for (const char* name : {"TournamentClassicList", "WindowTournamentClassic", "TournamentClassicInfo",
                             "TournamentClassicPage", "ItemReward", "LoseIndexPage", "LoseIndex", "WinIndex"})
        ASSERT_NE(engine::Prefab::Find(name), nullptr) << name;

    EXPECT_TRUE(list->parentPages);
    EXPECT_TRUE(list->panelInfo);
    ASSERT_TRUE(ui->panelTournamentInfo);
    EXPECT_GT(ui->panelTournamentInfo->transform().GetSiblingIndex(), window->transform().GetSiblingIndex())
        << "the window's information popup shows in front of the window";
    EXPECT_TRUE(window->winLoseStatus && window->winLoseStatus->txtWinCount && window->winLoseStatus->loseProgress);
    EXPECT_TRUE(window->prizeStatus && window->prizeStatus->currentPrizeParent && window->prizeStatus->nextPrizeParent);
    EXPECT_TRUE(window->btnBattle && window->btnGetPrize && window->winProgress && window->progresController);
    EXPECT_TRUE(window->iconLeft && window->iconRight);

    // A fresh card outside the list has been given no page, so this looks at the template's wiring
    // alone.
    engine::GameObject* cardObject = engine::Prefab::Find("TournamentClassicPage")->Instantiate();
    auto* card = cardObject->GetComponent<TournamentClassicPage>();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->imgIcon && card->lockPanelImg);
    EXPECT_TRUE(card->lockPanel && card->lockPanel->txtNeedLevel && card->lockPanel->pivotTopPrize);
    EXPECT_TRUE(card->beforeBuyPanel && card->beforeBuyPanel->txtEnterFee && card->beforeBuyPanel->txtTopCoin &&
                card->beforeBuyPanel->txtTopPrizeCount);
    EXPECT_TRUE(card->afterBuyPanel && card->afterBuyPanel->loseIndex && card->afterBuyPanel->pivotCurrentPrize);

    auto* view = engine::Prefab::Find("ItemReward")->Instantiate()->GetComponent<ItemReward>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->txtValue && view->imgIcon && view->btnSelf);
    for (const char* marker : {"LoseIndexPage", "LoseIndex", "WinIndex"}) {
        engine::GameObject* made = engine::Prefab::Find(marker)->Instantiate();
        ASSERT_GT(made->transform().childCount(), 0) << marker;
        // The first child is the mark that is switched on for a win or a loss, so a new marker has
        // to start with it off.
        EXPECT_FALSE(made->transform().GetChild(0)->gameObject()->activeSelf()) << marker << " starts unfilled";
    }

    // The list makes one card per page; the list and the window open their information panels.
    ui->GoTournament();
    list->ShowInfo();
    EXPECT_TRUE(Shown(list->panelInfo.get()));
    window->ShowMyInfo();
    EXPECT_TRUE(Shown(ui->panelTournamentInfo.get()));
    // Two pages are configured, so the list holds two cards, in page order.
    EXPECT_EQ(list->parentPages->transform().childCount(), 2);
    EXPECT_EQ(Card(1)->data.Index, 2);
}

TEST_F(TournamentPagesTest, ACardShowsTheLockThePurchaseOrTheRunOfItsPage) {
    // One win and one loss leave page 1 open, since its limits are 3 and 2.
    Enter(1, 1, 1);
    ui->GoTournament();

    TournamentClassicPage* run = Card(0);
    EXPECT_TRUE(Shown(run->afterBuyPanel));
    // The three panels exclude each other, and the lock image goes with the lock panel.
    EXPECT_FALSE(Shown(run->beforeBuyPanel) || Shown(run->lockPanel) || Shown(run->lockPanelImg.get()));

    TournamentClassicPage* locked = Card(1);  // arena 4 for a player in arena 3
    EXPECT_TRUE(Shown(locked->lockPanel));
    EXPECT_TRUE(Shown(locked->lockPanelImg.get()));
    EXPECT_FALSE(Shown(locked->beforeBuyPanel) || Shown(locked->afterBuyPanel));
    EXPECT_EQ(locked->lockPanel->txtNeedLevel->text(), "میدان نبرد 4");
    // The top prize is the last step, the one for 5 wins: 300 coins.
    EXPECT_EQ(Amounts(locked->lockPanel->pivotTopPrize->gameObject()), (std::vector<int32_t>{300})) << "the top prize";
    locked->OnCLick();
    EXPECT_TRUE(msgPanel->activeSelf());
    EXPECT_EQ(msg->title->text(), "قفل");
    EXPECT_EQ(msg->msg->text(), "برای بازشدن باید به میدان نبرد 4 برسید.");
    EXPECT_TRUE(http->All().empty()) << "a locked card sends nothing";

    // 2000 cups is exactly what arena 4 asks for. A Refresh of the same card is enough to trade
    // its lock for the purchase panel.
    user().Arena.MaxCup = 2000;
    locked->Refresh();
    EXPECT_TRUE(Shown(locked->beforeBuyPanel));
    EXPECT_FALSE(Shown(locked->lockPanel) || Shown(locked->lockPanelImg.get()));
    EXPECT_EQ(locked->beforeBuyPanel->txtEnterFee->text(), "500  <sprite=1>");
    EXPECT_EQ(locked->beforeBuyPanel->txtTopCoin->text(), "300");
    // Page 2's last step holds 300 coins and nothing else, so the other count is 0 rather than
    // blank.
    EXPECT_EQ(locked->beforeBuyPanel->txtTopPrizeCount->text(), "0");
}

TEST_F(TournamentPagesTest, RewardViewsAreReusedAndThoseBeyondTheLinesHidden) {
    Enter(1, 1, 0);  // coin 250 + gem 5
    ui->GoTournament();
    TournamentClassicAfterBuy* panel = Card(0)->afterBuyPanel.get();
    engine::GameObject* row = panel->pivotCurrentPrize->gameObject();
    // If each refresh added its own views, the row would grow past the two lines of this prize.
    for (int i = 0; i < 3; ++i) panel->Refresh();
    EXPECT_EQ(row->transform().childCount(), 2) << "each line once";
    EXPECT_EQ(Amounts(row), (std::vector<int32_t>{250, 5}));

    SetRecord(3, 0);  // coin 900 + gem 20 + rare cards 3
    panel->Refresh();
    EXPECT_EQ(Amounts(row), (std::vector<int32_t>{900, 20, 3}));
    // The line still names the rarity. The unit is dealt only when the prize is rolled for
    // collecting.
    EXPECT_EQ(ShownViews(row)[2]->prize.Data(), "rare");

    SetRecord(0, 0);  // coin 100 alone: the two views it does not need are hidden, not stale
    panel->Refresh();
    // The row keeps the three views it needed at its longest, and only the first of them is shown
    // for the single line.
    EXPECT_EQ(row->transform().childCount(), 3);
    EXPECT_EQ(Amounts(row), (std::vector<int32_t>{100}));
}

TEST_F(TournamentPagesTest, LossMarkersAreRebuiltWithTheLossesFilled) {
    Enter(1, 0, 1);
    // Page 2 is still locked at 1500 cups, but a run can be given to it directly, and the window
    // opens for it below.
    Enter(2, 0, 1);
    ui->GoTournament();
    TournamentClassicAfterBuy* panel = Card(0)->afterBuyPanel.get();
    int filled = 0;
    // One marker for each allowed loss: page 1 allows 2, and 1 is filled.
    EXPECT_EQ(Markers(panel->loseIndex->gameObject(), &filled), 2);
    EXPECT_EQ(filled, 1);
    engine::GameObject* first = panel->loseIndex->transform().GetChild(0)->gameObject();
    EXPECT_EQ(engine::ui::RectTransform::Of(first->transform().GetChild(0)->gameObject())->sizeDelta(),
              (engine::Vector2{25, 25}));

    list->ShowMain(2);  // 3 allowed losses, 1 lost
    engine::GameObject* progress = window->winLoseStatus->loseProgress->gameObject();
    EXPECT_EQ(Markers(progress, &filled), 3);
    EXPECT_EQ(filled, 1);
    // The arguments are wins, losses and page: no win and 2 losses on page 2, still one short of
    // its limit.
    SetRecord(0, 2, 2);
    window->Win(false);
    // Markers that were replaced leave the child list only with the next frame, so the plain child
    // count is read after it.
    Frames(1);
    EXPECT_EQ(progress->transform().childCount(), 3) << "the old markers are gone";
    EXPECT_EQ(Markers(progress, &filled), 3);
    EXPECT_EQ(filled, 2);
}

TEST_F(TournamentPagesTest, TheWindowShowsWinsPrizesAndTheButtonOfTheRunsState) {
    Enter(2, 2, 0);  // 2 of 5 wins; steps coin 50 .. 300 by 50
    ui->GoTournament();
    list->ShowMain(2);
    EXPECT_EQ(window->winLoseStatus->txtWinCount->text(), "2");
    // 2 wins of 5 fill 0.4 of the bar.
    EXPECT_FLOAT_EQ(window->winProgress->fillAmount(), 0.4f);
    // The nodes are the borders between the steps, so 5 steps need 4 of them.
    EXPECT_EQ(window->progresController->nodeCollection.size(), 4u) << "5 steps";
    engine::GameObject* current = window->prizeStatus->currentPrizeParent->gameObject();
    engine::GameObject* next = window->prizeStatus->nextPrizeParent->gameObject();
    // 2 wins pick the third step, 150 coins.
    EXPECT_EQ(Amounts(current), (std::vector<int32_t>{150}));
    // The next row shows what one more win adds, not the whole of the next step: 200 - 150 = 50.
    EXPECT_EQ(Amounts(next), (std::vector<int32_t>{50}));
    EXPECT_TRUE(Shown(window->btnBattle));
    EXPECT_FALSE(Shown(window->btnGetPrize));

    SetRecord(4, 0, 2);
    window->Win(true);
    // With 4 wins the next win still adds 300 - 250 = 50.
    EXPECT_EQ(Amounts(next), (std::vector<int32_t>{50}));
    SetRecord(5, 0, 2);
    window->Win(true);
    EXPECT_EQ(Amounts(current), (std::vector<int32_t>{300}));
    // No step follows the one for 5 wins, so there is no difference to work out and the row is
    // left as it was.
    EXPECT_EQ(Amounts(next), (std::vector<int32_t>{50})) << "at the win target the next row keeps its last content";
    EXPECT_FLOAT_EQ(window->winProgress->fillAmount(), 1.0f);
    EXPECT_TRUE(Shown(window->btnGetPrize));
    EXPECT_FALSE(Shown(window->btnBattle));
    // One more refresh in the finished state must not add a second collect listener, which would
    // send the exit twice on one press.
    window->Refresh();
    EXPECT_EQ(window->btnGetPrize->onClick.listenerCount(), 1u) << "exactly one action";

    // A run that is open again (a record corrected by the server) loses the collect action.
    SetRecord(1, 0, 2);
    window->Win(false);
    EXPECT_FALSE(Shown(window->btnGetPrize));
    // Hiding the button is not enough: the listener has to go too, so that the next time it is
    // shown one is added to none.
    EXPECT_EQ(window->btnGetPrize->onClick.listenerCount(), 0u);
    EXPECT_TRUE(Shown(window->btnBattle));
}
