// Profile changes on the stand-in: heroes, the player level, unit cards and levels, decks and
// deck stickers, each refused when the player does not hold what it needs.
#include "StandInFixture.h"

namespace standin_test {
namespace {

// Each test sends requests for a fresh guest and then reads the stored profile to see what they
// changed. Where a rule depends on a state that is slow to reach, EditMe writes that state
// straight into the stored player first. Refusals are mostly tried before the request that
// succeeds, so the final amounts also show that a refused request took nothing. Status 409 stands
// for a request the player's state or the rules do not allow, and 400 for a name that does not
// exist.
class ProfileFunctionsTest : public StandInFixture {
protected:
    void SetUp() override {
        StandInFixture::SetUp();
        NewGuest();
    }
    // The result points into the profile passed in, so that Json must outlive it; the tests keep
    // the profile in a local variable for this reason. It is null when the unit is not owned.
    static const Json* Unit(const Json& profile, const std::string& name) {
        for (const Json& u : profile["myUnits"])
            if (u["unit"] == name) return &u;
        return nullptr;
    }
};

TEST_F(ProfileFunctionsTest, HeroesAreAddedOnceAndOnlyOwnedUnlockedHeroesAreChosen) {
    EXPECT_EQ(Call("addHero", Json{{"heroId", "Trainer"}}).status, 409) << "already owned";
    EXPECT_EQ(Call("addHero", Json{{"heroId", "Nobody"}}).status, 400);
    EXPECT_EQ(Call("changeHero", Json{{"heroId", "Hadi"}}).status, 409) << "not owned";
    ASSERT_EQ(Call("addHero", Json{{"heroId", "Hadi"}}).status, 200);
    ASSERT_EQ(Call("changeHero", Json{{"heroId", "Hadi"}}).status, 200);
    Json profile = Profile();
    EXPECT_EQ(profile["currentHero"], "Hadi");
    // The added hero stands at index 1, behind the starting hero, at level 1 with no cards.
    EXPECT_EQ(profile["myHero"][1], (Json{{"hero", "Hadi"}, {"lvl", 1}, {"card", 0}}));
}

TEST_F(ProfileFunctionsTest, LevelUpHeroOnlyRepairsAHeroBelowLevelOne) {
    EXPECT_EQ(Call("lvlUpHero", Json{{"heroId", "Trainer"}}).status, 409) << "Trainer is at level 1";
    // Level 0 is written into the store because the function accepts only a hero below level 1,
    // and the starting hero is at 1 already.
    EditMe([](Json& me) { me["profile"]["myHero"][0]["lvl"] = 0; });
    EXPECT_EQ(Call("lvlUpHero", Json{{"heroId", "Trainer"}}).status, 200);
    EXPECT_EQ(Profile()["myHero"][0]["lvl"], 1);
    EXPECT_EQ(Call("lvlUpHero", Json{{"heroId", "Arash"}}).status, 409) << "not owned";
}

TEST_F(ProfileFunctionsTest, PlayerLevelUpNeedsTheConfiguredExperienceAndPaysTheLevelReward) {
    EXPECT_EQ(Call("userLevelUp", Json{{"xpNeed", 50}, {"coin", 100}}).status, 409) << "no experience yet";
    // With 65 experience held, the request naming 10 fails on the configured need and not on what
    // the player has. The one naming 50 passes and leaves 65 - 50 = 15.
    EditMe([](Json& me) { me["profile"]["xp"] = 65; });
    EXPECT_EQ(Call("userLevelUp", Json{{"xpNeed", 10}, {"coin", 100}}).status, 409) << "below the level's need";
    Answer a = Call("userLevelUp", Json{{"xpNeed", 50}, {"coin", 100}});
    ASSERT_EQ(a.status, 200) << a.body;
    EXPECT_EQ(a.json(), (Json{{"level", 2}, {"xp", 15}}));
    EXPECT_EQ(Profile()["coin"], 1000 + 100);
    EXPECT_EQ(Call("userLevelUp", Json{{"xpNeed", 120}, {"coin", 200}}).status, 409) << "a second request in flight";

    // Far more experience than the request names is given, so the level alone can be the reason
    // for the refusal.
    EditMe([](Json& me) {
        me["profile"]["level"] = 5;
        me["profile"]["xp"] = 5000;
    });
    EXPECT_EQ(Call("userLevelUp", Json{{"xpNeed", 600}, {"coin", 500}}).status, 409) << "the last configured level";
}

TEST_F(ProfileFunctionsTest, UnitLevelUpTakesTheNamedCostWhenItCoversTheConfiguredNeed) {
    EditMe([](Json& me) { me["profile"]["myUnits"][0]["card"] = 3; });  // archer at level 1
    // Each case breaks one condition: 1 card is below the need of 2, 4 coins are below the need of
    // 5, 4 cards are more than the 3 held, and 2000 coins are more than the 1000 held.
    struct Case {
        int card, coin;
        long status;
    } refused[] = {{1, 5, 409}, {2, 4, 409}, {4, 5, 409}, {2, 2000, 409}};  // below need, or not held
    for (const Case& c : refused)
        EXPECT_EQ(Call("lvlUpUnit", Json{{"unit", "archer"}, {"card", c.card}, {"coin", c.coin}, {"xpAdded", 1}}).status,
                  c.status)
            << c.card << " cards, " << c.coin << " coins";

    // From 3 cards and 1000 coins, the cost of 2 and 5 leaves 1 and 995. The experience of 2 is
    // the xpAdded of this request alone, so the refused cases added none.
    Answer a = Call("lvlUpUnit", Json{{"xpAdded", 2}, {"unit", "archer"}, {"card", 2}, {"coin", 5}});
    ASSERT_EQ(a.status, 200) << a.body;
    Json profile = Profile();
    EXPECT_EQ(*Unit(profile, "archer"), (Json{{"unit", "archer"}, {"lvl", 2}, {"card", 1}}));
    EXPECT_EQ(profile["coin"], 995);
    EXPECT_EQ(profile["xp"], 2);
    EXPECT_EQ(Call("lvlUpUnit", Json{{"unit", "Piestess"}, {"card", 1}, {"coin", 1000}}).status, 409) << "not owned";
}

TEST_F(ProfileFunctionsTest, LegendaryLevelUpNeedsItsCrystals) {
    // Cards and coins are set well above the cost, so the first refusal can only come from the
    // missing crystals.
    EditMe([](Json& me) {
        me["profile"]["myUnits"].push_back({{"unit", "Piestess"}, {"lvl", 1}, {"card", 5}});
        me["profile"]["crystal"] = 5;
        me["profile"]["coin"] = 5000;
    });
    Json body = {{"unit", "Piestess"}, {"card", 1}, {"coin", 1000}, {"xpAdded", 12}};
    EXPECT_EQ(Call("lvlUpUnit", body).status, 409) << "no crystalAmount";
    // The same body is sent again with one field added. The crystals go from 5 to 0, so the
    // refused attempt had not touched them.
    body["crystalAmount"] = 5;
    EXPECT_EQ(Call("lvlUpUnit", body).status, 200);
    EXPECT_EQ(Profile()["crystal"], 0);
}

TEST_F(ProfileFunctionsTest, CardsAddToOwnedUnitsAndANewUnitJoinsAtLevelOne) {
    // An owned unit gains all 4 cards. A new one spends one of its 3 on joining, which leaves 2.
    ASSERT_EQ(Call("addCardToUnit", Json{{"unit", "archer"}, {"card", 4}}).status, 200);
    ASSERT_EQ(Call("addCardToUnit", Json{{"unit", "Tesla"}, {"card", 3}}).status, 200);
    EXPECT_EQ(Call("addCardToUnit", Json{{"unit", "dragon"}, {"card", 3}}).status, 400);
    Json profile = Profile();
    EXPECT_EQ((*Unit(profile, "archer"))["card"], 4);
    EXPECT_EQ(*Unit(profile, "Tesla"), (Json{{"unit", "Tesla"}, {"lvl", 1}, {"card", 2}})) << "the first card is the unit";
}

TEST_F(ProfileFunctionsTest, DecksTakeOwnedDistinctUnitsAndStickersOwnedOnes) {
    Json deck = {{"index", 1},
                 {"allDeck", {{{"index", 1}, {"unit", "poisoner"}}, {{"index", 2}, {"unit", "archer"}},
                              {{"index", 3}, {"unit", "coldMage"}}, {{"index", 4}, {"unit", "fireMage"}},
                              {{"index", 5}, {"unit", "lightningMage"}}}}};
    EXPECT_EQ(Call("changeDeck", deck).status, 200);
    // Each copy differs from the accepted deck in one way only: a unit not owned, poisoner used
    // twice, or a deck index the player does not have.
    Json unowned = deck;
    unowned["allDeck"][0]["unit"] = "Tesla";
    Json twice = deck;
    twice["allDeck"][1]["unit"] = "poisoner";
    Json missing = deck;
    missing["index"] = 7;
    for (const Json& bad : {unowned, twice, missing}) EXPECT_EQ(Call("changeDeck", bad).status, 409) << bad.dump();
    EXPECT_EQ(Call("changeActiveDeck", Json{{"indexDeck", 1}}).status, 200);
    EXPECT_EQ(Call("changeActiveDeck", Json{{"indexDeck", 3}}).status, 409);

    Json stickers = {"WitcherWink", "WitcherGang", "WitcherCry", "WitcherAngry"};
    EXPECT_EQ(Call("changeDeckSticker", Json{{"myDeckStickers", stickers}}).status, 200);
    EXPECT_EQ(Call("changeDeckSticker", Json{{"myDeckStickers", {"JokerCry", "WitcherGang", "WitcherCry", "WitcherAngry"}}}).status, 409)
        << "not owned";
    // Three owned stickers are refused as well: the accepted list has four.
    EXPECT_EQ(Call("changeDeckSticker", Json{{"myDeckStickers", {"WitcherGang", "WitcherCry", "WitcherAngry"}}}).status, 409);

    // Read after all the refusals, so it also shows that none of them replaced the accepted deck,
    // the active index or the stickers.
    Json profile = Profile();
    EXPECT_EQ(profile["myDeck"][1], deck);
    EXPECT_EQ(profile["activeDeckIndex"], 1);
    EXPECT_EQ(profile["myDeckStickers"], stickers);
}

}  // namespace
}  // namespace standin_test
