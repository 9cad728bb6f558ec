// Pointer presses, drags and releases on the world's colliders, behind the UI.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/CircleCollider2D.h"
#include "engine/IPointerDragHandler.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/SpriteLibrary.h"
#include "engine/SpriteRenderer.h"
#include "engine/WorldInput.h"

using namespace engine;

namespace {

// Sends made-up pointer events through Input::Dispatch and checks which object's handler gets them
// and with what world position. World sets up the screen, a tagged camera and WorldInput, so one
// must exist before Send is called. Unit adds objects that can be hit, and Send turns pixel
// coordinates into an event. Draggable writes each callback to its log, and the tests read both
// the routing and the pixel-to-world conversion from those strings.
class Draggable : public Behaviour, public IPointerDragHandler {
public:
    std::vector<std::string> log;
    void OnPointerDown(const WorldPointer& p) override { Record("down", p); }
    void OnDrag(const WorldPointer& p) override {
        Record("drag", p);
        // Moving to the pointer carries the collider along, so after a drag the object is hit at
        // its new place.
        transform().SetPosition(p.world);
    }
    void OnPointerUp(const WorldPointer& p) override { Record("up", p); }
    void Record(const char* what, const WorldPointer& p) {
        char buf[96];
        // Two decimals hide float rounding, which lets the tests compare whole strings exactly.
        std::snprintf(buf, sizeof buf, "%s %d %.2f,%.2f", what, p.pointerId, p.world.x, p.world.y);
        log.emplace_back(buf);
    }
};

// A 1080 x 1920 screen over a camera at the origin showing 10.8 x 19.2 units: 100 pixels a unit,
// the screen's centre at world (0, 0).
struct World {
    Scene scene;
    World() {
        Screen::SetSize(1080, 1920);
        GameObject* cam = scene.CreateObject("Main Camera");
        cam->setTag("MainCamera");
        cam->transform().SetPosition({0, 0, -10});
        // The size is half the visible height: 1920 pixels over 2 * 9.6 units gives 100 pixels a
        // unit.
        cam->AddComponent<Camera>()->SetOrthographicSize(9.6f);
        WorldInput::Install();
    }
    Draggable* Unit(const char* name, Vector3 at, int order) {
        GameObject* o = scene.CreateObject(name);
        o->transform().SetPosition(at);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSprite(SpriteLibrary::Placeholder(name));
        r->SetSortingOrder(order);
        o->AddComponent<CircleCollider2D>(0.5f);
        return o->AddComponent<Draggable>();
    }
    // Static because Input is reached without an instance. The result is Dispatch's own: true when
    // something took the event.
    static bool Send(PointerPhase phase, float x, float y, int id = 0) {
        PointerEvent e;
        e.phase = phase;
        e.pointerId = id;
        e.screen = {x, y};
        return Input::Dispatch(e);
    }
};

}  // namespace

TEST(WorldInputTest, PressDragAndReleaseGoToTheObjectUnderThePointer) {
    World w;
    Draggable* unit = w.Unit("Knight", {1, 2, 0}, 0);
    EXPECT_TRUE(World::Send(PointerPhase::Down, 640, 1160));  // world (1, 2)
    EXPECT_TRUE(World::Send(PointerPhase::Drag, 700, 1160));
    // Pixel (900, 400) is world ((900 - 540) / 100, (400 - 960) / 100) = (3.6, -5.6), far outside
    // the 0.5 circle left at (1.6, 2) by the previous drag.
    EXPECT_TRUE(World::Send(PointerPhase::Drag, 900, 400)) << "the drag stays with the object off its collider";
    EXPECT_TRUE(World::Send(PointerPhase::Up, 900, 400));
    EXPECT_FALSE(World::Send(PointerPhase::Drag, 900, 400)) << "after the release the pointer is free";
    EXPECT_EQ(unit->log, (std::vector<std::string>{"down 0 1.00,2.00", "drag 0 1.60,2.00", "drag 0 3.60,-5.60",
                                                   "up 0 3.60,-5.60"}));
    EXPECT_NEAR(unit->transform().position().x, 3.6f, 1e-4f);
}

TEST(WorldInputTest, PressesOnNothingOrUnderTheUiAreNotTaken) {
    World w;
    Draggable* unit = w.Unit("Knight", {0, 0, 0}, 0);
    // World (-4.4, -8.6), well away from the unit's circle at the origin.
    EXPECT_FALSE(World::Send(PointerPhase::Down, 100, 100));
    EXPECT_FALSE(World::Send(PointerPhase::Up, 100, 100));
    bool uiTakes = true;
    // The lambda captures uiTakes by reference, so changing the variable below changes the
    // handler's answer without setting it again.
    Input::SetUiHandler([&](const PointerEvent&) { return uiTakes; });
    EXPECT_TRUE(World::Send(PointerPhase::Down, 540, 960));
    EXPECT_TRUE(unit->log.empty()) << "a button over the unit takes the press";
    uiTakes = false;
    Input::SetUiEnabled(false);
    EXPECT_TRUE(World::Send(PointerPhase::Down, 540, 960));
    // One entry, from the second press only; the press the UI took left nothing behind.
    EXPECT_EQ(unit->log.size(), 1u);
}

TEST(WorldInputTest, TheTopmostObjectTakesThePress) {
    World w;
    Draggable* below = w.Unit("Below", {0, 0, 0}, 1);
    Draggable* above = w.Unit("Above", {0.3f, 0, 0}, 5);
    Draggable* middle = w.Unit("Middle", {-0.3f, 0, 0}, 3);
    // World (0, 0) lies inside all three circles, whose centres are at most 0.3 away against a
    // radius of 0.5. Order 5 wins, although Middle was created last.
    EXPECT_TRUE(World::Send(PointerPhase::Down, 540, 960));
    EXPECT_TRUE(World::Send(PointerPhase::Up, 540, 960));
    EXPECT_EQ(above->log.size(), 2u);
    EXPECT_TRUE(below->log.empty());
    EXPECT_TRUE(middle->log.empty());
    above->gameObject()->SetActive(false);
    // With Above inactive the choice falls to the next highest order: 3 before 1.
    EXPECT_TRUE(World::Send(PointerPhase::Down, 540, 960));
    EXPECT_EQ(middle->log.size(), 1u);
}

TEST(WorldInputTest, PointersAreTrackedApartAndSurviveTheirObject) {
    World w;
    Draggable* a = w.Unit("A", {-2, 0, 0}, 0);
    Draggable* b = w.Unit("B", {2, 0, 0}, 0);
    EXPECT_TRUE(World::Send(PointerPhase::Down, 340, 960, 1));
    EXPECT_TRUE(World::Send(PointerPhase::Down, 740, 960, 2));
    // World (-2, 0.4) is inside A's circle, yet the drag belongs to B, which pointer 2 pressed.
    EXPECT_TRUE(World::Send(PointerPhase::Drag, 340, 1000, 2));
    EXPECT_EQ(b->log.size(), 2u);
    EXPECT_EQ(a->log.size(), 1u);
    Destroy(a->gameObject());
    w.scene.Step(0.016f);
    EXPECT_TRUE(World::Send(PointerPhase::Drag, 300, 960, 1)) << "the pointer stays taken though its object is gone";
    EXPECT_TRUE(World::Send(PointerPhase::Up, 300, 960, 1));
    EXPECT_EQ(w.scene.GetSystem<WorldInput>().Target(1), nullptr);
}

TEST(WorldInputTest, HandlersOnAParentTakePressesOnItsChildren) {
    World w;
    GameObject* unit = w.scene.CreateObject("Unit");
    auto* handler = unit->AddComponent<Draggable>();
    // The child has the collider but no handler, and the parent the reverse, so the press has to
    // climb from Body to Unit.
    GameObject* body = w.scene.CreateObject("Body", &unit->transform());
    body->AddComponent<CircleCollider2D>(0.5f);
    EXPECT_TRUE(World::Send(PointerPhase::Down, 540, 960));
    EXPECT_EQ(handler->log.size(), 1u);
    // The target is the object holding the handler, not the one whose collider was hit.
    EXPECT_EQ(w.scene.GetSystem<WorldInput>().Target(0), unit);
}
