// Data assets by path or by name, text and JSON, and clear errors for missing or malformed ones.
#include "engine/Assets.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"
#include "engine/Paths.h"

namespace {

// Each test gets its own file tree and points the global assets folder at it, so no test depends
// on the folder left by another.
class AssetsTest : public testing::Test {
protected:
    AssetsTest() {
        dir.Write("assets/data/data_Unit.json", R"({"units":[1,2]})");
        dir.Write("assets/data/data_Unit.txt", "not this one");
        dir.Write("assets/texts/tips.txt", "\xEF\xBB\xBFtip one");
        // Cut off after the key, so the file is found but cannot be parsed.
        dir.Write("assets/texts/broken.json", R"({"a": )");
        dir.Write("assets/texts/tutorial.fa.json", R"(["salam"])");
        // Shares its name with the file in data/ but has an empty list, so a test can tell which
        // one was loaded.
        dir.Write("assets/other/data_Unit.json", R"({"units":[]})");
        // A real file just outside the assets folder: a lookup that escaped the folder would find
        // it, so an empty result means the path was refused.
        dir.Write("secret.json", "{}");
        engine::Paths::SetAssetsFolder(dir.File("assets"));
    }

    test::TempDir dir;
};

}  // namespace

TEST_F(AssetsTest, FindsByPathOrNameWithOrWithoutExtension) {
    struct Case {
        std::string name;
        std::string expected;  // relative to the assets folder; "" for no match
    };
    const std::vector<Case> cases = {
        {"data/data_Unit.json", "data/data_Unit.json"},
        {"data/data_Unit", "data/data_Unit.json"},     // ".json" before ".txt"
        {"data_Unit", "data/data_Unit.json"},          // path order breaks the tie with other/
        {"other/data_Unit", "other/data_Unit.json"},
        {"data_Unit.txt", "data/data_Unit.txt"},
        {"tips", "texts/tips.txt"},
        {"tutorial.fa", "texts/tutorial.fa.json"},
        {"missing", ""},
        {"../secret.json", ""},
        {"data/../../secret", ""},
        {dir.File("secret.json"), ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        const std::string found = engine::Assets::Find(c.name);
        // A match comes back as the full path, and no match as an empty string.
        EXPECT_EQ(found, c.expected.empty() ? "" : dir.File("assets/" + c.expected)) << c.name;
    }
}

TEST_F(AssetsTest, LoadsTextAndJson) {
    auto text = engine::Assets::LoadText("tips");
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "tip one");  // byte order mark dropped
    std::string error;
    auto json = engine::Assets::LoadJson("data_Unit", &error);
    ASSERT_TRUE(json) << error;
    // Two units identify the file in data/; the one in other/ has none.
    EXPECT_EQ((*json)["units"].size(), 2u);
}

TEST_F(AssetsTest, MissingAndMalformedAssetsGiveClearErrors) {
    std::string error;
    EXPECT_FALSE(engine::Assets::LoadJson("nothing_here", &error));
    EXPECT_NE(error.find("\"nothing_here\" not found"), std::string::npos) << error;

    // Cleared so the checks below cannot pass on text left from the first failure.
    error.clear();
    EXPECT_FALSE(engine::Assets::LoadJson("broken", &error));
    EXPECT_NE(error.find("\"broken\""), std::string::npos) << error;
    EXPECT_NE(error.find("not valid JSON"), std::string::npos) << error;

    EXPECT_FALSE(engine::Assets::LoadText("missing"));  // no error pointer: still no crash
}
