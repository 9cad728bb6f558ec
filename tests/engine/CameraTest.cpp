// The orthographic camera's screen and world conversions, the main camera and the safe area.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/Screen.h"

using namespace engine;


TEST(CameraTest, ScreenCentreAndEdgesMapToTheView) {
    Scene scene;
    // The screen size is static state that outlives a test, so a test that depends on pixel values
    // sets it first.
    Screen::SetSize(1080, 1920);
    GameObject* o = scene.CreateObject("Main Camera");
    o->transform().SetPosition({2, -3, -10});
    auto* cam = o->AddComponent<Camera>();
    // The orthographic size is half the view height: 9.6 gives 19.2 units over 1920 pixels, or
    // 0.01 per pixel, and 1080 pixels make the width 10.8.
    cam->SetOrthographicSize(9.6f);
    // The z of a screen point is the distance in front of the camera, so -10 + 10 lands on world z
    // 0. WorldToScreenPoint returns the same distance in its z.
    EXPECT_EQ(cam->ScreenToWorldPoint({540, 960, 10}), Vector3(2, -3, 0));
    Vector3 topRight = cam->ScreenToWorldPoint({1080, 1920, 0});
    EXPECT_NEAR(topRight.x, 2 + 5.4f, 1e-4f);
    EXPECT_NEAR(topRight.y, -3 + 9.6f, 1e-4f);
    Rect view = cam->ViewRect();
    EXPECT_NEAR(view.width, 10.8f, 1e-4f);
    EXPECT_NEAR(view.height, 19.2f, 1e-4f);
    EXPECT_NEAR(cam->WorldUnitsPerPixel(), 0.01f, 1e-6f);
    Vector3 s = cam->WorldToScreenPoint({2, -3, 0});
    EXPECT_EQ(s, Vector3(540, 960, 10));
}

TEST(CameraTest, ScreenToWorldRoundTrips) {
    Scene scene;
    auto* cam = scene.CreateObject("Main Camera")->AddComponent<Camera>();
    const struct {
        int w, h;
        float size;
        Vector3 camPos;
    } setups[] = {{1080, 1920, 9, {0, 0, -10}}, {540, 960, 8, {1.5f, 4, -10}}, {1920, 1080, 2.5f, {-7, 0.25f, -5}}};
    // The last point lies outside every screen used here, so the conversions must extrapolate and
    // not clamp to the view.
    const Vector2 points[] = {{0, 0}, {13, 1900}, {540, 960}, {1079.5f, 0.5f}, {-50, 3000}};
    for (const auto& s : setups) {
        Screen::SetSize(s.w, s.h);
        cam->SetOrthographicSize(s.size);
        cam->transform().SetPosition(s.camPos);
        for (Vector2 p : points) {
            Vector3 world = cam->ScreenToWorldPoint({p.x, p.y, 0});
            Vector3 back = cam->WorldToScreenPoint(world);
            EXPECT_NEAR(back.x, p.x, 1e-2f) << s.w << "x" << s.h;
            EXPECT_NEAR(back.y, p.y, 1e-2f) << s.w << "x" << s.h;
            Vector3 again = cam->ScreenToWorldPoint(back);
            EXPECT_NEAR(again.x, world.x, 1e-4f);
            EXPECT_NEAR(again.y, world.y, 1e-4f);
        }
    }
}

TEST(CameraTest, MainIsTheTaggedCameraElseTheFirstEnabled) {
    Scene scene;
    EXPECT_EQ(Camera::main(), nullptr);
    auto* first = scene.CreateObject("Ui Camera")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), first);
    GameObject* tagged = scene.CreateObject("Main Camera");
    tagged->setTag("MainCamera");
    auto* main = tagged->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), main);
    // An inactive camera does not count even when tagged, so the choice falls back to the untagged
    // one.
    tagged->SetActive(false);
    EXPECT_EQ(Camera::main(), first);
    // Destroy takes effect when the scene steps. After that the only camera left is the inactive
    // tagged one, so main() is null.
    Destroy(first->gameObject());
    scene.Step(0.016f);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(CameraTest, OrthographicSizeStaysPositive) {
    Scene scene;
    auto* cam = scene.CreateObject("Main Camera")->AddComponent<Camera>();
    cam->SetOrthographicSize(-3);
    EXPECT_GT(cam->orthographicSize(), 0);
}

TEST(ScreenTest, SafeAreaIsTheScreenUnlessSetAndStaysInside) {
    Screen::SetSize(1080, 1920);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 1920));
    Screen::SetSafeArea({0, 60, 1080, 1780});
    EXPECT_EQ(Screen::safeArea(), Rect(0, 60, 1080, 1780));
    Screen::SetSafeArea({-10, 50, 2000, 1900});
    // The requested area spans y 50 to 1950 and x -10 to 1990. Cut to the screen, it starts at x 0
    // with width 1080, and its height is 1920 - 50 = 1870.
    EXPECT_EQ(Screen::safeArea(), Rect(0, 50, 1080, 1870));
    Screen::SetSize(540, 960);
    // A resize cuts the area again: the height becomes 960 - 50 = 910.
    EXPECT_EQ(Screen::safeArea(), Rect(0, 50, 540, 910));
    Screen::SetSafeArea({});
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 540, 960));
    // Sizes below one pixel are raised to one, so neither dimension is ever zero or negative.
    Screen::SetSize(0, -5);
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
}
