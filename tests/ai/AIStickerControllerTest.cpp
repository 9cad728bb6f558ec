// The bot's emotes on the real-time clock with the shipped sticker packs: which sticker each
// reaction picks from the bot's deck, the personality's chances and fallback, the delay and the
// pause after a sticker, the remote switch, stopping, and the match events that call them (the
// player's stickers and both sides' heart losses).
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "ai/AIStickerController.h"
#include "backend/RemoteConfig.h"
#include "battle/BoardFixture.h"
#include "battle/actors/StickerShowerController.h"
#include "cards/StickerController.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Time.h"
#include "support/JsonText.h"

using namespace game;

namespace {

constexpr float kFrame = 0.02f;
using S = StickerName;

// Chances StartGame, Happy, Win, Loss, Sad, Feedback, Randome and the delay range.
StikerUsePersonality Person(float chance, float randome, float min = 1, float max = 1) {
    // Equal min and max take the chance out of the delay, so a test can look just before and just
    // after it; by default it is exactly 1 s.
    StikerUsePersonality p;
    p.StartGame = p.Happy = p.Win = p.Loss = p.Sad = p.Feedback = chance;
    p.Randome = randome;
    p.Min = min;
    p.Max = max;
    return p;
}

// One sticker of each use type of the shipped packs.
const std::vector<S> kBotDeck = {S::JokerHappy, S::JokerCry, S::WitcherAngry, S::JokerGang};

// Gives each test a bot on the opponent's side that has no personality or deck yet; the test calls
// Start with the ones it needs before the first reaction.
class AIStickerControllerTest : public test::BoardFixture {
protected:
    void SetUp() override {
        // Has to be set before the base SetUp, which works from setup.
        setup.withStickers = true;
        BoardFixture::SetUp();
        bot = opp->gameObject()->AddComponent<AIStickerController>();
        scene.Step(kFrame);
    }
    void Start(const StikerUsePersonality& person, std::vector<S> deck = kBotDeck) {
        bot->Init(objects.oppStickers.get(), person, std::move(deck));
    }
    float Now() const { return static_cast<float>(engine::Time::realtimeSinceStartup()); }
    void RunReal(float seconds) {
        // Steps whole frames until the clock reaches the end. The small tolerance keeps float
        // rounding from adding a frame: 0.2 s is meant to be 10 frames of 0.02 s, not 11.
        const float end = Now() + seconds;
        while (Now() + 1e-4f < end) scene.Step(kFrame);
    }
    // The sticker showing above the opponent's side, None when none.
    S Shown() const {
        // LastShower can still point at a sticker that was hidden, so only an active one counts.
        StickerController* view = objects.oppStickers->LastShower.get();
        return view && view->gameObject()->activeSelf() ? view->StickerName : S::None;
    }
    // Lets a shown sticker and the pause after it pass, and hides it.
    void Settle() {
        // Longer than the 2 s pause, so the next reaction is not dropped because of this one.
        RunReal(3.5f);
        objects.oppStickers->DeActive();
    }

    AIStickerController* bot = nullptr;
};

TEST_F(AIStickerControllerTest, EachReactionShowsAStickerOfItsUseTypeFromTheDeckAfterTheDelay) {
    struct Case {
        const char* what;
        std::function<void(AIStickerController&)> react;
        std::set<S> expected;
    };
    // Wraps Feedback with a fixed sender, so that answers fit the same table as the reactions
    // without an argument.
    auto answer = [](S sender) { return [sender](AIStickerController& b) { b.Feedback(sender); }; };
    const Case cases[] = {
        {"start", &AIStickerController::OnStartGame, {S::JokerGang}},
        {"happy", &AIStickerController::Happy, {S::JokerHappy}},
        {"win", &AIStickerController::Win, {S::JokerHappy}},
        {"sad", &AIStickerController::Sad, {S::JokerCry}},
        {"loss", &AIStickerController::Loss, {S::JokerCry, S::WitcherAngry}},
        {"answer to happy", answer(S::SkeletonLike), {S::WitcherAngry}},
        {"answer to sad", answer(S::TeamaCry), {S::JokerHappy}},
        {"answer to angry", answer(S::TeamaAngry), {S::JokerHappy}},
        {"answer to a start sticker", answer(S::WitcherGang), {S::JokerGang}},
    };
    Start(Person(1, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.react(*bot);
        // The looks at 0.9 s and 1.1 s enclose the delay of exactly 1 s. Where two stickers are
        // expected, as for a loss, either draw passes.
        RunReal(0.9f);
        EXPECT_EQ(Shown(), S::None) << "not before the delay";
        RunReal(0.2f);
        EXPECT_TRUE(c.expected.count(Shown())) << static_cast<int>(Shown());
        Settle();
    }
}

TEST_F(AIStickerControllerTest, ChancesOf0NeverPassAndOf1AlwaysAndTheFallbackUsesTheSameTypes) {
    struct Case {
        const char* what;
        float chance, randome;
        bool shows;
    };
    const Case cases[] = {{"own chance 1", 1, 0, true},
                          {"fallback 1", 0, 1, true},
                          {"both 0", 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(Person(c.chance, c.randome, 0.1f, 0.1f));
        int shown = 0;
        // Chances of 0 and 1 leave nothing to luck, so all 20 rounds have to agree and the count
        // is compared exactly. The delay of 0.1 s ends well within the 0.2 s wait.
        for (int i = 0; i < 20; ++i) {
            bot->Sad();
            RunReal(0.2f);
            if (Shown() != S::None) {
                EXPECT_EQ(Shown(), S::JokerCry);
                ++shown;
            }
            Settle();
        }
        EXPECT_EQ(shown, c.shows ? 20 : 0);
    }
}

TEST_F(AIStickerControllerTest, ADeckWithoutTheWantedKindsShowsNothingEvenThroughTheFallback) {
    // Own chance and fallback are both 1, so only the deck, which has nothing but a sad sticker,
    // can keep the happy reactions from showing.
    Start(Person(1, 1), {S::JokerCry});
    bot->Happy();
    bot->Feedback(S::TeamaCry);  // answered with Happy
    RunReal(2);
    EXPECT_EQ(Shown(), S::None);
    // Only 2 s have passed. Had Happy counted as accepted, its 1 s delay and the 2 s pause would
    // last until 3 s and this Sad would be dropped.
    bot->Sad();
    RunReal(1.1f);
    EXPECT_EQ(Shown(), S::JokerCry) << "nothing was held up";
}

TEST_F(AIStickerControllerTest, AfterAnAcceptedStickerOthersAreDroppedUntil2sAfterItShowed) {
    Start(Person(1, 0));
    // Accepted at 0 s, it shows at 1 s and blocks others until 3 s. The first Sad below comes at
    // 2.9 s and is dropped, the second at 4.1 s and is accepted.
    bot->Happy();
    bot->Win();  // the same heart loss: dropped
    RunReal(1.1f);
    EXPECT_EQ(Shown(), S::JokerHappy);
    // Hidden by hand, so that whatever Shown reports later is a new sticker.
    objects.oppStickers->DeActive();
    RunReal(1.8f);  // 1.9 s after it showed
    bot->Sad();
    RunReal(1.2f);
    EXPECT_EQ(Shown(), S::None) << "dropped within the pause";
    bot->Sad();  // 3.1 s after it showed
    RunReal(1.1f);
    EXPECT_EQ(Shown(), S::JokerCry);
}

TEST_F(AIStickerControllerTest, AStickerNoPackListsIsAnsweredFromHappyAngryAndStartWithHappyTwice) {
    // With no delay the answer shows within the single frame that each draw steps.
    Start(Person(1, 0, 0, 0));
    std::map<S, int> answers;
    const int draws = 800;
    for (int i = 0; i < draws; ++i) {
        bot->Feedback(S::None);
        scene.Step(kFrame);
        ++answers[Shown()];
        // Waiting with Settle instead would add 3.5 s of clock time to each of the 800 draws.
        bot->LsatSend = -1e30f;  // no pause between the draws
        objects.oppStickers->DeActive();
    }
    // Exactly three keys also means that no draw ended with None or a sad sticker. It is checked
    // before the lookups below, which would add a missing key.
    EXPECT_EQ(answers.size(), 3u);
    // Happy fills two of four equal places, so it is expected at 2/4 and the others at 1/4. For
    // 800 draws the standard deviation is about 0.018 at one half, so 0.06 leaves more than three
    // of them.
    EXPECT_NEAR(answers[S::JokerHappy] / double(draws), 0.5, 0.06);
    EXPECT_NEAR(answers[S::WitcherAngry] / double(draws), 0.25, 0.06);
    EXPECT_NEAR(answers[S::JokerGang] / double(draws), 0.25, 0.06);
}

TEST_F(AIStickerControllerTest, TheRemoteSwitchOffStopsEveryReactionOfTheMatch) {
    auto* config = scene.CreateObject("RemoteConfig")->AddComponent<RemoteConfig>();
    config->SetConfig(test::Parse(R"({"ActiveAISticker": false})"));
    // The switch is taken over when the bot is initialised, so the config has to be set before
    // Start, and the later change to true counts only after the second Start.
    Start(Person(1, 1, 0.1f, 0.1f));
    EXPECT_FALSE(bot->IsActive);
    bot->OnStartGame();
    bot->Happy();
    bot->Feedback(S::JokerHappy);
    RunReal(1);
    EXPECT_EQ(Shown(), S::None);
    config->SetConfig(test::Parse(R"({"ActiveAISticker": true})"));
    Start(Person(1, 1, 0.1f, 0.1f));
    bot->OnStartGame();
    RunReal(0.2f);
    EXPECT_EQ(Shown(), S::JokerGang) << "read again at the next match";
}

TEST_F(AIStickerControllerTest, StartHidesTheDisplayAndStopHidesTheLastAndDropsOneStillWaiting) {
    // Puts a sticker on the display first, so that Start has something to hide.
    objects.oppStickers->Init(S::TeamaCup);
    Start(Person(1, 0, 1, 1));
    EXPECT_EQ(Shown(), S::None) << "the bot starts on a clear display";
    bot->Happy();
    RunReal(1.1f);
    ASSERT_EQ(Shown(), S::JokerHappy);
    // The first sticker has now been up for about 2.2 s, so the pause is over and Sad is accepted.
    // Stop follows 0.5 s into its 1 s delay, and the later 1 s run passes the moment it was due.
    RunReal(2.1f);
    bot->Sad();
    RunReal(0.5f);
    bot->Stop();
    EXPECT_EQ(Shown(), S::None);
    RunReal(1);
    EXPECT_EQ(Shown(), S::None) << "the sticker scheduled before the end does not show";
    // After Stop a new reaction is ignored too, not just the waiting one.
    bot->Happy();
    RunReal(2);
    EXPECT_EQ(Shown(), S::None);
}

TEST_F(AIStickerControllerTest, ThePlayersStickersAndBothSidesHeartLossesReachTheBot) {
    StartPlayer(BoardFixture::kDeck);
    StartOpp(BoardFixture::kDeck);
    Start(Person(1, 0));
    objects.playerStickers->Init(S::SkeletonLike);  // a happy sticker
    RunReal(1.1f);
    EXPECT_EQ(Shown(), S::WitcherAngry) << "answered with an angry one";
    Settle();

    // Had the bot answered its own display, the angry sticker would have taken this one's place
    // after 1 s, as it did for the player's.
    objects.oppStickers->Init(S::SkeletonLike);
    RunReal(1.1f);
    EXPECT_EQ(Shown(), S::SkeletonLike) << "the bot's own display is not answered";
    Settle();

    match->DecHeart(1);
    RunReal(1.1f);
    EXPECT_EQ(Shown(), S::JokerHappy) << "the player lost a heart";
    Settle();

    opp->DecHeart(1);
    RunReal(1.1f);
    EXPECT_EQ(Shown(), S::JokerCry) << "the bot lost a heart: sad first, the loss sticker dropped";
}

}  // namespace
