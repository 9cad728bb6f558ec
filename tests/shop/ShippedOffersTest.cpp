// The shipped default remote configuration read by the offer readers: the card offer catalogue
// makes a Legendary and an epic offer, each snapped onto a product, and "CardValue" prices a whole
// daily row, without a warning or an error.
#include <gtest/gtest.h>

#include "backend/RemoteConfigAsset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "shop/OfferDailyContentController.h"
#include "shop/OfferFixture.h"
#include "shop/ShopTemplates.h"

using namespace game;

namespace {

class ShippedOffersTest : public offer_test::OfferFixture {
protected:
    void SetUp() override {
        OfferFixture::SetUp();
        std::string error;
        auto doc = remote_config_test::LoadDefaultConfig(&error);
        ASSERT_TRUE(doc) << error;
        remote->SetConfig(std::move(*doc));
        Profile(R"([{"unit": "archer", "lvl": 3}, {"unit": "coldMage", "lvl": 1}, {"unit": "fireMage", "lvl": 2},
                    {"unit": "poisoner", "lvl": 1}, {"unit": "engineer", "lvl": 4}, {"unit": "reaper", "lvl": 3},
                    {"unit": "Hex", "lvl": 6}, {"unit": "Joker", "lvl": 7}])",
                {"CheapLegend"});
    }
    void ExpectQuiet() const {
        EXPECT_EQ(log->Count(engine::Log::Level::Warning), 0u) << log->Text();
        EXPECT_EQ(log->Count(engine::Log::Level::Error), 0u) << log->Text();
    }
};

TEST_F(ShippedOffersTest, TheCatalogueMakesOneOfferOfEachClassOnAProduct) {
    hub->SetAfterInitUser();  // the prices the group offers of the same pass read
    offers->Init();
    const auto legend = offers->GetData(TypeOffer::Card, Rarity::Legendary);
    const auto epic = offers->GetData(TypeOffer::Card, Rarity::epic);
    ASSERT_EQ(legend.size(), 1u);
    ASSERT_EQ(epic.size(), 1u);
    EXPECT_EQ(legend[0]->Name, "SpecialLegend");
    EXPECT_EQ(legend[0]->Sku, ShopSKU::Legend2) << "the catalogue entry without a product snaps onto one";
    EXPECT_EQ(epic[0]->Name, "Epic");
    for (const auto& offer : {legend[0], epic[0]}) {
        EXPECT_FALSE(offer->IsEndTime());
        EXPECT_GT(offer->Discount(), Decimal(0));
        EXPECT_LT(offer->Discount(), Decimal(100));
    }
    EXPECT_FALSE(shop->GetSkuOfferCollection().empty());
    ExpectQuiet();
}

TEST_F(ShippedOffersTest, CardValuePricesAWholeDailyRow) {
    hub->SetAfterInitUser();
    engine::ui::Canvas* canvas = engine::ui::UiFactory::CreateCanvas("Shop");
    auto* row = ShopTemplates::OfferDailyRow().Instantiate(&canvas->transform())->GetComponent<OfferDailyContentController>();
    row->Init();
    EXPECT_EQ(row->BaseOfferDailyContentCollection.size(), 6u);
    for (const auto& offer : row->BaseOfferDailyContentCollection) {
        EXPECT_GT(offer.Count, 0);
        EXPECT_GT(offer.Price, 0);
        EXPECT_EQ(offer.Currency, Currency::Coin);
    }
    ExpectQuiet();
}

}  // namespace
