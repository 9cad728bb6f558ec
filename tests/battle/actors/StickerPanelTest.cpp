// The in-match stickers on the engine's stepped clocks: a side's display replays, replaces and
// hides its views (made once per sticker from the shipped catalogue), a view's pose comes back
// when it hides, and the player's panel opens with the sticker deck, ignores a second tap within
// its delay, shows a tapped sticker above the player and keeps its entries between openings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/actors/StickerPageController.h"
#include "battle/actors/StickerSetup.h"
#include "battle/actors/StickerShower.h"
#include "battle/actors/StickerShowerController.h"
#include "cards/StickerController.h"
#include "cards/StickerTemplates.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTester.h"
#include "shell/Authorization.h"
#include "support/LogCapture.h"

using namespace game;

namespace {

// One fixed step of 1/60 s. The tests' waits are multiples of it, so a margin such as 0.05 s is
// three frames.
constexpr float kFrame = 1.0f / 60;
using S = StickerName;

// Each test gets a fresh scene holding only an Authorization and the built stickers. The log
// capture is declared first, so it starts before the scene is made and ends after the scene is
// torn down.
class StickerPanelTest : public ::testing::Test {
protected:
    // The deck is filled before the build, and one frame runs before the test body, so a test
    // starts from a scene that has already stepped once. The deck order matters: entry i of the
    // panel is compared with element i of this list.
    void SetUp() override {
        engine::Random::InitState(7);
        auth = scene.CreateObject("Authorization")->AddComponent<Authorization>();
        auth->user.DeckSticker = {S::JokerHappy, S::SkeletonCry, S::WitcherAngry, S::TeamaCup};
        built = StickerSetup::Build(scene);
        scene.Step(kFrame);
    }
    void Run(float seconds) { scene.Run(seconds, kFrame); }
    // The child is dereferenced without a check, so the view must have a picture under this name.
    static engine::Transform& Picture(StickerController* view) {
        return *view->gameObject()->transform().Find(StickerTemplates::kPicture);
    }
    // A null view counts as not showing. Only the object's own active flag is read.
    static bool Showing(const StickerController* view) { return view && view->gameObject()->activeSelf(); }
    // The index is not checked, so the panel must already have been given at least i + 1 entries.
    StickerController* Entry(size_t i) const { return built.panel->StickerShowerCollection[i]->StickerController(); }
    bool PanelOpen() const { return built.panel->gameObject()->activeSelf(); }

    test::LogCapture log;
    engine::Scene scene;
    Authorization* auth = nullptr;
    StickerSetup::Built built;
};

// ---- A side's display -----------------------------------------------------------------------------

TEST_F(StickerPanelTest, TheSameStickerTwiceReplaysTheSameViewFromItsStart) {
    StickerShowerController& display = *built.opp;
    display.Init(S::JokerHappy);
    StickerController* view = display.LastShower.get();
    ASSERT_NE(view, nullptr);
    // The 0.8 s takes the animation well past its start, so the later check for less than 0.01 s
    // can only pass if the second Init rewinds it.
    Run(0.8f);
    EXPECT_GT(view->animator->stateTime(), 0.7f);
    display.Init(S::JokerHappy);
    // The same pointer together with a collection of one shows that no second view was made and
    // dropped.
    EXPECT_EQ(display.LastShower.get(), view);
    EXPECT_EQ(display.StickerController.size(), 1u) << "one view per sticker, reused";
    EXPECT_TRUE(Showing(view));
    EXPECT_EQ(view->animator->currentStateName(), StickerController::kAnim);
    // No frame runs after the second Init, so the rewind has to happen inside the call.
    EXPECT_LT(view->animator->stateTime(), 0.01f) << "from the start";
}

TEST_F(StickerPanelTest, ANewStickerHidesTheOneStillPlayingAtOnce) {
    StickerShowerController& display = *built.player;
    display.Init(S::JokerHappy);
    StickerController* first = display.LastShower.get();
    Run(0.5f);
    display.Init(S::SkeletonCry);
    StickerController* second = display.LastShower.get();
    // Nothing is stepped between the second Init and these checks: the old view must go within the
    // call, not at the end of its own animation.
    EXPECT_FALSE(Showing(first));
    EXPECT_TRUE(Showing(second));
    EXPECT_EQ(second->StickerName, S::SkeletonCry);
    // The hidden view stays in the collection, ready for the next time its sticker is asked for.
    EXPECT_EQ(display.StickerController.size(), 2u);
}

TEST_F(StickerPanelTest, AViewHidesItselfAtTheEndOfItsAnimationWithItsPoseBack) {
    StickerShowerController& display = *built.opp;
    display.Init(S::TeamaDizzy);
    StickerController* view = display.LastShower.get();
    // The picture must have left its rest scale before the end, otherwise the pose checks below
    // would pass without anything being restored.
    Run(0.2f);
    EXPECT_NE(Picture(view).localScale(), engine::Vector3(1, 1, 1)) << "the animation moves the picture";
    // The rest of the animation and three frames more, so the end is surely passed.
    Run(StickerTemplates::kAnimLength - 0.2f + 0.05f);
    EXPECT_FALSE(Showing(view));
    EXPECT_EQ(Picture(view).localScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(Picture(view).localEulerAngles(), engine::Vector3(0, 0, 0));
}

TEST_F(StickerPanelTest, RefreshHidesTheLastDeActiveHidesAllAndAStickerWithoutAViewShowsNothing) {
    StickerShowerController& display = *built.opp;
    display.Init(S::JokerHappy);
    StickerController* a = display.LastShower.get();
    display.Refresh();
    EXPECT_FALSE(Showing(a));
    display.Init(S::JokerCry);
    StickerController* b = display.LastShower.get();
    // Run is called on the view itself, so LastShower still points to b. Hiding only the last view
    // would leave a on screen.
    a->Run(true);  // two showing at once, as after a replay from elsewhere
    display.DeActive();
    EXPECT_FALSE(Showing(a));
    EXPECT_FALSE(Showing(b));

    // The view is shown again first, because DeActive has just hidden it and the next check would
    // otherwise prove nothing.
    display.Init(S::JokerCry);
    display.Init(S::None);
    EXPECT_FALSE(Showing(b)) << "the last one goes all the same";
    EXPECT_EQ(display.LastShower.get(), nullptr);
    EXPECT_TRUE(log.Contains("no view of the sticker None"));
    display.Refresh();  // nothing to hide
}

TEST_F(StickerPanelTest, HidingAViewHonoursItsRefusalAndItsRequestToStayVisible) {
    // The two flags are independent: cantDeActive refuses the whole call, while canSetActive set
    // to false lets the animation stop but keeps the object active.
    struct Case {
        const char* what;
        bool cantDeActive, canSetActive;
        bool playing, visible;  // after DeActive
    };
    const Case cases[] = {{"hide refused", true, true, true, true},
                          {"pose only", false, false, false, true},
                          {"hidden", false, true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The view is made straight from its template, without a display, so its flags can be set
        // by hand and each case has a view of its own.
        auto* view = StickerTemplates::View(S::WitcherWink).Instantiate()->GetComponent<StickerController>();
        view->Run(c.canSetActive);
        view->CantDeActive = c.cantDeActive;
        Run(0.5f);
        view->DeActive();
        EXPECT_EQ(view->animator->enabled(), c.playing);
        EXPECT_EQ(Showing(view), c.visible);
        // The pose comes back whenever the animation stops, even for the view that stays visible.
        if (!c.playing) {
            EXPECT_EQ(Picture(view).localScale(), engine::Vector3(1, 1, 1));
        }
    }
}

// ---- The player's panel ---------------------------------------------------------------------------

TEST_F(StickerPanelTest, TheButtonOpensThePanelWithTheDeckAndIgnoresASecondTapWithinItsDelay) {
    engine::ui::UiTester ui(scene);
    ASSERT_TRUE(ui.Click(StickerSetup::kButton));
    ASSERT_TRUE(PanelOpen());
    ASSERT_EQ(built.panel->StickerShowerCollection.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(Entry(i)->StickerName, auth->user.DeckSticker[i]) << i;
    // Checked in the same frame as the tap, while the scale is still next to its closed value.
    EXPECT_NEAR(built.panel->transform().localScale().x, StickerPageController::kClosedScale, 0.05f) << "it grows";
    Run(0.1f);
    // The result is not asserted, since what counts is whether the panel reacts. This tap comes
    // 0.1 s after the first. Had it been accepted, the panel would be closing or closed 0.2 s
    // later.
    ui.Click(StickerSetup::kButton);
    Run(0.2f);
    EXPECT_TRUE(PanelOpen()) << "the tap within 0.2 s is ignored";
    EXPECT_NEAR(built.panel->transform().localScale().x, 1, 1e-3f);

    // About 0.3 s after the opening, so the delay is over and this tap counts. The panel stays
    // active while it shrinks and is switched off when the tween ends.
    ui.Click(StickerSetup::kButton);
    EXPECT_TRUE(PanelOpen()) << "closing";
    Run(StickerPageController::kTweenDuration + 0.05f);
    EXPECT_FALSE(PanelOpen());
}

TEST_F(StickerPanelTest, TappingAnEntryShowsItsStickerAboveThePlayerAndClosesThePanel) {
    engine::ui::UiTester ui(scene);
    built.panel->ShowHandler();
    // The entry is tapped at its position in the world, so the panel must first have grown to its
    // full size.
    Run(0.3f);
    // Index 2 is the third sticker of the deck set up by the fixture, WitcherAngry.
    auto* entry = built.panel->StickerShowerCollection[2]->gameObject()->GetComponent<engine::ui::RectTransform>();
    ASSERT_TRUE(ui.ClickAt(entry->worldRect().center()));
    ASSERT_NE(built.player->LastShower.get(), nullptr);
    EXPECT_EQ(built.player->LastShower->StickerName, S::WitcherAngry);
    EXPECT_TRUE(Showing(built.player->LastShower.get()));
    EXPECT_EQ(built.opp->LastShower.get(), nullptr);
    Run(StickerPageController::kTweenDuration + 0.05f);
    EXPECT_FALSE(PanelOpen());
}

TEST_F(StickerPanelTest, EntriesStayBetweenOpeningsAndAShorterDeckLeavesTheRestAsTheyWere) {
    // SetData is called directly, so the panel need not be open for its entries to be filled.
    built.panel->SetData({S::JokerHappy, S::SkeletonCry, S::WitcherAngry, S::TeamaCup});
    StickerController* kept = Entry(0);
    built.panel->SetData({S::JokerHappy, S::ArcherAttack});
    scene.Step(kFrame);
    // The second deck has two stickers, so entries 0 and 1 are matched against it and 2 and 3 keep
    // WitcherAngry and TeamaCup from the first.
    ASSERT_EQ(built.panel->StickerShowerCollection.size(), 4u) << "entries are never removed";
    EXPECT_EQ(Entry(0), kept) << "an entry already showing its sticker keeps its view";
    EXPECT_EQ(Entry(1)->StickerName, S::ArcherAttack);
    EXPECT_EQ(Entry(2)->StickerName, S::WitcherAngry);
    EXPECT_EQ(Entry(3)->StickerName, S::TeamaCup);
    // The children are counted as well as the collection, so an entry made twice would be noticed
    // under the root.
    EXPECT_EQ(built.panel->Root->gameObject()->transform().childCount(), 4);
}

}  // namespace
