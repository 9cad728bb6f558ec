// The profile's change requests on units, heroes, the player level, decks and stickers: the body
// each sends through the request road, and when its change applies (before the answer, on
// success, or restored on failure).
#include <gtest/gtest.h>

#include <algorithm>

#include "backend/ProfileTestSupport.h"
#include "backend/RemoteConfig.h"
#include "backend/profile.h"
#include "cards/DetailsCardCtrl.h"
#include "cards/GaveNewCardUntilFirstClick.h"
#include "cards/UnitCard.h"
#include "cards/UpgradeController.h"
#include "cards/WindowLevelUP.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "progression/QuestController.h"
#include "shell/MsgCTRL.h"
#include "shell/TopMenu.h"
#include "shop/CollectionController.h"

using namespace game;

namespace {

// Requests are recorded when they are sent and answered when the test pumps, so a test can look at
// the profile between the two. That gap is where changes made at once differ from changes that
// wait for success.
class ProfileRequestsTest : public profile_test::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        BuildScene(profile_test::kSmallUnitTable);
        // The tests calculate from these values: level 2 with 50 experience, 1000 coins, 30
        // crystals and 10 archer cards. Quests 7 and 8 count unit level-ups and quest 9 does not.
        // A failed ASSERT in SetUp makes GoogleTest skip the test body.
        ASSERT_TRUE(Read(R"({"level":2,"xp":50,"coin":1000,"gem":20,"crystal":30,
            "myHero":[{"hero":"Trainer","lvl":1}],
            "myUnits":[{"unit":"archer","lvl":1,"card":10},{"unit":"coldMage","lvl":1,"card":4},
                       {"unit":"engineer","lvl":1,"card":6},{"unit":"Piestess","lvl":1,"card":3}],
            "myDeck":[{"index":0},{"index":1}],
            "meta":{"creationDate":"1600000000000","login":9},
            "quest":{"current":[{"id":7,"questVar":"UpdateCharacter","targetMax":2,"value":0},
                                {"id":8,"questVar":"UpdateCharacter","targetMax":1,"value":1},
                                {"id":9,"questVar":"WinGame","targetMax":3}],"startTime":1714881600}})"));
        // Pumping first lets the work started by the reading finish; clearing afterwards keeps its
        // requests out of the counts in the tests.
        Pump();
        http->Clear();
        // Experience waits while the fly-in layer is inactive, so without this the tests would see
        // xp unchanged.
        flyIn->gameObject()->SetActive(true);
    }
    // The only request to the function; fails the test when there is not exactly one.
    engine::Json Body(const std::string& function) {
        // The count covers all requests to the function since the last Clear, so a test that sends
        // twice must clear in between. EXPECT is used because GoogleTest's ASSERT macros need a
        // function returning void; with no request a null body is returned.
        auto sent = http->Requests(function);
        EXPECT_EQ(sent.size(), 1u) << function;
        return sent.empty() ? engine::Json() : sent.back().body;
    }
    // Records the outcomes a callback gets.
    profile::BoolCallback Record(std::vector<bool>& outcomes) {
        // The vector is captured by reference and must outlive the callback, so tests declare it
        // before sending.
        return [&outcomes](bool ok) { outcomes.push_back(ok); };
    }
};

TEST_F(ProfileRequestsTest, AddCardToUnitAppliesOnSuccessOnly) {
    std::vector<bool> outcomes;
    user().DataAddCardToUnit(UnitName::archer, 5, Record(outcomes));
    engine::Json body = Body("addCardToUnit");
    EXPECT_EQ(body["unit"].Text(), "archer");
    EXPECT_EQ(body["card"].AsInt64(), 5);
    EXPECT_TRUE(body.contains("api_token"));  // the road adds its keys
    // The loading cover is up from sending until the answer and is taken down on success and on
    // failure alike.
    EXPECT_TRUE(loading->activeSelf());
    Pump();
    EXPECT_EQ(outcomes, (std::vector<bool>{true}));
    // The 10 cards from the set-up plus 5. The refused request below leaves the count at 15.
    EXPECT_EQ(user().GetUnitCard(UnitName::archer), 15);
    EXPECT_FALSE(loading->activeSelf());

    http->Answer("addCardToUnit", 500, "boom");
    user().DataAddCardToUnit(UnitName::archer, 5, Record(outcomes));
    Pump();
    EXPECT_EQ(outcomes, (std::vector<bool>{true, false}));
    EXPECT_EQ(user().GetUnitCard(UnitName::archer), 15);
    EXPECT_TRUE(log->Contains("Cancel Add Unit"));
    EXPECT_FALSE(loading->activeSelf());
}

TEST_F(ProfileRequestsTest, UnitNotOwnedIsAddedAtItsBaseLevelAndMarkedNew) {
    // This call changes the profile directly, without a request. Hex comes in at 6, its first card
    // level.
    user().AddCardToUnit(UnitName::Hex, 1);
    ASSERT_TRUE(user().CheckMyUnits(UnitName::Hex));
    EXPECT_EQ(user().GetUnitLvl(UnitName::Hex), 6);
    EXPECT_EQ(user().GetUnitCard(UnitName::Hex), 0);  // the first card unlocks the unit
    // Hex stands between engineer and Piestess, so the collection does not follow the order in
    // which units were won.
    EXPECT_EQ(user().GetUnitCollection(), (std::vector<UnitName>{UnitName::archer, UnitName::coldMage,
                                                                 UnitName::engineer, UnitName::Hex, UnitName::Piestess}));
    EXPECT_TRUE(newCards->IsNewCard(UnitName::Hex));
    EXPECT_TRUE(log->Contains("AddUnit Type: Hex"));

    // For an owned unit each card counts, 0 + 3 = 3, and the unit is not marked as new a second
    // time.
    user().AddCardToUnit(UnitName::Hex, 3);
    EXPECT_EQ(user().GetUnitCard(UnitName::Hex), 3);
    EXPECT_EQ(newCards->GetCountNewCard(), 1);
}

TEST_F(ProfileRequestsTest, LevelUpExperienceIsTheCeilingSentAndTheEvenRoundingAdded) {
    struct Case {
        int32_t level;    // coldMage's level before the level-up
        double sword;     // Sword of the next level's row, for the reader
        int64_t sent;     // "xpAdded"
        int32_t gained;   // experience added locally
    };
    // A Sword of 0.125 stands for 12.5 experience: the ceiling 13 is sent, while rounding half to
    // even adds 12 locally. 13.5 gives 14 both ways, and 14.5 gives 15 and 14. The two numbers can
    // therefore differ by one until the profile is read again.
    const Case cases[] = {{1, 0.125, 13, 12}, {2, 0.135, 14, 14}, {3, 0.145, 15, 14}};
    for (const Case& c : cases) {
        // Level and cards are set afresh for each row, while experience and coins run on and are
        // compared as differences. Experience ends at 50 + 12 + 14 + 14 = 90, short of the 200
        // that would ask for a player level-up.
        user().GetUnit(UnitName::coldMage)->lvl = c.level;
        user().GetUnit(UnitName::coldMage)->card = 10;
        int32_t xpBefore = user().xp;
        int32_t coinBefore = user().coin;
        http->Clear();
        std::vector<bool> outcomes;
        user().DataLvlUpUnit(nullptr, UnitName::coldMage, 4, 100, Record(outcomes));
        engine::Json body = Body("lvlUpUnit");
        EXPECT_EQ(body["xpAdded"].AsInt64(), c.sent) << c.sword;
        EXPECT_EQ(body["unit"].Text(), "coldMage");
        EXPECT_EQ(body["card"].AsInt64(), 4);
        EXPECT_EQ(body["coin"].AsInt64(), 100);
        // For a unit that costs no crystals the key is left out altogether, not sent as 0.
        EXPECT_FALSE(body.contains("crystalAmount"));
        Pump();
        EXPECT_EQ(outcomes, (std::vector<bool>{true}));
        EXPECT_EQ(user().GetUnitLvl(UnitName::coldMage), c.level + 1);
        EXPECT_EQ(user().GetUnitCard(UnitName::coldMage), 6);
        EXPECT_EQ(user().xp - xpBefore, c.gained) << c.sword;
        EXPECT_EQ(user().coin, coinBefore - 100);
        // Each level-up opens the upgrade page, so it is closed before the next row.
        upgrade->DeActive();
    }
}

TEST_F(ProfileRequestsTest, LegendaryLevelUpSendsCrystalsAndQuestProgress) {
    std::vector<bool> outcomes;
    user().DataLvlUpUnit(nullptr, UnitName::Piestess, 2, 300, Record(outcomes));
    engine::Json body = Body("lvlUpUnit");
    EXPECT_EQ(body["crystalAmount"].AsInt64(), 5);  // level index 0 of "unitLvlCrystalNeed_Legendary"
    EXPECT_EQ(details->UnitLvlCrystalNeedCollection, (std::vector<int32_t>{5, 10, 20}));
    ASSERT_TRUE(body.contains("questIdList"));
    // Both level-up quests are listed, even quest 8, which is already full. Quest 9 is left out
    // because it counts something else. Locally the progress stops at the target, so quest 8 stays
    // at 1.
    EXPECT_EQ(body["questIdList"].Dump(), R"([{"id":7,"added":1},{"id":8,"added":1}])");
    Pump();
    // The 30 crystals from the set-up less the 5 sent.
    EXPECT_EQ(user().Crystal, 25);
    EXPECT_EQ(user()._myQuest.GetQuest(7)->value, 1);
    EXPECT_EQ(user()._myQuest.GetQuest(8)->value, 1);  // already at its target

    // A rare level-up has no crystals; with the first level-up quest complete no quest list goes.
    user()._myQuest.GetQuest(7)->value = 2;
    http->Clear();
    user().DataLvlUpUnit(nullptr, UnitName::engineer, 2, 50, Record(outcomes));
    body = Body("lvlUpUnit");
    EXPECT_FALSE(body.contains("crystalAmount"));
    EXPECT_FALSE(body.contains("questIdList"));
}

TEST_F(ProfileRequestsTest, UpgradePageOpensFirstAndThePlayerLevelNoticeWaitsForIt) {
    user().xp = 198;  // level 2 needs 200; archer's level 2 row gives 2
    // Held answers let the test see what happens before the server replies, here the page that
    // opens at once.
    http->Hold(true);
    http->Answer("userLevelUp", 200, R"({"level":3,"xp":0})");
    std::vector<bool> outcomes;
    user().DataLvlUpUnit(nullptr, UnitName::archer, 4, 100, Record(outcomes));
    EXPECT_TRUE(upgrade->gameObject()->activeSelf());  // before any answer
    ASSERT_TRUE(upgrade->UnitCard);
    EXPECT_EQ(upgrade->UnitCard->UnitName, UnitName::archer);
    // This lets the unit's answer through. The 2 experience it brings lift 198 to 200, which sends
    // "userLevelUp"; that answer is held in turn until the next Release.
    http->Release();
    Pump();
    EXPECT_EQ(outcomes, (std::vector<bool>{true}));
    EXPECT_EQ(user().xp, 200);

    // The level-up asked for pays 200 coins at once.
    engine::Json levelUpBody = Body("userLevelUp");
    EXPECT_EQ(levelUpBody["xpNeed"].AsInt64(), 200);
    EXPECT_EQ(levelUpBody["coin"].AsInt64(), 200);
    // 100 coins were paid for the unit, and the reward of 200 is added while the player level-up
    // is still unanswered.
    EXPECT_EQ(user().coin, 1000 - 100 + 200);
    http->Release();
    Pump();
    // Level and experience are taken from the answer, which sets the 200 experience back to 0.
    EXPECT_EQ(user().userLevel, 3);
    EXPECT_EQ(user().xp, 0);
    EXPECT_EQ(analytics->CustomDimension(2), "3");
    EXPECT_FALSE(levelUp->gameObject()->activeSelf());  // waits for the upgrade page

    // Closing the page releases the waiting notice. It shows the new level 3, but the prize
    // belongs to the level just completed: 2 times 100.
    upgrade->DeActive();
    EXPECT_TRUE(levelUp->gameObject()->activeSelf());
    EXPECT_EQ(levelUp->txtLvl->text(), "3");
    EXPECT_EQ(levelUp->txtPrize->text(), "200");
}

TEST_F(ProfileRequestsTest, FailedLevelUpAsksAndSendsAgain) {
    // Status 0 with an empty body plays a request that got no reply from the server.
    http->Answer("lvlUpUnit", 0, "");
    std::vector<bool> outcomes;
    user().DataLvlUpUnit(nullptr, UnitName::archer, 4, 100, Record(outcomes));
    Pump();
    EXPECT_EQ(outcomes, (std::vector<bool>{false}));
    EXPECT_EQ(user().GetUnitLvl(UnitName::archer), 1);
    EXPECT_EQ(user().coin, 1000);
    ASSERT_TRUE(msgPanel->activeSelf());
    EXPECT_EQ(msg->title->text(), "msg_Title_NetworkProblem");
    EXPECT_EQ(msg->msg->text(), "msg_Description_NetworkProblem");

    // The page is closed first, so that the check below can tell that the re-send opened it again.
    upgrade->DeActive();
    http->Answer("lvlUpUnit", 200, "{}");
    msg->Ok();
    EXPECT_FALSE(msgPanel->activeSelf());
    EXPECT_EQ(http->Requests("lvlUpUnit").size(), 2u);
    EXPECT_TRUE(upgrade->gameObject()->activeSelf());  // the page opens again with the re-send
    Pump();
    // The same callback is called again for the repeated request, so a caller must be ready for a
    // false followed by a true.
    EXPECT_EQ(outcomes, (std::vector<bool>{false, true}));
    EXPECT_EQ(user().GetUnitLvl(UnitName::archer), 2);
}

TEST_F(ProfileRequestsTest, PlayerLevelRewardByLevel) {
    struct Case {
        int32_t level;
        int64_t reward;
    };
    // The reward is 100 coins per level, with the level held between 1 and 14: level 20 pays 1400
    // like level 14, and 0 and -2 pay 100 like level 1.
    for (const Case c : {Case{3, 300}, Case{20, 1400}, Case{0, 100}, Case{-2, 100}, Case{14, 1400}}) {
        http->Clear();
        user().userLevel = c.level;
        int32_t before = user().coin;
        user().UserLevelUp(77);
        EXPECT_EQ(user().coin - before, c.reward) << c.level;
        EXPECT_EQ(Body("userLevelUp")["coin"].AsInt64(), c.reward) << c.level;
        // The answer has to arrive before the next row, since a second level-up is held back while
        // one is unanswered.
        Pump();
    }
}

TEST_F(ProfileRequestsTest, FailedPlayerLevelUpKeepsTheRewardAndASecondIsHeldBack) {
    http->Hold(true);
    http->Answer("userLevelUp", 503, "busy");
    user().UserLevelUp(200);
    // The held-back call pays nothing either: the coins are 1000 + 200, not 1400.
    user().UserLevelUp(200);  // while the first is unanswered
    EXPECT_EQ(http->Requests("userLevelUp").size(), 1u);
    EXPECT_EQ(user().coin, 1200);
    http->Release();
    Pump();
    EXPECT_EQ(user().userLevel, 2);
    // A failure leaves the level at 2 but does not take the reward back.
    EXPECT_EQ(user().coin, 1200);
    EXPECT_TRUE(log->Contains("userLevelUp: busy"));

    // Once answered, a new level-up may be asked for.
    user().UserLevelUp(200);
    EXPECT_EQ(http->Requests("userLevelUp").size(), 2u);
}

TEST_F(ProfileRequestsTest, ExperienceAtTheLastListedLevelAsksForNoLevelUp) {
    // Level 5 is the last one with a value, so there is no next level to ask for. The experience
    // is still added in full.
    user().userLevel = 5;  // "UserLevelsXp" holds five values
    user().AddXP(100000);
    Pump();
    EXPECT_TRUE(http->Requests("userLevelUp").empty());
    EXPECT_EQ(user().xp, 50 + 100000);

    user().userLevel = 4;  // needs 700
    // Experience is already far above 700, so a single point is enough to trigger the request.
    // "xpNeed" carries the threshold, not the experience reached.
    user().AddXP(1);
    EXPECT_EQ(Body("userLevelUp")["xpNeed"].AsInt64(), 700);
}

TEST_F(ProfileRequestsTest, ExperienceWithoutALevelTableAsksForNoLevelUp) {
    // A remote configuration without "UserLevelsXp" and a level of 0 or less from the server.
    remote->SetConfig(profile_test::Parse(R"({"baceCriticalDamage": 0})"));
    // The profile's own list is emptied along with the configuration, so no threshold is left to
    // look up, and a level of 0 or -1 would give an index outside any list.
    user().UserLevelsXp.clear();
    for (int32_t level : {0, -1}) {
        user().userLevel = level;
        EXPECT_NO_THROW(user().AddXP(40)) << level;
    }
    Pump();
    EXPECT_TRUE(http->Requests("userLevelUp").empty());
    // Both additions of 40 count although no level-up can be judged.
    EXPECT_EQ(user().xp, 50 + 80);
}

TEST_F(ProfileRequestsTest, ExperienceWaitsForAnInactiveFlyInLayer) {
    // The 30 points are held back, not lost: xp stays at 50 until the layer becomes active and is
    // then 80.
    flyIn->ChangeActive(false);
    user().AddXP(30);
    EXPECT_EQ(user().xp, 50);
    flyIn->ChangeActive(true);
    EXPECT_EQ(user().xp, 80);
}

TEST_F(ProfileRequestsTest, HeroRequests) {
    user().RequestAddHero(HeroType::Trainer);  // owned: nothing
    EXPECT_TRUE(http->All().empty());

    // The text of a refusal is shown as the message. The callback of this request reports success
    // alone, so a caller hears nothing when the hero is refused.
    http->Answer("addHero", 400, "msg_HeroNotAllowed");
    bool done = false;
    user().RequestAddHero(HeroType::Arash, [&done] { done = true; });
    Pump();
    EXPECT_FALSE(done);
    EXPECT_FALSE(user().HasHero(HeroType::Arash));
    EXPECT_TRUE(msgPanel->activeSelf());
    EXPECT_EQ(msg->title->text(), "Title");
    EXPECT_EQ(msg->msg->text(), "msg_HeroNotAllowed");
    msg->Ok();

    http->Answer("addHero", 200, "{}");
    user().RequestAddHero(HeroType::Arash, [&done] { done = true; });
    // Two requests to this function have been sent by now, so the last one is picked instead of
    // using Body, which demands exactly one.
    EXPECT_EQ(http->Requests("addHero").back().body["heroId"].Text(), "Arash");
    Pump();
    EXPECT_TRUE(done);
    // A hero obtained through the request starts at level 1, unlike one created by a card grant,
    // which starts at 0.
    EXPECT_EQ(user().GetHeroLvl(HeroType::Arash), 1);

    // The heroes tab sets the choice first; a refusal keeps it, success confirms it.
    user().selectHero = HeroType::Hadi;
    http->Answer("changeHero", 500, "nope");
    user().RequestChangeHero(HeroType::Hadi);
    Pump();
    EXPECT_EQ(user().selectHero, HeroType::Hadi);
    msg->Ok();  // its button asks for the hero, which is not owned
    EXPECT_EQ(http->Requests("addHero").back().body["heroId"].Text(), "Hadi");
    http->Answer("changeHero", 200, "{}");
    user().RequestChangeHero(HeroType::Arash);
    Pump();
    // Success stores the hero that was asked for, replacing the earlier choice of Hadi.
    EXPECT_EQ(user().selectHero, HeroType::Arash);
    EXPECT_EQ(analytics->DesignEvents().back(), "Hero-Changed:Arash");
}

TEST_F(ProfileRequestsTest, HeroGrantsAreLocal) {
    // The level of a hero who is not owned reads as 1, so it cannot be used to test ownership.
    // Once cards create the record, its level is 0.
    EXPECT_EQ(user().GetHeroLvl(HeroType::Hadi), 1);  // not owned
    user().AddCardToHero(HeroType::Hadi, 5);
    ASSERT_NE(user().GetHeroData(HeroType::Hadi), nullptr);
    EXPECT_EQ(user().GetHeroData(HeroType::Hadi)->lvl, 0);
    EXPECT_EQ(user().GetHeroData(HeroType::Hadi)->card, 5);
    user().AddCardToHero(HeroType::Hadi, 2);
    // The level goes from 0 to 2 and the 7 cards stay; nothing is spent here.
    user().HeroLevelUp(HeroType::Hadi, 2);
    EXPECT_EQ(user().GetHeroData(HeroType::Hadi)->card, 7);
    EXPECT_EQ(user().GetHeroLvl(HeroType::Hadi), 2);
}

TEST_F(ProfileRequestsTest, ActiveDeckIsFoundOrMadeOnce) {
    // The set-up has decks 0 and 1, so no deck has index 3 and one is made. Decks are found by
    // their own index, not by position: this one is third in the list.
    user().activeDeckIndex = 3;
    std::shared_ptr<Deck> held = user().GetActiveDeck();
    Deck& made = *held;
    EXPECT_EQ(made.index, 3);
    EXPECT_EQ(user().myDeck.size(), 3u);
    // The second call finds the deck made by the first and hands out the same object.
    EXPECT_EQ(user().GetActiveDeck(), user().myDeck.back());
    EXPECT_EQ(user().myDeck.size(), 3u);
    EXPECT_EQ(made.allDeck.at(4)._unit, UnitName::poisoner);
    EXPECT_EQ(made.allDeck.at(4).lvl, 0);

    // The cards page changes a slot in place; "changeDeck" carries the deck, and a failure keeps it.
    made.allDeck[0]._unit = UnitName::Hex;
    http->Answer("changeDeck", 500, "");
    // The slot was already changed in the profile before this request, and a failure does not undo
    // it. Deck stickers behave differently: they are put back.
    user().DataChangeDeck(made);
    engine::Json body = Body("changeDeck");
    EXPECT_EQ(body["index"].AsInt64(), 3);
    EXPECT_EQ(body["allDeck"].Dump(),
              R"([{"index":1,"unit":"Hex"},{"index":2,"unit":"coldMage"},{"index":3,"unit":"fireMage"},)"
              R"({"index":4,"unit":"lightningMage"},{"index":5,"unit":"poisoner"}])");
    Pump();
    EXPECT_TRUE(log->Contains("Cancel Change Deck"));
    EXPECT_EQ(user().GetActiveDeck()->allDeck[0]._unit, UnitName::Hex);
    EXPECT_FALSE(loading->activeSelf());
}

TEST_F(ProfileRequestsTest, AHeldActiveDeckStaysUsableThroughAppendsAndProfileReadings) {
    // The cards page and the deck strip hold the active deck while other decks are made and while
    // a later profile answer replaces every deck.
    user().activeDeckIndex = 1;
    std::shared_ptr<Deck> held = user().GetActiveDeck();
    // Thirty-six more decks are appended, enough to make a vector reallocate several times. The
    // held pointer refers to the deck itself and not to its place in the list, so it stays valid.
    for (int32_t index = 4; index < 40; ++index) {
        user().activeDeckIndex = index;
        user().GetActiveDeck();
    }
    held->allDeck[0]._unit = UnitName::Hex;
    user().activeDeckIndex = 1;
    EXPECT_EQ(user().GetActiveDeck(), held);
    EXPECT_EQ(user().GetActiveDeck()->allDeck[0]._unit, UnitName::Hex);

    ASSERT_TRUE(Read(R"({"level":2,"myHero":[{"hero":"Trainer","lvl":1}],"myDeck":[{"index":1}]})"));
    ASSERT_EQ(held->allDeck.size(), 5u);
    EXPECT_EQ(held->index, 1);
    EXPECT_EQ(held->allDeck[0]._unit, UnitName::Hex);
    // Shared ownership keeps the old deck alive, but it no longer belongs to the profile. Later
    // changes to it would not be seen there, so a holder has to fetch the active deck again.
    EXPECT_NE(user().GetActiveDeck(), held);  // the reading stored the server's decks
}

TEST_F(ProfileRequestsTest, ActiveDeckIndexChangesOnSuccessOnly) {
    std::vector<bool> outcomes;
    http->Answer("changeActiveDeck", 500, "");
    // The index is not changed ahead of the answer: it stays 0 after the refusal and becomes 1
    // with the accepted request.
    user().DataChangeActiveDeck(2, Record(outcomes));
    EXPECT_EQ(Body("changeActiveDeck")["indexDeck"].AsInt64(), 2);
    Pump();
    EXPECT_EQ(user().activeDeckIndex, 0);
    http->Answer("changeActiveDeck", 200, "{}");
    user().DataChangeActiveDeck(1, Record(outcomes));
    Pump();
    EXPECT_EQ(user().activeDeckIndex, 1);
    EXPECT_EQ(outcomes, (std::vector<bool>{false, true}));
}

TEST_F(ProfileRequestsTest, DeckStickerChangeIsRestoredOnFailure) {
    ASSERT_EQ(user().DeckSticker, profile::GetDefultDeckSticker());
    std::vector<bool> outcomes;

    // JokerCry is not in the default sticker deck, so there is nothing to replace: no request is
    // sent and the callback is not called, not even with false.
    user().ChangeStickerDeck(StickerName::JokerCry, StickerName::ArcherAttack, Record(outcomes));
    Pump();
    EXPECT_TRUE(http->All().empty());
    EXPECT_TRUE(outcomes.empty());

    http->Answer("changeDeckSticker", 500, "");
    user().ChangeStickerDeck(StickerName::WitcherGang, StickerName::TeamaCup, Record(outcomes));
    EXPECT_EQ(user().DeckSticker[2], StickerName::TeamaCup);  // at once
    // The body holds the whole deck with the change already in it, not just the pair that was
    // swapped.
    EXPECT_EQ(Body("changeDeckSticker")["myDeckStickers"].Dump(),
              R"(["WitcherAngry","WitcherCry","TeamaCup","WitcherWink"])");
    Pump();
    EXPECT_EQ(user().DeckSticker[2], StickerName::WitcherGang);
    EXPECT_EQ(outcomes, (std::vector<bool>{false}));

    // JokerCry stands in two slots here. The first match alone is replaced; the other copy and the
    // empty slot stay as they are.
    user().DeckSticker = {StickerName::JokerCry, StickerName::TeamaCry, StickerName::JokerCry, StickerName::None};
    http->Answer("changeDeckSticker", 200, "{}");
    user().ChangeStickerDeck(StickerName::JokerCry, StickerName::JokerGang, Record(outcomes));
    Pump();
    EXPECT_EQ(user().DeckSticker, (std::array<StickerName, 4>{StickerName::JokerGang, StickerName::TeamaCry,
                                                             StickerName::JokerCry, StickerName::None}));
    EXPECT_EQ(outcomes, (std::vector<bool>{false, true}));

    user().AddSticker(StickerName::JokerCry);
    // Counting, rather than merely finding, the sticker would also expose a duplicate in the
    // collection.
    EXPECT_EQ(std::count(user().StickerCollection.begin(), user().StickerCollection.end(), StickerName::JokerCry), 1);
}

}  // namespace
