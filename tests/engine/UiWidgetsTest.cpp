// UI widgets: toggles and groups, sliders, input fields, drop-downs, button states and copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTester.h"
#include "support/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class UiWidgetsTest : public test::UiFixture {};

TEST_F(UiWidgetsTest, ToggleFlipsAndAGroupKeepsOneOn) {
    Toggle* a = UiFactory::CreateToggle("A", root, "a");
    Toggle* b = UiFactory::CreateToggle("B", root, "b");
    // Both toggles start at the same place. Moved 200 down, B no longer covers A, and each click
    // reaches the one it names.
    b->rectTransform()->SetAnchoredPosition({0, -200});
    std::vector<bool> heard;
    a->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    ui.Click("A");
    EXPECT_TRUE(a->isOn());
    // The check mark is shown and hidden by enabling its graphic, which must follow the value.
    EXPECT_TRUE(a->graphic()->enabled());
    ui.Click("A");
    EXPECT_FALSE(a->isOn());
    EXPECT_FALSE(a->graphic()->enabled());
    // One call per flip, with the new value.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    ToggleGroup* group = root->gameObject()->AddComponent<ToggleGroup>();
    // Both are off at this point, and joining the group does not switch one on.
    a->SetGroup(group);
    b->SetGroup(group);
    ui.Click("A");
    ui.Click("B");
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());
    ui.Click("B");  // the last one on stays on
    EXPECT_TRUE(b->isOn());
    // With this set, the last toggle that is on may be switched off by a click, so the group can
    // end with none.
    group->allowSwitchOff = true;
    ui.Click("B");
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(UiWidgetsTest, SliderFollowsPressAndDragAndClampsItsValue) {
    Slider* s = UiFactory::CreateSlider("Volume", root);
    std::vector<float> heard;
    s->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    Rect r = ui.GetRect("Volume");
    // A press on the bar moves the value straight to that point, without a drag from the handle.
    ui.ClickAt({r.x + r.width * 0.75f, r.center().y});
    EXPECT_NEAR(s->value(), 0.75f, 0.01f);
    // The fill and the handle are placed by anchors, as fractions of their area, so they hold the
    // value at any slider width.
    EXPECT_NEAR(s->fillRect()->anchorMax().x, 0.75f, 0.01f);
    EXPECT_NEAR(s->handleRect()->anchorMin().x, 0.75f, 0.01f);
    // A full width to the left of 0.75 would be -0.25, so the value stops at the minimum.
    ui.DragAt({r.x + r.width * 0.75f, r.center().y}, {-r.width, 0}, 4, 0);
    EXPECT_FLOAT_EQ(s->value(), 0);
    s->SetMinValue(0);
    s->SetMaxValue(10);
    s->SetWholeNumbers(true);
    // Whole numbers round to the nearest: 3.6 becomes 4, not 3.
    s->SetValue(3.6f);
    EXPECT_FLOAT_EQ(s->value(), 4);
    s->SetValue(42);
    EXPECT_FLOAT_EQ(s->value(), 10);
    EXPECT_FALSE(heard.empty());
    size_t n = heard.size();
    // Sets the value but must leave the listener's count as it was.
    s->SetValueWithoutNotify(2);
    EXPECT_EQ(heard.size(), n);
    s->SetDirection(Slider::Direction::RightToLeft);
    r = ui.GetRect("Volume");
    // From right to left, a press 20% from the left edge is 80% of the way along, 8 of 10.
    ui.ClickAt({r.x + r.width * 0.2f, r.center().y});
    EXPECT_FLOAT_EQ(s->value(), 8);
}

TEST_F(UiWidgetsTest, TypingRespectsTheLimitAndTheContentType) {
    struct Case {
        InputField::ContentType type;
        // In characters; 0 means no limit.
        int limit;
        const char* typed;
        // Refused characters are left out and typing goes on. In "-12a-3.5" the letter, the second
        // minus and the point go, leaving "-1235". They do not use up the limit either: "12a345"
        // with a limit of 4 gives "1234".
        const char* expected;
    } cases[] = {
        {InputField::ContentType::Standard, 5, "abcdefgh", "abcde"},
        {InputField::ContentType::Standard, 4, "سلامتی", "سلام"},  // code points, not bytes
        {InputField::ContentType::Standard, 0, "any length at all", "any length at all"},
        {InputField::ContentType::IntegerNumber, 0, "-12a-3.5", "-1235"},
        {InputField::ContentType::DecimalNumber, 0, "1.2.3-", "1.23"},
        {InputField::ContentType::Alphanumeric, 0, "ab_c 1!", "abc1"},
        {InputField::ContentType::Pin, 4, "12a345", "1234"},
        {InputField::ContentType::EmailAddress, 0, "a@@b..c d", "a@b.cd"},
        {InputField::ContentType::Name, 0, " Ali  Reza", "Ali Reza"},
        {InputField::ContentType::Standard, 0, "line\nbreak\x01", "line"},  // Enter ends a single-line edit
        // Persian and Arabic-Indic digits count as the digits they are where only digits are taken.
        {InputField::ContentType::IntegerNumber, 0, "-۱۲۳", "-123"},
        {InputField::ContentType::DecimalNumber, 0, "٤.٥٦", "4.56"},
        {InputField::ContentType::Pin, 4, "۹۸٧٦۵", "9876"},
        {InputField::ContentType::Alphanumeric, 0, "AB۰۷", "AB07"},
        {InputField::ContentType::Standard, 0, "کد ۱۲", "کد ۱۲"},  // free text keeps what was typed
    };
    for (const Case& c : cases) {
        InputField* f = UiFactory::CreateInputField("Field", root, "hint");
        f->SetContentType(c.type);
        f->SetCharacterLimit(c.limit);
        // Type focuses the field and then sends the text; stopping here keeps a field that took no
        // input from being judged by its text.
        ASSERT_TRUE(ui.Type("Field", c.typed)) << c.typed;
        EXPECT_EQ(f->text(), c.expected) << c.typed;
        // The object goes at the end of the frame. Without that step the next round would have two
        // fields called "Field".
        Destroy(f->gameObject());
        scene.Step(1.0f / 60);
    }
}

TEST_F(UiWidgetsTest, InputFieldEditsEndWhenTheFocusMovesOrOnEnter) {
    InputField* f = UiFactory::CreateInputField("Name", root, "your name");
    // Moved clear of the field, so that a click on it takes the focus away.
    UiFactory::CreateButton("Elsewhere", root, "x")->rectTransform()->SetAnchoredPosition({0, -400});
    std::vector<std::string> changes, ends, submits;
    f->onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
    f->onEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });
    f->onSubmit.AddListener([&](const std::string& s) { submits.push_back(s); });

    UiSystem& sys = UiSystem::Of(scene);
    EXPECT_FALSE(sys.TypeText("ignored"));  // nothing focused
    ui.Type("Name", "Ab");
    EXPECT_TRUE(f->isFocused());
    // One call for the whole typed string, not one per letter.
    EXPECT_EQ(changes, (std::vector<std::string>{"Ab"}));
    EXPECT_FALSE(f->placeholder()->enabled());
    EXPECT_EQ(f->textComponent()->text(), "Ab");
    ui.PressKey(UiKey::Backspace);
    EXPECT_EQ(f->text(), "A");
    // Losing the focus ends the edit with the text as it stands, but does not submit it: submits
    // has just the later Enter.
    ui.Click("Elsewhere");
    EXPECT_FALSE(f->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"A"}));
    EXPECT_FALSE(sys.TypeText("x"));

    // Typing again continues at the end of the text, so "A" becomes "Ali".
    ui.Type("Name", "li");
    ui.PressKey(UiKey::Enter);
    EXPECT_EQ(submits, (std::vector<std::string>{"Ali"}));
    EXPECT_EQ(ends.back(), "Ali");

    ui.Type("Name", "zzz");
    // The edit had reached "Alizzz"; the text to return to is the one from when the field got the
    // focus.
    ui.PressKey(UiKey::Escape);  // back to the text before this edit
    EXPECT_EQ(f->text(), "Ali");

    f->SetInteractable(false);
    // A field that is not interactable takes no text, even when it is clicked and typed at.
    ui.Type("Name", "!");
    EXPECT_EQ(f->text(), "Ali");
}

TEST_F(UiWidgetsTest, PasswordsShowAsAsterisksAndTypedTagsAsText) {
    InputField* f = UiFactory::CreateInputField("Pass", root, "");
    f->SetContentType(InputField::ContentType::Password);
    ui.Type("Pass", "s3cr3t");
    EXPECT_EQ(f->text(), "s3cr3t");
    // One asterisk per character, in the label only; text() still gives the real password.
    EXPECT_EQ(f->textComponent()->text(), "******");
    f->SetContentType(InputField::ContentType::Standard);
    f->SetText("<b>x</b>");
    // Compares what the label shows once tags are read: the typed tags must appear as letters and
    // not turn the x bold.
    EXPECT_EQ(f->textComponent()->GetParsedText(), "<b>x</b>");
    // Text set from code obeys the limit too.
    f->SetCharacterLimit(3);
    EXPECT_EQ(f->text(), "<b>");
}

TEST_F(UiWidgetsTest, DropdownOpensAListAndChoosingSetsTheValue) {
    Dropdown* d = UiFactory::CreateDropdown("Language", root, {"فارسی", "English", "Deutsch"});
    std::vector<int> heard;
    d->onValueChanged.AddListener([&](int v) { heard.push_back(v); });
    EXPECT_EQ(d->captionText()->text(), "فارسی");
    ui.Click("Language");
    ASSERT_TRUE(d->isExpanded());
    // The list is made on opening, as a child of the drop-down, and its items are named by index
    // and text.
    EXPECT_TRUE(ui.IsVisible("Language/Dropdown List/Viewport/Content/Item 2: Deutsch"));
    ui.Click("Language/Dropdown List/Viewport/Content/Item 1: English");
    EXPECT_FALSE(d->isExpanded());
    EXPECT_EQ(d->value(), 1);
    EXPECT_EQ(d->captionText()->text(), "English");
    EXPECT_EQ(heard, std::vector<int>{1});
    // The drop-down counts as closed at once, but its list and the blocker behind it are gone only
    // after a frame.
    scene.Step(1.0f / 60);
    EXPECT_EQ(ui.Find("Dropdown List"), nullptr);
    EXPECT_EQ(ui.Find("Blocker"), nullptr);

    // Pressing anywhere else closes the list and changes nothing.
    ui.Click("Language");
    ASSERT_TRUE(d->isExpanded());
    // A corner of the screen, away from the list.
    ui.ClickAt({50, 50});
    EXPECT_FALSE(d->isExpanded());
    EXPECT_EQ(d->value(), 1);
    scene.Step(1.0f / 60);

    // Three options make 2 the highest index, so 7 becomes 2, and listeners hear 2.
    d->SetValue(7);  // clamped
    EXPECT_EQ(d->value(), 2);
    d->SetValueWithoutNotify(0);
    // The 1 is from the click and the 2 from the clamped value. Closing without a choice and the
    // silent set added nothing.
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    // A silent set skips the listeners but still refreshes the caption.
    EXPECT_EQ(d->captionText()->text(), "فارسی");
}

TEST_F(UiWidgetsTest, ButtonStatesTintOrSwapSprites) {
    Button* b = UiFactory::CreateButton("Button", root, "ok");
    Image* image = b->gameObject()->GetComponent<Image>();
    // The centre of the screen, where a new button is placed.
    ui.PointerDown({540, 960});
    EXPECT_EQ(image->tint(), b->colors.pressed);
    ui.PointerUp({540, 960});
    b->SetInteractable(false);
    EXPECT_EQ(image->tint(), b->colors.disabled);

    // Two different sprites, so the checks below can tell which one is shown.
    SpritePtr normal = SpriteLibrary::Placeholder("Normal");
    SpritePtr pressed = SpriteLibrary::Placeholder("Pressed");
    image->SetSprite(normal);
    b->SetInteractable(true);
    // The press now changes the sprite instead of the tint.
    b->transition = Selectable::Transition::SpriteSwap;
    b->spriteState.pressed = pressed;
    ui.PointerDown({540, 960});
    EXPECT_EQ(image->sprite(), pressed);
    ui.PointerUp({540, 960});
    // The sprite from before the press comes back, so the swap must not overwrite it for good.
    EXPECT_EQ(image->sprite(), normal);
}

TEST_F(UiWidgetsTest, CopiedWidgetsUseTheirOwnParts) {
    Toggle* t = UiFactory::CreateToggle("Original", root, "x");
    GameObject* copy = Instantiate(*t->gameObject(), &root->transform());
    copy->setName("Copy");
    Toggle* ct = copy->GetComponent<Toggle>();
    ASSERT_NE(ct, nullptr);
    ASSERT_NE(ct->graphic(), nullptr);
    // A plain copy of the pointer would leave the new toggle showing and hiding the original's
    // check mark.
    EXPECT_NE(ct->graphic(), t->graphic());
    // Being different is not enough: the graphic has to lie inside the copy's own tree.
    EXPECT_TRUE(ct->graphic()->gameObject()->transform().IsChildOf(&copy->transform()));
}

}  // namespace
