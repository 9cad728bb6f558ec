// Scroll views: layout of the content, the wheel, dragging, elastic and clamped movement, the
// normalised position and clicks on scrolled rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTester.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A 600 x 800 vertical list of 50 rows, 100 high, at the centre of the screen.
class UiScrollRectTest : public test::UiFixture {
protected:
    // The base SetUp runs first because root comes from it. The row layout gives the content 50 x
    // 100 = 5000 units of height, and the fitter makes the rectangle that tall.
    void SetUp() override {
        UiFixture::SetUp();
        scroll = UiFactory::CreateScrollView("List", root);
        content = scroll->content();
        auto* layout = content->gameObject()->AddComponent<VerticalLayoutGroup>();
        layout->SetChildForceExpandHeight(false);
        content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        for (int i = 0; i < 50; ++i) {
            Button* row = UiFactory::CreateButton("Row" + std::to_string(i), content, "Row " + std::to_string(i));
            row->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(100);
            // The index is captured by value, so each row reports its own number after the loop
            // has moved on.
            row->onClick.AddListener([this, i] { clicked.push_back(i); });
        }
        // The layout happens in the frame, so without this step the tests would read sizes that
        // are not yet worked out.
        scene.Step(1.0f / 60);
    }
    // Grows as the content moves up: 0 is the top of the list, and 5000 - 800 = 4200 is the end.
    float Y() const { return content->anchoredPosition().y; }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    // Row numbers in click order; a row clicked twice appears twice.
    std::vector<int> clicked;
};

TEST_F(UiScrollRectTest, ContentIsLaidOutAndStartsAtTheTop) {
    EXPECT_NEAR(content->rect().height, 5000, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
    EXPECT_TRUE(ui.IsVisible("Row0"));
    // Row7 covers 700 to 800 from the top, so it just fits.
    EXPECT_TRUE(ui.IsVisible("Row7"));
    EXPECT_FALSE(ui.IsVisible("Row8"));  // below the 800-high viewport
    ui.Click("Row0");
    EXPECT_EQ(clicked, std::vector<int>{0});
}

TEST_F(UiScrollRectTest, TheWheelScrollsAndClampsAtTheEnds) {
    ui.Scroll("List", {0, 1});  // wheel up at the top: nothing above
    EXPECT_NEAR(Y(), 0, 0.01f);
    ui.Scroll("List", {0, -3});
    EXPECT_NEAR(Y(), 3 * scroll->scrollSensitivity, 0.01f);
    // With the three notches above this makes 303, which reaches 4200 when the sensitivity is
    // about 14 or more.
    for (int i = 0; i < 100; ++i) ui.Scroll("List", {0, -3});
    EXPECT_NEAR(Y(), 5000 - 800, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
}

TEST_F(UiScrollRectTest, DraggingMovesTheContentAndCancelsTheRowClick) {
    // The press lands 460 below the top of the view, on Row4. The content follows the pointer, so
    // the release is over Row4 as well, and only the drag keeps it from counting as a click.
    ui.DragAt({540, 900}, {0, 300}, 10);
    EXPECT_NEAR(Y(), 300, 1.0f);
    EXPECT_TRUE(clicked.empty());
    // It glides on after the release, slows down and stops.
    float released = Y();
    ui.Step(1);
    float after1 = Y();
    EXPECT_GT(after1, released);
    ui.Step(300);
    float stopped = Y();
    ui.Step(10);
    EXPECT_FLOAT_EQ(Y(), stopped);
    // An exact zero: the glide has to end, not just fade to ever smaller speeds.
    EXPECT_EQ(scroll->velocity(), Vector2(0, 0));
    EXPECT_LE(Y(), 4200.01f);
}

TEST_F(UiScrollRectTest, ElasticContentIsPulledPastTheTopAndSpringsBack) {
    ui.PointerDown({540, 900});
    for (int i = 1; i <= 10; ++i) {
        // The positions are absolute, from 860 down to 500, with a frame after each so that the
        // drag is followed step by step.
        ui.PointerMove({540, 900.0f - 40 * i});
        scene.Step(1.0f / 60);
    }
    float pulled = Y();
    EXPECT_LT(pulled, -10);    // past the edge...
    EXPECT_GT(pulled, -400);   // ...but less than the pointer moved (rubber band)
    // Released where the last move ended, so letting go adds no movement of its own.
    ui.PointerUp({540, 500});
    ui.Step(120);
    EXPECT_NEAR(Y(), 0, 0.5f);
}

TEST_F(UiScrollRectTest, ClampedContentStopsAtTheEdge) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    // The same 400 downward pull as in the elastic test, but here it must leave no gap.
    ui.DragAt({540, 900}, {0, -400}, 10);
    EXPECT_NEAR(Y(), 0, 0.01f);
    ui.Step(30);
    EXPECT_NEAR(Y(), 0, 0.01f);
}

TEST_F(UiScrollRectTest, NormalisedPositionAndScrollingAChildIntoView) {
    std::vector<Vector2> heard;
    scroll->onValueChanged.AddListener([&](Vector2 p) { heard.push_back(p); });
    // 1 is the top and 0 the bottom, so Y is (1 - position) * 4200; 0.5 gives 2100.
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(Y(), 4200, 0.01f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(Y(), 2100, 0.01f);
    // Listeners are checked after a frame, and by the last value alone, so the number of calls is
    // left open.
    scene.Step(1.0f / 60);
    ASSERT_FALSE(heard.empty());
    EXPECT_NEAR(heard.back().y, 0.5f, 1e-3f);

    scroll->SetVerticalNormalizedPosition(1);
    RectTransform* row30 = ui.Find("Row30")->GetComponent<RectTransform>();
    EXPECT_FALSE(ui.IsVisible("Row30"));
    // Row30 ends 3100 below the top of the content, so the smallest move that shows it is 3100 -
    // 800 = 2300. It takes effect without a frame in between.
    scroll->ScrollToChild(row30);
    EXPECT_TRUE(ui.IsVisible("Row30"));
    Rect view = ui.GetRect("List/Viewport");
    Rect row = ui.GetRect("Row30");
    EXPECT_NEAR(row.yMin(), view.yMin(), 0.01f);  // moved the least: to the bottom edge
    // The last row cannot come higher than the end of the content allows.
    scroll->ScrollToChild(ui.Find("Row49")->GetComponent<RectTransform>());
    EXPECT_NEAR(Y(), 4200, 0.01f);
}

TEST_F(UiScrollRectTest, ClicksOnRowsFollowTheScrolledContent) {
    scroll->SetVerticalNormalizedPosition(0);
    scene.Step(1.0f / 60);
    ui.Click("Row49");
    EXPECT_EQ(clicked, std::vector<int>{49});
    Rect view = ui.GetRect("List/Viewport");
    // Fifty below the top edge of the view is 4200 + 50 = 4250 into the content, the middle of
    // Row42.
    ui.ClickAt({view.center().x, view.yMax() - 50});
    EXPECT_EQ(clicked.back(), 42);
}

}  // namespace
