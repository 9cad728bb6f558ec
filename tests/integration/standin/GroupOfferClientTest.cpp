// The shop's group offers against the stand-in over real HTTP: the day's offers drawn at start-up
// from the served configuration, a card item and a sticker item bought through the confirmation,
// and the server's profile holding what was bought, with the wallet the same on both sides.
#include <optional>
#include <string>

#include "ClientFixture.h"
#include "backend/OrvexBackEnd.h"
#include "backend/OrvexUser.h"
#include "backend/profile.h"
#include "data/DataController.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "shell/UiCtrl.h"
#include "shop/AnimOpenChestController.h"
#include "shop/ChestCTRL.h"
#include "shop/GroupOfferItemUI.h"
#include "shop/GroupOfferShopObj.h"
#include "shop/GroupOfferTemplates.h"
#include "shop/OfferController.h"
#include "shop/OpenChest.h"
#include "shop/PopUpConfirmingPurchase.h"
#include "shop/PrizeTemplates.h"
#include "support/ClaimScreens.h"

namespace standin_test {
namespace {

class GroupOfferClientTest : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoginAsGuest());

        game::UiCtrl* ui = game::UiCtrl::ins;
        scene->CreateObject("ChestCTRL")->AddComponent<game::ChestCTRL>();
        test::AddChestOpening(*scene, *ui);
        summary = test::AddPrizeSummary(*scene, *ui);
        offers = scene->CreateObject("OfferController")->AddComponent<game::OfferController>();
        engine::ui::Canvas* canvas = engine::ui::UiFactory::CreateCanvas("Shop");
        slot = game::GroupOfferTemplates::Slot().Instantiate(&canvas->transform())->GetComponent<game::GroupOfferShopObj>();
        popup = ui->PopUpConfirmingPurchase.get();
        ASSERT_NE(popup, nullptr) << "the hub builds the confirmation";

        LoadConfigAndProfile();
        Settle();
        hub->SetAfterInitUser();
        offers->InitGroupOffer();
    }
    // Buys the first item of the offer as the player does: the slot, the item, the buy button.
    void BuyFirst(const std::shared_ptr<game::GroupOffer>& offer) {
        slot->init(offer);
        scene->Step(1.0f / 60);
        popup->Init(0, slot->list.at(0).get());
        popup->Click_BuyItem();
        Settle();
        summary->gameObject()->SetActive(false);
    }

    game::OpenChest* summary = nullptr;
    game::OfferController* offers = nullptr;
    game::GroupOfferShopObj* slot = nullptr;
    game::PopUpConfirmingPurchase* popup = nullptr;
};

TEST_F(GroupOfferClientTest, ACardItemAndAStickerItemAreBoughtAndTheServerProfileHoldsThem) {
    const auto& held = offers->groupOfferSystem->OfferCollection;
    ASSERT_EQ(held.size(), 2u);
    const auto card = held[0], sticker = held[1];
    ASSERT_EQ(card->NameOffer, game::GroupOffer::kCardOffer);
    ASSERT_EQ(sticker->NameOffer, game::GroupOffer::kStickerOffer);
    ASSERT_TRUE(card->offerCollection.at(0) && sticker->offerCollection.at(0));
    const std::string unit = card->offerCollection[0]->Prize.Data();
    const int count = card->offerCollection[0]->Prize.Count();
    const std::string stickerName = sticker->offerCollection[0]->Prize.Data();

    const Json before = ProfileOf(Token());
    int64_t cardsBefore = -1;
    for (const Json& u : before["myUnits"])
        if (u["unit"] == unit) cardsBefore = u.value("card", int64_t{0});
    ASSERT_GE(cardsBefore, 0) << "a unit the player owns";

    BuyFirst(card);
    BuyFirst(sticker);
    EXPECT_TRUE(card->offerCollection[0]->IsBuy);
    EXPECT_TRUE(sticker->offerCollection[0]->IsBuy);

    const Json after = ProfileOf(Token());
    for (const Json& u : after["myUnits"])
        if (u["unit"] == unit) EXPECT_EQ(u.value("card", int64_t{0}), cardsBefore + count) << unit;
    bool hasSticker = false;
    for (const Json& s : after["myStickers"]) hasSticker = hasSticker || s == stickerName;
    EXPECT_TRUE(hasSticker) << stickerName;
    const int64_t paid = card->offerCollection[0]->Price + sticker->offerCollection[0]->Price;
    EXPECT_EQ(after["coin"].get<int64_t>(), before["coin"].get<int64_t>() - paid);
    EXPECT_EQ(user().coin, after["coin"].get<int64_t>()) << "the wallet follows the server";

    // The same item again the same day: the server refuses, the box shows and nothing changes.
    card->offerCollection[0]->IsBuy = false;
    card->taked.clear();
    BuyFirst(card);
    EXPECT_EQ(ProfileOf(Token())["coin"], after["coin"]);
    EXPECT_FALSE(card->offerCollection[0]->IsBuy);
}

}  // namespace
}  // namespace standin_test
