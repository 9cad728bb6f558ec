// Rectangle transforms: anchors, pivot and offsets, reparenting, the canvas scale, the safe area
// and hit tests of scaled and rotated rectangles.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UiFactory.h"
#include "support/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// x and y are the bottom-left corner, with y growing upwards. The tolerance absorbs float rounding
// from the chain of transforms.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 0.01f);
    EXPECT_NEAR(r.y, y, 0.01f);
    EXPECT_NEAR(r.width, w, 0.01f);
    EXPECT_NEAR(r.height, h, 0.01f);
}

class UiRectTransformTest : public test::UiFixture {};

TEST_F(UiRectTransformTest, AnchorsPivotAndPositionPlaceTheRectangle) {
    // The numbers in these tests rest on this size: the fixture's root is 1080 by 1920 with its
    // origin at the bottom left.
    ExpectRect(root->worldRect(), 0, 0, 1080, 1920);
    RectTransform* box = RectTransform::Create("Box", root);
    // With both anchors on one point the size delta is the size itself, and the anchored position
    // is measured from that point.
    box->SetAnchors({0, 1}, {0, 1});  // top-left corner
    box->SetPivot({0, 1});
    box->SetSizeDelta({200, 100});
    box->SetAnchoredPosition({10, -20});
    // The anchor is at (0, 1920), so the pivot lands on (10, 1900). As the top-left corner of a
    // box 100 high, it puts the bottom at 1800.
    ExpectRect(box->worldRect(), 10, 1920 - 20 - 100, 200, 100);
    // The pivot moves the rectangle around the same anchored point.
    box->SetPivot({1, 0});
    // The same point (10, 1900) is now the bottom-right corner, so the box spans x from -190 to 10
    // and y from 1900 to 2000.
    ExpectRect(box->worldRect(), 10 - 200, 1920 - 20, 200, 100);
    // Centre anchors: the pivot sits at the parent's centre plus the anchored position.
    RectTransform* mid = RectTransform::Create("Mid", root);
    // No anchors or pivot are set, so this also checks that Create centres both: 540 - 50 = 490
    // and 960 + 100 - 25 = 1035.
    mid->SetSizeDelta({100, 50});
    mid->SetAnchoredPosition({0, 100});
    ExpectRect(mid->worldRect(), 540 - 50, 960 + 100 - 25, 100, 50);
}

TEST_F(UiRectTransformTest, StretchedRectanglesFollowOffsetsAndTheParentSize) {
    RectTransform* panel = RectTransform::Create("Panel", root);
    panel->Stretch();
    panel->SetOffsetMin({20, 30});
    panel->SetOffsetMax({-40, -50});
    // Offsets are measured from the parent's corners, and a negative maximum moves inwards. The
    // width is 1080 - 20 - 40 = 1020 and the height 1920 - 30 - 50 = 1840.
    ExpectRect(panel->worldRect(), 20, 30, 1080 - 60, 1920 - 80);
    EXPECT_NEAR(panel->offsetMin().x, 20, 0.01f);
    EXPECT_NEAR(panel->offsetMax().y, -50, 0.01f);
    // A child pinned to the top-right corner of the panel stays there when the panel grows.
    RectTransform* corner = RectTransform::Create("Corner", panel);
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    corner->SetSizeDelta({50, 50});
    // The panel's top-right corner is at (1040, 1870), and the child's pivot sits on it.
    ExpectRect(corner->worldRect(), 1080 - 40 - 50, 1920 - 50 - 50, 50, 50);
    panel->SetOffsetMax({0, 0});
    ExpectRect(corner->worldRect(), 1080 - 50, 1920 - 50, 50, 50);
    // Axis 0 is the width. The call sets the resulting size and leaves the anchors as they are.
    corner->SetSizeWithCurrentAnchors(0, 80);
    EXPECT_NEAR(corner->rect().width, 80, 0.01f);
}

TEST_F(UiRectTransformTest, MovingTheTransformMovesTheRectangle) {
    RectTransform* box = RectTransform::Create("Box", root);
    box->SetSizeDelta({100, 100});
    // The transform's position is the pivot point, here the centre of the box and not its corner.
    Vector3 start = box->transform().position();
    EXPECT_NEAR(start.x, 540, 0.01f);
    EXPECT_NEAR(start.y, 960, 0.01f);
    // What a position tween does.
    box->transform().SetPosition({start.x + 100, start.y - 60, 0});
    // A move made through the transform is carried back into the anchored position: 640 - 540 =
    // 100 and 900 - 960 = -60.
    EXPECT_NEAR(box->anchoredPosition().x, 100, 0.01f);
    EXPECT_NEAR(box->anchoredPosition().y, -60, 0.01f);
    ExpectRect(box->worldRect(), 590, 850, 100, 100);
}

TEST_F(UiRectTransformTest, ReparentingKeepsTheAnchoredPositionOrTheWorldPosition) {
    RectTransform* a = RectTransform::Create("A", root);
    a->SetAnchors({0, 0}, {0, 0});
    a->SetPivot({0, 0});
    a->SetSizeDelta({400, 400});
    a->SetAnchoredPosition({100, 100});
    RectTransform* child = RectTransform::Create("Child", root);
    child->SetSizeDelta({50, 50});
    child->SetAnchoredPosition({10, 10});
    Rect before = child->worldRect();

    // With true the world rectangle is kept, (525, 945) here, so the anchored position has to
    // change to suit the new parent.
    child->SetParent(a, true);
    ExpectRect(child->worldRect(), before.x, before.y, 50, 50);

    child->SetParent(root, false);
    child->SetAnchoredPosition({10, 10});
    child->SetParent(a, false);  // keeps anchored (10, 10) from a's centre
    EXPECT_NEAR(child->anchoredPosition().x, 10, 0.01f);
    // A covers 100 to 500 on both axes, so its centre is 300. Adding 10 and taking off half the
    // child's size gives 285.
    ExpectRect(child->worldRect(), 100 + 200 + 10 - 25, 100 + 200 + 10 - 25, 50, 50);

    // Through the plain Transform the world position stays.
    Rect inA = child->worldRect();
    child->transform().SetParent(&root->transform());
    ExpectRect(child->worldRect(), inA.x, inA.y, 50, 50);
}

TEST_F(UiRectTransformTest, CanvasScalesToTheReferenceResolution) {
    Screen::SetSize(540, 960);
    // 540/1080 and 960/1920 are both 0.5, so width and height agree on the scale. Root keeps its
    // size in reference units.
    EXPECT_NEAR(canvas->scaleFactor(), 0.5f, 1e-5f);
    EXPECT_NEAR(root->rect().width, 1080, 0.01f);
    RectTransform* box = RectTransform::Create("Box", root);
    box->SetAnchors({0, 0}, {0, 0});
    box->SetPivot({0, 0});
    box->SetSizeDelta({200, 100});
    box->SetAnchoredPosition({100, 100});
    // World rectangles are in screen pixels, so the position and size set above are halved.
    ExpectRect(box->worldRect(), 50, 50, 100, 50);
    EXPECT_TRUE(box->ContainsScreenPoint({60, 60}));
    // The box ends at pixel 150. Its unscaled right edge would be 300, so this point tells the two
    // spaces apart.
    EXPECT_FALSE(box->ContainsScreenPoint({160, 60}));
    // A wide screen with width matching only.
    Screen::SetSize(2160, 1920);
    canvas->SetReferenceResolution({1080, 1920}, 0);
    // Match 0 uses the width alone: 2160 / 1080 = 2. The height would give 1.
    EXPECT_NEAR(canvas->scaleFactor(), 2, 1e-5f);
    canvas->SetScaleFactor(1);
    // A fixed scale of 1 takes over from the reference resolution, so root is as wide as the
    // screen in pixels.
    EXPECT_NEAR(root->rect().width, 2160, 0.01f);
}

TEST_F(UiRectTransformTest, SafeAreaFitsTheFrameInsideNotches) {
    Screen::SetSafeArea(Rect(0, 80, 1080, 1720));
    RectTransform* frame = RectTransform::Create("Frame", root);
    frame->gameObject()->AddComponent<SafeArea>();
    // No Step has run yet: the frame is fitted as soon as the component is added. A later change
    // of the safe area is picked up during a frame, hence the Step below.
    ExpectRect(frame->worldRect(), 0, 80, 1080, 1720);
    Screen::SetSafeArea(Rect(40, 0, 1000, 1920));
    scene.Step(1.0f / 60);
    ExpectRect(frame->worldRect(), 40, 0, 1000, 1920);
}

TEST_F(UiRectTransformTest, ScaledAndRotatedRectanglesHitTestInTheirOwnSpace) {
    RectTransform* box = RectTransform::Create("Box", root);
    box->SetSizeDelta({100, 20});
    box->transform().SetLocalScale({2, 2, 1});
    // Scaling doubles the half width from 50 to 100, so 90 from the centre hits and 110 misses.
    EXPECT_TRUE(box->ContainsScreenPoint({540 + 90, 960}));
    EXPECT_FALSE(box->ContainsScreenPoint({540 + 110, 960}));
    box->transform().SetLocalScale({1, 1, 1});
    box->transform().SetLocalEulerAngles({0, 0, 90});
    // After a quarter turn the long side is vertical: 45 up lies within the half width of 50,
    // while 45 to the right is beyond the half height of 10.
    EXPECT_TRUE(box->ContainsScreenPoint({540, 960 + 45}));
    EXPECT_FALSE(box->ContainsScreenPoint({540 + 45, 960}));
    box->transform().SetLocalScale({0, 0, 1});
    // A rectangle scaled to nothing has no area to hit, so even its centre point misses.
    EXPECT_FALSE(box->ContainsScreenPoint({540, 960}));
}

}  // namespace
