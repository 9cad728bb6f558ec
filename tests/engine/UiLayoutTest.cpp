// UI layouts: horizontal and grid groups, force expand, ignored children and content size fitters.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A 1000 x 400 panel whose top-left corner is at (40, 1500) on the screen.
class UiLayoutTest : public test::UiFixture {
protected:
    void SetUp() override {
        // Must run first, since the base class supplies the root that the panel is created under.
        UiFixture::SetUp();
        panel = RectTransform::Create("Panel", root);
        // Anchored at the root's bottom-left corner with its pivot at its own top-left, the panel
        // takes its anchored position as the place of that corner on the screen. The corner also
        // stays put when a fitter changes the height.
        panel->SetAnchors({0, 0}, {0, 0});
        panel->SetPivot({0, 1});
        panel->SetSizeDelta({1000, 400});
        panel->SetAnchoredPosition({40, 1500});
    }

    // Gives the child the same size twice: the preferred size is what a group reads when it
    // controls its children, the size delta is what the child keeps when it does not.
    RectTransform* Child(const std::string& name, float prefW, float prefH) {
        RectTransform* c = RectTransform::Create(name, panel);
        c->SetSizeDelta({prefW, prefH});
        auto* e = c->gameObject()->AddComponent<LayoutElement>();
        e->SetPreferredWidth(prefW);
        e->SetPreferredHeight(prefH);
        return c;
    }
    // The child's top-left corner relative to the panel's top-left corner (y down).
    static Vector2 TopLeft(RectTransform* c) {
        // Screen y grows upwards, so the top edge is subtracted from the panel's 1500: a child
        // whose top is at 1490 gives 10. Both constants repeat the position in SetUp and must
        // change with it.
        Rect r = c->worldRect();
        return {r.x - 40, 1500 - r.yMax()};
    }
    void Layout() { LayoutRebuilder::ForceRebuildLayoutImmediate(panel); }

    RectTransform* panel = nullptr;
};

TEST_F(UiLayoutTest, HorizontalGroupPlacesChildrenWithPaddingSpacingAndAlignment) {
    auto* h = panel->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // In the order left, right, top, bottom: the row starts 20 from the left and 10 from the top.
    h->SetPadding({20, 0, 10, 0});
    h->SetSpacing(10);
    h->SetChildForceExpandWidth(false);
    h->SetChildForceExpandHeight(false);
    RectTransform* a = Child("A", 100, 50);
    RectTransform* b = Child("B", 200, 60);
    RectTransform* c = Child("C", 300, 70);
    Layout();
    EXPECT_NEAR(TopLeft(a).x, 20, 0.01f);
    EXPECT_NEAR(TopLeft(b).x, 130, 0.01f);
    EXPECT_NEAR(TopLeft(c).x, 340, 0.01f);
    EXPECT_NEAR(TopLeft(b).y, 10, 0.01f);
    EXPECT_NEAR(b->rect().width, 200, 0.01f);
    EXPECT_NEAR(h->totalPreferredSize(0), 20 + 600 + 20, 0.01f);

    // Right-to-left rows: reversed and pushed to the right.
    h->SetReverseArrangement(true);
    h->SetChildAlignment(TextAnchor::MiddleRight);
    Layout();
    // The row now runs C, B, A and ends at the right edge. It is 600 + 20 = 620 wide, so C starts
    // at 380, B at 380 + 300 + 10 = 690 and A at 900. Vertically A is centred in the 390 left
    // below the top padding: 10 + 170 = 180.
    EXPECT_NEAR(TopLeft(c).x, 1000 - 620, 0.01f);
    EXPECT_NEAR(TopLeft(b).x, 1000 - 310, 0.01f);
    EXPECT_NEAR(TopLeft(a).x, 1000 - 100, 0.01f);
    EXPECT_NEAR(TopLeft(a).y, 10 + (390 - 50) / 2.0f, 0.01f);
}

TEST_F(UiLayoutTest, ForceExpandSharesTheSpareSpace) {
    // The first layout rests on the group's defaults: child control and force expand are on in
    // both directions.
    auto* h = panel->gameObject()->AddComponent<HorizontalLayoutGroup>();
    RectTransform* a = Child("A", 100, 50);
    RectTransform* b = Child("B", 300, 50);
    Layout();
    EXPECT_NEAR(a->rect().width, 100 + 300, 0.01f);  // 600 spare, half each
    EXPECT_NEAR(b->rect().width, 300 + 300, 0.01f);
    EXPECT_NEAR(a->rect().height, 400, 0.01f);       // controlled and expanded across
    // Without child control the children keep their sizes.
    h->SetChildControlWidth(false);
    h->SetChildControlHeight(false);
    // The earlier layout stretched it to 400 x 400, and with control off the group would leave
    // that size in place.
    a->SetSizeDelta({100, 50});
    Layout();
    EXPECT_NEAR(a->rect().width, 100, 0.01f);
    EXPECT_NEAR(a->rect().height, 50, 0.01f);
}

TEST_F(UiLayoutTest, InactiveAndIgnoredChildrenTakeNoPlace) {
    auto* v = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    // Otherwise the 300 of spare height would be shared and B would start at 200, not 50.
    v->SetChildForceExpandHeight(false);
    RectTransform* a = Child("A", 100, 50);
    RectTransform* hidden = Child("Hidden", 100, 50);
    RectTransform* ignored = Child("Ignored", 100, 50);
    RectTransform* b = Child("B", 100, 50);
    hidden->gameObject()->SetActive(false);
    ignored->gameObject()->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    Layout();
    EXPECT_NEAR(TopLeft(a).y, 0, 0.01f);
    EXPECT_NEAR(TopLeft(b).y, 50, 0.01f);
}

TEST_F(UiLayoutTest, GridFillsRowsFromTheStartCorner) {
    auto* g = panel->gameObject()->AddComponent<GridLayoutGroup>();
    g->SetCellSize({100, 80});
    g->SetSpacing({10, 20});
    g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    g->SetConstraintCount(2);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Child("Cell" + std::to_string(i), 10, 10));
    Layout();
    // One step is cell plus spacing, 110 across and 100 down. With two columns, cell 2 opens the
    // second row and cell 4 the third.
    EXPECT_EQ(TopLeft(cells[0]), Vector2(0, 0));
    EXPECT_EQ(TopLeft(cells[1]), Vector2(110, 0));
    EXPECT_EQ(TopLeft(cells[2]), Vector2(0, 100));
    EXPECT_EQ(TopLeft(cells[4]), Vector2(0, 200));
    EXPECT_NEAR(cells[3]->rect().width, 100, 0.01f);
    EXPECT_NEAR(g->totalPreferredSize(1), 3 * 80 + 2 * 20, 0.01f);
    g->SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    // The start corner turns the filling order, and the alignment moves the block of two columns,
    // 210 wide, to the right edge. Cell 1 then starts at 1000 - 210 = 790.
    g->SetChildAlignment(TextAnchor::UpperRight);
    Layout();
    EXPECT_EQ(TopLeft(cells[0]), Vector2(1000 - 100, 0));
    EXPECT_EQ(TopLeft(cells[1]), Vector2(1000 - 210, 0));
    // Flexible: as many columns as fit in the width.
    g->SetConstraint(GridLayoutGroup::Constraint::Flexible);
    g->SetStartCorner(GridLayoutGroup::Corner::UpperLeft);
    g->SetChildAlignment(TextAnchor::UpperLeft);
    Layout();
    // (1000 + 10) / 110 gives nine columns, so the five cells share one row and cell 4 starts at 4
    // x 110 = 440.
    EXPECT_EQ(TopLeft(cells[4]), Vector2(440, 0));
}

// A flexible grid whose cells have no size yet (a size set only once data arrives) must lay out
// without overflowing its cell counts: every cell on one line, stacked at the start corner.
TEST_F(UiLayoutTest, AFlexibleGridWithEmptyCellsLaysOutWithoutOverflow) {
    auto* g = panel->gameObject()->AddComponent<GridLayoutGroup>();
    // Cell plus spacing is 0, so a count worked out as width divided by step would divide by zero.
    g->SetCellSize({0, 0});
    g->SetSpacing({0, 0});
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 3; ++i) cells.push_back(Child("Cell" + std::to_string(i), 10, 10));
    Layout();
    for (RectTransform* c : cells) {
        EXPECT_EQ(TopLeft(c), Vector2(0, 0));
        EXPECT_NEAR(c->rect().width, 0, 0.01f);
    }
    EXPECT_NEAR(g->totalPreferredSize(1), 0, 0.01f);
    // Vertical start axis, and a step that only the spacing makes negative.
    g->SetStartAxis(GridLayoutGroup::Axis::Vertical);
    g->SetCellSize({50, 50});
    g->SetSpacing({-60, -60});
    Layout();
    EXPECT_TRUE(std::isfinite(TopLeft(cells[2]).x));
}

TEST_F(UiLayoutTest, ContentSizeFitterGrowsWithItsRowsAndLabels) {
    auto* v = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->SetChildForceExpandHeight(false);
    v->SetSpacing(5);
    v->SetPadding({0, 0, 10, 10});
    auto* fitter = panel->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Child("A", 100, 50);
    Child("B", 100, 70);
    Label* label = UiFactory::CreateLabel("Label", panel, "one two three four five six seven eight nine ten", 40);
    Layout();
    float labelHeight = label->rectTransform()->rect().height;
    EXPECT_NEAR(labelHeight, label->preferredHeight(), 0.01f);
    EXPECT_GT(labelHeight, 40);  // wrapped at the panel's width
    // The fixed parts add up to 150: padding 10 and 10, rows 50 and 70, two gaps of 5.
    EXPECT_NEAR(panel->rect().height, 10 + 50 + 5 + 70 + 5 + labelHeight + 10, 0.01f);
    // A label sized by its own fitter matches its preferred width.
    RectTransform* tag = RectTransform::Create("Tag", canvas->rectTransform());
    Label* tagLabel = tag->gameObject()->AddComponent<Label>();
    tagLabel->SetText("Badge 12");
    tagLabel->SetWordWrapping(false);
    tag->gameObject()->AddComponent<ContentSizeFitter>()->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    LayoutRebuilder::ForceRebuildLayoutImmediate(tag);
    EXPECT_NEAR(tag->rect().width, tagLabel->preferredWidth(), 0.01f);
    EXPECT_GT(tagLabel->preferredWidth(), 50);
}

TEST_F(UiLayoutTest, AGroupSwitchedOffLeavesChildrenAndArrangesThemAgainWhenOn) {
    auto* v = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->SetChildForceExpandHeight(false);
    RectTransform* a = Child("A", 100, 50);
    RectTransform* b = Child("B", 100, 50);
    // Here frames do the layout instead of Layout(), so the group has to notice changes by itself.
    scene.Step(1.0f / 60);
    EXPECT_NEAR(TopLeft(b).y, 50, 0.01f);
    v->setEnabled(false);
    // Changed while the group is off; the new height must be picked up when it comes back, moving
    // B from 50 to 120.
    a->gameObject()->GetComponent<LayoutElement>()->SetPreferredHeight(120);
    scene.Step(1.0f / 60);
    EXPECT_NEAR(TopLeft(b).y, 50, 0.01f);  // nothing moves while off
    v->setEnabled(true);
    scene.Step(1.0f / 60);
    EXPECT_NEAR(TopLeft(b).y, 120, 0.01f);
    // Adding a row lays the group out again on the next frame.
    RectTransform* c = Child("C", 100, 30);
    scene.Step(1.0f / 60);
    EXPECT_NEAR(TopLeft(c).y, 170, 0.01f);
}

}  // namespace
