// The shop and the chest slots on the stand-in: prices and contents from the configuration, the
// wallet checked, refusals answered with their words, and what was bought kept.
#include <fstream>

#include "StandInFixture.h"

namespace standin_test {
namespace {

class ShopAndChestTest : public StandInFixture {
protected:
    void SetUp() override {
        StandInFixture::SetUp();
        NewGuest();  // 1000 coins, 50 gems, no crystals
    }
    void Wallet(int coin, int gem, int crystal) {
        EditMe([=](Json& me) {
            me["profile"]["coin"] = coin;
            me["profile"]["gem"] = gem;
            me["profile"]["crystal"] = crystal;
        });
    }
    static int Cards(const Json& profile, const std::string& unit) {
        for (const Json& u : profile["myUnits"])
            if (u["unit"] == unit) return u["card"].get<int>();
        return -1;
    }
};

TEST_F(ShopAndChestTest, CoinAndCrystalPacksCostTheirGemPrice) {
    EXPECT_EQ(Call("applayCoin", Json{{"sku", "coin1"}, {"token", ""}}).status, 200);
    Answer crystal = Call("applayCrystal", Json{{"sku", "Crystal1"}, {"token", ""}});
    EXPECT_EQ(crystal.json(), (Json{{"crystal", 10}}));
    Json profile = Profile();
    EXPECT_EQ(profile["coin"], 1000 + 1000);
    EXPECT_EQ(profile["gem"], 50 - 20 - 30);
    EXPECT_EQ(Call("applayCoin", Json{{"sku", "coin1"}, {"token", ""}}).status, 409) << "no gems left";
    EXPECT_EQ(Call("applayCrystal", Json{{"sku", "Crystal1"}, {"token", ""}}).body, "notValid");
    EXPECT_EQ(Call("applayCrystal", Json{{"sku", "gem1"}, {"token", ""}}).body, "notValid") << "not a crystal pack";
}

TEST_F(ShopAndChestTest, LegendaryPacksCostCrystalsAndGiveAtMostTheirCards) {
    Json prizes = Prizes({Line("card", 1, "Piestess"), Line("Hero", 1, "Arash")});
    Json body = {{"sku", "Legendary1"}, {"price", 40}, {"prizes", prizes}, {"version", 1}};
    EXPECT_EQ(Call("applayLegendery", body).status, 409) << "no crystals";
    Wallet(1000, 50, 45);
    Json greedy = body;
    greedy["prizes"] = Prizes({Line("card", 3, "Piestess")});
    EXPECT_EQ(Call("applayLegendery", greedy).status, 409);
    Json cheap = body;
    cheap["price"] = 1;
    EXPECT_EQ(Call("applayLegendery", cheap).status, 409);
    Answer bought = Call("applayLegendery", body);
    ASSERT_EQ(bought.status, 200) << bought.body;
    EXPECT_EQ(bought.json(), (Json{{"crystal", 5}}));
    Json profile = Profile();
    EXPECT_EQ(Cards(profile, "Piestess"), 0) << "a new unit: its first card is the unit";
    EXPECT_EQ(profile["myHero"][1], (Json{{"hero", "Arash"}, {"lvl", 0}, {"card", 1}}));
}

TEST_F(ShopAndChestTest, OffersSellAtTheirConfiguredPriceAndAreRecorded) {
    Json tile = {{"sku", "Offer1"}, {"price", 25}, {"currency", "Gem"},
                 {"prizes", Prizes({Line("coin", 300), Line("card", 3, "engineer"), Line("card", 2, "drum")})}};
    Json wrongPrice = tile;
    wrongPrice["price"] = 5;
    EXPECT_EQ(Call("ApplyOfferSystem", wrongPrice).body, "notValid");
    Json greedy = tile;
    greedy["prizes"][0]["count"] = 3000;
    EXPECT_EQ(Call("ApplyOfferSystem", greedy).body, "notValid");
    ASSERT_EQ(Call("ApplyOfferSystem", tile).body, "ok");
    ASSERT_EQ(Call("ApplyOfferSystem", tile).body, "ok");
    EXPECT_EQ(Call("ApplyOfferSystem", tile).body, "notValid") << "no gems left";

    Json profile = Profile();
    EXPECT_EQ(profile["gem"], 0);
    EXPECT_EQ(profile["coin"], 1600);
    EXPECT_EQ(Cards(profile, "engineer"), 2 + 3);
    ASSERT_EQ(profile["buy_item"].size(), 2u);
    EXPECT_EQ(profile["buy_item"][0]["Sku"], "Offer1");
    EXPECT_EQ(profile["buy_item"][0]["price"], 25);

    Wallet(0, 200, 0);
    Json catalogue = {{"sku", "None"}, {"price", 150}, {"currency", "Gem"}, {"nameOffer", "CheapLegend"},
                      {"prizes", Prizes({Line("card", 1, "Daryad")})}};
    EXPECT_EQ(Call("ApplyOfferSystem", catalogue).body, "ok");
    EXPECT_EQ(Call("ApplyOfferSystem", catalogue).body, "notValid") << "a catalogue offer sells once";
    Json unknown = catalogue;
    unknown["nameOffer"] = "NoSuchOffer";
    EXPECT_EQ(Call("ApplyOfferSystem", unknown).body, "notValid");
    EXPECT_EQ(Profile()["gem"], 50);
}

TEST_F(ShopAndChestTest, GroupOfferItemsArePricedByTheirCardOrStickerTableOncePerDay) {
    auto buy = [&](int index, const Json& item, int price, const char* currency) {
        return Call("buyOfferDaily", Json{{"prizes", {item}}, {"index", index}, {"price", price}, {"currency", currency}});
    };
    EXPECT_EQ(buy(0, Line("card", 10, "archer"), 100, "Coin").status, 409) << "10 cards cost 180";
    EXPECT_EQ(buy(0, Line("card", 10, "archer"), 180, "Gem").status, 409) << "common cards are sold for coins";
    EXPECT_EQ(buy(0, Line("card", 10, "archer"), 180, "Coin").status, 200);
    EXPECT_EQ(buy(0, Line("card", 10, "archer"), 180, "Coin").status, 409) << "once a day";
    EXPECT_EQ(buy(1, Line("Sticker", 1, "JokerCry"), 400, "Coin").status, 200);
    EXPECT_EQ(buy(2, Line("card", 1, "Hex"), 20, "Gem").status, 200);
    Json profile = Profile();
    EXPECT_EQ(Cards(profile, "archer"), 10);
    EXPECT_EQ(profile["myStickers"], (Json{"JokerCry"}));
    EXPECT_EQ(profile["coin"], 1000 - 180 - 400);
    EXPECT_EQ(profile["gem"], 30);

    now = kStart + kDay;
    EXPECT_EQ(buy(0, Line("card", 5, "archer"), 100, "Coin").status, 200) << "a new day";
    EXPECT_EQ(buy(3, Line("card", 20, "archer"), 320, "Coin").status, 200);
    EXPECT_EQ(buy(4, Line("card", 5, "archer"), 100, "Coin").status, 409) << "no coins left";
}

TEST_F(ShopAndChestTest, GiftCodesVideoAndSocialRewardsAreGivenOnce) {
    EXPECT_EQ(Call("applayGiftCode", Json{{"GiftId", " nowruz "}}).json(), (Json{{"coin", 2000}, {"gem", 20}}));
    EXPECT_EQ(Call("applayGiftCode", Json{{"GiftId", "NOWRUZ"}}).body, "Exist");
    EXPECT_EQ(Call("applayGiftCode", Json{{"GiftId", "FREEGEMS"}}).body, "NotValid");
    EXPECT_EQ(Profile()["giftCode"], (Json{"NOWRUZ"}));

    EXPECT_EQ(Call("VideoAddsReward", Json{{"coin", 999}, {"level", 1}}).body, "ok");
    EXPECT_EQ(Call("VideoAddsReward", Json{{"coin", 50}, {"level", 1}}).body, "notYet");
    now = kStart + 600;
    EXPECT_EQ(Call("VideoAddsReward", Json{{"coin", 50}, {"level", 1}}).body, "ok");

    EXPECT_EQ(Call("JoinToSocialMedia", Json{{"socialMedia", "Discord"}}).json(), (Json{{"prize", 300}}));
    EXPECT_EQ(Call("JoinToSocialMedia", Json{{"socialMedia", "Discord"}}).body, "taken");
    EXPECT_EQ(Call("JoinToSocialMedia", Json{{"socialMedia", "Fax"}}).status, 400);

    Json profile = Profile();
    EXPECT_EQ(profile["coin"], 1000 + 2000 + 50 + 50 + 300) << "the configured video coins, not the asked ones";
    EXPECT_EQ(profile["onTimePrize"], (Json{"Discord"}));
}

TEST_F(ShopAndChestTest, ChestsUnlockOneAtATimeAndOpenFreeWhenDueOrForGemsBefore) {
    Answer wood = Call("AddChest", Json{{"index", 0}, {"type", "Wood"}, {"lvl", 1}});
    ASSERT_EQ(wood.status, 200);
    EXPECT_EQ(wood.json(), (Json{{"index", 0}, {"chestType", "Wood"}, {"takedChest", 1}, {"len", 10800},
                                 {"endUnix", 0}, {"lvl", 1}}));
    EXPECT_EQ(Call("AddChest", Json{{"index", 0}, {"type", "Steel"}, {"lvl", 1}}).status, 409) << "slot taken";
    EXPECT_EQ(Call("AddChest", Json{{"index", 4}, {"type", "Steel"}, {"lvl", 1}}).status, 409) << "four slots";
    ASSERT_EQ(Call("AddChest", Json{{"index", 1}, {"type", "Steel"}, {"lvl", 1}}).status, 200);

    EXPECT_EQ(Call("StartChest", Json{{"index", 0}}).json(), (Json{{"endUnix", kStart + 10800}}));
    EXPECT_EQ(Call("StartChest", Json{{"index", 1}}).status, 409) << "another chest unlocks";

    Json woodPrizes = Prizes({Line("coin", 60), Line("card", 4, "archer"), Line("card", 2, "fireMage"), Line("card", 1, "engineer")});
    auto open = [&](int index, int gems, const Json& prizes) {
        return Call("OpenChest", Json{{"index", index}, {"prize", prizes}, {"openGem", gems}, {"isInstant", false}})
            .json()["res"];
    };
    // Steel (8 hours, 60 s a gem) waiting: 480 gems; 50 held.
    EXPECT_EQ(open(1, 0, Json::array()), "gemNeed");
    EXPECT_EQ(open(3, 0, Json::array()), "noChest");
    // Wood unlocking with 10800 s left costs 180; with 60 s left 2 gems.
    now = kStart + 10740;
    EXPECT_EQ(open(0, 0, woodPrizes), "notYet") << "2 gems are due, 50 are held";
    EXPECT_EQ(Call("OpenChest", Json{{"index", 0}, {"prize", Prizes({Line("coin", 600)})}, {"openGem", 2}}).status, 409)
        << "more than a Wood chest holds";
    EXPECT_EQ(open(0, 2, woodPrizes), "ok");
    EXPECT_EQ(open(0, 0, woodPrizes), "noChest") << "opened chests leave their slot";

    // Once due, a chest opens for nothing.
    ASSERT_EQ(Call("StartChest", Json{{"index", 1}}).status, 200);
    now = kStart + 10740 + 28800;
    EXPECT_EQ(open(1, 0, Prizes({Line("coin", 90), Line("gem", 2)})), "ok");

    Json profile = Profile();
    EXPECT_EQ(profile["gem"], 50 - 2 + 2);
    EXPECT_EQ(profile["coin"], 1000 + 60 + 90);
    EXPECT_EQ(Cards(profile, "archer"), 4);
    EXPECT_EQ(profile["meta"]["takedChest"], 2);
}

TEST_F(ShopAndChestTest, WithoutARateOfSecondsPerGemAnEarlyOpeningCostsOneGemAsTheClientPricesIt) {
    Json config = Json::parse(std::ifstream(FixturePath("RemoteConfig.json")));
    config.erase("finishNowSPG");
    configPath = dir.File("config-without-rate.json");
    std::ofstream(configPath) << config.dump();
    RestartServer();

    ASSERT_EQ(Call("AddChest", Json{{"index", 2}, {"type", "Steel"}, {"lvl", 1}}).status, 200);
    Json body = {{"index", 2}, {"prize", Prizes({Line("coin", 90)})}, {"openGem", 0}, {"isInstant", false}};
    EXPECT_EQ(Call("OpenChest", body).json()["res"], "notYet") << "a waiting chest is not free";
    body["openGem"] = 1;
    EXPECT_EQ(Call("OpenChest", body).json()["res"], "ok");
    EXPECT_EQ(Profile()["gem"], 50 - 1);
}

}  // namespace
}  // namespace standin_test
