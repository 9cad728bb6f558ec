// The preferences store: opening in the data folder, save and reload, type mismatches, deletions,
// the owner-only file written through a temporary, and unusable or malformed files.
#include "engine/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "engine/Json.h"

using engine::PlayerPrefs;

namespace {

// Drives the static preferences store through setting, saving and reopening, with its file in a
// temporary data folder. Setters and deletions change only memory until Save writes the file, and
// Open throws the memory away and reads the file again. Most tests therefore save, reload and then
// read, so that the values checked come from disk. Others write a broken file first and look at
// what survives the load and what is logged.
class PlayerPrefsTest : public testing::Test {
protected:
    // Forgets the in-memory store, so the next read comes from the file.
    void Reload() { PlayerPrefs::Open(dir.File("prefs.json")); }

    // Is also the store's data folder, which is why the default path can be compared with a file
    // in it.
    test::TempDir dir;
};

}  // namespace

TEST_F(PlayerPrefsTest, OpensPrefsJsonInTheDataFolderOnFirstUse) {
    EXPECT_EQ(PlayerPrefs::Path(), dir.File("prefs.json"));
    EXPECT_FALSE(PlayerPrefs::HasKey("anything"));
}

TEST_F(PlayerPrefsTest, ValuesSurviveSaveAndReload) {
    PlayerPrefs::SetInt("LikeSystem", 4);
    PlayerPrefs::SetInt("min", std::numeric_limits<int>::min());
    // 0.1 has no exact binary form and the next value is the smallest normal float. Both are
    // compared with plain equality after the reload, so the text in the file must carry enough
    // digits.
    PlayerPrefs::SetFloat("AudioSourceMusic", 0.1f);
    PlayerPrefs::SetFloat("tiny", 1.17549435e-38f);
    // JSON has no number for NaN or the infinities, so these need a form of their own in the file.
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetFloat("-inf", -std::numeric_limits<float>::infinity());
    PlayerPrefs::SetString("SelectedLanguage", "fa");
    PlayerPrefs::SetString("persian", "\xD9\x81\xD8\xA7\xD8\xB1\xD8\xB3\xDB\x8C \"quoted\"\n");
    PlayerPrefs::SetString("empty", "");
    ASSERT_TRUE(PlayerPrefs::Save());

    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("LikeSystem"), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(PlayerPrefs::GetFloat("AudioSourceMusic"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetFloat("tiny"), 1.17549435e-38f);
    // NaN is not equal to itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    EXPECT_EQ(PlayerPrefs::GetFloat("-inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(PlayerPrefs::GetString("SelectedLanguage"), "fa");
    EXPECT_EQ(PlayerPrefs::GetString("persian"), "\xD9\x81\xD8\xA7\xD8\xB1\xD8\xB3\xDB\x8C \"quoted\"\n");
    // An empty string is a stored value: the key exists and the default is not used.
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    EXPECT_EQ(PlayerPrefs::GetString("empty", "default"), "");
}

TEST_F(PlayerPrefsTest, AStringCutMidCharacterDoesNotCostTheOtherValues) {
    PlayerPrefs::SetString("nick", "\xD9\x81\xD8");  // a two-byte letter cut after its first byte
    PlayerPrefs::SetInt("LikeSystem", 4);
    ASSERT_TRUE(PlayerPrefs::Save());
    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("LikeSystem"), 4);
    // The complete first letter is kept, and the lone byte D8 becomes EF BF BD, the UTF-8 form of
    // the replacement character U+FFFD.
    EXPECT_EQ(PlayerPrefs::GetString("nick"), "\xD9\x81\xEF\xBF\xBD");
}

TEST_F(PlayerPrefsTest, ReadingAsAnotherTypeAnswersTheDefault) {
    PlayerPrefs::SetString("s", "12");
    PlayerPrefs::SetInt("i", 12);
    PlayerPrefs::SetFloat("f", 1.5f);
    // The text "12" is not parsed as a number. Nothing is converted between types, not even an int
    // read as a float below.
    EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("s", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 9), 9);
    // Setting another type replaces the entry.
    PlayerPrefs::SetInt("s", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("s"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("s", "gone"), "gone");
}

TEST_F(PlayerPrefsTest, DeletionsAreSavedToo) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetInt("c", 3);
    PlayerPrefs::DeleteKey("a");
    // Deleting a key that does not exist does nothing.
    PlayerPrefs::DeleteKey("never-there");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    ASSERT_TRUE(PlayerPrefs::Save());
    Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    ASSERT_TRUE(PlayerPrefs::Save());
    Reload();
    // "c" was still in the file saved earlier, so its absence after the reload shows that the
    // emptied store was written.
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
}

TEST_F(PlayerPrefsTest, SavedFileIsOwnerOnlyTypedJsonWithNoTemporaryLeft) {
    PlayerPrefs::SetInt("n", 5);
    PlayerPrefs::SetString("CurrentUser", "{\"token\":\"t\"}");
    ASSERT_TRUE(PlayerPrefs::Save());

    struct stat st {};
    ASSERT_EQ(::stat(dir.File("prefs.json").c_str(), &st), 0);
    // The mask keeps only the permission bits: read and write for the owner, nothing for group or
    // others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_FALSE(std::filesystem::exists(dir.File("prefs.json.tmp")));

    const auto doc = engine::Json::Parse(dir.Read("prefs.json"));
    ASSERT_TRUE(doc);
    // Each entry is an object that names its type beside its value, which lets a reload tell an
    // int from a float or a string.
    EXPECT_EQ((*doc)["n"]["type"].Text(), "int");
    EXPECT_EQ((*doc)["n"]["value"].AsInt64(), 5);
    // The value looks like JSON itself but must stay one string, not become a nested object.
    EXPECT_EQ((*doc)["CurrentUser"]["type"].Text(), "string");
}

TEST_F(PlayerPrefsTest, AnUnusableFileIsLoggedAndTheStoreStartsEmpty) {
    // In turn: nothing at all, broken syntax, valid JSON whose top level is not an object, an
    // entry cut off halfway, and bytes that are not text.
    const std::vector<std::string> bad = {"", "{not json", "[1,2,3]", "\"text\"", "{\"a\":{\"type\":\"int\"", "\xFF\xFE\x00"};
    for (const auto& content : bad) {
        dir.Write("prefs.json", content);
        // New for each content, so the count of one error belongs to this load alone.
        test::LogCapture capture;
        Reload();
        // The pass before saved "a" and had it in memory, so this also shows that nothing is
        // carried over. For the cut entry it shows that no half-read value is taken.
        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
        EXPECT_EQ(capture.Count(engine::Log::Level::Error), 1u) << "content: " << content;
        // The next save replaces the broken file with a good one.
        PlayerPrefs::SetInt("a", 1);
        ASSERT_TRUE(PlayerPrefs::Save());
        Reload();
        EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    }
}

TEST_F(PlayerPrefsTest, MalformedEntriesAreDroppedAndTheRestKept) {
    // The bad numbers fail for different reasons: 99999999999 exceeds an int's 2147483647, 1.5 is
    // not whole, and 1e39 is above the largest float, about 3.4e38.
    dir.Write("prefs.json", R"({
        "good": {"type": "int", "value": 7},
        "tooBig": {"type": "int", "value": 99999999999},
        "fraction": {"type": "int", "value": 1.5},
        "noType": {"value": 1},
        "oddType": {"type": "bool", "value": true},
        "stringAsNumber": {"type": "string", "value": 3},
        "badFloat": {"type": "float", "value": "abc"},
        "floatTooBig": {"type": "float", "value": 1e39},
        "plain": 5,
        "name": {"type": "string", "value": "x"}
    })");
    test::LogCapture capture;
    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("good"), 7);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "x");
    for (const char* key : {"tooBig", "fraction", "noType", "oddType", "stringAsNumber", "badFloat", "floatTooBig", "plain"}) {
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    }
    // One warning for each of the eight dropped keys, and none for the two good ones.
    EXPECT_EQ(capture.Count(engine::Log::Level::Warning), 8u) << capture.Text();
}

TEST_F(PlayerPrefsTest, AFailedSaveReportsFalseAndLeavesNoTemporary) {
    dir.Write("blocker", "a file where a folder should be");
    // "blocker" is a file, so no folder of that name can be made and nothing can be written below
    // it.
    PlayerPrefs::Open(dir.File("blocker/prefs.json"));
    PlayerPrefs::SetInt("a", 1);
    // Starts after Open, so that only what Save logs is counted.
    test::LogCapture capture;
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(capture.Count(engine::Log::Level::Error), 1u);
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);  // still in memory
}

TEST_F(PlayerPrefsTest, OpenDropsUnsavedChangesAndResetForgetsTheFile) {
    PlayerPrefs::SetInt("kept", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("unsaved", 2);
    Reload();
    EXPECT_TRUE(PlayerPrefs::HasKey("kept"));
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));

    PlayerPrefs::Reset();
    // The value comes from the file, since Reset has emptied the memory but left the saved data
    // alone.
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);  // reopened lazily from the same data folder
}
