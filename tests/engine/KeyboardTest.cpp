// Key presses reach the step after they are reported, once, whatever the letter case.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Keyboard.h"
#include "engine/Scene.h"

namespace {

// Keeps one entry for each Update, so an index in seen is a step number. It asks for lower-case
// 'b' while the test also presses 'B'.
struct KeyWatcher : engine::Behaviour {
    void Update() override { seen.push_back(engine::Keyboard::GetKeyDown('b')); }
    std::vector<bool> seen;
};

TEST(Keyboard, APressCountsDuringTheNextStepOnly) {
    // Keyboard state is static and outlives the scene, so the test clears it at both ends.
    engine::Keyboard::Reset();
    engine::Scene scene;
    auto* watcher = scene.CreateObject("Watcher")->AddComponent<KeyWatcher>();
    scene.Step(0.016f);
    engine::Keyboard::Press('B');
    // A second key in the same step must not displace the first.
    engine::Keyboard::Press('x');
    scene.Step(0.016f);
    scene.Step(0.016f);
    engine::Keyboard::Press('b');
    scene.Step(0.016f);
    // Step 1 runs before any press, step 2 sees 'B', step 3 shows the press is used up, and step 4
    // sees a fresh one.
    EXPECT_EQ(watcher->seen, (std::vector<bool>{false, true, false, true}));
    engine::Keyboard::Reset();
}

struct BackWatcher : engine::Behaviour {
    void Update() override {
        down.push_back(engine::Keyboard::GetKeyDown(engine::KeyCode::Escape));
        held.push_back(engine::Keyboard::GetKey(engine::KeyCode::Escape));
    }
    std::vector<bool> down, held;
};

TEST(Keyboard, AKeyDownCountsOnceAndIsHeldUntilItComesUp) {
    engine::Scene scene;
    auto* watcher = scene.CreateObject("Watcher")->AddComponent<BackWatcher>();
    engine::Keyboard::Down(engine::KeyCode::Escape);
    scene.Step(0.016f);
    scene.Step(0.016f);
    // The release comes before step 3, so held reads true, true, false, while down was already
    // spent in step 1.
    engine::Keyboard::Up(engine::KeyCode::Escape);
    scene.Step(0.016f);
    EXPECT_EQ(watcher->down, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(watcher->held, (std::vector<bool>{true, true, false}));
}

}  // namespace
