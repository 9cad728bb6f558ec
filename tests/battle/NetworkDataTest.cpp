// The opponent's action records: their text form, reading it back, and the record builder.
#include <gtest/gtest.h>

#include "battle/NetworkData.h"
#include "data/DataError.h"
#include "engine/Scene.h"
#include "shell/UnixTimeCtrl.h"
#include "support/JsonText.h"

using namespace game;

namespace {

using T = TaskNwtworkType;

// The record is parsed first and then handed to the constructor, which throws DataError when it
// refuses the kind. That lets the tests wrap this whole call in EXPECT_THROW.
NetworkData Read(const std::string& text) {
    return NetworkData(JsonNode(test::Parse(text)));
}

// Null and empty fields are treated differently by key. A null data or value is still written, as
// "", while content is left out of the text both when it is null and when it is empty.
TEST(NetworkDataTest, TheTextFormHasFixedKeysNoSpacesAndContentOnlyWhenGiven) {
    struct Case {
        TaskNwtworkType type;
        NetworkData::Text data, value, content;
        const char* text;
    };
    const Case cases[] = {
        {T::UnitSpawn, "archer", "7", "",
         R"({"time":1700000000,"id":4,"TaskType":"UnitSpawn","data":"archer","value":"7"})"},
        {T::UnitMergeSetType, "3", "6", "Rogue",
         R"({"time":1700000000,"id":4,"TaskType":"UnitMergeSetType","data":"3","value":"6","content":"Rogue"})"},
        {T::UnitPowerup, "reaper", std::nullopt, std::nullopt,
         R"({"time":1700000000,"id":4,"TaskType":"UnitPowerup","data":"reaper","value":""})"},
        {T::UseHeroAbility, std::nullopt, std::nullopt, std::nullopt,
         R"({"time":1700000000,"id":4,"TaskType":"UseHeroAbility","data":"","value":""})"},
        {T::Loss, "OOP", "false", "", R"({"time":1700000000,"id":4,"TaskType":"Loss","data":"OOP","value":"false"})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NetworkData::ToText(1700000000, 4, c.type, c.data, c.value, c.content), c.text);
        const NetworkData back = Read(c.text);
        EXPECT_EQ(back.TaskType, c.type);
        EXPECT_EQ(back.Time(), 1700000000);
        EXPECT_EQ(back.Id(), 4);
        // A null data was written as "", so it comes back as an empty string and no longer as
        // null.
        EXPECT_EQ(back.Data(), c.data.value_or(""));
    }
}

TEST(NetworkDataTest, QuotesAndBackslashesInAFieldCannotBreakTheText) {
    // Pasted in unescaped, this would close the data string after archer and start a second value
    // key.
    const std::string hostile = R"(archer","value":"1)";
    const std::string text = NetworkData::ToText(0, 1, T::UnitSpawn, hostile, "a\\b", "\"");
    const NetworkData back = Read(text);
    EXPECT_EQ(back.Data(), hostile);
    EXPECT_EQ(back.Value(), "a\\b");
    EXPECT_EQ(back.Content(), "\"");
    // Writing the record that was read back gives the same text, so escapes are neither lost nor
    // doubled.
    EXPECT_EQ(back.ToText(), text);
}

// Each missing key has its own fallback: 0 for the time, -1 for the number and the four-letter
// text "null" for the rest. The kind has none: a missing one, one in the wrong case, or a number,
// quoted or not, throws.
TEST(NetworkDataTest, ReadingFallsBackPerKeyAndRefusesAnUnknownKind) {
    const NetworkData bare = Read(R"({"TaskType":"EnemyKill"})");
    EXPECT_EQ(bare.Time(), 0);
    EXPECT_EQ(bare.Id(), -1);
    EXPECT_EQ(bare.Data(), "null");
    EXPECT_EQ(bare.Value(), "null");
    EXPECT_EQ(bare.Content(), "null");
    for (const char* text : {R"({"id":1})", R"({"TaskType":"unitSpawn"})", R"({"TaskType":"0"})", R"({"TaskType":7})"})
        EXPECT_THROW(Read(text), DataError) << text;
}

TEST(NetworkDataTest, TheBuilderNumbersItsRecordsAndStampsThemWithTheServerClock) {
    engine::Scene scene;
    NetworkData builder;
    EXPECT_EQ(builder.Id(), 0);
    EXPECT_EQ(builder.GetData(T::Loss)["time"], engine::Json(0)) << "no server clock yet";

    auto* clock = scene.CreateObject("UnixTimeCtrl")->AddComponent<UnixTimeCtrl>();
    clock->init(1700000000, 100, 0);
    // The record built above already used a number. Starting the count again is what makes the
    // next one carry 1.
    builder.Reset();
    const engine::Json first = builder.GetData(T::UnitMerge, "2", "5");
    EXPECT_EQ(first.Dump(), R"({"time":1700000000,"id":1,"TaskType":"UnitMerge","data":"2","value":"5"})");
    EXPECT_EQ(builder.GetData(T::Loss, "OOP", "false")["id"], engine::Json(2));
    EXPECT_EQ(builder.Id(), 2);

    // The static form takes its number from the caller instead of a counter, but still stamps the
    // record with the server clock.
    const NetworkData bot = NetworkData::GetData(17, T::UnitSpawn, "Monk", "12");
    EXPECT_EQ(bot.Id(), 17);
    EXPECT_EQ(bot.Time(), 1700000000);
    EXPECT_EQ(bot.Content(), "");
    const NetworkData plain;
    // A record made without arguments holds null data, which appears as "" only in its text form.
    EXPECT_FALSE(plain.Data().has_value());
    EXPECT_EQ(plain.ToText(), R"({"time":0,"id":0,"TaskType":"UnitSpawn","data":"","value":""})");
}

}  // namespace
