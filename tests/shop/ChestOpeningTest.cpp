// The chest opening screen and the prize summary, driven by taps with time stepped: a reward that
// is no chest, the count by tap, a tap during the light's flight, an empty chest, what is granted
// when, the after-action, the summary's second control, and the menu's popups and frame restored.
#include <algorithm>

#include "PrizeScreenFixture.h"
#include "backend/profile.h"
#include "engine/Transform.h"
#include "engine/TweenTransform.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/DownBtns.h"
#include "shell/UiCtrl.h"
#include "shop/ItemPrizeController.h"

namespace {

using namespace game;
using prize_test::PrizeScreenFixture;

// Plays whole reward flows on the fixture's screens. Init hands a chest kind and its prize lines
// to the opening screen, taps walk through the prizes one by one, and the summary takes over when
// none is left; the kind None skips the walk and goes straight to the summary. The tests therefore
// read both screens, and also the profile, the menu layers and the sound counts, between steps.
// Time is stepped by hand, so an animation can be caught halfway.
class ChestOpeningTest : public PrizeScreenFixture {
protected:
    std::string Count() const { return screen->txtCountPrize->text(); }
    // Null, or a part that is no Behaviour, counts as hidden. So does a part that is active itself
    // but sits under an inactive parent.
    bool Shown(const engine::Object* part) const {
        const auto* c = dynamic_cast<const engine::Behaviour*>(part);
        return c && c->gameObject()->activeInHierarchy();
    }
    // Taps, then lets the reveal run to its end.
    void Reveal() {
        Tap();
        // The run has to outlast the chest's clip and the light's flight. A failed ASSERT returns
        // from this helper only, so the calling test still goes on with its next line.
        Run(3);
        ASSERT_TRUE(screen->isEndAnimCard);
    }
    // Tiles stay in prizeList after they are hidden, so the list's size can't stand for the
    // current reward. Only active tiles count, and null entries are skipped.
    size_t ShownTiles() const {
        return static_cast<size_t>(std::count_if(summary->prizeList.begin(), summary->prizeList.end(), [](const auto& t) {
            return t && t->gameObject()->activeSelf();
        }));
    }
};

TEST_F(ChestOpeningTest, ARewardThatIsNoChestOpensTheSummaryWhichHidesTheFrameAndThePopups) {
    screen->Init(ChestType::None, {Line(R"({"type":"coin","count":[40]})")});
    EXPECT_FALSE(screen->gameObject()->activeSelf()) << "no opening screen";
    EXPECT_TRUE(summary->gameObject()->activeSelf());
    EXPECT_FALSE(frame->activeSelf());
    EXPECT_FALSE(front->activeSelf());
    EXPECT_FALSE(backWindow->activeSelf());
    EXPECT_EQ(ShownTiles(), 1u);
    EXPECT_EQ(audio->PlayCount("ChestOpen"), 0);
}

TEST_F(ChestOpeningTest, EachTapRevealsOnePrizeAndTheTapAfterTheLastLeadsToTheSummary) {
    screen->Init(ChestType::Gold, {Line(R"({"type":"coin","count":[40]})"), Line(R"({"type":"gem","count":[3]})"),
                                   Line(R"({"type":"Crystal","count":[2]})")});
    ASSERT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_FALSE(frame->activeSelf()) << "the frame goes first";
    EXPECT_EQ(Count(), "3");
    EXPECT_TRUE(screen->btnEnd->activeSelf());
    EXPECT_FALSE(Shown(screen->txtPreesForContinue.get()));
    EXPECT_EQ(audio->PlayCount("ChestOpen"), 1);

    // The counter shows the prizes still to come, so three lines start at 3 and the third reveal
    // leaves 0. indexShow climbs the other way, from 1 to 3.
    const char* counts[] = {"2", "1", "0"};
    for (int i = 0; i < 3; ++i) {
        Reveal();
        EXPECT_EQ(Count(), counts[i]);
        EXPECT_EQ(screen->indexShow, i + 1);
        EXPECT_EQ(screen->itemPrize->prize.Type(), screen->prizeCollection[i].Type()) << "the tile shows prize " << i;
        // The light passes as gone if either its root or its image is off.
        EXPECT_FALSE(screen->HaloOfLight->activeSelf() && screen->imgHaloOfLight->gameObject()->activeSelf());
    }
    EXPECT_FALSE(screen->btnEnd->activeSelf());
    EXPECT_TRUE(Shown(screen->txtPreesForContinue.get()));
    EXPECT_EQ(audio->PlayCount("ChestNextCard"), 3);
    // Revealing the last prize must not open the summary by itself; that takes one more tap, which
    // plays no further card sound.
    EXPECT_FALSE(summary->gameObject()->activeSelf());

    Tap();
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_TRUE(summary->gameObject()->activeSelf());
    EXPECT_EQ(ShownTiles(), 3u);
    EXPECT_EQ(audio->PlayCount("ChestFinishOpened"), 1);
}

TEST_F(ChestOpeningTest, ATapDuringTheFlightShowsThePrizeAtRestAndLeavesOtherScreensTweensRunning) {
    // Another screen's tween (say the top bar's count-up) runs behind.
    engine::GameObject* other = scene->CreateObject("OtherScreen");
    // Ten seconds is longer than the time stepped before the check below, so this tween can only
    // have stopped early if the tap completed tweens that belong to others.
    engine::DOScale(other->transform(), 3.0f, 10.0f);
    screen->Init(ChestType::Wood, {Line(R"({"type":"gem","count":[3]})"), Line(R"({"type":"coin","count":[9]})")});
    Tap();
    Run(0.8f);  // the chest's clip has sent the light out: it is on its way
    ASSERT_TRUE(screen->HaloOfLight->activeSelf());
    ASSERT_FALSE(screen->isEndAnimCard);
    // The second tap finishes the reveal under way instead of starting the next one. The prize
    // shown is still the gem, and no prize is used up.
    Tap();
    EXPECT_TRUE(screen->isEndAnimCard);
    EXPECT_FALSE(screen->HaloOfLight->activeSelf());
    EXPECT_TRUE(screen->itemPrize->gameObject()->activeSelf());
    EXPECT_EQ(screen->itemPrize->prize.Type(), PrizeType::gem);
    EXPECT_EQ(screen->itemPrize->transform().position(), screen->endPointCard->transform().position());
    EXPECT_EQ(screen->TextItemPrize->transform().localScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(screen->TextItemPrize->transform().localPosition(), engine::Vector3(-100, 300, 0));
    EXPECT_TRUE(engine::Tweens::IsTweening(other->transform())) << "only this screen's tweens are completed";
    // Callbacks or tweens left over from the cut-short reveal would show up in this stretch of
    // time by moving the tile off its end point.
    Run(2);
    EXPECT_EQ(screen->itemPrize->transform().position(), screen->endPointCard->transform().position())
        << "nothing of the finished reveal moves the tile again";

    Reveal();
    EXPECT_EQ(screen->indexShow, 2);
    EXPECT_EQ(screen->itemPrize->prize.Type(), PrizeType::coin);
}

TEST_F(ChestOpeningTest, AChestWithNoPrizesLeadsToAnEmptySummaryAtTheFirstTap) {
    // The first chest leaves one used tile behind. Without it, the empty summary at the end would
    // pass even if old tiles were never hidden.
    screen->Init(ChestType::Wood, {Line(R"({"type":"coin","count":[40]})")});
    Reveal();
    Tap();
    ASSERT_EQ(ShownTiles(), 1u);
    summary->Click();

    screen->Init(ChestType::Steel, {});
    EXPECT_EQ(Count(), "0");
    // With an empty list there is nothing to reveal, so the very first tap already acts as the tap
    // after the last prize.
    Tap();
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_TRUE(summary->gameObject()->activeSelf());
    EXPECT_EQ(ShownTiles(), 0u) << "the earlier tile is hidden";
}

TEST_F(ChestOpeningTest, CoinsAndGemsArriveWhenTheSummaryClosesTheRestWhenItOpens) {
    // The starting amounts are kept because the checks are on differences, whatever the fixture's
    // profile holds.
    const int32_t coin = user().coin, gem = user().gem, crystal = user().Crystal;
    screen->Init(ChestType::None,
                 {Line(R"({"type":"coin","count":[40]})"), Line(R"({"type":"gem","count":[3]})"),
                  Line(R"({"type":"Crystal","count":[2]})"), Line(R"({"type":"card","count":[4],"data":"fireMage"})"),
                  Line(R"({"type":"Sticker","count":[1],"data":"JokerCry"})"),
                  Line(R"({"type":"Hero","count":[1],"data":"Arash"})")});
    // The summary is open but not closed at this point. Crystals, cards, stickers and heroes must
    // already be in the profile, while coins and gems must not have moved yet.
    Pump();
    EXPECT_EQ(user().coin, coin);
    EXPECT_EQ(user().gem, gem);
    EXPECT_EQ(user().Crystal, crystal + 2);
    EXPECT_TRUE(user().CheckMyUnits(UnitName::fireMage));
    EXPECT_NE(std::find(user().StickerCollection.begin(), user().StickerCollection.end(), StickerName::JokerCry),
              user().StickerCollection.end());
    EXPECT_TRUE(user().HasHero(HeroType::Arash));

    summary->Click();
    Run(0.2f);
    EXPECT_EQ(user().coin, coin + 40);
    EXPECT_EQ(user().gem, gem + 3);
    EXPECT_TRUE(frame->activeSelf());
    EXPECT_TRUE(badge->gameObject()->activeSelf()) << "the new unit counts on the cards tab";
}

TEST_F(ChestOpeningTest, TheAfterActionRunsOnceAfterTheCloseControl) {
    int runs = 0;
    screen->Init(ChestType::Wood, {Line(R"({"type":"coin","count":[40]})")});
    screen->SetAffter([&runs] { ++runs; });
    Reveal();
    Tap();
    EXPECT_EQ(runs, 0) << "not while the summary is shown";
    ASSERT_TRUE(tester->Click("OpeningChest/btnClose"));
    scene->Step(prize_test::kFrame);
    EXPECT_EQ(runs, 1);
    summary->Click();
    // A second reward with no action set shows that the first action was dropped after it ran and
    // does not fire again for later rewards.
    screen->Init(ChestType::None, {Line(R"({"type":"gem","count":[1]})")});
    summary->Click();
    EXPECT_EQ(runs, 1);
}

TEST_F(ChestOpeningTest, TheMenusPopupsAndFrameComeBackAfterAChest) {
    // A back-layer window open keeps the front layer's windows put away under it.
    for (bool backOpen : {false, true}) {
        backWindow->SetActive(backOpen);
        // The front window is switched on again in each round, because the round before may have
        // ended with it put away.
        frontWindow->SetActive(true);
        screen->Init(ChestType::Wood, {Line(R"({"type":"coin","count":[40]})")});
        EXPECT_FALSE(front->activeSelf());
        EXPECT_FALSE(backWindow->activeSelf());
        Reveal();
        Tap();
        summary->Click();
        EXPECT_TRUE(front->activeSelf()) << backOpen;
        EXPECT_EQ(frontWindow->activeSelf(), !backOpen);
        EXPECT_EQ(backWindow->activeSelf(), backOpen) << "remembered by the opening screen, not forgotten by the summary";
        EXPECT_TRUE(frame->activeSelf());
    }
}

TEST_F(ChestOpeningTest, TheSecondUseOfShowPrizeClosesThroughTheCloseStepsAndReopensTheTab) {
    int runs = 0;
    const int32_t coin = user().coin;
    if (UiCtrl::ins && UiCtrl::ins->downBtns) UiCtrl::ins->downBtns->Init();  // the menu on its main tab, as GoMenu leaves it
    // The main tab is closed by hand, so finding it open at the end proves that the closing steps
    // opened it.
    main->SetActive(false);
    summary->SetAffter([&runs] { ++runs; });
    // The summary is filled directly here, without the opening screen, so its action and its
    // closing steps are tested on their own.
    summary->Init(Line(R"({"type":"coin","count":[25]})"));
    summary->ShowPrize();
    EXPECT_TRUE(summary->gameObject()->activeSelf()) << "the first use only redraws";
    summary->ShowPrize();
    Run(0.2f);
    EXPECT_FALSE(summary->gameObject()->activeSelf());
    EXPECT_EQ(user().coin, coin + 25);
    EXPECT_TRUE(frame->activeSelf());
    EXPECT_TRUE(front->activeSelf());
    EXPECT_FALSE(backWindow->activeSelf()) << "re-opening the tab clears the back layer, as every tab change does";
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(main->activeSelf()) << "the current tab (main) is open again";
}

}  // namespace
