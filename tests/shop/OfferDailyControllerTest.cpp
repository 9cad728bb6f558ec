// The data side of the daily card offers: the due test of a stored set, the price rules read from
// "CardValue", and the stored set with its time and the ledger of bought offers.
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

#include "data/JsonNode.h"
#include "engine/PlayerPrefs.h"
#include "shop/OfferDailyController.h"
#include "shop/OfferFixture.h"

using namespace game;

namespace {

// Dates are built as UTC seconds so that the due test, a static function of two times, can be
// checked without a scene or clock. The remaining tests take the controller that the hub makes
// after the configuration is loaded, and follow its data through PlayerPrefs: Save writes the set
// and its time and clears the ledger, Taked adds an index to the ledger, and GetOfferData joins
// the two again. The stored texts are compared literally, because a change of key order or
// enumeration number would change what players already have stored.
int64_t Utc(int y, unsigned m, unsigned d, int h, int mi = 0, int s = 0) {
    using namespace std::chrono;
    const sys_seconds t = sys_days{year{y} / month{m} / day{d}} + hours{h} + minutes{mi} + seconds{s};
    return t.time_since_epoch().count();
}

// 03:00 at +3:30 is 23:30 UTC on the day before. A set drawn at 10:00 UTC on 5 May, 13:30 local
// time, therefore lasts until 23:30 UTC that same day. The cases also fix the start of the span: a
// set drawn at 04:00 is kept, while one drawn at 23:30, 00:00 or 03:59:59 is due at once. The
// month, leap-day and year ends check that the boundary carries over calendar changes.
TEST(OfferDailyDue, ASetIsDueFromThreeAtPlusThreeThirtyAfterItsDay) {
    struct Case {
        const char* what;
        int64_t drawn, now;
        bool due;
    } cases[] = {
        {"drawn 10:00, just before 23:30", Utc(2024, 5, 5, 10), Utc(2024, 5, 5, 23, 29, 59), false},
        {"drawn 10:00, at 23:30", Utc(2024, 5, 5, 10), Utc(2024, 5, 5, 23, 30), true},
        {"drawn 04:00, at once", Utc(2024, 5, 5, 4), Utc(2024, 5, 5, 4), false},
        {"drawn 23:29:59, a second later", Utc(2024, 5, 5, 23, 29, 59), Utc(2024, 5, 5, 23, 30), true},
        {"drawn 23:29:59, at once", Utc(2024, 5, 5, 23, 29, 59), Utc(2024, 5, 5, 23, 29, 59), false},
        {"drawn 23:30, at once", Utc(2024, 5, 5, 23, 30), Utc(2024, 5, 5, 23, 30), true},
        {"drawn 00:00, at once", Utc(2024, 5, 6, 0), Utc(2024, 5, 6, 0), true},
        {"drawn 03:59:59, at once", Utc(2024, 5, 6, 3, 59, 59), Utc(2024, 5, 6, 3, 59, 59), true},
        {"month's last day, before 23:30", Utc(2024, 5, 31, 10), Utc(2024, 5, 31, 23, 29, 59), false},
        {"month's last day, at 23:30", Utc(2024, 5, 31, 10), Utc(2024, 5, 31, 23, 30), true},
        {"leap day", Utc(2024, 2, 29, 12), Utc(2024, 2, 29, 23, 30), true},
        {"year's last day", Utc(2024, 12, 31, 12), Utc(2024, 12, 31, 23, 29), false},
        {"a week later", Utc(2024, 5, 5, 10), Utc(2024, 5, 12, 10), true},
    };
    for (const Case& c : cases) EXPECT_EQ(OfferDailyController::IsDue(c.drawn, c.now), c.due) << c.what;
}

// Holds a controller over three uneven price rules: full lists for common, a single entry for
// rare, and neither currency nor price for epic.
class OfferDailyControllerTest : public offer_test::OfferFixture {
protected:
    void SetUp() override {
        OfferFixture::SetUp();
        Config(R"({"CardValue": {"common": {"currency": "Coin", "count": [10, 11, 12], "price": [100, 110, 120]},
                                 "rare": {"currency": "Gem", "count": [2], "price": [20]},
                                 "epic": {"count": [1, 2]}}})");
        // Config has to come first, since the controller made here takes its rules from the loaded
        // configuration.
        hub->SetAfterInitUser();
        data = hub->OfferDailyController.get();
        ASSERT_NE(data, nullptr);
    }
    // The hub owns the controller. Build replaces the hub's controller, so code after a Build goes
    // through the hub again and leaves this pointer alone.
    OfferDailyController* data = nullptr;
};

// The level is a zero-based index held within the list: with three entries, -3 becomes 0 and gives
// 10 for 100, while 9 becomes 2 and gives 12 for 120.
TEST_F(OfferDailyControllerTest, PriceRulesComeFromCardValueByRarityAndClampTheLevel) {
    const auto common = data->GetOfferDaily(Rarity::common);
    ASSERT_TRUE(common);
    EXPECT_EQ(common->Currency, Currency::Coin);
    struct Case {
        int32_t level, count, price;
    } cases[] = {{-3, 10, 100}, {0, 10, 100}, {1, 11, 110}, {2, 12, 120}, {9, 12, 120}};
    for (const Case& c : cases) {
        EXPECT_EQ(common->GetCount(c.level), c.count) << c.level;
        EXPECT_EQ(common->GetPrice(c.level), c.price) << c.level;
    }
    EXPECT_EQ(data->GetOfferDaily(Rarity::rare)->Currency, Currency::Gem);
    const auto epic = data->GetOfferDaily(Rarity::epic);
    EXPECT_EQ(epic->Currency, Currency::Coin) << "the currency defaults to Coin";
    // The epic list [1, 2] ends at index 1, so level 5 gives its last count, 2.
    EXPECT_EQ(epic->GetCount(5), 2);
    EXPECT_THROW(epic->GetPrice(0), std::out_of_range) << "an empty list cannot price";
    // A missing rule is reported as null here, whereas GetData on the table hands back the first
    // rule; only this call tells a caller that a rarity has no price.
    EXPECT_EQ(data->GetOfferDaily(Rarity::Legendary), nullptr);
    EXPECT_EQ(data->OfferDaily->GetData(Rarity::Legendary), common) << "a look-up without a rule takes the first";
}

TEST_F(OfferDailyControllerTest, TheSetIsStoredWithItsTimeAndTheLedgerMarksBoughtOffers) {
    // Puts an entry in the ledger first, so that the clearing by Save can be seen.
    data->Taked(5);
    data->Save({BaseOfferDailyContent(12, 120, Currency::Coin, UnitName::archer, false),
                BaseOfferDailyContent(2, 20, Currency::Gem, UnitName::engineer, false)});
    // Enumerations are stored as numbers, here Coin as 2, Gem as 1, archer as 1 and engineer as 5,
    // so renumbering them would change the meaning of stored sets.
    EXPECT_EQ(engine::PlayerPrefs::GetString("Prefs_OfferDailyCollection"),
              R"({"data":{"valueCollection":[{"Count":12,"Price":120,"Currency":2,"Unit":1,"IsBuy":false},)"
              R"({"Count":2,"Price":20,"Currency":1,"Unit":5,"IsBuy":false}]}})");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Prefs_TimeOfferDaily"), Now());
    EXPECT_FALSE(data->IsTaked(5)) << "a new set clears the ledger";
    // The set was stored this very second and its boundary lies ahead, so no new one may be drawn.
    EXPECT_FALSE(data->CanSetNewOffer());

    data->Taked(1);
    EXPECT_EQ(engine::PlayerPrefs::GetString("OfferDailyPrize"),
              R"({"ValueCollection":{"parametrCollection":[{"TKey":1,"YKey":0}]}})");
    // Both offers were saved with IsBuy false; the second reads as bought because index 1 is in
    // the ledger, while index 0 is not.
    const auto set = data->GetOfferData();
    ASSERT_EQ(set.size(), 2u);
    EXPECT_FALSE(set[0].IsBuy);
    EXPECT_TRUE(set[1].IsBuy);
    EXPECT_EQ(set[1].Unit, UnitName::engineer);
    EXPECT_EQ(set[1].Currency, Currency::Gem);

    // After a restart the hub's new controller reads the ledger back.
    Build();
    // The rules are left empty to show that the ledger is read without them.
    Config(R"({"CardValue": {}})");
    hub->SetAfterInitUser();
    EXPECT_TRUE(hub->OfferDailyController->IsTaked(1));
    EXPECT_TRUE(hub->OfferDailyController->CanTake(0));
}

// Numbers, numeric texts and names are all accepted. An unknown name becomes None, and an absent
// key becomes 0 or false, so a partly readable offer does not throw.
TEST_F(OfferDailyControllerTest, StoredOffersReadNamesOrNumbersAndWriteTexts) {
    struct Case {
        const char* json;
        int32_t count;
        Currency currency;
        UnitName unit;
        bool isBuy;
    } cases[] = {
        {R"({"Count": 3, "Price": 9, "Currency": 1, "Unit": 8, "IsBuy": true})", 3, Currency::Gem, UnitName::drum, true},
        {R"({"Count": "4", "Currency": "Crystal", "Unit": "Hex"})", 4, Currency::Crystal, UnitName::Hex, false},
        {R"({"Currency": "Toman", "Unit": "Nobody"})", 0, Currency::None, UnitName::None, false},
    };
    for (const Case& c : cases) {
        const BaseOfferDailyContent offer(JsonNode(profile_test::Parse(c.json)));
        EXPECT_EQ(offer.Count, c.count) << c.json;
        EXPECT_EQ(offer.Currency, c.currency) << c.json;
        EXPECT_EQ(offer.Unit, c.unit) << c.json;
        EXPECT_EQ(offer.IsBuy, c.isBuy) << c.json;
    }
    // Here every value becomes text, even the numbers and the flag, unlike the stored set above,
    // which keeps numbers and booleans.
    EXPECT_EQ(BaseOfferDailyContent(5, 300, Currency::Coin, UnitName::Monk, true).Deserialize().Dump(),
              R"({"Count":"5","Price":"300","Currency":"Coin","Unit":"Monk","IsBuy":"True"})");
}

// The exception is how a caller learns that the set is lost, and it leads the row to draw again.
// The text "[1, 2]" is valid JSON, but an array where an object is expected fails too.
TEST_F(OfferDailyControllerTest, AMissingOrUnreadableStoredSetFailsToRead) {
    for (const char* text : {"", "{broken", "[1, 2]"}) {
        engine::PlayerPrefs::SetString("Prefs_OfferDailyCollection", text);
        EXPECT_THROW(data->GetOfferData(), std::exception) << text;
    }
    // An object without the data key is readable and gives an empty set instead of an exception.
    engine::PlayerPrefs::SetString("Prefs_OfferDailyCollection", "{}");
    EXPECT_TRUE(data->GetOfferData().empty());
}

}  // namespace
