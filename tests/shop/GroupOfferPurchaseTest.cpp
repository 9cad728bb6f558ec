// The shop's group-offer slot, its items and the purchase confirmation against a scripted server:
// what a slot shows and hides, the tick, the price's colour, each currency's wallet check and
// prompt, the request, the grant and the failure box that changes nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/profile.h"
#include "cards/StickerCardController.h"
#include "cards/StickerController.h"
#include "data/ExtensionMethodsText.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Label.h"
#include "shell/ClockController.h"
#include "shell/MsgCTRL.h"
#include "shell/TopMenu.h"
#include "shell/UnixTimeCtrl.h"
#include "shop/GroupOfferItemUI.h"
#include "shop/GroupOfferShopObj.h"
#include "shop/GroupOfferTemplates.h"
#include "shop/ItemPrizeV2.h"
#include "shop/OfferController.h"
#include "shop/PopUpConfirmingPurchase.h"
#include "shop/PrizeScreenFixture.h"
#include "shop/ShopCtrl.h"
#include "support/JsonText.h"

using namespace game;

namespace {

using prize_test::kFrame;

// Path of the confirm button, as Buy() passes it to the tester. It begins at the popup page's own
// object, so renaming the page in the template breaks each test that buys.
constexpr const char* kBuy = "PopUpConfirmingPurchase/Background/btnBuy";
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kRed{1, 0, 0, 1};

// The number counts from 0 and matches both the place in slot->list and the place in the offer:
// tapping Item0 opens the popup with index 0.
std::string ItemPath(int i) { return "GroupOfferShopObj/Items/Item" + std::to_string(i); }

// The index is stored in the Prize and goes out again in the purchase request, so the tests pass
// the item's position in the offer. The unit stays a text name, which can be one the player does
// not own.
std::shared_ptr<GroupOfferItem> Card(int index, const char* unit, int count, int price, Currency currency) {
    return std::make_shared<GroupOfferItem>(price, currency, Prize(index, PrizeType::card, count, unit));
}
std::shared_ptr<GroupOfferItem> Sticker(int index, const char* sticker, int price = 30) {
    return std::make_shared<GroupOfferItem>(price, Currency::Coin, Prize(index, PrizeType::Sticker, sticker));
}

// Data runs one way through the helpers: Show() gives an offer to the system and the slot, Open()
// taps an item to bring up the popup, and Buy() taps its button and lets the scripted answer
// arrive. The answer has to be scripted before Buy() in the tests that expect a request.
class GroupOfferPurchaseTest : public prize_test::PrizeScreenFixture {
protected:
    void SetUp() override {
        // Must come first, since the scene, the ui links and the canvas used below are taken from
        // the base fixture.
        PrizeScreenFixture::SetUp();  // 100 coins, 10 gems, 5 crystals; archer and coldMage owned
        offers = scene->CreateObject("OfferController")->AddComponent<OfferController>();
        ui->shopCtrl = scene->CreateObject("ShopCtrl")->AddComponent<ShopCtrl>();
        slot = GroupOfferTemplates::Slot().Instantiate(&canvas->transform())->GetComponent<GroupOfferShopObj>();
        engine::GameObject* page = GroupOfferTemplates::Popup().Instantiate(&canvas->transform());
        // The page is switched off before the first step, so a test begins with the confirmation
        // closed. Open() reads this same flag to decide whether there is something to close.
        page->SetActive(false);
        popup = page->GetComponent<PopUpConfirmingPurchase>();
        ui->PopUpConfirmingPurchase = popup;
        ASSERT_NE(slot, nullptr);
        ASSERT_NE(popup, nullptr);
        // One frame is run so that the new objects have been stepped before a test gives them an
        // offer.
        scene->Step(kFrame);
    }
    // The slot shows the offer, as the shop page gives it the group offers it holds.
    std::shared_ptr<GroupOffer> Show(std::vector<std::shared_ptr<GroupOfferItem>> items, std::vector<int32_t> taked = {}) {
        auto offer = std::make_shared<GroupOffer>(GroupOffer::kCardOffer);
        // An hour ahead of the scene's clock, not of the real time, so the offer is still running
        // while the test looks at it.
        offer->endUnixTime = clock->Now_unix + 3600;
        offer->offerCollection = std::move(items);
        offer->taked = std::move(taked);
        // Replaces the system's whole list, so this is the one offer it holds. That is why the
        // purchase test finds it at data[0] of the stored "DailyOffer".
        offers->groupOfferSystem->OfferCollection = {offer};
        slot->init(offer);
        scene->Step(kFrame);
        return offer;
    }
    // at() throws when the slot has fewer views than asked for, so a wrong index fails the test
    // instead of reading outside the list.
    GroupOfferItemUI& View(int i) { return *slot->list.at(static_cast<size_t>(i)); }
    // Looks at the whole parent chain: an item under a hidden slot counts as hidden even if its
    // own flag is on. A null object counts as hidden too.
    bool Shown(const engine::GameObject* o) const { return o && o->activeInHierarchy(); }
    // A tap on item i; an open confirmation is closed first, as the player does.
    void Open(int i) {
        if (popup->gameObject()->activeSelf()) {
            popup->Close();
            scene->Step(kFrame);
        }
        // A failed ASSERT in a helper returns from the helper alone and the test goes on, so tests
        // that read the popup afterwards check for themselves that it is open.
        ASSERT_TRUE(tester->Click(ItemPath(i)));
        scene->Step(kFrame);
    }
    void Buy() {
        ASSERT_TRUE(tester->Click(kBuy));
        Pump();
    }
    // Counts the purchase requests since the start of the test, so a retry would show up as a
    // second one.
    size_t Sent() const { return http->Requests(PopUpConfirmingPurchase::kFunction).size(); }
    // Gives -1 for a unit the player does not own, to keep it apart from an owned unit with 0
    // cards.
    int32_t CardsOf(UnitName unit) {
        for (const myUnit& u : user().myUnits)
            if (u._unit == unit) return u.card;
        return -1;
    }
    // Empty while the box is closed, so a comparison with an expected prompt also proves that the
    // box is open.
    std::string Message() const { return msgPanel->activeSelf() ? msg->msg->text() : std::string(); }

    OfferController* offers = nullptr;
    GroupOfferShopObj* slot = nullptr;
    PopUpConfirmingPurchase* popup = nullptr;
};

TEST_F(GroupOfferPurchaseTest, ASlotShowsItsItemsWithPricesAndHidesWhatNamesNothing) {
    Show({Card(0, "archer", 10, 60, Currency::Coin), Card(1, "engineer", 2, 8, Currency::Gem), Card(2, "Hex", 1, 3, Currency::Crystal)});
    EXPECT_TRUE(Shown(slot->gameObject()));
    EXPECT_TRUE(Shown(slot->objectCollection.at(0).get())) << "the decorations";
    EXPECT_FALSE(slot->clockController->txtTime->text().empty()) << "the countdown runs";
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Shown(View(i).gameObject())) << i;
        // The two kinds of view exist only where needed: a unit card fills itemPrize and leaves
        // stickerCard null, while the sticker below fills stickerCard.
        ASSERT_TRUE(View(i).itemPrize) << i;
        EXPECT_FALSE(View(i).stickerCard) << i;
    }
    EXPECT_EQ(View(0).txtPrice->text(), ExtensionMethods::GetSuffixCurrency(Currency::Coin) + " 60");
    EXPECT_EQ(View(1).txtPrice->text(), ExtensionMethods::GetSuffixCurrency(Currency::Gem) + " 8");
    EXPECT_EQ(View(0).itemPrize->txtCount->text(), "<size=70%>×</size>10");

    // Stickers play and stay on the card; an empty slot and a sticker naming none are hidden.
    Show({Sticker(0, "JokerCry"), nullptr, Sticker(2, "None")});
    EXPECT_TRUE(Shown(slot->gameObject()));
    ASSERT_TRUE(View(0).stickerCard);
    StickerController* sticker = View(0).stickerCard->stickerController.get();
    ASSERT_NE(sticker, nullptr);
    EXPECT_EQ(sticker->StickerName, StickerName::JokerCry);
    EXPECT_TRUE(sticker->CantDeActive);
    EXPECT_FALSE(View(0).stickerCard->CanSelect);
    // A null item and a sticker named "None" hide just their own view. The slot stays up because
    // item 0 still has something to show.
    EXPECT_FALSE(Shown(View(1).gameObject()));
    EXPECT_FALSE(Shown(View(2).gameObject()));

    // With nothing to show, the slot hides itself and its decorations, whether the list is empty,
    // holds only nulls or holds only a "None" sticker. The first list spells out its type because
    // nested braces alone give auto nothing to deduce.
    for (auto items : {std::vector<std::shared_ptr<GroupOfferItem>>{}, {nullptr, nullptr, nullptr}, {Sticker(0, "None")}}) {
        Show(items);
        EXPECT_FALSE(slot->gameObject()->activeSelf()) << items.size();
        EXPECT_FALSE(slot->objectCollection.at(0)->activeSelf());
    }
}

TEST_F(GroupOfferPurchaseTest, ABoughtItemShowsItsTickAndATapOnItOpensNothing) {
    // The trailing {1} is the offer's taked list. It holds positions, so it marks coldMage, and
    // init() carries the mark over to that item's IsBuy.
    auto offer = Show({Card(0, "archer", 10, 60, Currency::Coin), Card(1, "coldMage", 10, 60, Currency::Coin)}, {1});
    EXPECT_FALSE(View(0).Tick->activeSelf());
    EXPECT_TRUE(View(1).Tick->activeSelf()) << "from the offer's taked";
    EXPECT_TRUE(offer->offerCollection[1]->IsBuy);
    Open(1);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    // Exactly one sound so far: no popup was open, so Open(1) made a single click, the one on the
    // bought item.
    EXPECT_EQ(audio->PlayCount("buttonClick"), 1) << "the click sounds either way";
    Open(0);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->index, 0);
}

// Prices sit on both sides of the wallet's edge: 100 of 100 coins is white and 101 is red,
// likewise 10 and 11 gems. A crystal price of 500 stays white against 5 crystals, so the colour
// follows the wallet for coins and gems only.
TEST_F(GroupOfferPurchaseTest, TheConfirmationShowsThePrizeAndColoursThePriceByTheWallet) {
    struct Case {
        Currency currency;
        int price;
        engine::Color colour;
    } cases[] = {
        {Currency::Coin, 100, kWhite}, {Currency::Coin, 101, kRed}, {Currency::Gem, 10, kWhite},
        {Currency::Gem, 11, kRed},     {Currency::Crystal, 500, kWhite}, {Currency::Rial, 9, kWhite},
    };
    for (const Case& c : cases) {
        Show({Card(0, "archer", 10, c.price, c.currency)});
        Open(0);
        ASSERT_TRUE(popup->gameObject()->activeSelf());
        EXPECT_EQ(popup->txtPrice->text(), ExtensionMethods::GetSuffixCurrency(c.currency) + " " + std::to_string(c.price));
        EXPECT_EQ(popup->txtPrice->color(), c.colour) << c.price;
        ASSERT_TRUE(popup->itemPrize);
        EXPECT_TRUE(popup->itemPrize->gameObject()->activeSelf());
    }
    // A sticker hides the unit card; a card hides the sticker again.
    Show({Sticker(0, "JokerCry")});
    Open(0);
    ASSERT_TRUE(popup->stickerCard);
    EXPECT_TRUE(popup->stickerCard->gameObject()->activeSelf());
    // The unit card view was made by the cases above and is kept, merely switched off. This check
    // needs them to have run first, or itemPrize would be null.
    EXPECT_FALSE(popup->itemPrize->gameObject()->activeSelf());
    Show({Card(0, "archer", 10, 60, Currency::Coin)});
    Open(0);
    EXPECT_FALSE(popup->stickerCard->gameObject()->activeSelf());
    EXPECT_TRUE(popup->itemPrize->gameObject()->activeSelf());
}

TEST_F(GroupOfferPurchaseTest, TooFewCoinsOrGemsOpenThatCurrencysPromptAndSendNothing) {
    struct Case {
        Currency currency;
        int price;
        const char* prompt;
    } cases[] = {
        {Currency::Coin, 101, "سکه شما کم است, بریم فروشگاه برای خرید؟"},
        {Currency::Gem, 11, "یاقوت شما کم است, بریم فروشگاه برای خرید؟"},
    };
    // Each price is one more than the wallet holds, 101 against 100 coins and 11 against 10 gems,
    // the smallest shortage there is. The wallet is checked before the request, hence zero sent.
    for (const Case& c : cases) {
        Show({Card(0, "archer", 10, c.price, c.currency)});
        Open(0);
        Buy();
        EXPECT_EQ(Message(), c.prompt);
        EXPECT_EQ(Sent(), 0u);
        // Closes the box by hand, so that the next case reads a prompt its own purchase has
        // opened.
        msg->gameObject()->SetActive(false);
    }
}

TEST_F(GroupOfferPurchaseTest, ABoughtItemIsPaidMarkedGrantedAndStored) {
    http->Answer(PopUpConfirmingPurchase::kFunction, 200, "ok");
    // Taken before the purchase, because the grant adds to the same count: the check below expects
    // this number plus 10.
    const int32_t archer = CardsOf(UnitName::archer);
    auto offer = Show({Card(0, "archer", 10, 60, Currency::Coin), Card(1, "engineer", 2, 8, Currency::Gem),
                       Card(2, "coldMage", 4, 3, Currency::Crystal)});
    Open(0);
    Buy();
    ASSERT_EQ(Sent(), 1u);
    // Only the bought item is sent, though the offer holds three, and its unit travels as text
    // under "data".
    EXPECT_EQ(http->Requests(PopUpConfirmingPurchase::kFunction)[0].body["prizes"].Dump(),
              test::Parse(R"([{"index": 0, "type": "card", "count": 10, "data": "archer"}])").Dump());
    const engine::Json body = http->Requests(PopUpConfirmingPurchase::kFunction)[0].body;
    EXPECT_EQ(body["index"].AsInt64(), 0);
    EXPECT_EQ(body["price"].AsInt64(), 60);
    EXPECT_EQ(body["currency"].Text(), "Coin");

    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_FALSE(loading->activeSelf());
    // 100 coins less the price of 60.
    EXPECT_EQ(user().coin, 40);
    EXPECT_TRUE(offer->offerCollection[0]->IsBuy);
    EXPECT_EQ(offer->taked, (std::vector<int32_t>{0}));
    // The mark is in the preferences as well as in memory, so a restart still knows the item is
    // bought.
    EXPECT_EQ(test::Parse(engine::PlayerPrefs::GetString("DailyOffer"))["data"][0]["taked"].Dump(), "[0]");
    EXPECT_TRUE(summary->gameObject()->activeSelf()) << "the prize summary";
    EXPECT_EQ(CardsOf(UnitName::archer), archer + 10);

    // Gems and crystals come off the wallet too.
    summary->Click();
    // Gives the tapped summary time to go away before the next item is tapped.
    Run(0.2f);
    Open(1);
    Buy();
    EXPECT_EQ(user().gem, 2);
    // The player did not own engineer, so this grant has to add the unit itself and not just raise
    // a card count.
    EXPECT_TRUE(user().CheckMyUnits(UnitName::engineer));
    summary->Click();
    Run(0.2f);
    Open(2);
    Buy();
    EXPECT_EQ(user().Crystal, 2);
    // Positions are added to the end of taked as items are bought, next to the earlier ones.
    EXPECT_EQ(offer->taked, (std::vector<int32_t>{0, 1, 2}));
}

TEST_F(GroupOfferPurchaseTest, AFailedPurchaseShowsTheNetworkBoxAndChangesNothing) {
    http->Answer(PopUpConfirmingPurchase::kFunction, 500, "");
    auto offer = Show({Card(0, "archer", 10, 60, Currency::Coin)});
    const int32_t archer = CardsOf(UnitName::archer);
    Open(0);
    Buy();
    // More rounds than Buy() runs by itself, so that a delayed second attempt would have gone out
    // before the count is read.
    Pump(10);
    EXPECT_EQ(Sent(), 1u) << "not retried";
    ASSERT_TRUE(msgPanel->activeSelf());
    EXPECT_EQ(msg->title->text(), "msg_Title_NetworkProblem");
    EXPECT_EQ(msg->msg->text(), "msg_Description_NetworkProblem");
    EXPECT_TRUE(msg->btnClose->activeSelf());
    EXPECT_TRUE(msg->okBtn->activeSelf());
    EXPECT_EQ(msg->txtBtnOk->text(), "تایید");
    // The loading cover must come down on failure too. The checks from here on show that payment,
    // mark and grant all wait for a successful answer.
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_EQ(user().coin, 100);
    EXPECT_FALSE(offer->offerCollection[0]->IsBuy);
    EXPECT_TRUE(offer->taked.empty());
    EXPECT_EQ(CardsOf(UnitName::archer), archer);
    EXPECT_FALSE(summary->gameObject()->activeSelf());
}

}  // namespace
