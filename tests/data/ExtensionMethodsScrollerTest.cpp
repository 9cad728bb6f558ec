// The scroll-to-item helpers: a scroll view laid out headless, its content tweened to show an
// item with the out-back ease, kept within the view, and left alone when already close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ExtensionMethods.h"
#include "data/ExtensionMethodsUi.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "shell/TypeScroller.h"
#include "support/UiFixture.h"

using namespace game;
using engine::ui::RectTransform;

namespace {

// A vertical scroll view 600 x 800 whose content holds ten items of 200 units, stacked from the top.
class ExtensionMethodsScrollerTest : public test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        scroll = engine::ui::UiFactory::CreateScrollView("List", root);
        scroll->movementType = engine::ui::ScrollRect::MovementType::Unrestricted;
        scroll->inertia = false;
        content = scroll->content();
        content->SetSizeDelta({0, 2000});
        auto* layout = content->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
        layout->SetChildForceExpandHeight(false);
        layout->SetChildControlHeight(false);
        for (int i = 0; i < 10; ++i) {
            RectTransform* item = RectTransform::Create("Item" + std::to_string(i), content);
            item->SetSizeDelta({600, 200});
            items.push_back(item);
        }
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
        scene.Step(0.02f);
    }
    float ContentY() const { return content->transform().localPosition().y; }
    float ContentX() const { return content->transform().localPosition().x; }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) scene.Step(0.02f);
    }

    engine::ui::ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<RectTransform*> items;
};

TEST_F(ExtensionMethodsScrollerTest, TheLaidOutItemsSitBelowTheContentTop) {
    // The layout places item i with its centre (i x 200 + 100) below the content's top pivot.
    EXPECT_NEAR(items[3]->transform().localPosition().y, -700.0f, 0.01f);
    EXPECT_NEAR(items[3]->sizeDelta().y, 200.0f, 0.01f);
}

TEST_F(ExtensionMethodsScrollerTest, VerticalScrollerTweensTheContentToTheItemWithAnOvershoot) {
    const float start = ContentY();
    // Goal: -700 + 200 / 2 = -600 (negative already, inside the range 800 - 2000 = -1200).
    ExtensionMethods::ScrollerVertical(content, items[3]);
    bool overshot = false;
    for (int i = 0; i < 20; ++i) {  // 0.4 s of the 0.5 s tween
        scene.Step(0.02f);
        overshot = overshot || ContentY() < -600.0f - 0.5f;
    }
    EXPECT_NE(ContentY(), start);
    EXPECT_TRUE(overshot) << "the out-back ease passes the goal before it settles";
    Run(0.3f);
    EXPECT_NEAR(ContentY(), -600.0f, 0.01f);
    EXPECT_NEAR(ContentX(), 0.0f, 0.01f);
}

TEST_F(ExtensionMethodsScrollerTest, TheGoalIsMadeNegativeAndKeptWithinTheView) {
    struct Case {
        float position, size, expected;
    };
    // t = position + size / 2, negated when positive, raised to 800 - 2000 = -1200 when lower.
    const Case cases[] = {
        {300, 200, -400},      // positive goal made negative
        {-500, 200, -400},     // negative goal kept
        {-1900, 200, -1200},   // past the end of the content: the last position that fills the view
        {1500, 100, -1200},    // negated past the end, clamped too
    };
    for (const Case& c : cases) {
        content->transform().SetLocalPosition({0, 400, 0});
        ExtensionMethods::Scroller(TypeScroller::Vertical, content, c.position, c.size, engine::Ease::Linear, 0.2f);
        Run(0.3f);
        EXPECT_NEAR(ContentY(), c.expected, 0.01f) << c.position << " " << c.size;
    }
}

TEST_F(ExtensionMethodsScrollerTest, AContentWithinTenUnitsOfTheGoalStays) {
    for (float offset : {10.0f, -10.0f}) {
        content->transform().SetLocalPosition({0, -600 + offset, 0});
        ExtensionMethods::ScrollerVertical(content, items[3], 0.2f);
        Run(0.3f);
        EXPECT_NEAR(ContentY(), -600 + offset, 0.01f) << offset;
    }
    // Just beyond the margin the content moves.
    content->transform().SetLocalPosition({0, -600 + 10.5f, 0});
    ExtensionMethods::ScrollerVertical(content, items[3], 0.2f);
    Run(0.3f);
    EXPECT_NEAR(ContentY(), -600.0f, 0.01f);
}

TEST_F(ExtensionMethodsScrollerTest, HorizontalScrollerMovesOnlyX) {
    // The horizontal range: 600 wide view minus the content's 600 width = 0, so every goal
    // below 0 is raised to 0; widen the content to give it room.
    content->SetAnchors({0, 1}, {0, 1});
    content->SetPivot({0, 1});
    content->SetSizeDelta({2000, 2000});
    content->transform().SetLocalPosition({500, 123, 0});
    items[0]->transform().SetLocalPosition({250, -100, 0});
    // Goal: -(250 + 600 / 2) = -550, above the range 600 - 2000 = -1400.
    ExtensionMethods::ScrollerHorizintal(content, items[0], 0.25f);
    Run(0.4f);
    EXPECT_NEAR(ContentX(), -550.0f, 0.01f);
    EXPECT_NEAR(ContentY(), 123.0f, 0.01f);
}

TEST_F(ExtensionMethodsScrollerTest, MissingRectanglesAndUnknownAxesDoNothing) {
    const float before = ContentY();
    ExtensionMethods::Scroller(static_cast<TypeScroller>(7), content, -600, 200, 0.2f);
    ExtensionMethods::ScrollerVertical(content, nullptr);
    ExtensionMethods::ScrollerVertical(nullptr, items[3]);
    // A content with no rectangle two levels above it has no view to scroll within.
    RectTransform* loose = RectTransform::Create("Loose");
    RectTransform* child = RectTransform::Create("Child", loose);
    ExtensionMethods::Scroller(TypeScroller::Vertical, child, -600, 200, 0.2f);
    Run(0.3f);
    EXPECT_NEAR(ContentY(), before, 0.01f);
    EXPECT_NEAR(child->transform().localPosition().y, 0.0f, 0.01f);
}

}  // namespace
