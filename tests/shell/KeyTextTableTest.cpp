// The key text table: lookups, the shipped table, and labels that fill themselves from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/ui/Label.h"
#include "shell/Language.h"
#include "shell/OrvexMultiLanguage.h"
#include "shell/OrvexMultiLanguageClient.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace game;

namespace {

// Pins the rules of the key text table on three levels: a bare Language object fed JSON from the
// test, label components in a stepped scene, and the table that loads when OrvexMultiLanguage is
// given no JSON. The lookups read CurrentLanguage when they are called, so a case switches
// language by assigning that field, while labels are refilled through ChengLanguage. The scene
// tests also go through OrvexMultiLanguage::INS, which has to be null again once a scene with a
// table is gone, because one test expects to start without it.
Language Table(const char* json, const char* language = "fa") {
    Language table;
    EXPECT_TRUE(table.FullLanguage(json));
    table.CurrentLanguage = language;
    return table;
}

// Nine elements give eight entries: the bare string is dropped, but the object without "Key"
// stays. "Twice" is spread over three entries so that the last entry for the key (only "en")
// differs from the last one with a "fa" text. The debug-line test counts these entries and texts
// too, so adding one here changes its expected lines.
constexpr const char* kTable = R"([
    {"Key": "msg_Btn_Ok", "Text": [{"Lan": "fa", "txt": "باشه"}]},
    {"Key": "Twice", "Text": [{"Lan": "fa", "txt": "A"}, {"Lan": "en", "txt": "first en"}]},
    {"Key": "Twice", "Text": [{"Lan": "fa", "txt": "B"}, {"Lan": "fa", "txt": "C"}]},
    {"Key": "Twice", "Text": [{"Lan": "en", "txt": "second en"}]},
    {"Key": "Empty", "Text": [{"Lan": "fa", "txt": ""}]},
    {"Key": "Fallback", "Text": [{"Lan": "fa", "txt": "جایگزین"}]},
    {"Key": "twice", "Text": [{"Lan": "fa", "txt": "other case"}]},
    "not an entry",
    {"Text": [{"Lan": "fa", "txt": "no key"}]}
])";

// The lookup picks an entry first and a text second. For "Twice" in "fa" the third entry has no
// such text, so the second one answers, and inside it "B" stands before "C".
TEST(KeyTextTableTest, LookupsTakeTheLastEntryWithATextInTheLanguage) {
    Language table = Table(kTable);
    EXPECT_TRUE(table.isAddFullLanguage);
    EXPECT_EQ(table.keys().size(), 8u) << "the string element is skipped";
    struct Case {
        const char* language;
        const char* key;
        const char* expected;
    };
    for (const Case& c : std::vector<Case>{
             {"fa", "msg_Btn_Ok", "باشه"},
             {"en", "msg_Btn_Ok", "msg_Btn_Ok"},     // no text in the language: the key itself
             {"fa", "Twice", "B"},                   // the first "fa" text of the last entry that has one
             {"en", "Twice", "second en"},
             {"fa", "TWICE", "TWICE"},               // keys compare exactly
             {"fa", "Empty", ""},                    // an empty text is a text
             {"fa", "Missing", "Missing"},
             {"fa", "", "no key"},                   // a missing "Key" reads as the empty key
         }) {
        table.CurrentLanguage = c.language;
        EXPECT_EQ(table.GetKey(c.key), c.expected) << c.language << " " << c.key;
    }
}

// The fallback depends on the first lookup's result being empty, not on whether the key exists.
// "Empty" is found with "" and gives way to the text of "Fallback"; "Missing" has already become
// its own name, which is not empty.
TEST(KeyTextTableTest, TheTwoKeyFormFallsBackOnlyOnAnEmptyText) {
    Language table = Table(kTable);
    EXPECT_EQ(table.GetKey("Empty", "Fallback"), "جایگزین");
    EXPECT_EQ(table.GetKey("Missing", "Fallback"), "Missing") << "a missing key answers itself: no fallback";
    EXPECT_EQ(table.GetKey("msg_Btn_Ok", "Fallback"), "باشه");
}

// The table stands on "en" while "fa" is asked for, which shows that the argument picks the text
// and not the field. Answering "" instead of the key lets a caller notice a gap; the shipped-table
// test below relies on that.
TEST(KeyTextTableTest, ALookupForALanguageAnswersEmptyWhenNothingIsFound) {
    Language table = Table(kTable, "en");
    EXPECT_EQ(table.GetKeyForLanguage("Twice", "fa"), "B");
    EXPECT_EQ(table.GetKeyForLanguage("msg_Btn_Ok", "en"), "");
    EXPECT_EQ(table.GetKeyForLanguage("Missing", "fa"), "");
    EXPECT_EQ(table.CurrentLanguage, "en") << "unchanged";
}

// A second read of the same key adds an entry instead of replacing one. Since the last entry wins,
// "2" hides "1", so the order of the reads decides which text is seen.
TEST(KeyTextTableTest, ReadingAppendsAndABrokenAssetChangesNothing) {
    test::LogCapture log;
    Language table = Table(R"([{"Key": "A", "Text": [{"Lan": "fa", "txt": "1"}]}])");
    ASSERT_TRUE(table.FullLanguage(R"([{"Key": "A", "Text": [{"Lan": "fa", "txt": "2"}]}])"));
    EXPECT_EQ(table.keys().size(), 2u);
    EXPECT_EQ(table.GetKey("A"), "2");

    // Two ways to fail: valid JSON whose root is an object instead of an array, and text that
    // breaks off. The flag goes false although both earlier entries still answer, so it tells how
    // the last read went, not whether the table has content.
    EXPECT_FALSE(table.FullLanguage(R"({"Key": "A"})"));
    EXPECT_FALSE(table.FullLanguage("[{"));
    EXPECT_FALSE(table.isAddFullLanguage);
    EXPECT_EQ(table.keys().size(), 2u);
    EXPECT_EQ(table.GetKey("A"), "2");
    EXPECT_EQ(log.Count(engine::Log::Level::Error), 2u) << log.Text();
}

// Duplicates resolve in opposite directions: the last matching style wins, but the first font set
// does. No language is assigned here, so the expected 52 also needs a new Language to start in
// "fa".
TEST(KeyTextTableTest, FontStylesAndFontsByLanguage) {
    Language table;
    // The three numbers are the smallest size, the largest size and the size itself, in that
    // order; the label test below reads them back one by one.
    table.FontStyles = {{FontStyleName::title, "fa", 20, 60, 48},
                        {FontStyleName::title, "en", 18, 50, 40},
                        {FontStyleName::title, "fa", 22, 64, 52},
                        {FontStyleName::small, "fa", 12, 30, 24}};
    table.Fonts = {{"fa", "Vazir", "VazirBold"}, {"fa", "Other", "OtherBold"}};
    auto title = table.GetFontStyle(FontStyleName::title);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->Font, 52) << "the last matching style";
    EXPECT_FALSE(table.GetFontStyle(FontStyleName::big));
    EXPECT_EQ(table.GetFontForLanguage("fa"), "Vazir") << "the first font set";
    EXPECT_FALSE(table.GetFontForLanguage("en"));
}

// A scene with the table component and labels that carry keys.
class KeyTextLabelsTest : public ::testing::Test {
protected:
    // The table goes in before any label, so it is there when the first step starts them. Passing
    // the JSON keeps the shipped table out of these tests.
    void SetUp() override {
        table = scene.CreateObject("OrvexMultiLanguage")->AddComponent<OrvexMultiLanguage>(std::string(kTable));
    }
    // The Label is added before the client, which finds it on its own object as `src`. Key is set
    // after AddComponent, which is early enough because the text is only filled in at the next
    // step. `labels` grows in call order, so its indexes follow the calls.
    OrvexMultiLanguageClient* Client(const char* name, const char* key) {
        engine::GameObject* o = scene.CreateObject(name);
        labels.push_back(o->AddComponent<engine::ui::Label>());
        auto* client = o->AddComponent<OrvexMultiLanguageClient>();
        client->Key = key;
        return client;
    }

    // Declared before the scene and so destroyed after it; a language change writes a preference.
    test::TempDir folder;
    engine::Scene scene;
    OrvexMultiLanguage* table = nullptr;
    std::vector<engine::ui::Label*> labels;
};

TEST_F(KeyTextLabelsTest, LabelsFillWhenTheyStartAndAgainOnEveryLanguageChange) {
    EXPECT_EQ(OrvexMultiLanguage::INS, table);
    EXPECT_EQ(Language::GetValue("msg_Btn_Ok"), "باشه");
    OrvexMultiLanguageClient* twice = Client("Twice", "Twice");
    OrvexMultiLanguageClient* ok = Client("Ok", "msg_Btn_Ok");
    OrvexMultiLanguageClient* manual = Client("Manual", "Twice");
    // Switching AutoSync off only skips the fill at the start. The client still registers, so the
    // language change further down reaches it.
    manual->AutoSync = false;
    scene.Step(1.0f / 60);
    EXPECT_EQ(labels[0]->text(), "B");
    EXPECT_EQ(labels[1]->text(), "باشه");
    EXPECT_EQ(labels[2]->text(), "") << "no AutoSync: registered, not filled";
    EXPECT_EQ(twice->src.get(), labels[0]);

    // The step gives the scene a frame to finish the removal before the language changes. From
    // here on labels[1] must not be read, as its object is gone.
    engine::Destroy(ok->gameObject());
    scene.Step(1.0f / 60);
    table->LanguageCenter->ChengLanguage("en");
    EXPECT_EQ(labels[0]->text(), "second en");
    EXPECT_EQ(labels[2]->text(), "second en");
    EXPECT_EQ(table->LanguageCenter->AllClient.size(), 2u) << "the destroyed label is dropped";
    EXPECT_EQ(engine::PlayerPrefs::GetString("OrvexMultiLanguage"), "en");
}

TEST_F(KeyTextLabelsTest, ALabelTakesTheSizesOfItsStyleInTheCurrentLanguage) {
    table->LanguageCenter->FontStyles = {{FontStyleName::big, "fa", 30, 70, 56}, {FontStyleName::big, "en", 20, 40, 28}};
    OrvexMultiLanguageClient* big = Client("Big", "");
    big->MyFontStyle = FontStyleName::big;
    OrvexMultiLanguageClient* small = Client("Small", "msg_Btn_Ok");
    small->MyFontStyle = FontStyleName::small;  // the table has no such style: sizes untouched
    scene.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(labels[0]->fontSize(), 56);
    EXPECT_FLOAT_EQ(labels[0]->fontSizeMax(), 70);
    EXPECT_FLOAT_EQ(labels[0]->fontSizeMin(), 30);
    // The table does hold a "fa" text under the empty key, "no key", so an unset Key has to skip
    // the lookup or that text would appear here.
    EXPECT_EQ(labels[0]->text(), "") << "no key: the text stays";
    EXPECT_FLOAT_EQ(labels[1]->fontSize(), engine::ui::Label().fontSize());
    table->LanguageCenter->ChengLanguage("en");
    EXPECT_FLOAT_EQ(labels[0]->fontSize(), 28);
}

TEST(KeyTextSceneTest, WithoutATableKeysAnswerThemselvesAndLabelsKeepWorking) {
    test::LogCapture log;
    engine::Scene scene;
    EXPECT_EQ(OrvexMultiLanguage::INS, nullptr);
    EXPECT_EQ(Language::GetValue("msg_Btn_Ok"), "msg_Btn_Ok");
    engine::GameObject* o = scene.CreateObject("Label");
    auto* label = o->AddComponent<engine::ui::Label>();
    o->AddComponent<OrvexMultiLanguageClient>()->Key = "msg_Btn_Ok";
    scene.Step(1.0f / 60);
    EXPECT_EQ(label->text(), "msg_Btn_Ok");
    EXPECT_TRUE(log.Contains("no key text table")) << log.Text();
}

// "Twice" has three entries and they are walked from first to last. The first two have a "fa" text
// and write four lines each; the third has one text, none in "fa", and stops after two. That makes
// ten lines, and the later match replaces the earlier one.
TEST(KeyTextSceneTest, DebugModeWritesTheLookupLines) {
    test::LogCapture log(true);
    engine::Scene scene;
    auto* table = scene.CreateObject("OrvexMultiLanguage")->AddComponent<OrvexMultiLanguage>(std::string(kTable));
    table->isDebugMode = true;
    EXPECT_EQ(table->LanguageCenter->GetKey("Twice"), "B");
    std::vector<std::string> lines;
    for (const auto& [level, line] : log.Lines()) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Key Find Counts => 8", "Key Find Text Counts => 2", "Key Find Text => 8", "CurrentLanguage => fa",
                         "Key Find Counts => 8", "Key Find Text Counts => 2", "Key Find Text => 8", "CurrentLanguage => fa",
                         "Key Find Counts => 8", "Key Find Text Counts => 1"}));
    table->isDebugMode = false;
    table->LanguageCenter->GetKey("Twice");
    EXPECT_EQ(log.Lines().size(), lines.size());
}

// The keys the message box, the start-up chain, the account forms and the settings look up.
TEST(KeyTextSceneTest, TheShippedTableHasEveryShellKeyInPersianAndEnglish) {
    test::LogCapture log;
    engine::Scene scene;
    auto* table = scene.CreateObject("OrvexMultiLanguage")->AddComponent<OrvexMultiLanguage>();
    const Language& texts = *table->LanguageCenter;
    ASSERT_TRUE(texts.isAddFullLanguage) << log.Text();
    EXPECT_EQ(log.Count(engine::Log::Level::Error), 0u) << log.Text();
    for (const char* key :
         {"msg_Btn_Ok", "msg_Btn_Yes", "msg_Btn_No", "msg_Title_NetworkProblem", "msg_Description_NetworkProblem",
          "msg_Title_LeaveGame", "msg_Description_LeaveGame", "Title_IsBan", "Description_IsBan", "register_Error_Title",
          "check_Description_Username_Null", "check_Description_Username", "check_Description_Username_Length",
          "check_Description_Password_Null", "check_Description_Password_Length8", "check_Description_Password_Length20",
          "check_Description_Email_Null", "error_Description_Email", "error_Description_Login",
          "error_Description_Login_Username", "error_Description_Login_Password", "error_Description_Login_NotRegister",
          "error_Description_Register_Username", "error_Description_Register_Password",
          "error_Description_Register_Email", "error_Description_Register_Confirm_Password", "register_Title",
          "register_Description", "setting_UserID", "msg_Title_LogOutAccount", "msg_Description_LogOutAccount",
          "msg_Description_LogOutAccountGuest"}) {
        for (const char* language : {"fa", "en"}) {
            // GetKey would answer a missing key with the key itself; this form answers "", so a
            // gap shows. The second check catches a text that merely repeats its key.
            std::string text = texts.GetKeyForLanguage(key, language);
            EXPECT_FALSE(text.empty()) << key << " in " << language;
            EXPECT_NE(text, key) << key << " in " << language;
        }
    }
    // Each key once, each entry with one text per language.
    std::vector<std::string> seen;
    // A repeated key would silently hide the earlier entry, because the last one wins.
    for (const LanguageKey& entry : texts.keys()) {
        EXPECT_EQ(std::count(seen.begin(), seen.end(), entry.key), 0) << "twice: " << entry.key;
        seen.push_back(entry.key);
        EXPECT_EQ(entry.txt.size(), 2u) << entry.key;
    }
    EXPECT_EQ(texts.GetKey("msg_Btn_Ok"), "باشه");
}

}  // namespace
