// Right-to-left layout that follows the selected locale, and the language drop-down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "shell/LanguageSwitcher.h"
#include "shell/UIDirectionHandler.h"
#include "support/TempDir.h"
#include "support/UiFixture.h"

using namespace game;
using namespace engine::ui;
using engine::text::HorizontalAlignment;

namespace {

// Checks that UIDirectionHandler lays out its assigned parts for the selected locale and again on
// a locale change, and that LanguageSwitcher turns a drop-down choice into a selected, stored
// locale. The layout tests build their widgets, assign the adapter's fields and then step the
// scene, which makes the adapter apply the starting locale. From then on SelectLocale alone drives
// the changes, and they are checked without a further step. The locale is shared static state, so
// SetUp puts it back to fa before each test.
class DirectionTest : public test::UiFixture {
protected:
    void SetUp() override {
        // The list order gives the drop-down indices used further down: fa is 0, en is 1 and de is
        // 2.
        Localization::SetAvailableLocales({{"fa", "فارسی"}, {"en", "English"}, {"de", "Deutsch"}});
        Localization::SelectLocale("fa");
        UiFixture::SetUp();
    }

    test::TempDir folder;
};

TEST_F(DirectionTest, RightToLeftLocalesAreThoseOfFourPrefixes) {
    struct Case {
        const char* code;
        bool rtl;
    };
    // The prefix has to stand at the start: "fa-IR" is right to left, "EN-fa" is not. The empty
    // and one-letter codes are shorter than a prefix and have to come out as left to right.
    for (const Case& c : std::vector<Case>{{"fa", true}, {"fa-IR", true}, {"ar", true}, {"ur-PK", true}, {"he", true},
                                           {"en", false}, {"de", false}, {"", false}, {"f", false}, {"EN-fa", false}})
        EXPECT_EQ(UIDirectionHandler::IsRightToLeft(c.code), c.rtl) << "'" << c.code << "'";
}

TEST_F(DirectionTest, ALayoutAloneMirrorsFromPersianToEnglishAndNothingElseMoves) {
    RectTransform* rowRect = RectTransform::Create("Row", root);
    auto* row = rowRect->gameObject()->AddComponent<HorizontalLayoutGroup>();
    Label* label = UiFactory::CreateLabel("Caption", rowRect, "متن");
    label->SetAlignment(TextAnchor::UpperCenter);
    rowRect->SetAnchors({0.25f, 0.3f}, {0.75f, 0.6f});
    auto* adapter = rowRect->gameObject()->AddComponent<UIDirectionHandler>();
    // Only Layout is set. The text and rect fields stay empty, so the centred caption and the
    // anchors have to keep their values in both locales.
    adapter->Layout = row;
    scene.Step(1.0f / 60);
    // The adapter sorts the general Layout reference into the field for its concrete type.
    EXPECT_EQ(adapter->HorizontalLayoutGroup.get(), row);
    EXPECT_TRUE(row->reverseArrangement());
    EXPECT_EQ(row->childAlignment(), TextAnchor::MiddleRight);

    ASSERT_TRUE(Localization::SelectLocale("en"));
    EXPECT_FALSE(row->reverseArrangement());
    EXPECT_EQ(row->childAlignment(), TextAnchor::MiddleLeft);
    EXPECT_EQ(label->alignment(), TextAnchor::UpperCenter);
    EXPECT_EQ(rowRect->anchorMin(), (engine::Vector2{0.25f, 0.3f}));
    EXPECT_EQ(rowRect->anchorMax(), (engine::Vector2{0.75f, 0.6f}));
}

TEST_F(DirectionTest, TextAndAnchorsFollowTheLocaleAndAGridIsNotReversed) {
    RectTransform* badge = RectTransform::Create("Badge", root);
    // Neither x value lies on an edge, so the move shows: both become 1 in fa and 0 in en, while y
    // stays at 0.1 and 0.9.
    badge->SetAnchors({0.2f, 0.1f}, {0.4f, 0.9f});
    Label* label = UiFactory::CreateLabel("Name", root, "نام");
    label->SetAlignment(TextAnchor::LowerCenter);
    RectTransform* gridRect = RectTransform::Create("Grid", root);
    auto* grid = gridRect->gameObject()->AddComponent<GridLayoutGroup>();
    auto* adapter = badge->gameObject()->AddComponent<UIDirectionHandler>();
    adapter->TextComponent = label;
    adapter->SetFont = true;
    adapter->RectTransform = badge;
    adapter->Layout = grid;
    scene.Step(1.0f / 60);
    EXPECT_EQ(label->alignment(), TextAnchor::LowerRight) << "the vertical part stays";
    EXPECT_FLOAT_EQ(label->fontSize(), 32);
    EXPECT_EQ(badge->anchorMin(), (engine::Vector2{1, 0.1f}));
    EXPECT_EQ(badge->anchorMax(), (engine::Vector2{1, 0.9f}));
    EXPECT_EQ(adapter->GridLayoutGroup.get(), grid);
    EXPECT_EQ(grid->childAlignment(), TextAnchor::MiddleRight);

    struct Case {
        const char* locale;
        TextAnchor alignment;
        float fontSize;
        float anchorX;
    };
    // The fa row comes last to show that the change also runs back from left to right.
    for (const Case& c : std::vector<Case>{{"en", TextAnchor::LowerLeft, 24, 0},
                                           {"de", TextAnchor::LowerLeft, 24, 0},  // not in FontSize: the first pair
                                           {"fa", TextAnchor::LowerRight, 32, 1}}) {
        ASSERT_TRUE(Localization::SelectLocale(c.locale));
        EXPECT_EQ(label->alignment(), c.alignment) << c.locale;
        EXPECT_FLOAT_EQ(label->fontSize(), c.fontSize) << c.locale;
        EXPECT_FLOAT_EQ(badge->anchorMin().x, c.anchorX) << c.locale;
        EXPECT_FLOAT_EQ(badge->anchorMax().x, c.anchorX) << c.locale;
    }
}

TEST_F(DirectionTest, SwitchedOffRulesLeaveTheirPartsAlone) {
    RectTransform* columnRect = RectTransform::Create("Column", root);
    auto* column = columnRect->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetChildAlignment(TextAnchor::LowerCenter);
    Label* label = UiFactory::CreateLabel("Name", root, "نام");
    // The size 50 is neither of the sizes 32 and 24 that are applied with SetFont on, so an
    // unwanted change would show.
    label->SetFontSize(50);
    auto* adapter = columnRect->gameObject()->AddComponent<UIDirectionHandler>();
    adapter->Layout = column;
    adapter->TextComponent = label;
    adapter->IsAlignment = false;
    adapter->IsSetChildAligent = false;
    // With these two flags the reversal is the opposite of the row test: fa leaves the column as
    // it is and en reverses it.
    adapter->RTLReverse = false;
    adapter->LTRReverse = true;
    scene.Step(1.0f / 60);
    EXPECT_FALSE(column->reverseArrangement());
    EXPECT_EQ(column->childAlignment(), TextAnchor::LowerCenter);
    EXPECT_EQ(label->alignment(), TextAnchor::UpperLeft);
    EXPECT_FLOAT_EQ(label->fontSize(), 50) << "SetFont is off by default";
    Localization::SelectLocale("en");
    EXPECT_TRUE(column->reverseArrangement()) << "a vertical group is reversed too";
}

TEST_F(DirectionTest, ADestroyedAdapterStopsListening) {
    RectTransform* rowRect = RectTransform::Create("Row", root);
    auto* row = rowRect->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // The adapter gets an object of its own so that the row outlives it. An adapter still
    // listening would set reverseArrangement to false on the change to en.
    engine::GameObject* owner = scene.CreateObject("Adapter");
    owner->AddComponent<UIDirectionHandler>()->Layout = row;
    scene.Step(1.0f / 60);
    engine::Destroy(owner);
    scene.Step(1.0f / 60);
    Localization::SelectLocale("en");
    EXPECT_TRUE(row->reverseArrangement()) << "still as the destroyed adapter left it";
}

TEST_F(DirectionTest, TheDropDownSelectsALocaleAndKeepsItInThePreferences) {
    Dropdown* list = UiFactory::CreateDropdown("Language", root, {});
    auto* switcher = list->gameObject()->AddComponent<LanguageSwitcher>();
    // Selected before the first step, so the switcher has to show index 1 rather than the first
    // entry.
    Localization::SelectLocale("en");
    scene.Step(1.0f / 60);
    ASSERT_EQ(switcher->dropdown.get(), list);
    ASSERT_EQ(list->options().size(), 3u);
    EXPECT_EQ(list->options()[0].text, "فارسی");
    EXPECT_EQ(list->value(), 1) << "shows the selected locale";
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("SelectedLanguage")) << "showing stores nothing";

    std::vector<std::string> heard;
    // Added after the start-up step, so the list begins empty. Exactly one entry after the choice
    // shows that updating the drop-down for the new locale does not announce it a second time.
    Localization::AddLocaleChangedListener([&](const std::string& code) { heard.push_back(code); });
    list->SetValue(2);
    EXPECT_EQ(Localization::SelectedLocale(), "de");
    EXPECT_EQ(heard, (std::vector<std::string>{"de"}));
    EXPECT_EQ(engine::PlayerPrefs::GetString("SelectedLanguage"), "de");
    EXPECT_EQ(list->value(), 2);

    // Saved at once: a fresh read of the file sees it.
    const std::string path = engine::PlayerPrefs::Path();
    engine::PlayerPrefs::Open(path);
    EXPECT_EQ(engine::PlayerPrefs::GetString("SelectedLanguage"), "de");
}

TEST_F(DirectionTest, TheDropDownIsChosenByClicksAsAPlayerWould) {
    Dropdown* list = UiFactory::CreateDropdown("Language", root, {});
    list->gameObject()->AddComponent<LanguageSwitcher>();
    scene.Step(1.0f / 60);
    ASSERT_TRUE(ui.Click("Language"));
    ui.Step();
    ASSERT_TRUE(list->isExpanded());
    // The number in the item name is the option index counted from zero, and the step before this
    // click gives the opened list a frame to appear.
    ASSERT_TRUE(ui.Click("Item 1: English"));
    ui.Step();
    EXPECT_EQ(Localization::SelectedLocale(), "en");
    EXPECT_EQ(engine::PlayerPrefs::GetString("SelectedLanguage"), "en");
}

}  // namespace
