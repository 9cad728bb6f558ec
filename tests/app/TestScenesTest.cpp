// The developer test scenes, stepped headless: each builds and runs its keys without an error,
// and each shows what it is for (attacks counted on their interval, the blast's reach in colour,
// the zoom, the dice, the map sprites, the counting label, loaded pictures, the damage line).
#include <gtest/gtest.h>

#include <string>

#include "TestScenes.h"
#include "battle/actors/Enemy.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Keyboard.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTester.h"
#include "shell/LogTest.h"
#include "shell/ShowImageTest.h"
#include "shell/T_Explosion.h"
#include "shell/Test_AnimationText.h"
#include "shell/Test_ChanceV2.h"
#include "shell/TesterScene.h"
#include "shell/UnitTestAttack.h"
#include "support/LogCapture.h"

using namespace game;

namespace {

// Each test builds one developer scene by name, drives it with simulated keys or clicks, and reads
// the public fields of the component it finds there. Time moves only when a test steps the scene,
// in frames of this fixed length, so the waits below can be set just before or just after an
// expected moment. Opening a scene already runs one frame, and a key press or a placed object
// needs a further step before its effect can be checked.
constexpr float kFrame = 1.0f / 60;

class TestScenesTest : public ::testing::Test {
protected:
    void Open(const std::string& name) {
        // The name is captured by value, so the builder keeps its own copy after Open returns. A
        // failed assertion leaves only this lambda, not the test, so the step below still runs.
        scene.SetBuilder([name](engine::Scene& s) { ASSERT_TRUE(TestScenes::Build(s, name)); });
        scene.Build();
        scene.Step(kFrame);
    }
    void Run(float seconds) { scene.Run(seconds, kFrame); }
    template <class T>
    T* Find() const { return scene.FindObjectOfType<T>(true); }

    test::LogCapture log;
    engine::Scene scene;
    // Bound to the scene, so it must stay declared after it.
    engine::ui::UiTester ui{scene};
};

TEST_F(TestScenesTest, EveryTestSceneRunsItsKeysWithoutAnError) {
    for (const std::string& name : TestScenes::Names()) {
        SCOPED_TRACE(name);
        Open(name);
        // Every scene gets all three keys, each held for one step and released for one.
        for (char key : {' ', 's', 'd'}) {
            engine::Keyboard::Down(key);
            scene.Step(kFrame);
            engine::Keyboard::Up(key);
            scene.Step(kFrame);
        }
        // Long enough for delayed work to run as well, such as the dice that roll after three
        // seconds.
        Run(4);
        // The log is shared by the whole loop, so an error in one scene also fails the scenes
        // after it. The first name reported is the one to look at.
        EXPECT_EQ(log.Count(engine::Log::Level::Error), 0u) << log.Text();
        // Empties the scene before the next one is built into it.
        scene.Clear();
    }
}

TEST_F(TestScenesTest, TheAttackingUnitCountsAttacksOnItsIntervalTurnsAndTakesTheClipSpeedOnSpace) {
    Open("attack");
    auto* unit = Find<UnitTestAttack>();
    ASSERT_NE(unit, nullptr);
    // The attacks fall at about 0.8 s and 1.6 s, and the third would come at 2.4 s.
    Run(1.7f);  // 0.8 s interval: two attacks
    EXPECT_EQ(unit->CountAttack, 2);
    EXPECT_GT(unit->CountBullet, 0) << "the clip's shot events";
    EXPECT_NE(unit->myBody->transform().eulerAngles().z, 0.0f) << "turned toward the target";
    engine::Keyboard::Press(' ');
    scene.Step(kFrame);
    EXPECT_FLOAT_EQ(unit->Animator->GetFloat("speed"), unit->SpeedAnim);
}

TEST_F(TestScenesTest, TheBlastsReferenceIsRedOnlyWhileItsTargetIsWithinHalfAUnit) {
    Open("explosion");
    auto* blast = Find<T_Explosion>();
    ASSERT_TRUE(blast && blast->targetEnemy);
    struct Case {
        engine::Vector3 at;
        bool red;
    };
    // Measured from the origin, (0.3, 0.3) is about 0.42 away and (0.36, 0.36) about 0.51. The
    // first case lies 5 deep and is still red, so depth does not count, and exactly 0.5 is still
    // within reach.
    for (const Case& c : {Case{{0.3f, 0.3f, 5}, true}, Case{{0.36f, 0.36f, 0}, false}, Case{{-0.5f, 0, 0}, true},
                          Case{{2, 0.2f, 0}, false}}) {
        // Stops the target's own movement, which could otherwise carry it off the tested spot
        // during the step.
        engine::Tweens::Kill(engine::TweenTarget(&blast->targetEnemy->transform()));
        blast->targetEnemy->transform().SetPosition(c.at);
        scene.Step(kFrame);
        const engine::Color want = c.red ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1};
        EXPECT_EQ(blast->sprite->color(), want) << c.at.x << "," << c.at.y;
    }
}

TEST_F(TestScenesTest, TheZoomGoesFromElevenToEightInTwoSeconds) {
    Open("zoom");
    // The zoom has already begun in the frame that Open runs, hence the tolerance.
    EXPECT_NEAR(engine::Camera::main()->orthographicSize(), 11, 0.2f);
    // Just past the two seconds, so the final size can be compared without a tolerance.
    Run(2.1f);
    EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize(), 8);
}

TEST_F(TestScenesTest, TheDiceRollAThousandTimesEachThreeSecondsAfterTheSceneStarts) {
    Open("chance");
    auto* dice = Find<Test_ChanceV2>();
    // With the frame from Open this is still short of three seconds, and the next 0.2 s crosses
    // it.
    Run(2.9f);
    EXPECT_FALSE(dice->done);
    Run(0.2f);
    ASSERT_TRUE(dice->done);
    // The rolls are random, so each count out of a thousand is held to a wide range, not to an
    // exact number.
    for (int successes : {dice->good, dice->shet, dice->dice}) {
        EXPECT_GT(successes, 50);
        EXPECT_LT(successes, 160);
    }
}

TEST_F(TestScenesTest, ChangeShowsTheNextMapSpriteAndWrapsAfterTheLast) {
    Open("map");
    auto* map = Find<TesterScene>();
    ASSERT_EQ(map->spriteCollection.size(), 3u);
    // The index starts at 0 with three sprites, so the third click wraps to 0 and the fourth shows
    // that it carries on from there.
    for (int expected : {1, 2, 0, 1}) {
        ASSERT_TRUE(ui.Click("Canvas/Change"));
        EXPECT_EQ(map->index, expected);
        EXPECT_EQ(map->baseMap->sprite(), map->spriteCollection[static_cast<size_t>(expected)]);
    }
}

TEST_F(TestScenesTest, TheLabelCountsUpByTheIncrementInOneSecondAndKeepsTheNewTotal) {
    Open("counter");
    auto* counter = Find<Test_AnimationText>();
    ASSERT_TRUE(ui.Click("Canvas/AnimationText"));
    // The total changes at the click, and only the label takes a second to catch up.
    EXPECT_EQ(counter->Current, 250);
    Run(0.5f);
    const int halfway = std::stoi(counter->txtCoin->text());
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 250);
    Run(0.6f);
    EXPECT_EQ(counter->txtCoin->text(), "250");
    // The second count adds to the total already reached: 250 + 250 = 500.
    ASSERT_TRUE(ui.Click("Canvas/AnimationText"));
    Run(1.1f);
    EXPECT_EQ(counter->txtCoin->text(), "500");
}

TEST_F(TestScenesTest, HoldingSShowsLoadedPicturesBelowTheCentreAndDDestroysThem) {
    Open("image");
    auto* images = Find<ShowImageTest>();
    // S is down for a single step, and exactly one picture is expected from it.
    engine::Keyboard::Down('s');
    scene.Step(kFrame);
    engine::Keyboard::Up('s');
    Run(0.1f);  // the loader answers on a later frame
    ASSERT_EQ(images->objects.size(), 1u);
    EXPECT_EQ(images->objects[0]->transform().position(), (engine::Vector3{0, -2.8f, 0}));
    EXPECT_NE(images->objects[0]->GetComponent<engine::SpriteRenderer>()->sprite(), nullptr);
    engine::GameObject* shown = images->objects[0].get();
    // The reference turns false once its object is destroyed, which tells a destroyed picture from
    // one merely taken off the list.
    engine::Ref<engine::GameObject> kept(shown);
    engine::Keyboard::Press('d');
    scene.Step(kFrame);
    scene.Step(kFrame);
    EXPECT_TRUE(images->objects.empty());
    EXPECT_FALSE(kept);
}

TEST_F(TestScenesTest, TheDamageCurveLineNamesTheDamageTheManaAndTheCoefficient) {
    Open("mana");
    scene.Step(kFrame);
    ASSERT_TRUE(LogTest::TextLog);
    const std::string text = LogTest::TextLog->text();
    EXPECT_NE(text.find("\nCulc=> "), std::string::npos) << text;
    // The search stops before the coefficient's value, so that number is left unchecked.
    EXPECT_NE(text.find(" Mana: 250 ,Dmg: 40 ,Coefficient: "), std::string::npos) << text;
}

}  // namespace
