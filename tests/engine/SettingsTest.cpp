// The run's settings: the command line, the default and explicit files, and typed getters that
// never show a value.
#include "engine/Settings.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "engine/Log.h"
#include "engine/Paths.h"

using engine::Settings;

namespace {

// Runs the static Settings store through its whole input path: a command line goes in through
// Init, files may add values, and the typed getters read the result back. As the store is static,
// each test first fills it with Init or Set and only then reads. The tests fix the precedence
// between sources, what Init's return value means, and that log lines are counted without
// containing values. Files come from the fixture's temporary folder.
class SettingsTest : public testing::Test {
protected:
    // Puts a program name in front, since argv[0] is not an argument; without it the first real
    // argument would take that place.
    bool Init(std::vector<const char*> args) {
        args.insert(args.begin(), "mergedefence");
        return Settings::Init(static_cast<int>(args.size()), args.data());
    }

    test::TempDir dir;
};

}  // namespace

TEST_F(SettingsTest, ReadsTheCommandLine) {
    // Covers three spellings: name then value, name=value, and a bare name. "--windowed" is
    // followed by another "--" name, so it takes no value and reads as true.
    EXPECT_TRUE(Init({"--serverAddress", "http://127.0.0.1:8000/OrvexKZD/v1", "--windowed", "--level=-3", "--ratio",
                      "0.5", "--empty="}));
    EXPECT_EQ(Settings::GetString("serverAddress"), "http://127.0.0.1:8000/OrvexKZD/v1");
    EXPECT_TRUE(Settings::GetBool("windowed"));
    EXPECT_EQ(Settings::GetInt("level"), -3);
    EXPECT_FLOAT_EQ(Settings::GetFloat("ratio"), 0.5f);
    EXPECT_TRUE(Settings::Has("empty"));
    // A present but empty value wins over the default "d".
    EXPECT_EQ(Settings::GetString("empty", "d"), "");
    EXPECT_FALSE(Settings::Has("missing"));
}

TEST_F(SettingsTest, StrayArgumentsAreReportedWithoutTheirText) {
    test::LogCapture capture;
    // False reports the stray word, yet parsing goes on and "--a 1" is still stored.
    EXPECT_FALSE(Init({"hunter2", "--a", "1"}));
    EXPECT_EQ(Settings::GetInt("a"), 1);
    EXPECT_FALSE(capture.Contains("hunter2")) << capture.Text();
    EXPECT_EQ(capture.Count(engine::Log::Level::Warning), 1u);
}

TEST_F(SettingsTest, TheDefaultFileInTheDataFolderIsReadAndTheCommandLineWins) {
    dir.Write("settings.json", R"({"serverAddress": "http://file", "debugLog": true, "port": 8000,
                                   "nested": {"a": [1, 2]}, "nothing": null, "keep": "file"})");
    EXPECT_TRUE(Init({"--serverAddress", "http://cli"}));
    EXPECT_EQ(Settings::GetString("serverAddress"), "http://cli");
    EXPECT_EQ(Settings::GetString("keep"), "file");
    EXPECT_EQ(Settings::GetInt("port"), 8000);
    // A nested object is kept as compact JSON text, without the spaces of the file.
    EXPECT_EQ(Settings::GetString("nested"), R"({"a":[1,2]})");
    EXPECT_FALSE(Settings::Has("nothing"));
    EXPECT_TRUE(engine::Log::DebugEnabled());  // "debugLog" is applied
}

TEST_F(SettingsTest, DataDirOnTheCommandLineChoosesWhereTheDefaultFileIs) {
    dir.Write("elsewhere/settings.json", R"({"from": "elsewhere"})");
    // The temporary string behind c_str() lives until the end of the full expression, so the
    // pointer is valid throughout Init.
    EXPECT_TRUE(Init({"--dataDir", dir.File("elsewhere").c_str()}));
    EXPECT_EQ(engine::Paths::DataFolder(), dir.File("elsewhere"));
    EXPECT_EQ(Settings::GetString("from"), "elsewhere");
}

TEST_F(SettingsTest, AnExplicitFileMustBeUsable) {
    test::LogCapture capture;
    const std::string missing = dir.File("nope.json");
    EXPECT_FALSE(Init({"--settings", missing.c_str()}));
    const std::string broken = dir.Write("broken.json", "{\"a\":");
    EXPECT_FALSE(Init({"--settings", broken.c_str()}));
    const std::string array = dir.Write("array.json", "[1]");
    // Valid JSON, but its top level is an array rather than an object with names.
    EXPECT_FALSE(Init({"--settings", array.c_str(), "--b", "2"}));
    EXPECT_EQ(Settings::GetInt("b"), 2);  // what could be read is kept
    EXPECT_EQ(capture.Count(engine::Log::Level::Error), 3u) << capture.Text();

    const std::string good = dir.Write("good.json", R"({"a": "x"})");
    EXPECT_TRUE(Init({"--settings", good.c_str()}));
    EXPECT_EQ(Settings::GetString("a"), "x");
}

TEST_F(SettingsTest, TypedGettersFallBackWithoutShowingTheValue) {
    struct Case {
        std::string text;
        int asInt;
        float asFloat;
        int asBool;  // -1: not a boolean
    };
    // -9 marks a fallback: "2.5" is no int, and 99999999999 exceeds a 32-bit int but still fits a
    // float.
    const std::vector<Case> cases = {
        {"42", 42, 42.0f, -1},       {" 7 ", 7, 7.0f, -1},        {"1", 1, 1.0f, 1},
        {"0", 0, 0.0f, 0},           {"2.5", -9, 2.5f, -1},       {"TRUE", -9, -9.0f, 1},
        {"off", -9, -9.0f, 0},       {"99999999999", -9, 99999999999.0f, -1},
        {"secret-value", -9, -9.0f, -1}, {"nan", -9, -9.0f, -1},  {"", -9, -9.0f, -1},
    };
    for (const auto& c : cases) {
        // Set comes before the capture, so only what the getters log is examined.
        Settings::Set("k", c.text);
        test::LogCapture capture;
        EXPECT_EQ(Settings::GetInt("k", -9), c.asInt) << c.text;
        EXPECT_FLOAT_EQ(Settings::GetFloat("k", -9.0f), c.asFloat) << c.text;
        if (c.asBool >= 0) {
            // The default is the opposite of the expected answer, so a fallback cannot pass as a
            // parsed value.
            EXPECT_EQ(Settings::GetBool("k", !c.asBool), c.asBool == 1) << c.text;
        } else {
            // Getting back both defaults in turn shows that the text was not taken as a boolean.
            EXPECT_TRUE(Settings::GetBool("k", true)) << c.text;
            EXPECT_FALSE(Settings::GetBool("k", false)) << c.text;
        }
        if (!c.text.empty()) {
            EXPECT_FALSE(capture.Contains(c.text)) << capture.Text();
        }
    }
}
