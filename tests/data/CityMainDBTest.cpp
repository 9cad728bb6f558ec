// The provinces and cities table: its lookups, numbers outside the table, and the shipped asset.
#include <gtest/gtest.h>

#include "data/CityMainDB.h"
#include "engine/Scene.h"
#include "support/LogCapture.h"

using namespace game;

namespace {

// Entry 0 is complete, entry 1 has no Cities key, and entry 2 has no name and one city that is an
// empty object.
const char* kTwoProvinces = R"([{"name": "تهران", "Cities": [{"name": "تهران"}, {"name": "ورامین"}]},
                                 {"name": "یزد"}, {"Cities": [{}]}])";

TEST(CityMainDBTest, LooksUpProvincesCitiesAndSexes) {
    engine::Scene scene;
    auto* db = scene.CreateObject("Cities")->AddComponent<CityMainDB>(kTwoProvinces);
    EXPECT_EQ(CityMainDB::ins, db);
    ASSERT_EQ(db->AllOstan.size(), 3u);
    // The JSON carries no ids; the expected ones equal each entry's position in its own array.
    EXPECT_EQ(db->AllOstan[1].id, 1);
    EXPECT_EQ(db->AllOstan[0].Cities[1].id, 1);
    struct Case {
        int x, y;
        const char* ostan;
        const char* city;
    };
    // x and y are zero-based positions, so x = 3 and, for province 0, y = 2 are each one past the
    // end.
    const Case cases[] = {
        {0, 0, "تهران", "تهران"},
        {0, 1, "تهران", "ورامین"},
        {-1, -1, "مشخص نشده", "مشخص نشده"},
        {1, -1, "یزد", "مشخص نشده"},
        {5, -1, "مشخص نشده", "مشخص نشده"},  // -1 city whatever the province
        // Numbers outside the table (an old account, the server) read as unset.
        {3, 0, "مشخص نشده", "مشخص نشده"},
        {-7, 0, "مشخص نشده", "مشخص نشده"},
        {1, 0, "یزد", "مشخص نشده"},  // a province without cities
        {0, 2, "تهران", "مشخص نشده"},
        {2, 0, "", ""},  // names missing in the asset read as empty
    };
    for (const Case& c : cases) {
        EXPECT_EQ(db->GetOstan(c.x), c.ostan) << c.x;
        EXPECT_EQ(db->GetCity(c.x, c.y), c.city) << c.x << "," << c.y;
    }
    // The first element spells out its pair type because the bare braced ones after it give the
    // loop nothing to deduce from.
    for (auto [sex, text] : {std::pair<int, const char*>{0, "مرد"}, {1, "زن"}, {2, "مشخص نشده"}, {-1, "مشخص نشده"}})
        EXPECT_EQ(CityMainDB::GetSex(sex), text) << sex;
}

TEST(CityMainDBTest, AMalformedAssetGivesAnEmptyTable) {
    test::LogCapture log;
    engine::Scene scene;
    // This is well-formed JSON with an object at its root instead of an array, whereas the text
    // passed to Load below breaks off mid-array.
    auto* db = scene.CreateObject("Cities")->AddComponent<CityMainDB>(R"({"name": "not a list"})");
    EXPECT_TRUE(db->AllOstan.empty());
    EXPECT_EQ(db->GetOstan(0), "مشخص نشده");
    EXPECT_TRUE(log.Contains("CityMainDB"));
    EXPECT_FALSE(db->Load("[1, 2"));
}

TEST(CityMainDBTest, TheShippedProvincesLoad) {
    // The capture starts before the component is added, so messages logged while it loads are
    // counted.
    test::LogCapture log;
    engine::Scene scene;
    auto* db = scene.CreateObject("Cities")->AddComponent<CityMainDB>();
    EXPECT_EQ(log.Count(engine::Log::Level::Error), 0u) << log.Text();
    ASSERT_EQ(db->AllOstan.size(), 31u);
    for (const auto& ostan : db->AllOstan) {
        EXPECT_FALSE(ostan.name.empty());
        // An empty list would let the city loop below pass without checking anything.
        ASSERT_FALSE(ostan.Cities.empty()) << ostan.name;
        for (const auto& city : ostan.Cities) EXPECT_FALSE(city.name.empty()) << ostan.name;
    }
    // Lookups go by position, so moving this province or its first city within the asset fails
    // here.
    EXPECT_EQ(db->GetOstan(7), "تهران");
    EXPECT_EQ(db->GetCity(7, 0), "تهران");
}

}  // namespace
