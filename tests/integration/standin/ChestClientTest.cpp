// The client's chest slots against the stand-in over real HTTP, on a clock the test sets: chests
// granted into free slots, one started, another opened early for its gem price, the first opened
// free once its time has passed, and neither left behind on either side.
#include "ClientFixture.h"
#include "backend/OrvexBackEnd.h"
#include "backend/OrvexUser.h"
#include "backend/RemoteConfig.h"
#include "backend/profile.h"
#include "data/DataController.h"
#include "engine/Time.h"
#include "shell/TopMenu.h"
#include "shell/UnixTimeCtrl.h"
#include "shop/ChestCTRL.h"
#include "shop/NodeChestData.h"

namespace standin_test {
namespace {

class ChestClientTest : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoginAsGuest());
        EditPlayer(IdOf(Token()), [](Json& me) { me["profile"]["gem"] = 600; });
        LoadConfigAndProfile();
        Settle();
        hub->ChestData->SetData(remote->FindConfigJson("chestDataV3"));
        chests = game::ChestCTRL::ins;
        ASSERT_NE(chests, nullptr);
    }
    // The stand-in's clock and the client's server clock at the same second.
    void At(int64_t unix) {
        now = unix;
        clock->init(static_cast<int32_t>(unix), static_cast<int32_t>(unix % kDay),
                    static_cast<int32_t>(engine::Time::realtimeSinceStartup()));
    }
    game::ChestType Grant(game::ChestType type) {
        chests->chestTypeSelection.lsChest = {type};
        game::ChestType granted = chests->Add();
        Settle();
        return granted;
    }
    game::Chest Slot(int index) {
        const game::Chest* chest = user().GetChest(index);
        EXPECT_NE(chest, nullptr) << "slot " << index;
        return chest ? *chest : game::Chest();
    }

    game::ChestCTRL* chests = nullptr;
};

TEST_F(ChestClientTest, AChestStartedASecondOpenedEarlyForGemsAndTheFirstOpenedFreeOnceDue) {
    At(kStart);
    ASSERT_EQ(Grant(game::ChestType::Wood), game::ChestType::Wood);
    ASSERT_EQ(Grant(game::ChestType::Steel), game::ChestType::Steel);
    ASSERT_EQ(user().chestPrizes.size(), 2u);
    EXPECT_EQ(Slot(0).Len(), 10800) << "the stand-in's Wood length";
    EXPECT_EQ(Slot(1).Len(), 28800);

    chests->Open(Slot(0));  // waiting, none unlocking: started
    Settle();
    EXPECT_EQ(Slot(0).EndUnix(), kStart + 10800);

    // Steel waits while Wood unlocks: 28800 s at 60 s a gem.
    const int32_t price = chests->CulculatPriceOpenWithGem(Slot(1));
    EXPECT_EQ(price, 480);
    chests->Open(Slot(1));
    Settle();
    EXPECT_EQ(user().GetChest(1), nullptr);
    EXPECT_EQ(user().gem, 600 - 480) << "the chest's own gems come with the summary's fly-ins";
    EXPECT_EQ(ProfileOf(Token())["gem"], 600 - 480 + 2)
        << "the stand-in took the same price and granted the Steel chest's 2 gems";

    // Opening Wood before its end would cost gems; once due it opens for nothing.
    At(kStart + 10800);
    const int64_t coins = ProfileOf(Token())["coin"].get<int64_t>();
    chests->Open(Slot(0));
    Settle();
    EXPECT_TRUE(user().chestPrizes.empty());
    EXPECT_EQ(user().gem, 600 - 480);
    Json profile = ProfileOf(Token());
    EXPECT_EQ(profile["gem"], 600 - 480 + 2) << "nothing taken for a chest that is due";
    EXPECT_GT(profile["coin"].get<int64_t>(), coins) << "the chest's coins were granted";
    EXPECT_EQ(profile["meta"]["takedChest"], 2);

    // Neither chest is held any more: both slots are free to be granted again.
    EXPECT_EQ(CallAs(Token(), "OpenChest",
                     Json{{"index", 0}, {"prize", Json::array()}, {"openGem", 0}, {"isInstant", false}})
                  .json()["res"],
              "noChest");
    EXPECT_EQ(CallAs(Token(), "StartChest", Json{{"index", 1}}).status, 409);
    EXPECT_EQ(Grant(game::ChestType::Gold), game::ChestType::Gold);
    EXPECT_EQ(Slot(0).chestType(), game::ChestType::Gold);
}

}  // namespace
}  // namespace standin_test
