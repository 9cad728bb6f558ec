// The offer pack popups: the rows of an offer and of the starter pack, reopening with fewer rows,
// the close button's wait and scale, the info hint until the popup hides, the unit's art, name and
// countdown, the unit hint, and the starter popup that sells nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ShopFixture.h"
#include "data/NodeDescriptionUnitData.h"
#include "engine/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/ClockController.h"
#include "shop/InfoOffer.h"
#include "shop/NodeItemShop.h"
#include "shell/OrvexMultiLanguage.h"
#include "shop/OfferController.h"
#include "shop/OfferData.h"
#include "shop/PackOfferController.h"

namespace {

using namespace game;

// The tests fill a pack popup from a hand-built offer or from the remote starter entry, then read
// the rows, texts and buttons it shows. Init starts the opening and Pump completes it, while Step
// moves scene time forward for the delayed close button and the repeating hint. Row objects
// outlive a single opening, so visible rows are counted by their active state and not by the size
// of the collection. The purchase test also needs the wallet, the server answer and the
// controller's offer list in place before the click.
class PackOfferTest : public shop_test::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        popup = ui->OfferDaryad.get();
        ASSERT_NE(popup, nullptr);
    }
    // A gem offer of 200 coins and one new card of `unit`, ending in an hour.
    std::shared_ptr<OfferData> Offer(const char* unit = "Hex") {
        auto offer = std::make_shared<OfferData>();
        offer->Name = "Epic";
        offer->Type = TypeOffer::Card;
        offer->IsActive = true;
        offer->Currency = Currency::Gem;
        offer->Sku = ShopSKU::Epic1;
        offer->Price = 120;
        offer->TotalAmount = 400;
        offer->EndUnix = clock->Now_unix + 3600;
        offer->Content->CoinCollection = {200};
        if (unit) offer->Content->NewCardCollection = {CardExterdata(std::vector<int32_t>{1}, unit)};
        return offer;
    }
    // Skips empty row pointers and hidden rows. The collection's size would not do, since rows
    // left from an earlier, longer offer stay in it.
    int ShownRows(PackOfferController* p) const {
        int n = 0;
        for (const auto& row : p->itemCollection) n += row && row->gameObject()->activeSelf();
        return n;
    }
    // Advances in frames of 1/60 s, as coroutines and animations progress per frame. The float sum
    // can run a frame over the requested time, so the tests keep a margin around the moments they
    // check.
    void Step(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) scene->Step(1.0f / 60.0f);
    }
    PackOfferController* popup = nullptr;
};

TEST_F(PackOfferTest, AnOfferShowsItsRowsArtNameAndCountdownAndAReopeningHidesLeftOverRows) {
    popup->Init(Offer("Hex"));
    Pump();
    ASSERT_TRUE(popup->IsOpen());
    ASSERT_EQ(ShownRows(popup), 2);
    NodeItemShop* coins = popup->itemCollection[0].get();
    NodeItemShop* card = popup->itemCollection[1].get();
    EXPECT_TRUE(coins->backgroundItem->activeSelf());
    EXPECT_EQ(coins->txtCount->text(), "200");
    EXPECT_EQ(card->unit, UnitName::Hex);
    // The discount is worked out from the two amounts: 120 of 400 is 30%, which leaves 70% off.
    EXPECT_EQ(popup->txtDiscount->text(), "70%");
    EXPECT_EQ(popup->txtTotalAmount->text(), "400");
    EXPECT_EQ(popup->txtPrize->text(), "120 <sprite=2>");
    EXPECT_EQ(popup->txtNameOffer->text(), Language::GetValue("TitlePackOffer") + " " + Language::GetValue("NameUnitHex"));
    EXPECT_EQ(popup->GetUnitOffer(), UnitName::Hex);
    EXPECT_FALSE(popup->ClockController->txtTime->text().empty()) << "the countdown runs";

    // Fewer rows: the second is hidden, and an offer without a unit leaves the name alone.
    auto coinsOnly = Offer(nullptr);
    // Gems replace the coins, so the offer has a single entry and the row that held 200 coins must
    // be refilled with 30 gems.
    coinsOnly->Content->GemCollection = {30};
    coinsOnly->Content->CoinCollection.clear();
    // Cleared by hand so that an empty text afterwards proves Init did not write a name; otherwise
    // the Hex title of the first opening would still be there.
    popup->txtNameOffer->SetText("");
    popup->Init(coinsOnly);
    Pump();
    EXPECT_EQ(ShownRows(popup), 1);
    EXPECT_EQ(popup->itemCollection.size(), 2u) << "rows are reused";
    EXPECT_EQ(popup->itemCollection[0]->txtCount->text(), "30");
    EXPECT_EQ(popup->txtNameOffer->text(), "");
}

TEST_F(PackOfferTest, AnEntryThatNamesNoRarityOrUnitEndsTheFillingThere) {
    const struct {
        const char* what;
        bool card;
    } cases[] = {{"a card entry of no rarity", true}, {"a new-card entry of no unit", false}};
    for (const auto& c : cases) {
        auto offer = Offer("Hex");
        // The offer still has its valid Hex new-card entry, yet just the coin row appears. The bad
        // card entry is met before the new cards and stops the filling, so the unit's name is not
        // written either.
        if (c.card) offer->Content->CardCollection = {CardExterdata(std::vector<int32_t>{3}, "Shiny")};
        else offer->Content->NewCardCollection = {CardExterdata(std::vector<int32_t>{1}, "Nobody")};
        popup->txtNameOffer->SetText("");
        popup->Init(offer);
        Pump();
        EXPECT_EQ(ShownRows(popup), 1) << c.what << ": the coins only";
        EXPECT_EQ(popup->txtNameOffer->text(), "") << c.what;
    }
}

TEST_F(PackOfferTest, TheCloseButtonShowsAfterItsWaitAndScalesUpThenBack) {
    popup->Init(Offer());
    Pump();
    engine::GameObject* close = popup->btnClose->gameObject();
    EXPECT_FALSE(close->activeSelf());
    Step(2.9f);
    EXPECT_FALSE(close->activeSelf()) << "still waiting";
    // The loop stops on the first frame the button is visible, so its scale can be read near the
    // start of the animation. Twelve frames are 0.2 s, enough to get from 2.9 s past the 3 s mark.
    int frames = 0;
    while (!close->activeSelf() && frames < 12) {
        scene->Step(1.0f / 60.0f);
        ++frames;
    }
    ASSERT_TRUE(close->activeSelf()) << "shown at 3 s";
    EXPECT_LT(close->transform().localScale().x, 0.8f) << "from half size";
    // About 0.28 s after appearing the scale is above 1.1, and 0.3 s later it must have settled at
    // exactly 1.
    Step(0.28f);
    EXPECT_GT(close->transform().localScale().x, 1.1f) << "past full size";
    Step(0.3f);
    EXPECT_FLOAT_EQ(close->transform().localScale().x, 1.0f);
}

TEST_F(PackOfferTest, TheInfoHintPulsesEveryFourSecondsUntilThePopupHides) {
    popup->Init(Offer());
    Pump();
    engine::Animator* hint = popup->info.get();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->gameObject()->activeSelf());
    EXPECT_TRUE(popup->IsRunning(popup->infoAnim));
    // The waits add up around the four-second period: 3.8 s is just short of the first pulse, 4.1
    // s is just past it, and 3.9 s more reaches the second.
    Step(3.8f);
    EXPECT_TRUE(hint->IsInState("Idle"));
    Step(0.3f);
    EXPECT_TRUE(hint->IsInState("Pulse"));
    Step(3.9f);
    EXPECT_TRUE(hint->IsInState("Pulse")) << "the second pulse at 8 s";

    popup->Close();
    Pump();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    // Hiding the popup must also end the hint's coroutine, not just make the hint invisible.
    EXPECT_FALSE(popup->IsRunning(popup->infoAnim));

    // The unit hint: its own text, else the unit's description.
    scene->CreateObject("OrvexMultiLanguage")->AddComponent<OrvexMultiLanguage>();
    // Guards the text comparison below: if the lookup merely gave the key back, both sides would
    // match without any hint being found.
    ASSERT_NE(Language::GetValue("InfoOffer_Hex"), "InfoOffer_Hex") << "the shipped table holds the hint";
    popup->Init(Offer("Hex"));
    Pump();
    popup->ClickOnInfo();
    Pump();
    InfoOffer* info = ui->InfoOffer.get();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->IsOpen());
    EXPECT_EQ(info->unitName, UnitName::Hex);
    EXPECT_EQ(info->title->text(), Language::GetValue("NameUnitHex"));
    EXPECT_EQ(info->description->text(), Language::GetValue("InfoOffer_Hex"));
    // Init is called on the hint while it is already open, and the text must switch to the new
    // unit. For Joker it is the unit's description, the fallback.
    info->Init(UnitName::Joker);
    EXPECT_EQ(info->description->text(), hub->nodeDescriptionUnitData->GetData(UnitName::Joker));
}

TEST_F(PackOfferTest, TheStarterPopupShowsThePackAndItsBuyButtonOnlyCloses) {
    // The sale price comes from the RemoteOffer entry and the full price from the separate Starter
    // entry: 49,000 of 98,000 gives the 50% discount.
    Config(R"({"RemoteOffer": [{"sku": "Starter", "currency": "Rial", "count": 1, "price": 49000,
                                "Extradata": {"Gem": [80], "Coin": [2000], "Card": {"rare": [5]}}}],
               "Starter": {"price": 98000}})");
    Wallet(10, 20, 30);
    PackOfferController* starter = ui->OfferStarter.get();
    ASSERT_NE(starter, nullptr);
    ui->ClickShowPopupOffer(ShopSKU::Starter);
    Pump();
    ASSERT_TRUE(starter->IsOpen());
    EXPECT_EQ(ShownRows(starter), 3) << "coins, gems, rare cards";
    // Rows follow the popup's own order, not that of the JSON, which names Gem before Coin; the
    // rare cards come third.
    EXPECT_EQ(starter->itemCollection[2]->rarity, Rarity::rare);
    EXPECT_EQ(starter->txtPrize->text(), "49,000 ت");
    EXPECT_EQ(starter->txtTotalAmount->text(), "98,000");
    EXPECT_EQ(starter->txtDiscount->text(), "50%");
    starter->gameObject()->transform().Find("Popup/btnBuy")->gameObject()->GetComponent<engine::ui::Button>()->onClick.Invoke();
    Pump();
    EXPECT_FALSE(starter->IsOpen());
    // The button closes the popup without a purchase request, and the coins and gems set by Wallet
    // stay at 10 and 20.
    EXPECT_TRUE(http->Requests("ApplyOfferSystem").empty());
    EXPECT_EQ(user().coin, 10);
    EXPECT_EQ(user().gem, 20);
}

TEST_F(PackOfferTest, BuyingFromThePopupHandsTheOfferToTheShopAndCloses) {
    auto offer = Offer();
    // The offer is put into the controller's list as well, so the popup and the controller share
    // one object, and Buyed can be read from it after the purchase.
    OfferController::instance->chackOfferCollection = {offer};
    Wallet(0, 500, 0);
    http->Answer("ApplyOfferSystem", 200, "ok");
    popup->Init(offer);
    Pump();
    popup->Click();
    Pump();
    // Exactly one request: the popup passes the purchase to the shop once and does not send one of
    // its own.
    EXPECT_EQ(http->Requests("ApplyOfferSystem").size(), 1u);
    EXPECT_TRUE(offer->Buyed);
    EXPECT_FALSE(popup->IsOpen());
}

}  // namespace
