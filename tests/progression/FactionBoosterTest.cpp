// The faction booster: its record, the cash-back list, the end on the server clock, the preview's
// views, the window's once-per-booster showing and its faction strip, and the tab arrows.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "cards/GroupingCard.h"
#include "cards/GroupingItem.h"
#include "data/JsonNode.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "progression/FactionBlessingPreviewController.h"
#include "progression/FactionBlessingWindowController.h"
#include "progression/FactionBoosterStage.h"
#include "progression/FactionGroupItem.h"
#include "progression/SaveLastFactionBooster.h"
#include "shell/ClockController.h"
#include "shell/ServerClockFixture.h"
#include "support/JsonText.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace game;
using booster_test::Config;
using booster_test::kBefore;
using booster_test::kEnd;

namespace {

// ---- The record -----------------------------------------------------------------------------------

TEST(SaveLastFactionBoosterTest, ReadsOnlyWholeSecondsAndExactMemberNames) {
    // Each refused object spoils one member: it is missing, has the wrong type, or holds a name
    // that differs by case, a space or spelling. 4294967296 is 2^32, which does not fit a 32-bit
    // integer. The last two rows are not objects at all.
    const struct {
        const char* json;
        bool ok;
    } cases[] = {
        {R"({"endUnix": 1800000000, "grouping": "Myth", "factionBooster": "CashBack"})", true},
        {R"({"endUnix": 0, "grouping": "All", "factionBooster": "None"})", true},
        {R"({"grouping": "Myth", "factionBooster": "CashBack"})", false},
        {R"({"endUnix": "1800000000", "grouping": "Myth", "factionBooster": "CashBack"})", false},
        {R"({"endUnix": 1.5, "grouping": "Myth", "factionBooster": "CashBack"})", false},
        {R"({"endUnix": 4294967296, "grouping": "Myth", "factionBooster": "CashBack"})", false},
        {R"({"endUnix": 1800000000, "grouping": "myth", "factionBooster": "CashBack"})", false},
        {R"({"endUnix": 1800000000, "grouping": 4, "factionBooster": "CashBack"})", false},
        {R"({"endUnix": 1800000000, "grouping": " Myth", "factionBooster": "CashBack"})", false},
        {R"({"endUnix": 1800000000, "grouping": "Myth", "factionBooster": "Double"})", false},
        {R"({"endUnix": 1800000000, "grouping": "Myth"})", false},
        {R"([1800000000, "Myth", "CashBack"])", false},
        {R"("CashBack")", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        const auto read = SaveLastFactionBooster::Read(JsonNode(test::Parse(c.json)), &error);
        EXPECT_EQ(read.has_value(), c.ok);
        // A refusal must come with a message, and a good read must leave the string empty.
        EXPECT_EQ(error.empty(), c.ok);
    }
    // Round trip: what ToJson writes must be accepted by Read and give an equal value.
    const SaveLastFactionBooster booster(kEnd, Grouping::Future, FactionBooster::CashBack);
    EXPECT_EQ(SaveLastFactionBooster::Read(JsonNode(booster.ToJson())), booster);
}

// ---- The stage --------------------------------------------------------------------------------------

class FactionBoosterTest : public shell_test::ServerClockFixture {
protected:
    void SetUp() override {
        ServerClockFixture::SetUp();
        // The tests compare Persian texts, so the locale is fixed before a stage is built.
        engine::ui::Localization::SelectLocale("fa");
    }
    // Copies the controller pointers out of the stage. They go stale whenever the stage installs
    // new controllers, which is why Restart copies them again.
    void Build(const std::string& config, int nowUnix = kBefore, int cups = 500) {
        stage.Build(scene, config, nowUnix, cups);
        preview = stage.preview;
        window = stage.window;
    }
    void Restart() {
        stage.Restart(scene);
        preview = stage.preview;
        window = stage.window;
    }
    // Moves the server clock to `unix` (real time passes in whole seconds).
    void ServerTimeTo(int unix) { Advance(unix - clock->Now_unix, 1.0); }
    // An empty reference counts as not shown, so an unassigned object fails an expectation instead
    // of being dereferenced.
    bool Shown(const engine::Ref<engine::GameObject>& object) const { return object && object->activeSelf(); }
    bool WindowOpen() const { return window->gameObject()->activeSelf(); }
    std::string CountdownText() const { return preview->clockController->txtTime->text(); }

    test::TempDir data;  // the preferences file of this test
    test::LogCapture log;
    booster_test::Stage stage;
    FactionBlessingPreviewController* preview = nullptr;
    FactionBlessingWindowController* window = nullptr;
};

// ---- Cash back ----------------------------------------------------------------------------------------

TEST_F(FactionBoosterTest, CashBackIsTheListEntryAtTheMergeLevelClampedToTheList) {
    Build(Config("Past", "[0,1,2,3]"));
    // The level is clamped to the indexes 0 to 3: level 9 reads entry 3 and level -1 reads entry
    // 0. Entries equal their indexes here, so the mana tells which one was read.
    const struct {
        int level;
        int mana;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 3}, {9, 3}, {-1, 0}};
    for (const auto& c : cases) EXPECT_EQ(window->GetManaCashBack(c.level), c.mana) << "merge level " << c.level;

    // The list is read once per run of the app.
    stage.SetConfig(Config("Past", "[7,7,7]"));
    // The new list would give 7 at level 2, so 2 shows that the list read earlier is still in use.
    // Only the controllers installed by Restart read it again.
    EXPECT_EQ(window->GetManaCashBack(2), 2);
    Restart();
    EXPECT_EQ(window->GetManaCashBack(2), 7);
}

TEST_F(FactionBoosterTest, AnEmptyOrMissingCashBackListGivesNothingAndSaysSo) {
    // One value is an empty array, the other is not a list at all. Clamping has no valid index to
    // offer in either case, so both levels must give 0. Each Build installs new controllers, which
    // then read the list of their own pass.
    for (const std::string list : {"[]", "\"none\""}) {
        Build(Config("Past", list));
        EXPECT_EQ(window->GetManaCashBack(0), 0) << list;
        EXPECT_EQ(window->GetManaCashBack(5), 0) << list;
    }
    EXPECT_TRUE(log.Contains("\"BoosterCashBack\" is empty"));
}

// ---- Running and ended ------------------------------------------------------------------------------

TEST_F(FactionBoosterTest, TheBoosterEndsWhenTheServerClockReachesItsEnd) {
    // Starting two seconds early leaves one whole second in which the booster still runs.
    Build(Config("Future"), kEnd - 2);
    EXPECT_TRUE(window->IsActive());
    EXPECT_EQ(window->Grouping(), Grouping::Future);
    EXPECT_EQ(window->FactionBooster(), FactionBooster::CashBack);

    ServerTimeTo(kEnd - 1);
    EXPECT_TRUE(window->IsActive());
    // The end second itself already counts as ended: active at kEnd - 1, inactive at kEnd.
    ServerTimeTo(kEnd);
    EXPECT_FALSE(window->IsActive());
    EXPECT_FALSE(preview->IsActive());
    // Ended stays ended for this run, whatever the configuration says later.
    stage.SetConfig(Config("Future", "[0,1,2,3]", "CashBack", kEnd + 100));
    EXPECT_FALSE(window->IsActive());
}

TEST_F(FactionBoosterTest, AMalformedBoosterIsNoBoosterWithOneErrorLine) {
    // In order: no booster object, a faction name in lower case, a kind with the wrong capitals,
    // and a record without its kind.
    for (const std::string config :
         {std::string(R"({"BoosterCashBack": [1,2]})"), Config("past"), Config("Past", "[1,2]", "Cashback"),
          std::string(R"({"FactionBooster": {"endUnix": 1800000000, "grouping": "Past"}})")}) {
        SCOPED_TRACE(config);
        // Created inside the loop and ahead of Build, so it counts the lines of this configuration
        // alone.
        test::LogCapture lines;
        Build(config);
        // Three refreshes may still log only one error, so the failure has to be remembered and
        // not reported by each Init.
        for (int i = 0; i < 3; ++i) preview->Init(true);
        EXPECT_FALSE(window->IsActive());
        EXPECT_FALSE(preview->HasPopup());
        EXPECT_FALSE(WindowOpen());
        EXPECT_FALSE(preview->gameObject()->activeSelf()) << "no preview";
        EXPECT_EQ(lines.Count(engine::Log::Level::Error), 1u) << lines.Text();
        // A refused booster must not be recorded as shown; the read falls back to 0 when the key
        // is absent.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(FactionBlessingPreviewController::KEY_LASTFACTIONBOOSTER, 0), 0);
        // Removes this pass's canvas, and the step completes the removal, before the next Build
        // makes another one.
        scene.Destroy(stage.screens);
        scene.Step(0.0f);
    }
}

// ---- The preview ------------------------------------------------------------------------------------

TEST_F(FactionBoosterTest, BelowTheUnlockingArenaThePreviewShowsTheLockAndOpensNothing) {
    // 100 cups is short of the 300 that the second arena needs.
    Build(Config("Past"), kBefore, 100);
    preview->Init(true);
    EXPECT_FALSE(preview->IsUnlock());
    EXPECT_TRUE(Shown(preview->objLock));
    EXPECT_TRUE(Shown(preview->objLockIcons));
    EXPECT_FALSE(Shown(preview->objUnlock));
    EXPECT_FALSE(Shown(preview->objUnlockIcons));
    // The number in the text is the index of the arena that unlocks the booster.
    EXPECT_EQ(preview->lock_txtInfoUnlock->text(), "میدان نبرد 2");
    EXPECT_FALSE(WindowOpen());
    // A locked player has not seen the window, so nothing may be stored that would count as its
    // showing.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(FactionBlessingPreviewController::KEY_LASTFACTIONBOOSTER));

    // Reaching the arena unlocks it at the next refresh.
    stage.SetCups(300);
    // SetCups only writes the field; the preview looks at it again when Init runs. 300 is the
    // exact threshold, so the comparison must include equality.
    preview->Init(true);
    EXPECT_TRUE(Shown(preview->objUnlock));
    EXPECT_FALSE(Shown(preview->objLock));
}

TEST_F(FactionBoosterTest, ARunningBoosterShowsItsNamePicturesAndCountdownAndTheEndShowsEnded) {
    Build(Config("Myth"), kEnd - 90);
    preview->Init(true);
    Advance(0.2);  // the pictures answer on a later frame
    EXPECT_TRUE(Shown(preview->objUnlock));
    EXPECT_TRUE(Shown(preview->objUnlockIcons));
    EXPECT_FALSE(Shown(preview->objLockIcons));
    // The localizing component and the label share one object, so the text on screen is read from
    // the Label.
    EXPECT_EQ(preview->unlock_NameBooster->gameObject()->GetComponent<engine::ui::Label>()->text(), "بازگشت مانا");
    EXPECT_NE(preview->imgGrouping->sprite(), nullptr);
    EXPECT_NE(preview->imgBooster->sprite(), nullptr);
    const std::string running = CountdownText();
    EXPECT_FALSE(running.empty());
    // Sixty seconds have passed and 30 remain; the text must have changed without another Init.
    ServerTimeTo(kEnd - 30);
    EXPECT_NE(CountdownText(), running) << "the countdown runs";

    ServerTimeTo(kEnd);
    preview->Init(true);
    // The lock icons return although the player still has the arena, so an ended booster uses the
    // same icons as a locked one.
    EXPECT_TRUE(Shown(preview->objLockIcons));
    EXPECT_FALSE(Shown(preview->objUnlockIcons));
    EXPECT_EQ(CountdownText(), FactionBlessingPreviewController::kEndedText);
    // Three more seconds give a countdown that was left running the chance to overwrite the ended
    // text.
    Advance(3.0);
    EXPECT_EQ(CountdownText(), FactionBlessingPreviewController::kEndedText) << "no countdown after the end";
}

// ---- The window -------------------------------------------------------------------------------------

TEST_F(FactionBoosterTest, TheWindowOpensOncePerEndTimeAcrossRunsAndOnlyFromTheCardsPage) {
    Build(Config("Present"));
    preview->Init(false);  // the end of login
    EXPECT_FALSE(WindowOpen());
    // Init(false) leaves the popup pending instead of using it up; HasPopup turns false once the
    // cards page has opened the window.
    EXPECT_TRUE(preview->HasPopup());

    preview->Init(true);  // the cards page
    EXPECT_TRUE(WindowOpen());
    EXPECT_FALSE(preview->HasPopup());
    // Closed by hand, so that a window found open afterwards can only have been opened by the next
    // Init.
    window->gameObject()->SetActive(false);
    preview->Init(true);
    EXPECT_FALSE(WindowOpen()) << "a later visit";

    // The new controllers can know of the earlier showing only through the stored preferences.
    Restart();
    preview->Init(true);
    EXPECT_FALSE(WindowOpen()) << "a later run with the same end time";

    // Faction and kind stay the same and the end moves by one day (86400 seconds), so the end time
    // alone makes this a new booster.
    stage.SetConfig(Config("Present", "[0,1,2,3]", "CashBack", kEnd + 86400));
    preview->Init(true);
    EXPECT_TRUE(WindowOpen()) << "a new booster";
}

TEST_F(FactionBoosterTest, AnEndedBoosterOpensNoWindow) {
    Build(Config("Present"), kEnd + 5);
    // This is the cards page and the player has enough cups, so only the passed end time can keep
    // the window shut.
    preview->Init(true);
    EXPECT_FALSE(WindowOpen());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(FactionBlessingPreviewController::KEY_LASTFACTIONBOOSTER));
}

TEST(FactionStripTest, EachPositionGetsItsFactionAndEveryFifthADrawnOne) {
    // A fixed seed makes the draws repeatable. Among 200 positions, 40 are multiples of 5, which
    // gives each faction 40 chances to be drawn.
    engine::Random::InitState(7);
    std::set<Grouping> drawn;
    for (int i = 0; i < 200; ++i) {
        const Grouping g = FactionBlessingWindowController::StripFaction(i);
        if (i % 5 == 0) {
            EXPECT_TRUE(g == Grouping::Past || g == Grouping::Present || g == Grouping::Future || g == Grouping::Myth)
                << i;
            drawn.insert(g);
        } else {
            // Relies on the enum values 1 to 4 being Past, Present, Future and Myth: position 43
            // gives 43 % 5 = 3, which is Future.
            EXPECT_EQ(static_cast<int>(g), i % 5) << i;
        }
    }
    EXPECT_EQ(drawn.size(), 4u) << "every faction can be drawn";
}

TEST(FactionStripTest, TheTargetIsTheLastMatchAtOrBeforeCountMinusFive) {
    using G = Grouping;
    // Follows the pattern of StripFaction but fixes each drawn position to Past, so the strip is
    // predictable: Past stands at 0, 1, 5, 6, 10, 11 and so on.
    const auto strip = [](int count) {
        std::vector<G> s;
        for (int i = 0; i < count; ++i) s.push_back(i % 5 == 0 ? G::Past : static_cast<G>(i % 5));
        return s;
    };
    // With 50 items the search starts at 45, which is Past itself, while the last Myth before it
    // is 44. With 12 items it starts at 7, and 7 % 5 = 2 is Present. With 6 items only positions 0
    // and 1 qualify and both are Past, so Present falls back to 0. Strips shorter than 5, an empty
    // strip and a faction that never occurs give 0 as well.
    const struct {
        int count;
        G grouping;
        int target;
    } cases[] = {
        {50, G::Myth, 44}, {50, G::Past, 45}, {50, G::Present, 42}, {50, G::Future, 43},
        {12, G::Present, 7}, {7, G::Present, 2}, {6, G::Present, 0},  // none at or before 1
        {5, G::Past, 0},   {4, G::Myth, 0},    {50, G::None, 0},   {0, G::Past, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FactionBlessingWindowController::TargetIndex(strip(c.count), c.grouping), c.target)
            << c.count << " items, faction " << static_cast<int>(c.grouping);
}

TEST_F(FactionBoosterTest, TheWindowBuildsItsStripOnceAndCentresTheTargetWithinTwoSeconds) {
    Build(Config("Future"));
    preview->Init(true);
    ASSERT_TRUE(WindowOpen());
    // An assertion and not an expectation, because a fixed position of the collection is indexed
    // below.
    ASSERT_EQ(window->factionGroupItemCollection.size(), 50u);
    FactionGroupItem* target = window->GetFactionGrouping();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target, window->factionGroupItemCollection[43].get()) << "the last Future item at or before 45";
    EXPECT_EQ(target->Grouping, Grouping::Future);

    const float centre = engine::Screen::width() / 2.0f;
    // Without a clear distance at the start, the centre check further down would pass even if the
    // strip never moved.
    EXPECT_GT(std::abs(target->transform().position().x - centre), 100.0f) << "starts off centre";
    // Forty steps of 0.05 seconds let the movement play out frame by frame instead of in one jump.
    Advance(2.0, 0.05);
    EXPECT_NEAR(target->transform().position().x, centre, 1.0f);

    // Opened again (a new booster), the strip is not built twice.
    window->Init();
    // Both the collection and the pivot's children are counted, since a second build could add to
    // one and not the other.
    EXPECT_EQ(window->factionGroupItemCollection.size(), 50u);
    EXPECT_EQ(window->pivotFactionGroup->transform().childCount(), 50);
}

// ---- The tab arrows ---------------------------------------------------------------------------------

class GroupingArrowTest : public FactionBoosterTest {
protected:
    // Assembles a tab row by hand, one tab per grouping including All. Each call makes a new card
    // and points tabs at it.
    void MakeTabs() {
        auto* root = scene.CreateObject("GroupingCard");
        tabs = root->AddComponent<GroupingCard>();
        for (Grouping g : {Grouping::All, Grouping::Past, Grouping::Present, Grouping::Future, Grouping::Myth}) {
            auto* item = scene.CreateObject("Tab")->AddComponent<GroupingItem>();
            auto* arrow = scene.CreateObject("Arrow");
            // The arrows start switched off, so one that is found on was switched on by the card's
            // Init.
            arrow->SetActive(false);
            item->objArrowBooster = arrow;
            tabs->GroupingCollection.emplace_back(g, item);
        }
    }
    // Lists the groupings whose arrow is on, in tab order, so one comparison also catches an extra
    // arrow.
    std::vector<Grouping> Arrows() const {
        std::vector<Grouping> on;
        for (const auto& [g, item] : tabs->GroupingCollection)
            if (item->objArrowBooster->activeSelf()) on.push_back(g);
        return on;
    }
    // Null until MakeTabs has run, which Arrows depends on.
    GroupingCard* tabs = nullptr;
};

TEST_F(GroupingArrowTest, OnlyTheBoostedFactionsTabShowsTheArrowWhileTheBoosterRuns) {
    Build(Config("Present"), kEnd - 10);
    MakeTabs();
    preview->Init(true);
    tabs->Init();
    EXPECT_EQ(Arrows(), std::vector<Grouping>{Grouping::Present});

    ServerTimeTo(kEnd);
    preview->Init(true);
    // Init runs again on the same tabs, so the arrow lit earlier has to be switched off, not
    // merely left alone.
    tabs->Init();
    EXPECT_TRUE(Arrows().empty());
}

TEST_F(GroupingArrowTest, ABoosterForAllOrALockedPlayerDrawsNoArrow) {
    // Each row rules out the arrow for its own reason. All has a tab but names no single faction,
    // though the player is unlocked; Past names one, but 100 cups leave the booster locked.
    for (auto [grouping, cups] : {std::pair{"All", 500}, std::pair{"Past", 100}}) {
        SCOPED_TRACE(grouping);
        Build(Config(grouping), kBefore, cups);
        MakeTabs();
        preview->Init(true);
        tabs->Init();
        EXPECT_TRUE(Arrows().empty());
        scene.Destroy(stage.screens);
        scene.Step(0.0f);
    }
}

}  // namespace
