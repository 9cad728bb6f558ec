// Keyed tables of the data foundation: lookups with their fallback, pair checks, the stored and
// JSON forms and the round trip through the preferences.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "data/AddaptorForJson.h"
#include "data/CollectionParametr.h"
#include "data/CollectionParametrGeneric.h"
#include "data/IJsonSerializeable.h"
#include "data/ParametrGeneric.h"
#include "data/Rarity.h"
#include "data/StoredForm.h"
#include "engine/Json.h"
#include "engine/PlayerPrefs.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/JsonText.h"

using namespace game;
using engine::Json;

namespace {

using test::Parse;

// A lookup scans the pairs in the order they were added. A missing key does not fail: GetData
// answers the value of the first pair, so "C" gives 1 here. Callers that must tell a real hit from
// this fallback have to ask IsCheck first.
TEST(KeyedTablesTest, LookupFallsBackToTheFirstPair) {
    CollectionParametrGeneric<std::string, int> t;
    t.AddData("A", 1);
    t.AddData("B", 2);
    EXPECT_EQ(t.GetData("B"), 2);
    EXPECT_EQ(t.GetData("C"), 1);
    EXPECT_TRUE(t.IsCheck("A"));
    EXPECT_FALSE(t.IsCheck("a"));  // texts compare with letter case
    // A repeated key is appended, not overwritten. The count goes to 3 and GetData("A") still
    // stops at the first pair with 1, while the new 5 is reached through IsCheckData or by its
    // index 2.
    t.AddData("A", 5);
    EXPECT_EQ(t.GetCount(), 3);
    EXPECT_EQ(t.GetData("A"), 1);
    EXPECT_TRUE(t.IsCheckData("A", 5));
    EXPECT_FALSE(t.IsCheckData("B", 5));
    EXPECT_FALSE(t.IsCheckData("A", 2));  // value 2 exists, but not in a pair with key A
    EXPECT_EQ(t.GetKey(1), "B");
    EXPECT_EQ(t.GetDataWithIndex(2), 5);
    // Indices run from 0 to GetCount() - 1, and unlike key lookups they have no fallback: with
    // three pairs, 3 is already past the end and throws.
    EXPECT_THROW(t.GetKey(3), std::out_of_range);
    EXPECT_THROW(t.GetDataWithIndex(-1), std::out_of_range);
    // The fallback needs at least one pair. An empty table has no first pair to answer with, so
    // GetData throws instead of making up a default.
    CollectionParametrGeneric<Rarity, int> empty;
    EXPECT_THROW(empty.GetData(Rarity::common), std::out_of_range);
}

TEST(KeyedTablesTest, PairChecks) {
    // IsCheck looks at the key alone, while IsFullCheck needs key and value to match together.
    ParametrGeneric<int, int> p(2, 7);
    EXPECT_TRUE(p.IsCheck(2));
    EXPECT_TRUE(p.IsFullCheck(2, 7));
    EXPECT_FALSE(p.IsFullCheck(2, 8));
    EXPECT_FALSE(p.IsFullCheck(3, 7));
    p.SetData(9);
    EXPECT_EQ(p.GetData(), 9);
    EXPECT_EQ(p.GetKey(), 2);
}

TEST(KeyedTablesTest, StoredFormsAreTheSerializerObjects) {
    ParametrGeneric<int, int> pair(3, 4);
    EXPECT_EQ(ToStoredText(pair), R"({"TKey":3,"YKey":4})");
    ParametrGeneric<int, int> back;
    ASSERT_TRUE(FromStoredText(R"({"TKey":3,"YKey":4})", back));
    EXPECT_TRUE(back.IsFullCheck(3, 4));
    // Numbers written with a fraction, missing members and junk text.
    ASSERT_TRUE(FromStoredText(R"({"TKey":5.0})", back));
    // Reading overwrites just the members that the text holds. The pair was (3, 4), the text
    // brings only TKey, so the 4 of the earlier read stays and the result is (5, 4).
    EXPECT_TRUE(back.IsFullCheck(5, 4));
    // A text that does not parse returns false before anything is written, which is why the pair
    // is still (5, 4) afterwards.
    EXPECT_FALSE(FromStoredText("not json", back));
    EXPECT_FALSE(FromStoredText("", back));
    EXPECT_TRUE(back.IsFullCheck(5, 4));

    // Enum keys are stored as their numbers, epic as 2 and common as 0, and the pairs keep the
    // order they were added in rather than being sorted by key. Reordering the enum would change
    // what stored texts mean.
    CollectionParametrGeneric<Rarity, std::string> table;
    table.AddData(Rarity::epic, "e");
    table.AddData(Rarity::common, "c");
    EXPECT_EQ(ToStoredText(table),
              R"({"parametrCollection":[{"TKey":2,"YKey":"e"},{"TKey":0,"YKey":"c"}]})");

    AddaptorForJson<int> list;
    list.AddToData(1);
    list.AddToData(2);
    EXPECT_EQ(ToStoredText(list), R"({"dataCollection":[1,2]})");
}

TEST(KeyedTablesTest, TablesRoundTripThroughPreferences) {
    test::TempDir dir;
    // Key 1 is used twice, so the trip through the file must keep duplicate keys apart: three
    // pairs go in and three must come out.
    CollectionParametrGeneric<int, int> ledger;
    ledger.AddData(1, 1);
    ledger.AddData(1, 2);
    ledger.AddData(3, 1);
    engine::PlayerPrefs::SetString("LedgerTest", ToStoredText(ledger));
    ParametrGeneric<int, int> step(4, 2);
    engine::PlayerPrefs::SetString("StepTest", ToStoredText(step));
    // Save has to come before the Open below, because the check is about what reached the file,
    // not what is still held in memory.
    ASSERT_TRUE(engine::PlayerPrefs::Save());

    std::string path = engine::PlayerPrefs::Path();
    engine::PlayerPrefs::Open(path);  // read the file back
    CollectionParametrGeneric<int, int> loaded;
    ASSERT_TRUE(FromStoredText(engine::PlayerPrefs::GetString("LedgerTest"), loaded));
    ASSERT_EQ(loaded.GetCount(), 3);
    EXPECT_TRUE(loaded.IsCheckData(1, 2));
    EXPECT_TRUE(loaded.IsCheckData(3, 1));
    EXPECT_EQ(loaded.GetKey(2), 3);
    ParametrGeneric<int, int> loadedStep;
    ASSERT_TRUE(FromStoredText(engine::PlayerPrefs::GetString("StepTest"), loadedStep));
    EXPECT_TRUE(loadedStep.IsFullCheck(4, 2));
}

// Deserialize produces the JSON and Serialize reads it, the reverse of what the names usually
// mean. In this form a member holds the JSON text of its value, so the text x becomes "x" with its
// quotes, unlike the stored form, which nests the values directly.
TEST(KeyedTablesTest, JsonInterfaceFormsHoldJsonTexts) {
    ParametrGeneric<int, std::string> p(5, "x");
    Json d = p.Deserialize();
    EXPECT_EQ(d["TKey"].Text(), "5");
    EXPECT_EQ(d["YKey"].Text(), "\"x\"");
    ParametrGeneric<int, std::string> q;
    q.Serialize(JsonNode(d));
    EXPECT_TRUE(q.IsFullCheck(5, "x"));

    CollectionParametrGeneric<int, int> t;
    t.AddData(1, 10);
    t.AddData(2, 20);
    Json td = t.Deserialize();
    // The whole list is one JSON text inside a single member, not an array of nodes.
    EXPECT_EQ(td["parametrCollection"].Text(), R"([{"TKey":1,"YKey":10},{"TKey":2,"YKey":20}])");
    CollectionParametrGeneric<int, int> u;
    u.AddData(9, 9);
    u.Serialize(JsonNode());  // absent: unchanged
    Json emptyObject = Json::MakeObject();
    u.Serialize(JsonNode(emptyObject));  // no members: unchanged
    EXPECT_EQ(u.GetCount(), 1);
    // The outer object parses without trouble; it is the text inside the member that breaks off,
    // so the failure appears only when Serialize parses that inner text.
    Json bad = Parse(R"({"parametrCollection": "[{"})");
    {
        test::LogCapture log;
        u.Serialize(JsonNode(bad));  // unreadable text: unchanged, and reported
        EXPECT_TRUE(log.Contains("unreadable parametrCollection"));
    }
    EXPECT_EQ(u.GetCount(), 1);
    // A readable list replaces the old pairs instead of adding to them: (9, 9) is gone and the
    // count is 2, not 3.
    u.Serialize(JsonNode(td));
    ASSERT_EQ(u.GetCount(), 2);
    EXPECT_EQ(u.GetData(2), 20);
}

// A record that reads itself from JSON, as the offer records do.
class Offer : public IJsonSerializeable {
public:
    int Id = 0;
    std::string Name;
    Json Deserialize() const override {
        Json o = Json::MakeObject();
        o.Set("Id", Json(Id));
        o.Set("Name", Json(Name));
        return o;
    }
    // Members missing from the node leave their fields as they were, so a new record read from
    // {"Id": 2} keeps its empty Name.
    void Serialize(const JsonNode& js) override {
        StoredForm<int>::Read(js["Id"], Id);
        StoredForm<std::string>::Read(js["Name"], Name);
    }
};

// The collection leaves the element format to the record: Offer::Serialize reads an element and
// Offer::Deserialize writes it. The second element therefore gains "Name":"" when written,
// although its source had no such member.
TEST(KeyedTablesTest, CollectionParametrReadsEachElementWithItsOwnReader) {
    Json doc = Parse(R"({"valueCollection": [{"Id": 1, "Name": "a"}, {"Id": 2}]})");
    CollectionParametr<Offer> offers{JsonNode(doc)};
    ASSERT_EQ(offers.valueCollection.size(), 2u);
    EXPECT_EQ(offers.valueCollection[0].Name, "a");
    EXPECT_EQ(offers.valueCollection[1].Id, 2);
    EXPECT_EQ(offers.valueCollection[1].Name, "");
    EXPECT_EQ(ToStoredText(offers), R"({"valueCollection":[{"Id":1,"Name":"a"},{"Id":2,"Name":""}]})");

    // A missing member and an absent node both give an empty collection rather than an error.
    Json none = Parse(R"({"other": 1})");
    EXPECT_TRUE(CollectionParametr<Offer>(JsonNode(none)).valueCollection.empty());
    EXPECT_TRUE(CollectionParametr<Offer>(JsonNode()).valueCollection.empty());
    // A "valueCollection" that is an object, not an array, holds no elements.
    Json notList = Parse(R"({"valueCollection": {"Id": 1, "Name": "a"}})");
    EXPECT_TRUE(CollectionParametr<Offer>(JsonNode(notList)).valueCollection.empty());
}

}  // namespace
