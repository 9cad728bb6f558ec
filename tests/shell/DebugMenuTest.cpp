// The developer menu as a tester drives it: the button exists only in debug mode, opens the menu
// and shows the panel of the current view; each switch writes its label; the win ends a match only
// while the end-of-match switch is on; the tournament card level refuses text that is not an
// integer; the on-screen log wraps its ring and keeps counting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/GameCTRL.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetBuilder.h"
#include "engine/ui/WidgetDecl.h"
#include "shell/DebugCTRL.h"
#include "shell/DebugScreens.h"
#include "shell/LogCTRL.h"
#include "shell/LogTest.h"
#include "shell/UnixTimeCtrl.h"
#include "social/LeaderBordCtrl.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/UiFixture.h"

using namespace game;

namespace {

// Builds the developer menu from its declaration and drives it mainly by clicks, reading back
// label texts, visibility and the flags of DebugCTRL and GameCTRL. DebugMenuTest prepares the menu
// and a fixed server clock; DebugWinTest adds a running match and leaves the battle-side options
// open for its clicks. The log tests need no menu: they write to a LogCTRL with labels of its own,
// or to the static LogTest, and read the labels directly. Where visibility is checked after a
// click, ui.Step runs a frame in between.
class DebugMenuTest : public test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        std::vector<std::string> errors;
        engine::GameObject* menu = engine::ui::WidgetBuilder::Build(DebugScreens::Menu(), root, "DebugCTRL", errors);
        // The message is streamed only when the assertion fails, so front() is not reached on an
        // empty list. A failure here also ends SetUp before Wire gets a half-built menu.
        ASSERT_TRUE(errors.empty()) << errors.front();
        DebugScreens::Wire(*menu);
        debug = DebugCTRL::instance;
        ASSERT_NE(debug, nullptr);
        clock = scene.CreateObject("UnixTimeCtrl")->AddComponent<UnixTimeCtrl>();
        clock->Now_unix = 1'800'000'000;
        ui.Step();
    }
    // Debug mode on, the menu open over the menus.
    void Open() {
        // Debug mode comes first because the button is hidden without it, and ChangeMode(true)
        // picks the menu-side panel. A failed ASSERT leaves only this helper, so the calling test
        // goes on.
        debug->SetActive(true);
        debug->ChangeMode(true);
        ASSERT_TRUE(ui.Click("DebugCTRL/myBtn"));
        ui.Step();
    }
    std::string Text(const std::string& path) const { return ui.GetText("DebugCTRL/" + path); }

    test::TempDir folder;  // the preferences of this test alone
    test::LogCapture log;
    DebugCTRL* debug = nullptr;
    UnixTimeCtrl* clock = nullptr;
};

TEST_F(DebugMenuTest, OutsideDebugModeTheButtonStaysHiddenAndTheLeaderboardSwitchWritesNothing) {
    debug->SetActive(false);
    ui.Step();
    EXPECT_FALSE(ui.IsVisible("DebugCTRL/myBtn"));
    EXPECT_EQ(Text("Menu/btnCopyDeck/Text"), "کپی دک: False");
    // Called directly, as the button that opens the menu is hidden here; neither the switch nor
    // its start time may reach the preferences.
    debug->ActiveLBFake();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(LeaderBordCtrl::KEY_LBFAKE));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(LeaderBordCtrl::KEY_LBFAKE_TameStart));
}

TEST_F(DebugMenuTest, TheButtonOpensTheMenuWithThePanelOfTheViewShown) {
    Open();
    EXPECT_TRUE(ui.IsVisible("DebugCTRL/Menu"));
    EXPECT_TRUE(ui.IsVisible("DebugCTRL/Menu/btnUI"));
    EXPECT_FALSE(ui.IsVisible("DebugCTRL/Menu/btnGamePlay"));
    debug->ChangeMode(false);  // the hub switches to the battle
    ui.Step();
    EXPECT_FALSE(ui.IsVisible("DebugCTRL/Menu/btnUI"));
    EXPECT_TRUE(ui.IsVisible("DebugCTRL/Menu/btnGamePlay"));
    ASSERT_TRUE(ui.Click("DebugCTRL/myBtn"));
    ui.Step();
    EXPECT_FALSE(debug->isShow);
    EXPECT_FALSE(ui.IsVisible("DebugCTRL/Menu"));
    // Reopened in the battle, the battle-side panel is the one shown.
    ASSERT_TRUE(ui.Click("DebugCTRL/myBtn"));
    ui.Step();
    EXPECT_TRUE(ui.IsVisible("DebugCTRL/Menu/btnGamePlay"));
}

TEST_F(DebugMenuTest, EachSwitchTogglesAndWritesItsLabel) {
    Open();
    debug->ChangeMode(false);
    ui.Step();
    struct Case {
        const char* button;
        const char* label;
        const char* on;
        const char* off;
        const char* shows;  // the options the switch shows, if any
    };
    // The on column is the text after the first click and off the text after the second, which is
    // why the end-of-match row has False under on. The order of rows matters: btnEndMatch lies in
    // the option panel that the btnGamePlay/btnMode row leaves open.
    const Case cases[] = {
        {"Menu/btnCopyDeck", "Menu/btnCopyDeck/Text", "کپی دک: True", "کپی دک: False", nullptr},
        {"Menu/btnLogger", "Menu/btnLogger/Text", "Logger:True", "Logger:False", "Logger/option"},
        {"Menu/btnGamePlay/btnMode", "Menu/btnGamePlay/btnMode/Text", "GamePlay:True", "GamePlay:False",
         "Menu/btnGamePlay/option"},
        // The end-of-match switch starts on: its first click turns it off.
        {"Menu/btnGamePlay/option/btnEndMatch", "Menu/btnGamePlay/option/btnEndMatch/Text", "باخت: False",
         "باخت: True", nullptr},
    };
    ASSERT_TRUE(debug->isActiveEndMatch);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(ui.Click(std::string("DebugCTRL/") + c.button));
        ui.Step();
        EXPECT_EQ(Text(c.label), c.on);
        if (c.shows) EXPECT_TRUE(ui.IsVisible(std::string("DebugCTRL/") + c.shows));
        ASSERT_TRUE(ui.Click(std::string("DebugCTRL/") + c.button));
        ui.Step();
        EXPECT_EQ(Text(c.label), c.off);
        if (c.shows) EXPECT_FALSE(ui.IsVisible(std::string("DebugCTRL/") + c.shows));
        ASSERT_TRUE(ui.Click(std::string("DebugCTRL/") + c.button));  // leave it switched for the flags below
        ui.Step();
    }
    // Three clicks each: isCopyDeck goes from false to true, false, true, and isActiveEndMatch
    // from true to false, true, false.
    EXPECT_TRUE(debug->isCopyDeck);
    EXPECT_FALSE(debug->isActiveEndMatch);

    // The menu-side panel, back over the menus.
    debug->ChangeMode(true);
    ui.Step();
    ASSERT_TRUE(ui.Click("DebugCTRL/Menu/btnUI/btnMode"));
    ui.Step();
    EXPECT_EQ(Text("Menu/btnUI/btnMode/Text"), "UI:True");
    EXPECT_TRUE(ui.IsVisible("DebugCTRL/Menu/btnUI/option/btnTutorial"));
}

TEST_F(DebugMenuTest, TheLeaderboardSwitchStartsTheLocalBoardOnTheServerClockInDebugMode) {
    Open();
    ASSERT_TRUE(ui.Click("DebugCTRL/Menu/btnLBFake"));
    EXPECT_EQ(engine::PlayerPrefs::GetString(LeaderBordCtrl::KEY_LBFAKE), "true");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(LeaderBordCtrl::KEY_LBFAKE_TameStart), 1'800'000'000);
}

TEST_F(DebugMenuTest, TheTutorialEntryClosesTheMenu) {
    Open();
    ASSERT_TRUE(ui.Click("DebugCTRL/Menu/btnUI/btnMode"));
    ui.Step();
    ASSERT_TRUE(ui.Click("DebugCTRL/Menu/btnUI/option/btnTutorial"));
    ui.Step();
    EXPECT_FALSE(debug->isShow);
    EXPECT_FALSE(ui.IsVisible("DebugCTRL/Menu"));
}

// A debug match that is running, with the battle-side panel open.
class DebugWinTest : public DebugMenuTest {
protected:
    void SetUp() override {
        DebugMenuTest::SetUp();
        match = scene.CreateObject("GameCTRL")->AddComponent<GameCTRL>();
        match->_isDebugMode = true;
        // isEnd is true while the match runs and turns false when it ends, as the win test shows,
        // so true here means a live match.
        match->isEnd = true;
        match->isGamePlay = true;
        // One heart, so that the three hearts of a debug win can't be mistaken for the player's
        // own count.
        match->heart = 1;
        Open();
        // Open leaves the menu-side panel up, so the battle side is selected next; btnMode then
        // shows the options that hold btnEndMatch, btnWin and the card level.
        debug->ChangeMode(false);
        ASSERT_TRUE(ui.Click("DebugCTRL/Menu/btnGamePlay/btnMode"));
        ui.Step();
    }
    GameCTRL* match = nullptr;
};

TEST_F(DebugWinTest, WinDoesNothingWhileTheEndOfMatchSwitchIsOff) {
    ASSERT_TRUE(ui.Click("DebugCTRL/Menu/btnGamePlay/option/btnEndMatch"));
    ASSERT_TRUE(ui.Click("DebugCTRL/Menu/btnGamePlay/option/btnWin"));
    EXPECT_TRUE(match->isEnd);
    EXPECT_TRUE(match->isGamePlay);
    EXPECT_FALSE(match->isEndGamePlay);
    // A loss at zero hearts is ignored the same way: the match runs on.
    match->EndGame(0);
    EXPECT_TRUE(match->isGamePlay);
}

TEST_F(DebugWinTest, WinEndsTheMatchAsAWinWithThreeHearts) {
    ASSERT_TRUE(ui.Click("DebugCTRL/Menu/btnGamePlay/option/btnWin"));
    EXPECT_FALSE(match->isEnd);
    EXPECT_FALSE(match->isGamePlay);
    EXPECT_TRUE(match->isEndGamePlay);
    EXPECT_TRUE(match->winPlayer) << "three hearts left is a win, though the player had one";
}

TEST_F(DebugWinTest, TheScreenEndSetsTheEndOfMatchSwitchBackOn) {
    ASSERT_TRUE(ui.Click("DebugCTRL/Menu/btnGamePlay/option/btnEndMatch"));
    ASSERT_FALSE(debug->isActiveEndMatch);
    // EndGame(0) is ignored while the switch is off, but EndGameAsUi ends the match all the same
    // and turns the switch on again.
    match->EndGameAsUi(false);
    EXPECT_TRUE(debug->isActiveEndMatch);
    EXPECT_FALSE(match->isGamePlay);
}

TEST_F(DebugWinTest, TheTournamentCardLevelTakesOnlyAnInteger) {
    struct Case {
        const char* typed;
        int32_t level;
    };
    // Order matters: 7 is stored first, and each refused text has to leave it in place. "12x" and
    // "3.5" are refused whole instead of giving 12 or 3, while " 12 " passes despite its spaces
    // and "-2" keeps its sign.
    const Case cases[] = {{"7", 7}, {"abc", 7}, {"3.5", 7}, {"", 7}, {"12x", 7}, {" 12 ", 12}, {"-2", -2}};
    auto* field = ui.Find("DebugCTRL/Menu/btnGamePlay/option/inputLvlCard")->GetComponent<engine::ui::InputField>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        field->SetText(c.typed);
        ASSERT_TRUE(ui.Click("DebugCTRL/Menu/btnGamePlay/option/btnLvlCard"));
        EXPECT_EQ(match->LvlTournament, c.level);
    }
}

// ---- The on-screen log ----------------------------------------------------------------------

class LogRingTest : public test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        log = scene.CreateObject("Logger")->AddComponent<LogCTRL>();
        for (const char* name : {"A", "B", "C"}) {
            // Child order and lsText order are the same at the start. Later only the children are
            // reordered, so a slot in lsText keeps its label.
            auto* label = scene.CreateObject(name, &log->transform())->AddComponent<engine::ui::Label>();
            log->lsText.emplace_back(label);
        }
    }
    // Reads the labels in child order, where the newest line comes last, and not in the order of
    // lsText, where the ring wraps.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (int i = 0; i < log->transform().childCount(); ++i)
            out.push_back(log->transform().GetChild(i)->gameObject()->GetComponent<engine::ui::Label>()->text());
        return out;
    }
    LogCTRL* log = nullptr;
};

TEST_F(LogRingTest, TheFourthLineReusesTheFirstLabelMovesItLastAndShowsFour) {
    log->Log("first");  // before the first frame: the ring is taken at once
    ui.Step();
    log->Log("second");
    log->Log("third");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"first <#f00>1", "second <#f00>2", "third <#f00>3"}));
    log->Log("fourth");
    // With three labels the fourth line goes to slot 0 again. Its label is then moved behind the
    // others, so the oldest line drops out and the newest stands last.
    EXPECT_EQ(log->lsText[0]->text(), "fourth <#f00>4");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"second <#f00>2", "third <#f00>3", "fourth <#f00>4"}));
    for (int i = 5; i <= 7; ++i) log->Log("line");
    EXPECT_EQ(Shown().back(), "line <#f00>7");
    EXPECT_EQ(log->currentText, 1);
}

TEST_F(LogRingTest, LinesAreWrittenWhileThePanelIsHiddenAndTheSwitchShowsThem) {
    auto* option = scene.CreateObject("option");
    option->SetActive(false);
    log->option = option;
    log->myTxt = scene.CreateObject("myTxt")->AddComponent<engine::ui::Label>();
    ui.Step();
    log->Log("hidden");
    EXPECT_EQ(log->lsText[0]->text(), "hidden <#f00>1");
    log->ChangeDebugMode();
    EXPECT_TRUE(option->activeSelf());
    EXPECT_EQ(log->myTxt->text(), "Logger:True");
    log->ChangeDebugMode();
    EXPECT_FALSE(option->activeSelf());
    EXPECT_EQ(log->myTxt->text(), "Logger:False");
}

TEST_F(LogRingTest, ALogWithoutLabelsOnlyCounts) {
    // With no slots there is nothing to write to or wrap around, so Log has to leave the ring
    // alone and still raise countLog.
    log->lsText.clear();
    ui.Step();
    log->Log("nowhere");
    EXPECT_EQ(log->countLog, 1);
}

TEST(LogTestLabel, TheLabelIsClearedAtCreationAndEachValueIsAppendedOnANewLine) {
    engine::Scene scene;
    engine::GameObject* o = scene.CreateObject("Log");
    // The object stays off until the label holds its stale text and LogTest is attached, so the
    // empty text after switching on is LogTest's doing.
    o->SetActive(false);
    auto* label = o->AddComponent<engine::ui::Label>();
    label->SetText("stale");
    o->AddComponent<LogTest>();
    o->SetActive(true);
    EXPECT_EQ(label->text(), "");
    LogTest::Log("Culc=> 80");
    LogTest::Log("Show...");
    EXPECT_EQ(label->text(), "\nCulc=> 80\nShow...");
    engine::Destroy(o);
    // The step lets the destruction take effect; instance is null from then on, and the static Log
    // has to cope with that.
    scene.Step(0.02f);
    LogTest::Log("after");  // no label any more: nothing to write
    EXPECT_EQ(LogTest::instance, nullptr);
}

}  // namespace
