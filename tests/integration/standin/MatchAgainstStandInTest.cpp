// A whole match against the bot with the stand-in as the server, over real HTTP: a new guest's
// configuration and profile, both data-hub stages with the bot's tuning, the battle button, the
// search answered by the stand-in, the match to its end and the stand-in's answer to the report
// on the result screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "ai/AICTRL.h"
#include "backend/OrvexBackEnd.h"
#include "backend/OrvexUser.h"
#include "backend/profile.h"
#include "battle/EndGamePlay.h"
#include "battle/GameCTRL.h"
#include "battle/MatchDriver.h"
#include "battle/MatchScene.h"
#include "battle/OppCTRL.h"
#include "battle/WaveCTRL.h"
#include "data/DataController.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/platform/DesktopEventLog.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UiTester.h"
#include "shell/MainCtrl.h"
#include "social/GetPrizeDaily.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"

namespace standin_test {
namespace {

// Real client objects play against the served configuration, with the scene stepped by hand in
// frames of 0.02 s. SetUp signs a guest in and builds the match; each test then runs the remote
// stage of the data hub, the user stage and a Settle before it touches the match. Waiting takes
// two forms: StepUntil for an answer from the server, and a loop with a frame limit for game time.
// The log is printed on failure, since a stalled match shows its cause there.
class MatchAgainstStandInTest : public ClientFixture {
protected:
    void SetUp() override {
        // The stand-in serves the shipped configuration, the bot's tuning with it.
        configPath = std::string(MD_SOURCE_DIR) + "/assets/config/RemoteConfig.json";
        // Runs after configPath is set, so that the base fixture starts with the shipped
        // configuration.
        ClientFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(SignInAsGuest());
        m = BuildMatch();
        ASSERT_TRUE(m.ok);
    }
    game::MatchObjects m;
};

}  // namespace

TEST_F(MatchAgainstStandInTest, BothDataHubStagesRunOnTheServedConfigurationWithoutAnError) {
    hub->SetAfterInitRemote();
    hub->SetAfterInitUser();
    Settle();
    // The stages could log an error and still carry on, so the count of errors is checked along
    // with the data they fill.
    EXPECT_EQ(log->Count(engine::Log::Level::Error), 0u) << log->Text();
    EXPECT_FALSE(m.match->winCoin.empty());
    EXPECT_GT(m.match->countBattlePoint, 0);
    EXPECT_FALSE(hub->ChestData->data.empty());
    ASSERT_NE(m.bot.get(), nullptr);
    EXPECT_NE(m.bot->Data_AI.Data, nullptr) << "the bot's tuning is read";
}

TEST_F(MatchAgainstStandInTest, AGuestPlaysAWholeMatchFromTheBattleButtonToTheResultScreen) {
    hub->SetAfterInitRemote();
    hub->SetAfterInitUser();
    Settle();
    game::GameCTRL* match = m.match.get();
    // Both limits of the search time are set to 3 s, which makes its length fixed. The wait below
    // allows 400 frames of 0.02 s, or 8 s, so the search fits well inside it.
    match->minTimeSerch = match->MaxTimeSeach = 3.0f;
    // The test gives no input of its own during the match; it hands the match to the driver and
    // only steps the scene.
    game::MatchDriver* driver = scene->CreateObject("MatchDriver")->AddComponent<game::MatchDriver>();
    driver->match = match;
    const int32_t plays = user().myMetaData.PlayCount();

    // Read before GoGame, so an answer that arrives quickly is still counted as new.
    const size_t sent = counter->Completed();
    game::UiCtrl::ins->GoGame();
    ASSERT_TRUE(StepUntil([&] { return counter->Completed() > sent; })) << "the stand-in answers the search";
    for (int frame = 0; frame < 400 && !match->isGamePlay; ++frame) scene->Step(0.02f);
    ASSERT_TRUE(match->isGamePlay) << log->Text();
    EXPECT_FALSE(m.opp->userIdOpp.empty()) << "an authored opponent";

    // Refreshed before every step, so after the loop it holds the count from before the frame that
    // ended the match. A report answered within that same frame is still noticed. The limit of
    // 200000 frames is 4000 s of game time, enough to stop a match that never ends.
    size_t beforeEnd = counter->Completed();
    for (int frame = 0; frame < 200000 && match->isGamePlay; ++frame) {
        beforeEnd = counter->Completed();
        scene->Step(0.02f);
    }
    ASSERT_FALSE(match->isGamePlay) << "the match ends";
    EXPECT_GT(m.waves->CurrentWave(), 0);
    ASSERT_TRUE(StepUntil([&] { return counter->Completed() > beforeEnd; })) << "the stand-in answers the report";
    // The end-of-match sequence runs 3.2 s before the result screen shows.
    for (int frame = 0; frame < 300 && !m.result->gameObject()->activeSelf(); ++frame) scene->Step(0.02f);
    // The loop above allows 300 frames, or 6 s, for the 3.2 s sequence.
    ASSERT_TRUE(m.result->gameObject()->activeSelf()) << log->Text();
    // The count was taken before the match, so exactly one play must have been added.
    EXPECT_EQ(user().myMetaData.PlayCount(), plays + 1);
    EXPECT_EQ(log->Count(engine::Log::Level::Error), 0u) << log->Text();
}

TEST_F(MatchAgainstStandInTest, TheBattleButtonAnnouncesTheRequestAndTheStandInsOpponentStartsTheMatch) {
    hub->SetAfterInitRemote();
    hub->SetAfterInitUser();
    Settle();
    // Installed before the menu opens and the button is clicked, so the request event lands in
    // this log.
    auto events = std::make_shared<engine::DesktopEventLog>();
    engine::Platform::SetEventLog(events);
    user().nam = "Rostam";  // a named player: no name form over the page
    game::GameCTRL* match = m.match.get();
    // Checked to be null first; otherwise the later check would not show that opening the menu
    // created it.
    ASSERT_EQ(match->difficultyCTRL, nullptr);
    game::UiCtrl::ins->GoMenu(false);
    Settle();
    EXPECT_NE(match->difficultyCTRL, nullptr) << "the main page's fill sets the bot's difficulty schedule up";
    match->minTimeSerch = match->MaxTimeSeach = 3.0f;
    // Taken before the click because both events carry the number of plays before this match.
    const int32_t plays = user().myMetaData.PlayCount();
    const size_t sent = counter->Completed();

    engine::ui::UiTester tester(*scene);
    // The stand-in's past ranking has the player in it: its prize window opens over the menu first.
    ASSERT_TRUE(game::UiCtrl::ins->GetPrizeDaily && game::UiCtrl::ins->GetPrizeDaily->gameObject()->activeSelf());
    // The prize window lies over the menu, so it is hidden before the click on the button beneath
    // it.
    game::UiCtrl::ins->GetPrizeDaily->gameObject()->SetActive(false);
    ASSERT_TRUE(tester.Click("MainCtrl/BattelBtn"));
    ASSERT_TRUE(game::UiCtrl::ins->IsGamePlay) << "the click reaches the battle button";

    // The number of plays ends the event's name: with 0 plays the text is "Match:Request:0". The
    // platform event carries the same number as text in Play_Count.
    const std::string request = "Match:Request:" + std::to_string(plays);
    const std::vector<std::string> design = analytics->DesignEvents();
    EXPECT_NE(std::find(design.begin(), design.end(), request), design.end()) << request;
    const auto& logged = events->events();
    const auto matchEvent = std::find_if(logged.begin(), logged.end(), [](const engine::Json& e) {
        return e["name"].Text() == "Match";
    });
    // The iterator is asserted before it is dereferenced below.
    ASSERT_NE(matchEvent, logged.end());
    EXPECT_EQ((*matchEvent)["parameters"]["State"].Text(), "Request");
    EXPECT_EQ((*matchEvent)["parameters"]["Play_Count"].Text(), std::to_string(plays));

    ASSERT_TRUE(StepUntil([&] { return counter->Completed() > sent; })) << "the stand-in answers the search";
    const std::vector<std::string> lines = ServerLog();
    // Exactly one line may match, so a click that sent the search twice would fail here even
    // though the match would start.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
                  return l.find("/findOpp 200") != std::string::npos;
              }),
              1);
    for (int frame = 0; frame < 400 && !match->isGamePlay; ++frame) scene->Step(0.02f);
    EXPECT_TRUE(match->isGamePlay) << log->Text();
    EXPECT_FALSE(m.opp->userIdOpp.empty()) << "the opponent is the stand-in's";
}

}  // namespace standin_test
