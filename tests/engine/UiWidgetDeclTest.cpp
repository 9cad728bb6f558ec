// Declared widget trees: the builder makes each kind's widget with its parts and the declared
// settings, places rectangles and layouts as declared, and reports settings that the kind has no
// use for with the screen's name and the part's path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/WidgetBuilder.h"
#include "engine/ui/WidgetDecl.h"
#include "support/UiFixture.h"

using namespace engine;
using namespace engine::ui;
namespace w = engine::ui::widget;

namespace {

class UiWidgetDeclTest : public test::UiFixture {
protected:
    // Builds under the fixture's root and adds any complaints to errors, which is not emptied
    // between calls.
    GameObject* Build(const WidgetDecl& decl) { return WidgetBuilder::Build(decl, root, "test-screen", errors); }
    // Finds a component by a path below the given object; null if the path leads nowhere or the
    // object there lacks that component.
    template <class T>
    T* Part(GameObject* o, const char* path) {
        Transform* t = o->transform().Find(path);
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }

    // Grows with each Build, so a test that builds more than once has to clear it.
    std::vector<std::string> errors;
};

TEST_F(UiWidgetDeclTest, EachKindIsBuiltWithItsPartsAndDeclaredSettings) {
    StringTable fa;
    fa.Set("Ok", "باشه");
    fa.Set("Hint", "نام");
    // The table and the locale are in place before the build, so the keys "Ok" and "Hint" have
    // Persian texts to resolve to.
    Localization::SetTable("UI", "fa", fa);
    Localization::SelectLocale("fa");

    GameObject* form = Build(w::Rect("Form").Children({
        w::Button("Ok").Key("Ok").FontSize(30).TextColor({1, 0, 0, 1}).Color({0, 0, 1, 1}).Interactable(false),
        w::Toggle("Sound").Text("Sound").On(),
        w::Slider("Volume").Range(0, 10).WholeNumbers().Value(7).Direction(Slider::Direction::RightToLeft),
        w::Input("Name").PlaceholderKey("Hint").Text("Sara").CharacterLimit(8).Content(InputField::ContentType::Name),
        w::Dropdown("Language").Options({"fa", "en", "de"}).Value(2),
        w::Image("Bar").Filled(Image::FillMethod::Horizontal, 0.25f, 1).Sprite("Demo/Bar[Fill]"),
        w::Label("Title").Text("Hello").FontSize(50).Bold().Align(TextAnchor::MiddleCenter).AutoSize(20, 60)
            .RightToLeft().NoWrap(),
    }));
    scene.Step(1.0f / 60);
    // The message is put together only on failure, when the list has a first entry to show.
    ASSERT_TRUE(errors.empty()) << errors.front();

    auto* ok = form->transform().Find("Ok")->gameObject();
    EXPECT_FALSE(ok->GetComponent<Button>()->interactable());
    // A button's settings go to two objects: the background colour to the image on the button, the
    // text settings to the label on its child "Text".
    EXPECT_EQ(ok->GetComponent<Image>()->color(), Color(0, 0, 1, 1));
    Label* caption = Part<Label>(ok, "Text");
    ASSERT_NE(caption, nullptr);
    // The text comes from the table through the key; the declaration gives the button no text of
    // its own.
    EXPECT_EQ(caption->text(), "باشه");
    EXPECT_EQ(caption->fontSize(), 30);
    EXPECT_EQ(caption->color(), Color(1, 0, 0, 1));

    EXPECT_TRUE(Part<Toggle>(form, "Sound")->isOn());
    EXPECT_EQ(ui.GetText("Form/Sound"), "Sound");

    Slider* volume = Part<Slider>(form, "Volume");
    EXPECT_EQ(volume->maxValue(), 10);
    EXPECT_TRUE(volume->wholeNumbers());
    // The range has to be in force before the value: a slider clamps, so against a maximum of 1
    // the declared 7 would be cut to 1. The direction turns the slider round without changing the
    // number.
    EXPECT_EQ(volume->value(), 7);
    EXPECT_EQ(volume->direction(), Slider::Direction::RightToLeft);

    InputField* name = Part<InputField>(form, "Name");
    // "Sara" is four letters, so it passes both the limit of 8 and the name filter unchanged.
    EXPECT_EQ(name->text(), "Sara");
    EXPECT_EQ(name->characterLimit(), 8);
    EXPECT_EQ(name->contentType(), InputField::ContentType::Name);
    // The placeholder is a label on a child of its own, so its localised text stays apart from the
    // field's text.
    EXPECT_EQ(Part<Label>(form, "Name/Placeholder")->text(), "نام");

    Dropdown* language = Part<Dropdown>(form, "Language");
    ASSERT_EQ(language->options().size(), 3u);
    EXPECT_EQ(language->value(), 2);
    // Options count from 0, so value 2 is the third one, and the closed drop-down shows it.
    EXPECT_EQ(language->captionText()->text(), "de");

    Image* bar = Part<Image>(form, "Bar");
    EXPECT_EQ(bar->type(), Image::Type::Filled);
    EXPECT_EQ(bar->fillMethod(), Image::FillMethod::Horizontal);
    // Filled takes the method, then the amount, then the origin: a quarter of the bar from origin
    // 1.
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.25f);
    EXPECT_EQ(bar->fillOrigin(), 1);
    // Checks just that the name gave some sprite, not which picture it holds.
    EXPECT_NE(bar->sprite(), nullptr);

    Label* title = Part<Label>(form, "Title");
    EXPECT_EQ(title->text(), "Hello");
    EXPECT_TRUE(title->bold());
    EXPECT_TRUE(title->autoSize());
    // The declared size of 50 lies between the limits 20 and 60. It is not checked itself, since
    // auto sizing may pick another.
    EXPECT_EQ(title->fontSizeMax(), 60);
    EXPECT_TRUE(title->isRightToLeftText());
    EXPECT_FALSE(title->wordWrapping());
    EXPECT_EQ(title->alignment(), TextAnchor::MiddleCenter);
}

TEST_F(UiWidgetDeclTest, RectanglesAndLayoutsAreAppliedAsDeclared) {
    GameObject* panel = Build(w::Image("Panel").Anchor({1, 0}).Size(300, 500).At(-20, 40)
                                  .Column(10).Padding(5, 5, 20, 0).ExpandChildren(true, false).Group(0.5f, false)
                                  .Mask().Children({
                                      w::Rect("A").PreferHeight(100),
                                      w::Rect("B").PreferHeight(50).Hidden(),
                                      w::Rect("C").PreferHeight(60),
                                      w::Panel("Fill").IgnoreLayout(),
                                  }));
    scene.Step(1.0f / 60);
    ASSERT_TRUE(errors.empty()) << errors.front();
    auto* rt = panel->GetComponent<RectTransform>();
    // Anchor sets the pivot to the same point, so At measures from the panel's lower right corner
    // to that of the screen.
    EXPECT_EQ(rt->pivot(), Vector2(1, 0));
    Rect r = ui.GetRect("Panel");
    // 20 in from the right of a 1080 wide screen puts the edge at 1060; the panel then covers
    // heights 40 to 540.
    EXPECT_FLOAT_EQ(r.xMax(), 1080 - 20);
    EXPECT_FLOAT_EQ(r.yMin(), 40);
    EXPECT_FLOAT_EQ(r.height, 500);
    EXPECT_NE(panel->GetComponent<RectMask>(), nullptr);
    // The second argument of Group; the first is the opacity.
    EXPECT_FALSE(panel->GetComponent<CanvasGroup>()->interactable);

    // A column from the top padding down; the hidden child takes no place; widths fill the padding.
    Rect a = ui.GetRect("Panel/A"), c = ui.GetRect("Panel/C");
    // The third padding value is the top one: A starts at 540 - 20 = 520 and ends at 420.
    EXPECT_FLOAT_EQ(a.yMax(), r.yMax() - 20);
    EXPECT_FLOAT_EQ(a.height, 100);
    // C starts at 420 - 10 = 410. If B still took its 50 and a second gap, C would start at 350.
    EXPECT_FLOAT_EQ(c.yMax(), a.yMin() - 10);
    // The panel's 300 less 5 on the left and 5 on the right.
    EXPECT_FLOAT_EQ(a.width, 290);
    // A hidden part is built all the same, just inactive, so code can find it and show it later.
    EXPECT_FALSE(panel->transform().Find("B")->gameObject()->activeSelf());
    EXPECT_EQ(ui.GetRect("Panel/Fill"), r);  // out of the layout, stretched over the panel
}

TEST_F(UiWidgetDeclTest, AScrollViewTakesItsChildrenLayoutAndFitterOnItsContent) {
    std::vector<WidgetDecl> rows;
    for (int i = 0; i < 20; ++i) rows.push_back(w::Label("Row" + std::to_string(i)).Text("row").PreferHeight(50));
    // The column and the fitter are declared on the scroll view but have to end up on its content,
    // because that is where the rows go.
    GameObject* list = Build(w::ScrollView("List").Size(400, 300).Column(0).ExpandChildren(true, false).FitHeight()
                                 .Movement(ScrollRect::MovementType::Clamped).Children(std::move(rows)));
    scene.Step(1.0f / 60);
    ASSERT_TRUE(errors.empty()) << errors.front();
    auto* scroll = list->GetComponent<ScrollRect>();
    EXPECT_EQ(scroll->movementType, ScrollRect::MovementType::Clamped);
    GameObject* content = scroll->content()->gameObject();
    // All the rows are direct children of the content, so the column there can arrange them.
    EXPECT_EQ(content->transform().childCount(), 20);
    EXPECT_NE(content->GetComponent<VerticalLayoutGroup>(), nullptr);
    EXPECT_NE(content->GetComponent<ContentSizeFitter>(), nullptr);
    // A column on the list itself would arrange the viewport instead of the rows.
    EXPECT_EQ(list->GetComponent<VerticalLayoutGroup>(), nullptr);
    // 20 rows of 50 with no gap between them.
    EXPECT_FLOAT_EQ(scroll->content()->rect().height, 1000);
    EXPECT_TRUE(ui.IsVisible("List/Viewport/Content/Row0"));
    // Row19 covers 950 to 1000 from the top, far below a view 300 high.
    EXPECT_FALSE(ui.IsVisible("List/Viewport/Content/Row19"));
}

TEST_F(UiWidgetDeclTest, TogglesJoinTheGroupNamedByItsPath) {
    Build(w::Rect("Tabs").Size(800, 64).ToggleGroup().Row(0).Children({
        w::Toggle("A").InGroup("").On(),
        w::Toggle("B").InGroup(""),
    }));
    ASSERT_TRUE(errors.empty()) << errors.front();
    // Nothing touches A directly: it goes off because both toggles joined the group on "Tabs"
    // during the build.
    ui.Click("Tabs/B");
    EXPECT_FALSE(ui.Find("Tabs/A")->GetComponent<Toggle>()->isOn());
    EXPECT_TRUE(ui.Find("Tabs/B")->GetComponent<Toggle>()->isOn());
}

TEST_F(UiWidgetDeclTest, SettingsTheKindHasNoUseForAreReportedWithTheScreenAndPath) {
    struct Case {
        WidgetDecl decl;
        std::string expected;
    };
    // Each entry gives one part a single setting that its kind cannot use, with the words expected
    // in the report.
    std::vector<Case> cases = {
        {w::Label("L").Options({"a"}), "part \"Box/L\": options, but it is no drop-down"},
        {w::Rect("R").Color({1, 0, 0, 1}), "part \"Box/R\": a colour, but a rectangle has no graphic"},
        {w::Slider("S").Text("x"), "part \"Box/S\": a text, but this kind shows none"},
        {w::Toggle("T").Value(1), "part \"Box/T\": a value, but it is no slider or drop-down"},
        {w::Button("B").Placeholder("x"), "part \"Box/B\": a placeholder, but no input field"},
        {w::Label("M").CharacterLimit(3), "part \"Box/M\": input settings, but it is no input field"},
        {w::Rect("N").FontSize(20), "part \"Box/N\": text settings, but no label"},
        {w::Toggle("G").InGroup("Nowhere"), "part \"Box/G\": its toggle group \"Nowhere\" is not in the tree"},
        {w::Input("K").Key("x"), "part \"Box/K\": a localisation key on an input field"},
        {w::Rect("X").Sprite("Demo/X[Y]"), "part \"Box/X\": a sprite or image setting, but no image"},
    };
    for (Case& c : cases) {
        // Build only adds to the list, so without this the count below would be wrong from the
        // second case on.
        errors.clear();
        // The part sits two levels down to show how paths are written: from below the built root,
        // so "Box/L" and not "Root/Box/L".
        GameObject* built = Build(w::Rect("Root").Children({w::Rect("Box").Children({c.decl})}));
        // Exactly one, so the same setting must not be reported by two checks. It also makes
        // reading errors[0] valid.
        ASSERT_EQ(errors.size(), 1u) << c.expected;
        // rfind with position 0 matches only at the start, so the message has to begin with the
        // screen's name.
        EXPECT_EQ(errors[0].rfind("screen \"test-screen\": ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.expected), std::string::npos) << errors[0];
        // Looked up below the object just built, since the trees of earlier cases are still under
        // the same root.
        EXPECT_NE(built->transform().Find("Box/" + c.decl.name), nullptr);  // the rest is still built
    }
}

TEST_F(UiWidgetDeclTest, BuildOntoKeepsTheObjectsNameAndParent) {
    GameObject* holder = RectTransform::Create("Holder", root)->gameObject();
    // The declared name gives way to the one the object already has, while the widget's components
    // and its caption are still made.
    WidgetBuilder::BuildOnto(w::Button("Declared").Text("Go"), *holder, "test-screen", errors);
    ASSERT_TRUE(errors.empty());
    EXPECT_EQ(holder->name(), "Holder");
    EXPECT_EQ(holder->transform().parent(), &root->transform());
    EXPECT_NE(holder->GetComponent<Button>(), nullptr);
    // The caption is found through "Holder", so the button's child parts were built onto the
    // existing object too.
    EXPECT_EQ(ui.GetText("Holder"), "Go");
}

}  // namespace
