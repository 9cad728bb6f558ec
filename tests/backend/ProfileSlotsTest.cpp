// The profile's local records: chest slots on the server clock, purchase history and its recency
// figure, tournament entries, the best trophy count and invitation records.
#include <gtest/gtest.h>

#include <deque>

#include "backend/ProfileTestSupport.h"
#include "backend/profile.h"
#include "data/JsonNode.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "shell/TopMenu.h"
#include "shell/UnixTimeCtrl.h"

using namespace game;
using profile_test::Parse;

namespace {

constexpr int32_t kNow = 1714910400;  // 2024-05-05 12:00:00 UTC, the fixture's server time

class ProfileSlotsTest : public profile_test::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        BuildScene(profile_test::kSmallUnitTable);
    }
    JsonNode Node(const std::string& text) {
        docs.push_back(Parse(text));
        return JsonNode(docs.back());
    }
    void Buy(const std::string& sku, int32_t time) {
        IAPData record;
        record.Sku = sku;
        record.Time = time;
        user().buy_goods.push_back(record);
    }
    std::deque<engine::Json> docs;
};

TEST_F(ProfileSlotsTest, ChestSlots) {
    profile& p = user();
    EXPECT_EQ(p.FindPlaneIndex(), 0);
    p.AddChest(Chest(0, 1, ChestType::Wood, 1, 600));
    p.AddChest(Chest(2, 2, ChestType::Gold, 2, 3600));
    EXPECT_EQ(p.FindPlaneIndex(), 1);
    EXPECT_EQ(p.myMetaData.TakedChest(), 2);
    EXPECT_TRUE(log->Contains("Gold"));
    p.AddChest(Chest(1, 3, ChestType::Steel, 1, 600));
    p.AddChest(Chest(3, 4, ChestType::Legend, 1, 600));
    EXPECT_EQ(p.FindPlaneIndex(), -1);
    EXPECT_EQ(p.myMetaData.TakedChest(), 4);

    // A chest of no known kind is not taken.
    p.RemChest(3);
    p.AddChest(Chest(3, 5, ChestType::None, 1, 600));
    EXPECT_FALSE(p.CheckIndexChest(3));
    EXPECT_EQ(p.myMetaData.TakedChest(), 4);

    ASSERT_NE(p.GetChest(2), nullptr);
    EXPECT_EQ(p.GetChest(2)->chestType(), ChestType::Gold);
    EXPECT_EQ(p.GetChest(3), nullptr);
    p.RemChest(3);  // nothing there
    EXPECT_EQ(p.chestPrizes.size(), 3u);

    // One chest unlocks at a time, on the server clock.
    EXPECT_TRUE(p.IsCanChestStarted());
    p.StartChest(1, kNow + 600);
    EXPECT_EQ(p.GetChest(1)->EndUnix(), kNow + 600);
    EXPECT_FALSE(p.IsCanChestStarted());
    SetNow(kNow + 600);
    EXPECT_TRUE(p.IsCanChestStarted());
    p.StartChest(3, kNow);  // no chest in slot 3
    EXPECT_TRUE(log->Contains("StartChest: no chest in slot 3"));
}

TEST_F(ProfileSlotsTest, PurchaseHistory) {
    profile& p = user();
    EXPECT_EQ(p.GetEndTimeBuy(), 0);
    Buy("starter", kNow - 3600);
    EXPECT_FALSE(p.IsBuyItem("Starter"));  // exact comparison
    EXPECT_TRUE(p.IsBuyItem("starter"));
    EXPECT_EQ(p.GetEndTimeBuy(), 1);  // letter case ignored: bought today

    user().buy_goods.clear();
    Buy("coin2", kNow - 86400 * 40);
    EXPECT_EQ(p.GetEndTimeBuy(), 0);  // no gem, starter or pack-offer purchase
    Buy("GEM3", kNow - 86400 * 5 - 10);
    Buy("packofferDaryad", kNow - 86400 * 9);
    Buy("Starter", kNow - 86400 * 2 + 5);  // the latest: one whole day ago
    Buy("coin5", kNow - 60);
    EXPECT_EQ(p.GetEndTimeBuy(), 2);

    ShopData pack("Offer2", 3, 49000);
    p.AddToBuyGods(pack, "tok-1");
    EXPECT_TRUE(p.IsBuyItem("Offer2"));
    EXPECT_EQ(p.buy_goods.back().Price, 49000);
    EXPECT_EQ(p.buy_goods.back().Count, 3);
    EXPECT_EQ(p.buy_goods.back().Token, "tok-1");

    // A purchase made in this run is stamped with the server clock: bought today.
    user().buy_goods.clear();
    p.AddToBuyGods(ShopData("gem_pack_1", 1, 99000));
    EXPECT_EQ(p.buy_goods.back().Time, kNow);
    EXPECT_EQ(p.GetEndTimeBuy(), 1);
}

TEST_F(ProfileSlotsTest, PurchaseCurrencies) {
    profile& p = user();
    p.buy_goods.emplace_back(Node(R"({"Sku":"PackOffer_Gold","price":39000,"time":1713500000})"));
    p.buy_goods.emplace_back(Node(R"({"Sku":"PackOffer_Legend","price":89000})"));
    p.buy_goods.emplace_back(Node(R"({"Sku":"mysteryBox"})"));
    EXPECT_EQ(p.buy_goods[0].Currency, Currency::Rial);
    EXPECT_EQ(p.buy_goods[0].Time, 1713500000);
    EXPECT_EQ(p.buy_goods[2].Currency, Currency::Gem);  // no shop product of that name
    EXPECT_EQ(p.buy_goods[2].Name, "");
    EXPECT_EQ(p.GetCountBuy(), 2);
}

TEST_F(ProfileSlotsTest, TournamentTrophiesAndInvitations) {
    profile& p = user();
    p.UpdateTournamentUser(Node(R"([{"index":0,"win":3,"loss":1}])"));
    p.AddTournamentUser(Node(R"({"index":2})"));
    ASSERT_NE(p.GetTournamentUser(2), nullptr);
    EXPECT_EQ(p.GetTournamentUser(2)->winCount, 0);
    p.RefreshTournamentUser(Node(R"({"index":2,"win":4,"loss":2})"));
    EXPECT_EQ(p.GetTournamentUser(2)->winCount, 4);
    EXPECT_EQ(p.GetTournamentUser(2)->loseCount, 2);
    EXPECT_EQ(p.GetTournamentUser(0)->winCount, 3);
    p.RefreshTournamentUser(Node(R"({"index":9,"win":1})"));  // not entered: logged, nothing changes
    EXPECT_EQ(p.classicTour.size(), 2u);
    EXPECT_EQ(p.GetTournamentUser(7), nullptr);

    p.Arena.MaxCup = 500;
    top->cup = 420;
    p.ChangeCup();
    EXPECT_EQ(p.Arena.MaxCup, 500);
    top->cup = 530;
    p.ChangeCup();
    EXPECT_EQ(p.Arena.MaxCup, 530);

    p.SetInvitedFriendCollection(Node(R"([{"userid":"u1","taken":[0,null,"2"]},{"taken":[]}])"));
    ASSERT_EQ(p.InvitedFriendCollection.size(), 2u);
    EXPECT_EQ(p.InvitedFriendCollection[0].TakedCollection, (std::vector<int32_t>{0, -1, 2}));
    EXPECT_EQ(p.InvitedFriendCollection[1].UserId, "");
    p.SetInvitedFriendCollection(Node("[]"));
    EXPECT_TRUE(p.InvitedFriendCollection.empty());
}

TEST_F(ProfileSlotsTest, ServerClockAdvancesInWholeRealSeconds) {
    auto* fresh = scene->CreateObject("Clock")->AddComponent<UnixTimeCtrl>();
    EXPECT_EQ(fresh->Now_unix, 0);  // before its first answer
    scene->Run(12.7f - static_cast<float>(engine::Time::realtimeSinceStartup()), 0.1f);
    fresh->init(1700000000, 3600, 12);
    EXPECT_EQ(fresh->Now_unix, 1700000000);
    scene->Run(17.8f, 0.1f);  // about 30.5 s since start-up: the tick of 29.7 s stands
    EXPECT_EQ(fresh->Now_unix, 1700000017);
    EXPECT_EQ(fresh->Now_second, 3617);
    scene->Run(0.4f, 0.1f);  // past 30.7 s: the next tick
    EXPECT_EQ(fresh->Now_unix, 1700000018);
    EXPECT_EQ(fresh->Now_second, 3618);

    // A start time at the top of the int range stops there instead of overflowing.
    fresh->init(2147483646, 2147483646, static_cast<int32_t>(engine::Time::realtimeSinceStartup()));
    scene->Run(3.0f, 0.1f);
    EXPECT_EQ(fresh->Now_unix, 2147483647);
    EXPECT_EQ(fresh->Now_second, 2147483647);
}

}  // namespace
