// The offer description table: reading its asset (absent members, an unknown product stopping the
// list, unreadable text) and the shipped asset holding a description for every product.
#include <gtest/gtest.h>

#include "data/EnumInfo.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "shop/NodeOfferData.h"
#include "shop/OfferDataCTRL.h"

namespace {

using namespace game;

// Parse is checked on inline text first, then the component is run in a scene, where it loads its
// asset and answers look-ups by product. An entry without a product is kept as None, but an
// unknown product ends the reading: of the five entries the first three remain, and coin1 is never
// reached. Input that is not a JSON array gives an empty table and no exception.
TEST(OfferDataCTRLTest, TheListReadsInOrderAndStopsAtAnUnknownProduct) {
    NodeOfferData data = NodeOfferData::Parse(R"([
        {"shopSKU": "gem1", "Description": "a few gems"},
        {"Description": "no product"},
        {"shopSKU": "Offer3"},
        {"shopSKU": "Shiny", "Description": "unknown"},
        {"shopSKU": "coin1", "Description": "after the stop"}])");
    ASSERT_EQ(data.Data.size(), 3u);
    EXPECT_EQ(data.Data[0].shopSKU, ShopSKU::gem1);
    EXPECT_EQ(data.Data[0].Description, "a few gems");
    EXPECT_EQ(data.Data[1].shopSKU, ShopSKU::None);
    EXPECT_EQ(data.Data[2].shopSKU, ShopSKU::Offer3);
    EXPECT_EQ(data.Data[2].Description, "");

    for (const char* bad : {"", "{\"shopSKU\": \"gem1\"}", "[oops"}) EXPECT_TRUE(NodeOfferData::Parse(bad).Data.empty()) << bad;
}

TEST(OfferDataCTRLTest, TheShippedTableDescribesEveryProductAndAMissingAssetLeavesItEmpty) {
    engine::Scene scene("Offers");
    auto* table = scene.CreateObject("OfferDataCTRL")->AddComponent<OfferDataCTRL>();
    ASSERT_EQ(OfferDataCTRL::Instance, table);
    // Walks the enumeration itself, so a newly added product fails here until the asset describes
    // it.
    for (const auto& member : EnumInfo<ShopSKU>::members) {
        const auto sku = static_cast<ShopSKU>(member.value);
        if (sku == ShopSKU::None) continue;
        EXPECT_FALSE(table->GetDescriptionOffer(sku).empty()) << member.name;
    }
    EXPECT_EQ(table->GetDescriptionOffer(ShopSKU::None), "");

    // Loading again from an absent asset must drop the earlier rows, after which look-ups return
    // empty text.
    table->source = "data/NoSuchOfferTable.json";
    table->Load();
    EXPECT_TRUE(table->OfferData.Data.empty());
    EXPECT_EQ(table->GetDescriptionOffer(ShopSKU::gem1), "");
}

}  // namespace
