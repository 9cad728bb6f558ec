// The claimed-prize ledger: (index, step) pairs, its JSON array reader, and its stored form in
// the "OfferDailyPrize" preferences entry.
#include <gtest/gtest.h>

#include "support/TempDir.h"
#include "backend/TakedPrizeController.h"
#include "data/StoredForm.h"
#include "engine/Json.h"
#include "engine/PlayerPrefs.h"
#include "support/JsonText.h"

using namespace game;

namespace {
using test::Parse;
}  // namespace

TEST(TakedPrizeController, PairsAreRecordedOnceAndStepsOfOneIndexAreIndependent) {
    TakedPrizeController ledger;
    EXPECT_TRUE(ledger.CanTake(2));
    // Taking the same pair twice leaves one entry, so a repeated claim does not grow the ledger.
    ledger.Take(2, 1);
    ledger.Take(2, 1);
    EXPECT_EQ(ledger.ValueCollection.GetCount(), 1);
    EXPECT_TRUE(ledger.IsTaked(2, 1));
    EXPECT_FALSE(ledger.CanTake(2, 1));
    EXPECT_TRUE(ledger.CanTake(2, 0));
    // A call without a step means step 0, which is still free here although step 1 is taken;
    // Take(5) below records (5, 0) the same way.
    EXPECT_FALSE(ledger.IsTaked(2));
    ledger.Take(5);
    EXPECT_TRUE(ledger.IsTaked(5, 0));

    ledger.ResetData();
    EXPECT_EQ(ledger.ValueCollection.GetCount(), 0);
    EXPECT_TRUE(ledger.CanTake(2, 1));
    ledger.ResetData();  // an empty ledger stays empty
    EXPECT_EQ(ledger.ValueCollection.GetCount(), 0);
}

TEST(TakedPrizeController, ReadsArraysAsTheyComeAndIgnoresWhatIsNoArray) {
    // Unlike Take, the reader does not filter repeats: two equal pairs and one unreadable element
    // give three entries.
    engine::Json repeated = Parse(R"([{"index":1,"step":0},{"index":1,"step":0},{"index":"x"}])");
    TakedPrizeController ledger{JsonNode(repeated)};
    EXPECT_EQ(ledger.ValueCollection.GetCount(), 3);
    EXPECT_TRUE(ledger.IsTaked(1));
    EXPECT_TRUE(ledger.IsTaked(0, 0));  // an unreadable element reads as (0, 0)

    engine::Json more = Parse(R"([{"index":4,"step":2}])");
    // Init adds to what is there instead of replacing it, so three entries become four.
    ledger.Init(JsonNode(more));
    EXPECT_EQ(ledger.ValueCollection.GetCount(), 4);
    EXPECT_TRUE(ledger.IsTaked(4, 2));

    for (const char* text : {"[]", "{}", "null", "7"}) {
        engine::Json node = Parse(text);
        TakedPrizeController empty{JsonNode(node)};
        EXPECT_EQ(empty.ValueCollection.GetCount(), 0) << text;
    }
    TakedPrizeController absent{JsonNode()};
    EXPECT_EQ(absent.ValueCollection.GetCount(), 0);
}

TEST(TakedPrizeController, KeepsItsStoredFormInPreferences) {
    test::TempDir dir;
    TakedPrizeController ledger;
    ledger.Take(3);
    ledger.Take(1, 2);
    // The index is stored as TKey and the step as YKey, in the order of taking. Entries already
    // saved depend on this exact text, so a renamed key would make them unreadable.
    EXPECT_EQ(ToStoredText(ledger),
              R"({"ValueCollection":{"parametrCollection":[{"TKey":3,"YKey":0},{"TKey":1,"YKey":2}]}})");
    engine::PlayerPrefs::SetString("OfferDailyPrize", ToStoredText(ledger));
    ASSERT_TRUE(engine::PlayerPrefs::Save());
    // Dropping the loaded values forces the read below to come from what Save wrote.
    engine::PlayerPrefs::Reset();

    TakedPrizeController back;
    ASSERT_TRUE(FromStoredText(engine::PlayerPrefs::GetString("OfferDailyPrize"), back));
    EXPECT_EQ(back.ValueCollection.GetCount(), 2);
    EXPECT_TRUE(back.IsTaked(3));
    EXPECT_TRUE(back.IsTaked(1, 2));

    // A damaged entry leaves the ledger as it was.
    EXPECT_FALSE(FromStoredText("{broken", back));
    // This text is valid JSON, but the table is of the wrong kind; the two pairs survive because
    // nothing is cleared before a usable table is found.
    back.FromStored(Parse(R"({"ValueCollection":{"parametrCollection":"oops"}})"));
    EXPECT_EQ(back.ValueCollection.GetCount(), 2);
}

TEST(TakedPrizeController, JsonInterfaceWrapsTheTableUnderValueCollection) {
    TakedPrizeController ledger;
    ledger.Take(7, 1);
    // The names run against their direction: Deserialize writes and Serialize reads. The table is
    // also a text holding JSON here, with escaped quotes, whereas the stored form above keeps a
    // real array, so the two forms differ.
    engine::Json written = ledger.Deserialize();
    EXPECT_EQ(written.Dump(), R"({"ValueCollection":{"parametrCollection":"[{\"TKey\":7,\"YKey\":1}]"}})");
    TakedPrizeController back;
    back.Serialize(JsonNode(written));
    EXPECT_TRUE(back.IsTaked(7, 1));
    back.Serialize(JsonNode());  // nothing to read: unchanged
    EXPECT_TRUE(back.IsTaked(7, 1));
}
