// The UI system's frame: canvases are laid out again when a change was marked on them (and only
// then), and the draw list leaves out what the masks cut away.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;
using namespace engine::ui;

namespace {

constexpr float kFrame = 1.0f / 60;

// A canvas with a column of rows (labels and fixed-height boxes) laid out by a vertical group.
struct Column {
    // The pointers do not own anything; the objects live in the scene, which the tests create
    // before the column.
    Canvas* canvas;
    RectTransform* panel;
    std::vector<RectTransform*> rows;

    // Builds boxes 60, 80 and 100 high and a label below them, with gaps of 10.
    explicit Column(const char* name) {
        canvas = UiFactory::CreateCanvas(name);
        panel = RectTransform::Create("Panel", canvas->rectTransform());
        // Stretched over the canvas and then made 200 narrower and 400 lower, so the panel changes
        // size with the screen.
        panel->SetAnchors({0, 0}, {1, 1});
        panel->SetSizeDelta({-200, -400});
        auto* v = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
        // Rows keep their own heights, so a row that grows pushes down the ones below it instead
        // of taking up spare room.
        v->SetChildForceExpandHeight(false);
        v->SetSpacing(10);
        for (int i = 0; i < 3; ++i) rows.push_back(Box("Box" + std::to_string(i), 60 + 20 * i));
        // The label has no LayoutElement. Its height comes from its text, which is how a new text
        // or font size reaches the layout.
        rows.push_back(UiFactory::CreateLabel("Text", panel, "a few words", 40)->rectTransform());
    }
    // Does not add the new row to rows; the constructor does that itself. A box made later
    // therefore leaves the label as the last entry.
    RectTransform* Box(const std::string& name, float height) {
        RectTransform* r = RectTransform::Create(name, panel);
        r->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(height);
        return r;
    }
    // Relies on the label being the last entry of rows.
    Label* label() const { return rows.back()->gameObject()->GetComponent<Label>(); }
};

// Where every object under the canvas is, and how big.
std::vector<Rect> Shape(const Canvas* canvas) {
    // Parents come before their children and siblings stay in order, so two results can be
    // compared entry by entry. An object without a RectTransform adds no entry, but its children
    // are still visited.
    std::vector<Rect> out;
    // A std::function, because the lambda has to call itself by name.
    std::function<void(const Transform&)> walk = [&](const Transform& t) {
        if (auto* rt = t.gameObject()->GetComponent<RectTransform>()) out.push_back(rt->worldRect());
        for (const Transform* c : t.children()) walk(*c);
    };
    walk(canvas->transform());
    return out;
}

class UiSystemTest : public ::testing::Test {
protected:
    Scene scene;
};

TEST_F(UiSystemTest, EveryChangeThatMovesTheLayoutIsLaidOutByTheNextFrame) {
    // Each change must give, on the next frame, the layout that laying out everything gives.
    struct Case {
        const char* what;
        // Gets the scene as well, since a removal needs a frame of its own before the one that is
        // checked.
        std::function<void(Scene&, Column&)> change;
    };
    const Case cases[] = {
        {"text", [](Scene&, Column& c) { c.label()->SetText("many more words that wrap onto a second and a third line of the row"); }},
        {"font size", [](Scene&, Column& c) { c.label()->SetFontSize(90); }},
        {"preferred size", [](Scene&, Column& c) { c.rows[0]->gameObject()->GetComponent<LayoutElement>()->SetPreferredHeight(300); }},
        {"deactivation", [](Scene&, Column& c) { c.rows[1]->gameObject()->SetActive(false); }},
        {"new row", [](Scene&, Column& c) { c.Box("New", 140)->transform().SetSiblingIndex(0); }},
        {"order", [](Scene&, Column& c) { c.rows[2]->transform().SetAsFirstSibling(); }},
        {"moved out", [](Scene&, Column& c) { c.rows[0]->SetParent(c.canvas->rectTransform()); }},
        {"moved in", [](Scene&, Column& c) {
             // Starts outside the column and is moved in before any frame runs, so the panel first
             // meets it through the change of parent.
             RectTransform* loose = RectTransform::Create("Loose", c.canvas->rectTransform());
             loose->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(50);
             loose->SetParent(c.panel);
         }},
        {"removed", [](Scene& s, Column& c) {
             // The pointer in rows is not used after this: Shape walks the tree, not rows.
             Destroy(c.rows[1]->gameObject());
             s.Step(kFrame);  // removed at the end of this frame, laid out on the next
         }},
        {"panel size", [](Scene&, Column& c) { c.panel->SetSizeDelta({-600, -400}); }},
        {"screen size", [](Scene&, Column&) { Screen::SetSize(720, 1280); }},
        {"canvas scale", [](Scene&, Column& c) { c.canvas->SetScaleFactor(0.5f); }},
    };
    for (const Case& c : cases) {
        // A scene of its own for each case, so a change cannot carry over into the next one.
        Scene s;
        // The screen size is static and outlives the scene. Without the reset, the case after
        // "screen size" would start at 720 x 1280.
        Screen::Reset();
        Column column("Canvas");
        s.Step(kFrame);
        std::vector<Rect> before = Shape(column.canvas);
        c.change(s, column);
        s.Step(kFrame);
        std::vector<Rect> after = Shape(column.canvas);
        // Guards the test itself: a change that moved nothing would pass the comparison below
        // without proving anything.
        EXPECT_NE(after, before) << c.what << ": the change moves something";
        // The argument forces a full layout whether or not a change was marked. The frame's own
        // result must already equal it, so a change that failed to mark its canvas shows up here.
        UiSystem::Of(s).UpdateLayout(true);
        EXPECT_EQ(Shape(column.canvas), after) << c.what;
    }
}

TEST_F(UiSystemTest, AChangeLaysOutOnlyTheCanvasItIsOn) {
    Column a("A"), b("B");
    scene.Step(kFrame);
    // Moved by hand (as a tween moves it): the layout puts it back only when B is laid out again.
    RectTransform* moved = b.rows[0];
    Vector3 p = moved->transform().localPosition();
    // Writing the local position directly does not ask for a layout, so the 33 units stay until
    // something else marks B.
    moved->transform().SetLocalPosition({p.x + 33, p.y, p.z});
    Rect byHand = moved->worldRect();
    // Marks canvas A. B must come through the frame with the moved row exactly where it was put.
    a.label()->SetText("another text");
    scene.Step(kFrame);
    EXPECT_EQ(moved->worldRect(), byHand);
    // The label stands below the moved row, yet the row returns too: the layout covers the column,
    // not just the part that changed.
    b.label()->SetText("another text");
    scene.Step(kFrame);
    EXPECT_NE(moved->worldRect(), byHand);
    EXPECT_NEAR(moved->worldRect().x, byHand.x - 33, 0.01f);
}

TEST_F(UiSystemTest, TheDrawListLeavesOutWhatTheMaskCutsAway) {
    Canvas* canvas = UiFactory::CreateCanvas("Canvas");
    ScrollRect* list = UiFactory::CreateScrollView("List", canvas->rectTransform());
    list->movementType = ScrollRect::MovementType::Clamped;
    RectTransform* content = list->content();
    auto* rows = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    rows->SetChildForceExpandHeight(false);
    // The content becomes 100 x 100 = 10000 high, far more than the view shows.
    content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    std::vector<Label*> labels;
    for (int i = 0; i < 100; ++i) {
        Label* l = UiFactory::CreateLabel("Row" + std::to_string(i), content, "row number " + std::to_string(i), 40);
        l->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(100);
        labels.push_back(l);
    }
    // Read once, because the viewport stays still while the content moves inside it.
    Rect view = list->viewport()->worldRect();  // 800 high: eight rows
    // Collects the labels that have at least one glyph in the draw list. A set, since a label
    // gives one command per glyph but must count once.
    auto drawn = [&] {
        std::set<const Object*> sources;
        for (const UiDrawCommand& c : UiSystem::Of(scene).BuildDrawList().commands) {
            if (c.kind != UiDrawCommand::Kind::Glyph) continue;
            sources.insert(c.source);
            // A glyph cut by the edge may stay, so the box around its corners has to touch the
            // view, not lie within it.
            EXPECT_TRUE(view.Overlaps(Rect::Enclosing(c.corners))) << "a glyph wholly outside the mask";
        }
        return sources;
    };
    scene.Step(kFrame);
    std::set<const Object*> top = drawn();
    EXPECT_GE(top.size(), 8u);
    // Eight rows fill the view; a ninth is allowed for one that meets the edge.
    EXPECT_LE(top.size(), 9u);
    EXPECT_TRUE(top.count(labels[0]));
    EXPECT_FALSE(top.count(labels[50]));

    // The content moves up by 10000 - 800 = 9200, which brings rows 92 to 99 into view.
    list->SetVerticalNormalizedPosition(0);  // to the bottom
    scene.Step(kFrame);
    std::set<const Object*> bottom = drawn();
    EXPECT_TRUE(bottom.count(labels[99]));
    EXPECT_FALSE(bottom.count(labels[0]));
    EXPECT_LE(bottom.size(), 9u);
}

TEST_F(UiSystemTest, ALabelWhoseTextOverflowsIntoTheMaskIsDrawnThoughItsRectangleIsOutside) {
    Canvas* canvas = UiFactory::CreateCanvas("Canvas");
    RectTransform* window = RectTransform::Create("Window", canvas->rectTransform());
    window->SetSizeDelta({600, 300});
    window->gameObject()->AddComponent<RectMask>();
    // A thin box just below the window; its text stands on the box's bottom and rises into it.
    Label* label = UiFactory::CreateLabel("Overflowing", window, "tall", 120);
    RectTransform* box = label->rectTransform();
    // Anchored to the middle of the window's bottom edge and hung from its own top edge, so the
    // box lies from 2 to 12 below the window.
    box->SetAnchors({0.5f, 0}, {0.5f, 0});
    box->SetPivot({0.5f, 1});
    box->SetSizeDelta({400, 10});
    box->SetAnchoredPosition({0, -2});
    // Text of size 120 standing on the bottom of a box 10 high rises well above the box and past
    // the gap of 2.
    label->SetAlignment(TextAnchor::LowerCenter);
    label->SetWordWrapping(false);
    scene.Step(kFrame);
    Rect view = window->worldRect();
    // The test means something only if the box itself is outside; leaving labels out by their
    // rectangle would then drop this one.
    ASSERT_FALSE(view.Overlaps(box->worldRect()));
    size_t glyphs = 0;
    for (const UiDrawCommand& c : UiSystem::Of(scene).BuildDrawList().commands)
        if (c.source == label) ++glyphs;
    // So the choice has to go by where the glyphs are, not by the label's rectangle.
    EXPECT_GT(glyphs, 0u) << "the part that reaches in shows";
}

}  // namespace
