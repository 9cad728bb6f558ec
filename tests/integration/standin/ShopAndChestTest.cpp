// The shop and the chest slots on the stand-in: prices and contents from the configuration, the
// wallet checked, refusals answered with their words, and what was bought kept.
#include <fstream>

#include "StandInFixture.h"

namespace standin_test {
namespace {

// Calls the server's shop and chest functions directly, with no client in between, and reads the
// result back through the profile. A fresh guest is made before each test, so the expected totals
// start from that guest's wallet. EditMe rewrites the stored player when a test needs other money
// or units, and `now` moves the clock for daily limits and chest timers. Most totals are checked
// after the refusals, so they also show that a refused call took nothing.
class ShopAndChestTest : public StandInFixture {
protected:
    void SetUp() override {
        StandInFixture::SetUp();
        NewGuest();  // 1000 coins, 50 gems, no crystals
    }
    // Sets the three amounts outright instead of adding to them, so whatever was earned or left
    // before the call is overwritten.
    void Wallet(int coin, int gem, int crystal) {
        EditMe([=](Json& me) {
            me["profile"]["coin"] = coin;
            me["profile"]["gem"] = gem;
            me["profile"]["crystal"] = crystal;
        });
    }
    // Returns -1 for a unit the player does not own, which keeps it apart from an owned unit with
    // 0 spare cards.
    static int Cards(const Json& profile, const std::string& unit) {
        for (const Json& u : profile["myUnits"])
            if (u["unit"] == unit) return u["card"].get<int>();
        return -1;
    }
};

TEST_F(ShopAndChestTest, CoinAndCrystalPacksCostTheirGemPrice) {
    EXPECT_EQ(Call("applayCoin", Json{{"sku", "coin1"}, {"token", ""}}).status, 200);
    Answer crystal = Call("applayCrystal", Json{{"sku", "Crystal1"}, {"token", ""}});
    // The answer carries the new crystal total, here 10 because the guest had none.
    EXPECT_EQ(crystal.json(), (Json{{"crystal", 10}}));
    Json profile = Profile();
    EXPECT_EQ(profile["coin"], 1000 + 1000);
    // coin1 costs 20 gems and Crystal1 costs 30, which uses up the guest's 50 exactly and sets up
    // the refusals below.
    EXPECT_EQ(profile["gem"], 50 - 20 - 30);
    EXPECT_EQ(Call("applayCoin", Json{{"sku", "coin1"}, {"token", ""}}).status, 409) << "no gems left";
    EXPECT_EQ(Call("applayCrystal", Json{{"sku", "Crystal1"}, {"token", ""}}).body, "notValid");
    EXPECT_EQ(Call("applayCrystal", Json{{"sku", "gem1"}, {"token", ""}}).body, "notValid") << "not a crystal pack";
}

TEST_F(ShopAndChestTest, LegendaryPacksCostCrystalsAndGiveAtMostTheirCards) {
    Json prizes = Prizes({Line("card", 1, "Piestess"), Line("Hero", 1, "Arash")});
    Json body = {{"sku", "Legendary1"}, {"price", 40}, {"prizes", prizes}, {"version", 1}};
    // Sent before the wallet is filled: the body itself is valid, and the same one is accepted
    // further down.
    EXPECT_EQ(Call("applayLegendery", body).status, 409) << "no crystals";
    // 45 crystals are 5 more than the price, so the refusals that follow cannot come from a lack
    // of money.
    Wallet(1000, 50, 45);
    Json greedy = body;
    greedy["prizes"] = Prizes({Line("card", 3, "Piestess")});
    EXPECT_EQ(Call("applayLegendery", greedy).status, 409);
    Json cheap = body;
    cheap["price"] = 1;
    EXPECT_EQ(Call("applayLegendery", cheap).status, 409);
    Answer bought = Call("applayLegendery", body);
    ASSERT_EQ(bought.status, 200) << bought.body;
    // 45 - 40 = 5: the two refused bodies in between cost nothing.
    EXPECT_EQ(bought.json(), (Json{{"crystal", 5}}));
    Json profile = Profile();
    // 0 and not -1, so the unit is owned and its one card was used up to unlock it.
    EXPECT_EQ(Cards(profile, "Piestess"), 0) << "a new unit: its first card is the unit";
    // The hero goes in second place at level 0, and unlike the unit above it keeps its card in the
    // count.
    EXPECT_EQ(profile["myHero"][1], (Json{{"hero", "Arash"}, {"lvl", 0}, {"card", 1}}));
}

TEST_F(ShopAndChestTest, OffersSellAtTheirConfiguredPriceAndAreRecorded) {
    // At 25 gems the guest's 50 pay for exactly two of these, which the sequence below relies on.
    Json tile = {{"sku", "Offer1"}, {"price", 25}, {"currency", "Gem"},
                 {"prizes", Prizes({Line("coin", 300), Line("card", 3, "engineer"), Line("card", 2, "drum")})}};
    Json wrongPrice = tile;
    wrongPrice["price"] = 5;
    EXPECT_EQ(Call("ApplyOfferSystem", wrongPrice).body, "notValid");
    Json greedy = tile;
    // Item 0 is the coin line; ten times its 300 coins are asked for at the correct price.
    greedy["prizes"][0]["count"] = 3000;
    EXPECT_EQ(Call("ApplyOfferSystem", greedy).body, "notValid");
    ASSERT_EQ(Call("ApplyOfferSystem", tile).body, "ok");
    ASSERT_EQ(Call("ApplyOfferSystem", tile).body, "ok");
    EXPECT_EQ(Call("ApplyOfferSystem", tile).body, "notValid") << "no gems left";

    Json profile = Profile();
    EXPECT_EQ(profile["gem"], 0);
    // 1000 at the start and 300 from each of the two purchases.
    EXPECT_EQ(profile["coin"], 1600);
    // The first purchase brings 3 cards, one of which becomes the unit and leaves 2; the second
    // adds all 3.
    EXPECT_EQ(Cards(profile, "engineer"), 2 + 3);
    // Two entries for two sales: the refused attempts are not recorded.
    ASSERT_EQ(profile["buy_item"].size(), 2u);
    EXPECT_EQ(profile["buy_item"][0]["Sku"], "Offer1");
    EXPECT_EQ(profile["buy_item"][0]["price"], 25);

    Wallet(0, 200, 0);
    // With sku "None" it is nameOffer that picks the offer, as the unknown name further down
    // shows.
    Json catalogue = {{"sku", "None"}, {"price", 150}, {"currency", "Gem"}, {"nameOffer", "CheapLegend"},
                      {"prizes", Prizes({Line("card", 1, "Daryad")})}};
    EXPECT_EQ(Call("ApplyOfferSystem", catalogue).body, "ok");
    EXPECT_EQ(Call("ApplyOfferSystem", catalogue).body, "notValid") << "a catalogue offer sells once";
    Json unknown = catalogue;
    unknown["nameOffer"] = "NoSuchOffer";
    EXPECT_EQ(Call("ApplyOfferSystem", unknown).body, "notValid");
    // 200 - 150 = 50: one sale was paid for.
    EXPECT_EQ(Profile()["gem"], 50);
}

TEST_F(ShopAndChestTest, GroupOfferItemsSellAtTheirOwnRuleAtThePlayersLevelOncePerDay) {
    // Card levels: archer 2 (common), engineer 3 (a rare's first), Hex 6 (an epic's first); player level 1.
    EditMe([](Json& me) {
        Json& units = me["profile"]["myUnits"];
        for (Json& u : units)
            if (u["unit"] == "archer") u["lvl"] = 2;
        // Added with 0 cards, so the counts checked at the end are exactly what the offers gave.
        units.push_back({{"unit", "engineer"}, {"lvl", 1}, {"card", 0}});
        units.push_back({{"unit", "Hex"}, {"lvl", 1}, {"card", 0}});
    });
    // 2000 coins cover any single coin price in the table below, so those refusals are about the
    // rule and not about the money.
    Wallet(2000, 50, 0);
    // Sends one item per purchase; price and currency are what the caller claims, for the server
    // to check against its own.
    auto buy = [&](int index, const Json& item, int price, const char* currency) {
        return Call("buyOfferDaily", Json{{"prizes", {item}}, {"index", index}, {"price", price}, {"currency", currency}});
    };
    // Most rows change one thing in a purchase that is accepted later, such as 20 archer cards at
    // index 0 for 320 coins, so that each points at one rule.
    struct Refusal {
        const char* why;
        int index;
        Json item;
        int price;
        const char* currency;
    } refusals[] = {
        {"the price of another level", 0, Line("card", 20, "archer"), 180, "Coin"},
        {"another count", 0, Line("card", 10, "archer"), 320, "Coin"},
        {"another currency", 0, Line("card", 20, "archer"), 320, "Gem"},
        {"real money", 0, Line("card", 20, "archer"), 320, "Rial"},
        {"no currency", 0, Line("card", 20, "archer"), 320, "None"},
        {"a unit the player lacks", 0, Line("card", 2, "drum"), 800, "Coin"},
        {"a sticker every player owns", 1, Line("Sticker", 0, "WitcherWink"), 400, "Coin"},
        {"the sticker price of level 0", 1, Line("Sticker", 0, "JokerCry"), 300, "Coin"},
        {"a negative index", -1, Line("Sticker", 0, "JokerCry"), 400, "Coin"},
    };
    for (const Refusal& r : refusals) {
        Answer answer = buy(r.index, r.item, r.price, r.currency);
        EXPECT_EQ(answer.status, 409) << r.why;
        EXPECT_EQ(answer.body, "notValid") << r.why;
    }
    // Checked before the first accepted purchase, while the full 2000 must still be there.
    EXPECT_EQ(Profile()["coin"], 2000) << "nothing refused was paid";

    ASSERT_EQ(buy(0, Line("card", 20, "archer"), 320, "Coin").status, 200);
    // A repeat on the same day is answered "taken", not "notValid", although 1680 coins are left
    // to pay for it.
    EXPECT_EQ(buy(0, Line("card", 20, "archer"), 320, "Coin").body, "taken") << "once a day";
    ASSERT_EQ(buy(1, Line("Sticker", 0, "JokerCry"), 400, "Coin").status, 200);
    // Tried at index 2, which has not been bought from yet, so the refusal comes from owning the
    // sticker and not from the daily limit.
    EXPECT_EQ(buy(2, Line("Sticker", 0, "JokerCry"), 400, "Coin").body, "notValid") << "owned now";
    // The sticker already used index 1 today, yet this passes: stickers and cards keep separate
    // daily records.
    ASSERT_EQ(buy(1, Line("card", 8, "engineer"), 800, "Coin").status, 200) << "the card offer's own index 1";
    ASSERT_EQ(buy(2, Line("card", 2, "Hex"), 35, "Gem").status, 200);
    Json profile = Profile();
    EXPECT_EQ(Cards(profile, "archer"), 20);
    EXPECT_EQ(Cards(profile, "engineer"), 8);
    EXPECT_EQ(profile["myStickers"], (Json{"JokerCry"}));
    EXPECT_EQ(profile["coin"], 2000 - 320 - 400 - 800);
    // The 15 gems left are too few for the 35 asked on the next day.
    EXPECT_EQ(profile["gem"], 50 - 35);

    // One day later the index 0 offer is open again, and the 480 coins left still cover its 320.
    now = kStart + kDay;
    EXPECT_EQ(buy(0, Line("card", 20, "archer"), 320, "Coin").status, 200) << "a new day";
    EXPECT_EQ(buy(2, Line("card", 2, "Hex"), 35, "Gem").body, "notValid") << "no gems left";
}

TEST_F(ShopAndChestTest, GiftCodesVideoAndSocialRewardsAreGivenOnce) {
    // The code is accepted with spaces around it and in lower case, and is stored as "NOWRUZ", so
    // the plain spelling on the next call counts as the same code. The answer gives the amounts
    // granted, not the new totals.
    EXPECT_EQ(Call("applayGiftCode", Json{{"GiftId", " nowruz "}}).json(), (Json{{"coin", 2000}, {"gem", 20}}));
    EXPECT_EQ(Call("applayGiftCode", Json{{"GiftId", "NOWRUZ"}}).body, "Exist");
    EXPECT_EQ(Call("applayGiftCode", Json{{"GiftId", "FREEGEMS"}}).body, "NotValid");
    EXPECT_EQ(Profile()["giftCode"], (Json{"NOWRUZ"}));

    // Asks for 999 coins but is credited 50, as the sum at the end shows.
    EXPECT_EQ(Call("VideoAddsReward", Json{{"coin", 999}, {"level", 1}}).body, "ok");
    EXPECT_EQ(Call("VideoAddsReward", Json{{"coin", 50}, {"level", 1}}).body, "notYet");
    // 600 seconds after the first video the reward is given again; right after it, the answer was
    // "notYet".
    now = kStart + 600;
    EXPECT_EQ(Call("VideoAddsReward", Json{{"coin", 50}, {"level", 1}}).body, "ok");

    EXPECT_EQ(Call("JoinToSocialMedia", Json{{"socialMedia", "Discord"}}).json(), (Json{{"prize", 300}}));
    EXPECT_EQ(Call("JoinToSocialMedia", Json{{"socialMedia", "Discord"}}).body, "taken");
    // An unknown network is a bad request with 400, while one already rewarded is answered
    // "taken".
    EXPECT_EQ(Call("JoinToSocialMedia", Json{{"socialMedia", "Fax"}}).status, 400);

    Json profile = Profile();
    EXPECT_EQ(profile["coin"], 1000 + 2000 + 50 + 50 + 300) << "the configured video coins, not the asked ones";
    EXPECT_EQ(profile["onTimePrize"], (Json{"Discord"}));
}

TEST_F(ShopAndChestTest, ChestsUnlockOneAtATimeAndOpenFreeWhenDueOrForGemsBefore) {
    Answer wood = Call("AddChest", Json{{"index", 0}, {"type", "Wood"}, {"lvl", 1}});
    ASSERT_EQ(wood.status, 200);
    // A chest is stored with its full length, 10800 seconds or 3 hours, and an endUnix of 0 until
    // it is started.
    EXPECT_EQ(wood.json(), (Json{{"index", 0}, {"chestType", "Wood"}, {"takedChest", 1}, {"len", 10800},
                                 {"endUnix", 0}, {"lvl", 1}}));
    EXPECT_EQ(Call("AddChest", Json{{"index", 0}, {"type", "Steel"}, {"lvl", 1}}).status, 409) << "slot taken";
    // Slots are numbered from 0, so 3 is the last and 4 is outside.
    EXPECT_EQ(Call("AddChest", Json{{"index", 4}, {"type", "Steel"}, {"lvl", 1}}).status, 409) << "four slots";
    ASSERT_EQ(Call("AddChest", Json{{"index", 1}, {"type", "Steel"}, {"lvl", 1}}).status, 200);

    // The end time is the start plus the chest's length.
    EXPECT_EQ(Call("StartChest", Json{{"index", 0}}).json(), (Json{{"endUnix", kStart + 10800}}));
    EXPECT_EQ(Call("StartChest", Json{{"index", 1}}).status, 409) << "another chest unlocks";

    Json woodPrizes = Prizes({Line("coin", 60), Line("card", 4, "archer"), Line("card", 2, "fireMage"), Line("card", 1, "engineer")});
    // Reads "res" from a JSON answer, so the call expected to fail with 409 is made without this
    // helper.
    auto open = [&](int index, int gems, const Json& prizes) {
        return Call("OpenChest", Json{{"index", index}, {"prize", prizes}, {"openGem", gems}, {"isInstant", false}})
            .json()["res"];
    };
    // Steel (8 hours, 60 s a gem) waiting: 480 gems; 50 held.
    EXPECT_EQ(open(1, 0, Json::array()), "gemNeed");
    EXPECT_EQ(open(3, 0, Json::array()), "noChest");
    // Wood unlocking with 10800 s left costs 180; with 60 s left 2 gems.
    now = kStart + 10740;
    // An openGem of 0 asks for a free opening, which is turned down while time remains and gems
    // are due.
    EXPECT_EQ(open(0, 0, woodPrizes), "notYet") << "2 gems are due, 50 are held";
    // Ten times the coins of the accepted request. The refusal must leave the chest in place,
    // because the next call opens it.
    EXPECT_EQ(Call("OpenChest", Json{{"index", 0}, {"prize", Prizes({Line("coin", 600)})}, {"openGem", 2}}).status, 409)
        << "more than a Wood chest holds";
    EXPECT_EQ(open(0, 2, woodPrizes), "ok");
    EXPECT_EQ(open(0, 0, woodPrizes), "noChest") << "opened chests leave their slot";

    // Once due, a chest opens for nothing.
    ASSERT_EQ(Call("StartChest", Json{{"index", 1}}).status, 200);
    // Steel was started at kStart + 10740, so its 8 hours (28800 s) end at exactly this moment,
    // and the exact end already counts as due.
    now = kStart + 10740 + 28800;
    EXPECT_EQ(open(1, 0, Prizes({Line("coin", 90), Line("gem", 2)})), "ok");

    Json profile = Profile();
    // 2 gems paid for Wood and 2 received from Steel cancel out.
    EXPECT_EQ(profile["gem"], 50 - 2 + 2);
    EXPECT_EQ(profile["coin"], 1000 + 60 + 90);
    EXPECT_EQ(Cards(profile, "archer"), 4);
    // Two chests were accepted; the AddChest calls refused for their slot are not counted.
    EXPECT_EQ(profile["meta"]["takedChest"], 2);
}

TEST_F(ShopAndChestTest, WithoutARateOfSecondsPerGemAnEarlyOpeningCostsOneGemAsTheClientPricesIt) {
    Json config = Json::parse(std::ifstream(FixturePath("RemoteConfig.json")));
    config.erase("finishNowSPG");
    configPath = dir.File("config-without-rate.json");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // restarted server reads it.
    std::ofstream(configPath) << config.dump();
    RestartServer();

    ASSERT_EQ(Call("AddChest", Json{{"index", 2}, {"type", "Steel"}, {"lvl", 1}}).status, 200);
    Json body = {{"index", 2}, {"prize", Prizes({Line("coin", 90)})}, {"openGem", 0}, {"isInstant", false}};
    // The chest has not been started, and an offer of 0 gems is turned down even with no rate to
    // compute a price from.
    EXPECT_EQ(Call("OpenChest", body).json()["res"], "notYet") << "a waiting chest is not free";
    body["openGem"] = 1;
    EXPECT_EQ(Call("OpenChest", body).json()["res"], "ok");
    // One gem in all, where the usual rate would ask 480 for a waiting Steel chest.
    EXPECT_EQ(Profile()["gem"], 50 - 1);
}

}  // namespace
}  // namespace standin_test
