// A whole match through the match controller, against the bot and a scripted server: the battle
// button, the opponent search and its answer, the versus window's hand-over, the waves until one
// side loses, the report and its answer, the result screen and the way back to the menu; then the
// ways a match ends, the late search answer, the killed-match snapshot and its report, a failed
// report and the season-pass page flag.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ai/AICTRL.h"
#include "backend/ProfileTestSupport.h"
#include "backend/RemoteConfig.h"
#include "battle/EndGamePlay.h"
#include "battle/GameCTRL.h"
#include "battle/GamePlay.h"
#include "battle/MatchDriver.h"
#include "battle/MatchScene.h"
#include "battle/NodePreMatch.h"
#include "battle/OppCTRL.h"
#include "battle/PreMatch.h"
#include "battle/Reward.h"
#include "battle/SearchPlayer.h"
#include "engine/Settings.h"
#include "engine/ui/Button.h"
#include "battle/UnitCreator.h"
#include "battle/WaveCTRL.h"
#include "battle/WindowStartDetail.h"
#include "cards/StickerName.h"
#include "data/DataController.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTester.h"
#include "shell/Authorization.h"
#include "shell/MenuMatchFixture.h"
#include "shell/MenuScene.h"
#include "shell/MsgCTRL.h"
#include "shell/TextCTRL.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"
#include "support/FakeHttp.h"
#include "support/JsonText.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace game;

namespace {

// An opponent with five cards and a sticker deck, as the server answers a search.
const char* kOpponent = R"({"userid": "u-77", "nam": "Rostam", "level": 9, "score": 4200,
    "meta": {"play": 10, "win": 4},
    "myUnits": [{"unit": "archer", "lvl": 2}, {"unit": "coldMage", "lvl": 2}, {"unit": "fireMage", "lvl": 2},
                {"unit": "lightningMage", "lvl": 2}, {"unit": "poisoner", "lvl": 2}],
    "activeDeckIndex": 0,
    "myDeck": [{"index": 0, "allDeck": [{"index": 1, "unit": "archer"}, {"index": 2, "unit": "coldMage"},
        {"index": 3, "unit": "fireMage"}, {"index": 4, "unit": "lightningMage"}, {"index": 5, "unit": "poisoner"}]}],
    "deckSticker": ["JokerHappy", "NoSuchSticker"]})";

// Runs the menu and the match in one scene against a scripted HTTP server, and follows a match by
// game time through search, versus window, waves, report and result screen. The tests call the
// controllers and buttons directly, step the scene so that answers arrive and timers run, then
// read the sent requests, the stored preferences and the visible windows. isGamePlay is the shared
// marker: it rises when a search answer is accepted and falls when the match ends. The final test
// checks a plain value and needs no scene.
class MatchFlowTest : public menu_match_test::MenuMatchFixture {
protected:
    void SetUp() override {
        // A failed ASSERT inside a helper ends only that helper. The wrapper stops the set-up here
        // too, before the match is built on a broken menu.
        ASSERT_NO_FATAL_FAILURE(BuildMenu(11));
        ASSERT_NO_FATAL_FAILURE(BuildMatch(kOpponent));
    }

    // Steps until `done` holds or `limit` seconds of game time have passed.
    template <class Done>
    bool RunUntil(Done done, float limit) {
        // The condition is tested before each step, so one that already holds costs no frame.
        for (float t = 0; t < limit; t += kFrame) {
            if (done()) return true;
            scene.Step(kFrame);
        }
        // One more test after the loop, so that a condition met by the very last step still
        // counts.
        return done();
    }
    std::optional<test::FakeHttp::Sent> Last(const char* function) const {
        std::vector<test::FakeHttp::Sent> sent = http->Requests(function);
        // With no request sent there is no last element to read, so the caller gets an empty
        // optional and can assert on it.
        if (sent.empty()) return std::nullopt;
        return sent.back();
    }
    // Starts a normal match and steps through the search into the match.
    void StartMatch() {
        menu.ui->GoGame();
        // Two seconds are enough for the search to be answered and accepted, and still end before
        // the bot starts.
        Run(2.0f);
        ASSERT_TRUE(match->isGamePlay);
    }
    // A value that is no integer reads as -999, a number no test expects, so an equality check
    // fails with a message instead of ending the run.
    static long long Int(const engine::Json& j) { return j.AsInt64().value_or(-999); }
};

}  // namespace

TEST_F(MatchFlowTest, APlayerPlaysAWholeMatchAgainstTheBotFromTheBattleButtonToTheMenu) {
    // The driver plays the player's side during the waves. Its spawn and merge counters are
    // checked later to show that it really acted.
    MatchDriver* driver = scene.CreateObject("MatchDriver")->AddComponent<MatchDriver>();
    driver->match = match;
    menu.ui->GoGame();
    EXPECT_TRUE(menu.ui->IsGamePlay);
    EXPECT_TRUE(m.screens->searchPlayer->gameObject()->activeSelf()) << "the search screen is up";

    ASSERT_TRUE(RunUntil([&] { return match->isGamePlay; }, 3.0f));
    std::optional<test::FakeHttp::Sent> search = Last("findOpp");
    ASSERT_TRUE(search);
    EXPECT_EQ(Int(search->body["type"]), 3);
    EXPECT_TRUE(search->body.contains("mmr"));
    EXPECT_EQ(Int(search->body["userLvl"]), 7);
    EXPECT_FALSE(m.screens->searchPlayer->gameObject()->activeSelf());
    EXPECT_TRUE(m.screens->preMatch->gameObject()->activeSelf()) << "the versus window";
    const WindowStartDetail* oppCard = m.screens->preMatch->detailOpp.get();
    EXPECT_EQ(oppCard->lblName->text(), "Rostam");
    EXPECT_EQ(oppCard->lblCup->text(), "3500") << "cups are shown up to 3500";
    // 4 wins out of 10 games in the answer's meta give 40%.
    EXPECT_EQ(oppCard->lblWinRate->text(), "40%");
    EXPECT_EQ(m.opp->userIdOpp, "u-77");
    ASSERT_EQ(m.opp->myStickerDeck.size(), 1u) << "a name that is no sticker is skipped";
    EXPECT_EQ(m.opp->myStickerDeck[0], StickerName::JokerHappy);
    EXPECT_GT(m.opp->CritDmg, 200);

    // The hand-over: the bot at 5 s, the waves at 6 s.
    Run(4.8f);
    // Counted from the start of play, 4.8 s is just before the bot's start, 5.2 s falls between
    // the two starts and 6.2 s is past the first wave.
    EXPECT_FALSE(m.bot->IsRunBot);
    EXPECT_EQ(m.waves->CurrentWave(), 0);
    Run(0.4f);
    EXPECT_TRUE(m.bot->IsRunBot);
    Run(1.0f);
    EXPECT_EQ(m.waves->CurrentWave(), 1);

    // The limit is game time, not real time. It turns a match that never ends into a failure
    // instead of an endless loop.
    ASSERT_TRUE(RunUntil([&] { return !match->isGamePlay; }, 1200.0f)) << "the match ends";
    // The counter is read once the ending frame is over and may have gone up after the report was
    // written, so the report is checked as at most this number.
    const int32_t kills = m.waves->GetCountKill(true);
    EXPECT_GT(driver->spawns, 0);
    EXPECT_GT(driver->merges, 0);
    std::optional<test::FakeHttp::Sent> report = Last("endMatchV3");
    ASSERT_TRUE(report);
    // Who wins is left open. The report has to agree with the match either way: hearts and
    // battlePassPoint with a win, neither with a defeat.
    const bool won = match->winPlayer;
    EXPECT_EQ(Int(report->body["heart"]) != 0, won);
    EXPECT_LE(Int(report->body["killCount"]), kills) << "the kills when the match ended";
    EXPECT_GT(Int(report->body["killCount"]), 0);
    scene.Step(kFrame);  // the answer
    EXPECT_EQ(report->body.contains("battlePassPoint"), won);
    EXPECT_TRUE(report->body["questIdList"].IsArray());
    EXPECT_EQ(menu.top->cup, 130);
    EXPECT_EQ(menu.top->dailyCup, 25);

    // The sequence, then the result screen.
    EndGamePlay* result = m.result.get();
    // The result screen comes some time after the report, so the test waits for it and does not
    // expect it in the same frame.
    ASSERT_TRUE(RunUntil([&] { return result->gameObject()->activeSelf(); }, 4.0f));
    EXPECT_TRUE(result->reward->gameObject()->activeSelf());
    EXPECT_FALSE(result->reward->endItemReward.empty());

    m.quitButton->onClick.Invoke();
    scene.Step(kFrame);
    EXPECT_FALSE(result->gameObject()->activeSelf());
    EXPECT_FALSE(menu.ui->IsGamePlay);
    EXPECT_EQ(m.creator->GetCount(), 0) << "the player's units are gone";
    EXPECT_EQ(menu.auth->user.myMetaData.PlayCount(), 215);
    // The one error: the opponent's sticker name that is no sticker.
    EXPECT_EQ(log.Count(engine::Log::Level::Error), 1u) << log.Text();
    EXPECT_TRUE(log.Contains("NoSuchSticker"));
}

TEST_F(MatchFlowTest, TheWaysAMatchEndsReportTheirHeartsOnce) {
    struct Case {
        const char* what;
        std::function<void(GameCTRL&, OppCTRL&)> end;
        long long heart;
    };
    // A match starts with three hearts: losing one leaves 2, a win with none lost reports 3, and
    // losing five at once stops at 0 and not at -2.
    const Case cases[] = {
        {"five hearts lost at once", [](GameCTRL& c, OppCTRL&) { c.DecHeart(5); }, 0},
        {"the opponent lost with 2 hearts left",
         [](GameCTRL& c, OppCTRL& o) {
             // One heart is lost first, so the report has to carry what is left and not a fixed
             // value for a win.
             c.DecHeart(1);
             o.EndGame();
         },
         2},
        {"sent to the background", [](GameCTRL& c, OppCTRL&) { c.OnApplicationPause(true); }, 0},
        {"won from a screen button", [](GameCTRL& c, OppCTRL&) { c.EndGameAsUi(true); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the requests of the previous round, so the count of one report below belongs to
        // this case alone.
        http->Clear();
        StartMatch();
        c.end(*match, *m.opp);
        match->EndGame(3);  // a second end is ignored
        const std::vector<test::FakeHttp::Sent> sent = http->Requests("endMatchV3");
        ASSERT_EQ(sent.size(), 1u);
        const engine::Json& body = sent[0].body;
        EXPECT_EQ(Int(body["heart"]), c.heart);
        // The hearts decide the rest of the report: with none left the coins are 0 and
        // battlePassPoint is left out altogether, not sent as zero.
        EXPECT_EQ(body.contains("battlePassPoint"), c.heart != 0);
        if (c.heart == 0) EXPECT_EQ(Int(body["coin"]), 0);
        else EXPECT_GT(Int(body["coin"]), 0);
        EXPECT_FALSE(match->isGamePlay);
        EXPECT_TRUE(match->isEndGamePlay);
        // Lets the result screen come up and leaves through its button, so the next round can
        // start from the menu in the same scene.
        Run(4.0f);
        m.quitButton->onClick.Invoke();
        scene.Step(kFrame);
    }
}

TEST_F(MatchFlowTest, EndingDuringTheVersusWindowNeverStartsTheBotOrTheWaves) {
    StartMatch();
    match->isActiveLeave = true;
    match->LeaveGame();
    // LeaveGame opens a box first. The end of the match is checked only after Yes has answered it.
    ASSERT_TRUE(menu.msgPanel->activeSelf());
    menu.msg->Yes();
    EXPECT_FALSE(match->isGamePlay);
    // Eight seconds pass both start times, 5 s for the bot and 6 s for the waves, so a timer that
    // outlived the match would show.
    Run(8.0f);
    EXPECT_FALSE(m.bot->IsRunBot);
    EXPECT_EQ(m.waves->CurrentWave(), 0);
}

TEST_F(MatchFlowTest, AnAnswerAfterTheSearchWaitIsDroppedAndTheMenuComesBack) {
    http->Clear();
    http->Hold(true);
    menu.ui->GoGame();
    // The answer is held back, so the search has to give up by itself within these two seconds.
    Run(2.0f);
    EXPECT_FALSE(match->isGamePlay);
    EXPECT_TRUE(menu.msgPanel->activeSelf()) << "no opponent found";
    menu.msg->Ok();
    EXPECT_FALSE(menu.ui->IsGamePlay);

    // The next search runs while the first one's answer is still on its way: that late answer
    // changes nothing, the second search's own answer starts the match.
    menu.ui->GoGame();
    // Index 0 is the first search's answer. The second search's answer stays held, so a change
    // seen now could come only from the late one.
    ASSERT_TRUE(http->Release(0));
    scene.Step(kFrame);
    EXPECT_TRUE(m.opp->userIdOpp.empty()) << "the late answer changed nothing";
    // Holding ends before the release, so the second search's answer arrives while that search is
    // still waiting.
    http->Hold(false);
    http->Release();
    Run(2.0f);
    EXPECT_TRUE(match->isGamePlay) << "the second search's own answer counts" << log.Text();
    EXPECT_EQ(m.opp->userIdOpp, "u-77");
}

TEST_F(MatchFlowTest, AnAnswerWithFewerThanFiveUnitsGivesTheDefaultUnitsAndStickers) {
    http->Answer("findOpp", 200, R"({"nam": "x", "myUnits": [{"unit": "Hex", "lvl": 9}, {"unit": "Hex", "lvl": 9},
        {"unit": "Hex", "lvl": 9}, {"unit": "Hex", "lvl": 9}]})");
    StartMatch();
    // Four units are one short of five, so the whole list is replaced and not topped up: no Hex
    // and no level 9 may remain.
    ASSERT_EQ(m.opp->myUnits.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(m.opp->myUnits[i]._unit, GameCTRL::kDefaultOppUnits[i]);
        EXPECT_EQ(m.opp->myUnits[i].lvl, 1);
    }
    // The answer has no deckSticker field, so the default stickers take its place.
    const auto defaults = profile::GetDefultDeckSticker();
    EXPECT_EQ(m.opp->myStickerDeck, std::vector<StickerName>(defaults.begin(), defaults.end()));
}

TEST_F(MatchFlowTest, AKilledMatchIsReportedAsADefeatAtTheNextStart) {
    StartMatch();
    // Eight seconds take the match past the first wave's start at 6 s, which is why the stored
    // wave is 1.
    Run(8.0f);
    scene.SendApplicationQuit();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameCTRL::KEY_KILL_GAME), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameCTRL::KEY_END_WAVE), 1);
    EXPECT_FALSE(engine::PlayerPrefs::GetString(GameCTRL::KEY_QUEST_DATA).empty());
    // Quitting sends nothing. The stored keys alone carry the defeat over to the next start.
    EXPECT_TRUE(http->Requests("endMatchV3").empty());

    // The next start: the report fails once, its box sends it again.
    match->isGamePlay = false;
    http->Answer("endMatchV3", 500, "{}");
    // The next start is imitated in the same scene: with isGamePlay lowered by hand, this call
    // finds the stored match and reports it.
    match->CheckToStartedGame();
    scene.Step(kFrame);
    std::optional<test::FakeHttp::Sent> report = Last("endMatchV3");
    ASSERT_TRUE(report);
    EXPECT_EQ(Int(report->body["heart"]), 0);
    EXPECT_TRUE(report->body.contains("killCount"));
    ASSERT_TRUE(menu.msgPanel->activeSelf()) << "the network box";
    // If the key were dropped with the failed attempt, another restart at this point would lose
    // the defeat.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameCTRL::KEY_KILL_GAME), 1) << "kept until an answer";
    http->Answer("endMatchV3", 200, "{}");
    menu.msg->Ok();
    scene.Step(kFrame);
    // Two requests in all, the failed one and the one sent again by the box. Only after the second
    // is answered does the key go.
    EXPECT_EQ(http->Requests("endMatchV3").size(), 2u);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(GameCTRL::KEY_KILL_GAME));
    EXPECT_TRUE(m.result->gameObject()->activeSelf()) << "a killed match's result shows at once";
}

TEST_F(MatchFlowTest, QuittingFromTheMenuWritesNoSnapshot) {
    EXPECT_FALSE(match->isGamePlay);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(GameCTRL::KEY_KILL_GAME));
    // The same quit call that stores a running match must write nothing here, or the next start
    // would report a defeat for a match that was never played.
    scene.SendApplicationQuit();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(GameCTRL::KEY_KILL_GAME));
}

TEST_F(MatchFlowTest, TheSeasonPassFlagOpensThePageAfterOneAnswerOnly) {
    match->RequestEndMatch(true, true);
    // The flag is set with the request and has to last until the answer, which comes with the next
    // step. Left set, it would open the page again after a later match.
    EXPECT_TRUE(match->isBattlePass);
    scene.Step(kFrame);
    EXPECT_FALSE(match->isBattlePass) << "used once and cleared";
    const std::vector<test::FakeHttp::Sent> sent = http->Requests("endMatchV3");
    ASSERT_EQ(sent.size(), 1u);
    // No heart was lost before this request, so the win carries all three.
    EXPECT_EQ(Int(sent[0].body["heart"]), 3);
}

TEST(NodePreMatch, ShowsAtMost3500Cups) {
    // The cap works from above only: 4200 becomes 3500, while 120 passes unchanged.
    EXPECT_EQ(NodePreMatch("a", 1, 0, 0, 4200).Cup, 3500);
    EXPECT_EQ(NodePreMatch("a", 1, 0, 0, 120).Cup, 120);
}
