// Localisation tables: the selected locale's texts, missing entries, malformed files, formatting
// of arguments, locale change listeners, right-to-left locales and labels bound to entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Paths.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "engine/ui/Localization.h"
#include "engine/ui/LocalizedString.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

using namespace engine;
using namespace engine::ui;

namespace {

// The tables, the selected locale and the assets folder start from their defaults (the process
// reset restores them after every test).
class LocalizationTest : public ::testing::Test {};

TEST_F(LocalizationTest, ShippedTablesAnswerInTheSelectedLocale) {
    // The checks below lean on the shipped assets: "fa" must stay first in the list and be the
    // locale selected at the start.
    const auto& locales = Localization::AvailableLocales();
    ASSERT_GE(locales.size(), 2u);
    EXPECT_EQ(locales[0].code, "fa");
    EXPECT_EQ(Localization::SelectedLocale(), "fa");
    EXPECT_EQ(Localization::GetString("UI", "Count_Hero"), "قهرمان ها");
    EXPECT_EQ(Localization::GetString("UI", "CountFoundCard", {"3", "7"}), "3 / 7");
    ASSERT_TRUE(Localization::SelectLocale("en"));
    EXPECT_EQ(Localization::GetString("UI", "Count_Hero"), "Heroes");
    // Args turns the number 4 into the text "4", since the formatter takes its arguments as
    // strings.
    EXPECT_EQ(Localization::GetString("UI", "ArenaArguments", LocalizedString::Args(4)), "Arena 4");
    EXPECT_TRUE(Localization::HasEntry("UI", "Count_Hero"));
    EXPECT_FALSE(Localization::HasEntry("UI", "NoSuchKey"));
}

TEST_F(LocalizationTest, MissingEntriesAndTablesAnswerTheKey) {
    test::LogCapture log;
    EXPECT_EQ(Localization::GetString("UI", "NoSuchKey"), "NoSuchKey");
    // The key comes back untouched: had the fallback been formatted with "x", the answer would be
    // "Key_x".
    EXPECT_EQ(Localization::GetString("NoSuchTable", "Key_{0}", {"x"}), "Key_{0}");
    // Names that would leave the folder are not read at all.
    EXPECT_EQ(Localization::GetString("../secrets", "Key"), "Key");
    // The locale is part of the file name too, so it is held to the same rule as the table name.
    // The answer is an empty table, not a failure.
    EXPECT_EQ(Localization::GetTable("UI", "../../etc").size(), 0u);
}

TEST_F(LocalizationTest, MalformedFilesAreReportedAndSkipped) {
    test::TempDir dir;
    // One of these four entries is usable. The others have a code that would climb out of the
    // folder, no code at all, or are not an object, which is why the list below has size 1.
    dir.Write("localization/locales.json", R"({"locales": [{"code": "fa"}, {"code": "../x"}, {"name": "none"}, 5]})");
    // "Number" and "List" hold no text, which gives the count of 2 in the log. They are dropped
    // one by one, so "Good" in the same file still answers.
    dir.Write("localization/UI.fa.json", R"({"Good": "خوب", "Number": 5, "List": ["a"]})");
    dir.Write("localization/Broken.fa.json", "{ not json");
    // Has to come before the queries, which are expected to read the files just written.
    Paths::SetAssetsFolder(dir.path());
    test::LogCapture log;
    ASSERT_EQ(Localization::AvailableLocales().size(), 1u);
    EXPECT_EQ(Localization::GetString("UI", "Good"), "خوب");
    EXPECT_EQ(Localization::GetString("UI", "Number"), "Number");
    // A file that does not parse acts like a missing table: the key is the answer, and the log
    // names the file.
    EXPECT_EQ(Localization::GetString("Broken", "Good"), "Good");
    EXPECT_TRUE(log.Contains("Broken.fa"));
    EXPECT_TRUE(log.Contains("2 entries are not texts"));
}

TEST_F(LocalizationTest, FormatPutsArgumentsInAndLeavesTheRestAlone) {
    // With arguments "a" and "b", doubled braces give one brace, so {{{0}}} reads as {{, {0}, }}
    // and gives {a}. Anything after a comma or colon is dropped up to the first closing brace, so
    // in {0:{1} the text "{1" is swallowed and the result is "a". An index with no argument, a
    // space after the digits or more than six digits leaves the placeholder as written: {000001}
    // is index 1, {0000001} stays.
    struct Case {
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"{0} / {1}", "a / b"}, {"{1}{0}", "ba"},      {"{{0}} {0}", "{0} a"}, {"{2}", "{2}"},
        {"{0:N0}", "a"},        {"{x}", "{x}"},        {"{", "{"},             {"}", "}"},
        {"{0", "{0"},           {"{-1}", "{-1}"},      {"no args", "no args"}, {"{99999999999}", "{99999999999}"},
        {"{0,5}", "a"},         {"{1:}", "b"},         {"{{{0}}}", "{a}"},     {"{ {0}", "{ a"},
        {"{0 }", "{0 }"},       {"{0}{", "a{"},        {"{:0}", "{:0}"},       {"{000001}", "b"},
        {"{0000001}", "{0000001}"}, {"{x{0}", "{xa"},  {"{0:{1}", "a"},     {"{0}}", "a}"},
    };
    // The pattern is added to the message because a failure inside the loop would not tell which
    // row broke.
    for (const Case& c : cases) EXPECT_EQ(Localization::Format(c.pattern, {"a", "b"}), c.expected) << c.pattern;
}

TEST_F(LocalizationTest, FormatReadsAPatternOfManyOpenBracesInOnePass) {
    std::string open;
    // Here a brace is ruled out by the letter after it, and the one real placeholder sits behind
    // 600,000 characters.
    for (int i = 0; i < 300000; ++i) open += "{a";
    EXPECT_EQ(Localization::Format(open + "{0}", {"x"}), open + "x");
    EXPECT_EQ(Localization::Format(open, {"x"}), open);
    std::string unclosed;
    // The harder input: each "{0:" looks like a placeholder whose end has yet to be found.
    // Searching to the end of the text afresh for each of the 300,000 braces would take over a
    // hundred billion steps, so a formatter that rescans shows up as a test that hangs.
    for (int i = 0; i < 300000; ++i) unclosed += "{0:";
    EXPECT_EQ(Localization::Format(unclosed, {"x"}), unclosed);
}

TEST_F(LocalizationTest, NumberArgumentsAreWrittenInPlainDigits) {
    // The values are picked for where number printing goes astray: 0.1f must not show the digits
    // it gains when widened to double, 1500000.0 must not turn into an exponent, -0.0 loses its
    // sign, and 2.1234567 keeps more than six digits.
    EXPECT_EQ(LocalizedString::Args(12, "x", 2.5, 0.1f, 1500000.0, 1234567.0f, -0.0, 2.1234567),
              (std::vector<std::string>{"12", "x", "2.5", "0.1", "1500000", "1234567", "0", "2.1234567"}));
}

TEST_F(LocalizationTest, SelectingALocaleTellsListenersOnce) {
    std::vector<std::string> heard;
    uint64_t id = Localization::AddLocaleChangedListener([&](const std::string& code) { heard.push_back(code); });
    // The return value tells whether the locale exists, not whether anything changed: an unknown
    // code gives false, and the current one gives true without an event.
    EXPECT_FALSE(Localization::SelectLocale("xx"));
    EXPECT_TRUE(Localization::SelectLocale("fa"));  // already the selection: no event
    EXPECT_TRUE(Localization::SelectLocale("en"));
    // Index 0 is "fa", so this is a real change back from "en" and is heard.
    EXPECT_TRUE(Localization::SelectLocaleIndex(0));
    EXPECT_FALSE(Localization::SelectLocaleIndex(5));
    // Five calls made two changes, and the listener heard those two in order.
    EXPECT_EQ(heard, (std::vector<std::string>{"en", "fa"}));
    EXPECT_EQ(Localization::SelectedLocaleIndex(), 0);
    Localization::RemoveLocaleChangedListener(id);
    // A real change from "fa" to "en", so the count would reach 3 if the listener were still
    // registered.
    Localization::SelectLocale("en");
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(LocalizationTest, RightToLeftLocales) {
    // The language part before the hyphen decides: "fa-IR" counts, while "en-fa" below does not,
    // nor does the lone "f".
    for (const char* code : {"fa", "fa-IR", "ar", "ur-PK", "he"}) EXPECT_TRUE(Localization::IsRightToLeft(code)) << code;
    for (const char* code : {"en", "de", "", "f", "en-fa"}) EXPECT_FALSE(Localization::IsRightToLeft(code)) << code;
}

TEST_F(LocalizationTest, BoundLabelsFollowTheLocale) {
    Scene scene;
    auto* canvas = UiFactory::CreateCanvas();
    Label* label = UiFactory::CreateLabel("Count", canvas->rectTransform(), "");
    // The binding sits on the label's own object and writes its text there, besides telling the
    // onUpdateString listeners.
    auto* binding = label->gameObject()->AddComponent<LocalizeStringEvent>();
    std::vector<std::string> updates;
    binding->onUpdateString.AddListener([&](const std::string& s) { updates.push_back(s); });
    // Setting the entry fills the label at once; no scene step is needed before the check.
    binding->SetEntry("UI", "Sample_Clicked", LocalizedString::Args(3));
    EXPECT_EQ(label->text(), "3 بار زده شد");
    Localization::SelectLocale("en");
    EXPECT_EQ(label->text(), "Pressed 3 times");
    // New arguments are put into the same entry straight away, in the locale now selected.
    binding->SetArguments({"4"});
    EXPECT_EQ(label->text(), "Pressed 4 times");
    // A switched-off binding catches up when it comes back.
    label->gameObject()->SetActive(false);
    // The label keeps its English text while inactive. On activation the binding looks the entry
    // up again with the argument it still holds, 4.
    Localization::SelectLocale("fa");
    EXPECT_EQ(label->text(), "Pressed 4 times");
    label->gameObject()->SetActive(true);
    EXPECT_EQ(label->text(), "4 بار زده شد");
    // A destroyed binding hears nothing more.
    Destroy(label->gameObject());
    // Destruction is completed by a step, so the count is taken after it. Updates that arrive
    // before then are not held against the binding.
    scene.Step(1.0f / 60);
    size_t n = updates.size();
    Localization::SelectLocale("en");
    EXPECT_EQ(updates.size(), n);
}

}  // namespace
