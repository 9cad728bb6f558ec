// A debug build's match against the bot with the stand-in as the server, over real HTTP: the
// debug button shown at start-up, the tester page giving the bot its deck, its mana and units
// standing at the start, and the battle-side panel's win ending the match with "endMatchV3".
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "backend/OrvexUser.h"
#include "backend/profile.h"
#include "battle/GameCTRL.h"
#include "battle/MatchScene.h"
#include "battle/OppCTRL.h"
#include "battle/Unit.h"
#include "data/DataController.h"
#include "data/EnumText.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiTester.h"
#include "shell/DebugCTRL.h"
#include "shell/TestPage.h"
#include "shell/UiCtrl.h"
#include "shell/UnitSelectTest.h"

namespace standin_test {
namespace {

using game::UnitName;

// Plays one debug match in a scene that holds both the menu and the battle. The tester page's
// choices are made before the match starts and then checked on the bot's side; the end is checked
// on the match and in the server's log.
class DebugMatchAgainstStandInTest : public ClientFixture {
protected:
    void SetUp() override {
        configPath = std::string(MD_SOURCE_DIR) + "/assets/config/RemoteConfig.json";
        ClientFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(SignInAsGuest());
        engine::Settings::Set("debug", "true");  // the build runs in debug mode
        // The match joins the menu's scene after the sign-in and the debug flag, and before the
        // data hub's two after-init calls; Settle then waits out whatever is still being
        // requested.
        m = BuildMatch();
        ASSERT_TRUE(m.ok);
        hub->SetAfterInitRemote();
        hub->SetAfterInitUser();
        Settle();
    }
    static void Pick(engine::ui::Dropdown* d, const std::string& text) {
        ASSERT_NE(d, nullptr);
        // Finds the option by its shown text, so the test does not depend on the order of the
        // list; the first match is taken, and a text that is not there fails the test.
        for (size_t i = 0; i < d->options().size(); ++i)
            if (d->options()[i].text == text) return d->SetValue(static_cast<int>(i));
        FAIL() << "no option " << text;
    }
    bool ServerSaw(const std::string& what) const {
        // Kept in a local because begin and end must come from the same vector. A substring is
        // enough: "/endMatchV3 200" finds the line with that path followed by its status.
        const std::vector<std::string> lines = ServerLog();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(what) != std::string::npos; });
    }
    game::MatchObjects m;
};

TEST_F(DebugMatchAgainstStandInTest, TheTestersBotSetUpPlaysAndTheWinEndsTheMatchWithTheReport) {
    game::GameCTRL* match = m.match.get();
    ASSERT_TRUE(match->isDebugMode());
    // Equal limits leave the search time no spread: both are 3 seconds.
    match->minTimeSerch = match->MaxTimeSeach = 3.0f;
    // What the hub does at the end of start-up (UiCtrl::Init): the debug button follows the flag.
    ASSERT_NE(game::DebugCTRL::instance, nullptr);
    game::DebugCTRL::instance->SetActive(match->isDebugMode());
    game::UiCtrl::ins->ActiveUi(true);
    engine::ui::UiTester tester(*scene);
    scene->Step(0.02f);
    ASSERT_TRUE(tester.IsVisible("DebugCTRL/myBtn")) << log->Text();

    // The tester page from the menu: deck, mana and two units standing at the start.
    ASSERT_TRUE(tester.Click("DebugCTRL/myBtn"));
    scene->Step(0.02f);
    ASSERT_TRUE(tester.Click("DebugCTRL/Menu/btnTestPage"));
    scene->Step(0.02f);
    scene->Step(0.02f);
    auto* page = scene->FindObjectOfType<game::TestPage>(true);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->gameObject()->activeInHierarchy());
    const std::vector<std::string> deck = {"poisoner", "archer", "fireMage", "coldMage", "lightningMage"};
    Pick(page->Dropdown1.get(), deck[0]);
    Pick(page->Dropdown2.get(), deck[1]);
    Pick(page->Dropdown3.get(), deck[2]);
    Pick(page->Dropdown4.get(), deck[3]);
    Pick(page->Dropdown5.get(), deck[4]);
    ASSERT_TRUE(tester.Click("TestPage/DeckSwitch/btnActiveDeck"));
    page->inputMana->SetText("300");
    ASSERT_TRUE(tester.Click("TestPage/Categoree/Buttons/btnAdd"));
    scene->Step(0.02f);
    ASSERT_TRUE(tester.Click("TestPage/Categoree/Buttons/btnAdd"));
    scene->Step(0.02f);
    // The rows are read after both clicks on the add button, and their number is asserted before
    // rows[0] and rows[1] are used.
    std::vector<game::UnitSelectTest*> rows = page->GetUnitSelectTests();
    ASSERT_EQ(rows.size(), 2u);
    Pick(rows[0]->dropdownUnit.get(), "archer");
    Pick(rows[0]->dropdownCellNumber.get(), "2");
    Pick(rows[0]->dropdownLvlMerge.get(), "1");
    Pick(rows[1]->dropdownUnit.get(), "fireMage");
    Pick(rows[1]->dropdownCellNumber.get(), "8");
    // The page counts merge levels from 1 and the unit from 0, so "3" here is the lvlMerge of 2
    // expected below.
    Pick(rows[1]->dropdownLvlMerge.get(), "3");
    ASSERT_TRUE(tester.Click("TestPage/btnClose"));
    scene->Step(0.02f);
    ASSERT_TRUE(tester.Click("DebugCTRL/myBtn"));
    scene->Step(0.02f);

    // Read before GoGame, so an answer to the search counts as new even if it comes quickly.
    const size_t sent = counter->Completed();
    game::UiCtrl::ins->GoGame();
    ASSERT_TRUE(StepUntil([&] { return counter->Completed() > sent; })) << "the stand-in answers the search";
    // 400 frames of 0.02 s give 8 s of game time, well beyond the 3 s search limit set above.
    for (int frame = 0; frame < 400 && !match->isGamePlay; ++frame) scene->Step(0.02f);
    ASSERT_TRUE(match->isGamePlay) << log->Text();

    std::vector<std::string> botDeck;
    for (const game::DeckNode& slot : m.opp->myDeck.allDeck) botDeck.push_back(game::EnumText::Name(slot._unit));
    EXPECT_EQ(botDeck, deck) << "the page's deck, not the stand-in opponent's";
    // FindUnit takes the cell number picked on the page: 2 for the archer, 8 for the fireMage.
    game::Unit* archer = m.opp->FindUnit(2);
    game::Unit* mage = m.opp->FindUnit(8);
    ASSERT_TRUE(archer && mage);
    EXPECT_EQ(archer->UnitName(), UnitName::archer);
    EXPECT_EQ(mage->UnitName(), UnitName::fireMage);
    EXPECT_EQ(mage->lvlMerge, 2);

    // The battle-side panel's win.
    for (int frame = 0; frame < 100; ++frame) scene->Step(0.02f);
    // After 100 frames of 0.02 s, two seconds of play, the match must still be running, so its end
    // below can be put down to the win button.
    ASSERT_TRUE(match->isGamePlay);
    ASSERT_TRUE(tester.Click("DebugCTRL/myBtn"));
    scene->Step(0.02f);
    ASSERT_TRUE(tester.IsVisible("DebugCTRL/Menu/btnGamePlay"));
    ASSERT_TRUE(tester.Click("DebugCTRL/Menu/btnGamePlay/btnMode"));
    scene->Step(0.02f);
    const size_t beforeEnd = counter->Completed();
    ASSERT_TRUE(tester.Click("DebugCTRL/Menu/btnGamePlay/option/btnWin"));
    // No frame is stepped between the click and these two checks: the win has to take effect
    // within the click, and only the report is waited for.
    EXPECT_FALSE(match->isGamePlay);
    EXPECT_TRUE(match->winPlayer);
    ASSERT_TRUE(StepUntil([&] { return counter->Completed() > beforeEnd; })) << "the stand-in answers the report";
    // Any answer would satisfy the wait above; the log line shows that the end-of-match report
    // arrived and got 200.
    EXPECT_TRUE(ServerSaw("/endMatchV3 200"));
    EXPECT_EQ(log->Count(engine::Log::Level::Error), 0u) << log->Text();
}

}  // namespace
}  // namespace standin_test
