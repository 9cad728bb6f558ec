// Transform tweens: moves, scales, rotations, shakes and punches.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/TweenTransform.h"
#include "engine/Tweens.h"

using namespace engine;

namespace {

// Runs tweens on a child transform by stepping a scene by hand, then compares the transform with
// values worked out for that moment. By default two steps are half a second and four a full one,
// so a linear one-second tween can be read at its midpoint and its end. The object sits under a
// parent, which lets world and local results differ. Random numbers are seeded before each test so
// that shakes repeat.
class TweenTransformTest : public ::testing::Test {
protected:
    void SetUp() override { Random::InitState(2024); }
    void Steps(int n, float dt = 0.25f) {
        for (int i = 0; i < n; ++i) scene.Step(dt);
    }
    // Declared first because members are initialised in declaration order: the two objects come
    // from the scene, and t binds to the second one's transform.
    Scene scene;
    GameObject* parent = scene.CreateObject("Parent");
    GameObject* obj = scene.CreateObject("Obj", &parent->transform());
    Transform& t = obj->transform();
};

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(TweenTransformTest, MovesReachTheirWorldAndLocalEnds) {
    parent->transform().SetLocalPosition({10, 0, 0});
    t.SetLocalPosition({1, 2, 3});
    // The parent's offset puts the start at world (11, 2, 3), so the linear midpoint on the way to
    // (20, 5, 0) is (15.5, 3.5, 1.5). Taking off the parent's 10 leaves local x at 10 in the end.
    DOMove(t, Vector3(20, 5, 0), 1).SetEase(Ease::Linear);
    Steps(2);
    ExpectNear(t.position(), {15.5f, 3.5f, 1.5f});
    Steps(2);
    ExpectNear(t.position(), {20, 5, 0});
    ExpectNear(t.localPosition(), {10, 5, 0});

    // One axis alone leaves the others to whoever else moves them.
    DOLocalMoveY(t, 9, 1);
    Steps(2);
    // Moves x and z halfway through and writes y back unchanged. A tween that wrote the whole
    // vector would undo the -4 and the 7.
    t.SetLocalPosition({-4, t.localPosition().y, 7});
    Steps(2);
    EXPECT_EQ(t.localPosition(), Vector3(-4, 9, 7));

    // The rise of a floating text: world y from +0.1 (at once) to +0.6.
    DOMoveY(t, 0.6f, 1).From(0.1f);
    EXPECT_FLOAT_EQ(t.position().y, 0.1f);
    Steps(4);
    EXPECT_EQ(t.position().y, 0.6f);
    EXPECT_FLOAT_EQ(t.position().x, 6);
}

TEST_F(TweenTransformTest, ScalesWholeOrByAxis) {
    DOScale(t, 1.1f, 0.5f).SetLoops(2, LoopType::Yoyo);
    Steps(2);
    EXPECT_EQ(t.localScale(), Vector3(1.1f, 1.1f, 1.1f));
    Steps(2);
    EXPECT_EQ(t.localScale(), Vector3(1, 1, 1));

    DOScale(t, Vector3(1, 1, 1), 0.5f).From(Vector3(1.8f, 0.5f, 0));
    EXPECT_EQ(t.localScale(), Vector3(1.8f, 0.5f, 0));
    // Both tweens write y over the same half second. The later one has the last word there, so y
    // ends at 0.95 while x follows the whole-scale tween to 1.
    DOScaleY(t, 0.95f, 0.5f);
    Steps(2);
    EXPECT_EQ(t.localScale().x, 1);
    EXPECT_EQ(t.localScale().y, 0.95f);
}

TEST_F(TweenTransformTest, RotationsTakeTheShortWayUnlessToldOtherwise) {
    struct Case {
        float from, to;
        RotateMode mode;
        // Expected raw angles at 0.5 s and 1 s. They are not wrapped to 0..360: from 350 to 10 the
        // short difference is +20, which gives 360 and then 370.
        float half, end;
    };
    const Case cases[] = {
        {-20, 0, RotateMode::Shortest, -10, 0},
        {350, 10, RotateMode::Shortest, 360, 370},  // through 0, not back through 180
        {10, 350, RotateMode::Shortest, 0, -10},
        {0, -360, RotateMode::Shortest, 0, 0},      // already there
        {0, 360, RotateMode::Full, 180, 360},
        {0, 270, RotateMode::Full, 135, 270},
    };
    for (const Case& c : cases) {
        t.SetLocalEulerAngles({0, 0, c.from});
        DOLocalRotate(t, Vector3(0, 0, c.to), 1, c.mode).SetEase(Ease::Linear);
        Steps(2);
        EXPECT_NEAR(t.localEulerAngles().z, c.half, 1e-4f) << c.from << " -> " << c.to;
        Steps(2);
        EXPECT_NEAR(t.localEulerAngles().z, c.end, 1e-4f) << c.from << " -> " << c.to;
    }

    // From angles applied at once, to the world angles under a turned parent.
    parent->transform().SetLocalEulerAngles({0, 0, 30});
    DORotate(t, Vector3(0, 0, 0), 1).From(Vector3(0, 0, -20));
    EXPECT_NEAR(t.eulerAngles().z, -20, 1e-4f);
    Steps(4);
    EXPECT_NEAR(std::remainder(t.eulerAngles().z, 360.0f), 0, 1e-4f);
}

TEST_F(TweenTransformTest, ShakesAndPunchesEndWhereTheyBegan) {
    t.SetLocalPosition({3, 4, 5});
    t.SetLocalScale({2, 2, 2});
    t.SetLocalEulerAngles({0, 0, 45});
    const Vector3 startPos = t.localPosition();
    float farthest = 0;
    // Three loops of 0.2 s. The callback refers to locals of this test, so the tween must end
    // before they go; the steps below cover 1.15 s.
    Tween shake = DOShakePosition(t, 0.2f, 0.1f, 2, 90, true).SetLoops(3).OnUpdate([&] {
        farthest = std::max(farthest, Vector3::Distance(t.localPosition(), startPos));
    });
    Tween punch = DOPunchScale(t, Vector3(0, 30, 0), 0.8f, 10, 1).SetEase(Ease::InOutElastic);
    Tween turn = DOShakeRotation(t, 1, 20);
    Tween hop = DOPunchRotation(t, Vector3(0, 0, 15), 0.5f);
    (void)hop;
    Steps(3, 0.05f);
    EXPECT_NE(t.localPosition(), startPos);
    EXPECT_GT(farthest, 0);
    Steps(20, 0.05f);
    EXPECT_FALSE(shake.IsActive());
    EXPECT_FALSE(punch.IsActive());
    EXPECT_FALSE(turn.IsActive());
    EXPECT_EQ(t.localPosition(), startPos);
    EXPECT_EQ(t.localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(t.localEulerAngles(), Vector3(0, 0, 45));
    // Never farther than the strength on each axis of the plane.
    EXPECT_LE(farthest, 0.1f * std::sqrt(2.0f) + 1e-5f);
}

TEST_F(TweenTransformTest, ShakesAreRepeatableWithTheSameSeed) {
    auto run = [&](uint64_t seed) {
        Random::InitState(seed);
        t.SetLocalPosition({0, 0, 0});
        std::vector<Vector3> path;
        // path is captured by reference, so the tween has to finish before run returns: ten steps
        // of 0.1 s cover its one second.
        DOShakePosition(t, 1, 2, 10, 90, false).SetEase(Ease::Linear).OnUpdate([&] { path.push_back(t.localPosition()); });
        Steps(10, 0.1f);
        return path;
    };
    std::vector<Vector3> a = run(7), b = run(7), c = run(8);
    ASSERT_EQ(a.size(), 10u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // Each waypoint (one per tenth of a second) lies at the full strength when it does not fade.
    for (size_t i = 0; i + 1 < a.size(); ++i) {
        Vector3 p = a[i];
        // Dividing by the strength of 2 puts the point on a unit circle. The loop leaves out the
        // last entry because the shake ends at the start position.
        EXPECT_NEAR(std::hypot(p.x / 2, p.y / 2), 1, 1e-4f) << i;
        EXPECT_EQ(p.z, 0);
    }
}

TEST_F(TweenTransformTest, PunchSwingsOutThenBackPastTheStart) {
    DOPunchPosition(t, Vector3(0, 30, 0), 1, 4, 1).SetEase(Ease::Linear);
    std::vector<float> ys;
    for (int i = 0; i < 8; ++i) {
        // Two steps fit between waypoints, so the odd indices fall on them and ys[7] is the end.
        scene.Step(0.125f);
        ys.push_back(t.localPosition().y);
    }
    // Waypoints every quarter second: +30, -20 (elasticity 1, shrinking), +10, back to 0.
    EXPECT_FLOAT_EQ(ys[1], 30);
    EXPECT_FLOAT_EQ(ys[3], -20);
    EXPECT_FLOAT_EQ(ys[5], 10);
    EXPECT_EQ(ys[7], 0);

    // Without elasticity the swings back stop at the start.
    t.SetLocalPosition({0, 0, 0});
    DOPunchPosition(t, Vector3(0, 30, 0), 1, 4, 0).SetEase(Ease::Linear);
    float lowest = 0;
    for (int i = 0; i < 8; ++i) {
        scene.Step(0.125f);
        lowest = std::min(lowest, t.localPosition().y);
    }
    EXPECT_EQ(lowest, 0);
}

TEST_F(TweenTransformTest, TransformTweensAreTheirOwnTarget) {
    // A component on the same object, with a tween of its own.
    class Glow : public Behaviour {
    public:
        float alpha = 1;
    };
    Glow* glow = obj->AddComponent<Glow>();
    Tween move = DOLocalMove(t, Vector3(5, 0, 0), 1);
    Tween scale = DOScale(t, 2.0f, 1);
    // Its target is the component, not the transform, so killing by t ends two tweens and leaves
    // this one running.
    Tween fade = Tweens::To(glow, [glow] { return glow->alpha; }, [glow](float a) { glow->alpha = a; }, 0.0f, 1.0f);
    EXPECT_TRUE(Tweens::IsTweening(t));
    EXPECT_EQ(Tweens::Kill(t), 2);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(scale.IsActive());
    EXPECT_TRUE(fade.IsActive());

    // Destroying the object ends the transform's tweens silently too.
    int kills = 0;
    DOMove(t, Vector3(1, 1, 1), 1).OnKill([&] { ++kills; });
    // The fade goes as well, because its target belongs to the destroyed object. t refers into
    // that object and is not used from here on.
    Destroy(obj);
    Steps(2);
    EXPECT_EQ(kills, 0);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
