// Keyframe curves evaluated as the engine's animation curves are, and their JSON form.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/AnimationCurve.h"

using namespace engine;

namespace {
AnimationCurve Parse(const char* text) {
    auto j = Json::Parse(text);
    EXPECT_TRUE(j) << text;
    auto c = AnimationCurve::FromJson(*j);
    EXPECT_TRUE(c) << text;
    return c ? *c : AnimationCurve();
}
}  // namespace

TEST(AnimationCurveTest, HermiteBetweenKeysMatchesKnownValues) {
    // Flat tangents: the smoothstep 3u^2 - 2u^3.
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // Slopes of 1 at both ends of a 0..1 rise: a straight line.
    AnimationCurve line({Keyframe(0, 0, 0, 1), Keyframe(1, 1, 1, 0)});
    // A hump: 0 at both ends, leaving with slope 4 and arriving with slope -4: 4u(1-u).
    AnimationCurve hump({Keyframe(0, 0, 0, 4), Keyframe(1, 0, -4, 0)});
    // Over a span of 2 the tangent scales with the span: value(t) = 10 + 2t, straight.
    AnimationCurve wide({Keyframe(2, 14, 0, 2), Keyframe(4, 18, 2, 0)});
    const struct {
        const AnimationCurve* curve;
        float t, expected;
    } cases[] = {
        {&ease, 0, 0},       {&ease, 0.25f, 0.15625f}, {&ease, 0.5f, 0.5f}, {&ease, 0.75f, 0.84375f}, {&ease, 1, 1},
        {&line, 0.3f, 0.3f}, {&line, 0.9f, 0.9f},      {&hump, 0.5f, 1},     {&hump, 0.25f, 0.75f},    {&wide, 3, 16},
        {&wide, 2.5f, 15},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.t), c.expected, 1e-5f) << "t=" << c.t;
}

TEST(AnimationCurveTest, StraightSegmentsAndSteps) {
    AnimationCurve segments({Keyframe(0, 0, 0, 2), Keyframe(0.5f, 1, 2, -1), Keyframe(1.5f, 0, -1, 0)});
    EXPECT_NEAR(segments.Evaluate(0.25f), 0.5f, 1e-5f);
    EXPECT_NEAR(segments.Evaluate(1.0f), 0.5f, 1e-5f);
    float inf = std::numeric_limits<float>::infinity();
    AnimationCurve steps({Keyframe(0, 1, 0, inf), Keyframe(1, 5, inf, inf), Keyframe(2, 9, inf, 0)});
    EXPECT_EQ(steps.Evaluate(0.99f), 1);
    EXPECT_EQ(steps.Evaluate(1.0f), 5);
    EXPECT_EQ(steps.Evaluate(1.5f), 5);
    EXPECT_EQ(steps.Evaluate(2.0f), 9);
}

TEST(AnimationCurveTest, OutsideTheKeysClampLoopOrPingPong) {
    AnimationCurve c = AnimationCurve::Linear(1, 10, 3, 30);
    EXPECT_EQ(c.Evaluate(-5), 10);
    EXPECT_EQ(c.Evaluate(99), 30);
    c.postWrapMode = AnimationCurve::WrapMode::Loop;
    EXPECT_NEAR(c.Evaluate(3.5f), 15, 1e-4f);  // 3.5 wraps to 1.5
    EXPECT_NEAR(c.Evaluate(6.0f), 20, 1e-4f);  // to 2
    c.preWrapMode = AnimationCurve::WrapMode::PingPong;
    EXPECT_NEAR(c.Evaluate(0.5f), 15, 1e-4f);   // mirrored at the first key: 1.5
    EXPECT_NEAR(c.Evaluate(-1.0f), 30, 1e-4f);  // a whole span back: the last key
    EXPECT_EQ(c.Evaluate(std::numeric_limits<float>::infinity()), 30);
}

TEST(AnimationCurveTest, DegenerateCurves) {
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
    EXPECT_EQ(AnimationCurve({Keyframe(2, 7)}).Evaluate(-100), 7);
    EXPECT_EQ(AnimationCurve({Keyframe(2, 7)}).Evaluate(std::nanf("")), 7);
    // Keys given out of order are sorted; a second key at the same time is dropped.
    AnimationCurve c({Keyframe(1, 1), Keyframe(0, 0), Keyframe(1, 99)});
    ASSERT_EQ(c.length(), 2);
    EXPECT_EQ(c.keys()[1].value, 1);
    EXPECT_EQ(c.AddKey(Keyframe(1, 5)), -1);
    EXPECT_EQ(c.AddKey(Keyframe(0.5f, 5)), 1);
    EXPECT_TRUE(c.RemoveKey(1));
    EXPECT_FALSE(c.RemoveKey(7));
}

TEST(AnimationCurveTest, ReadsAndWritesJson) {
    AnimationCurve c = Parse(R"({"keys": [{"time": 0, "value": 0, "outTangent": 4}, [1, 0, -4], [2, 3, "Infinity", "-Infinity"]],
                                 "preWrapMode": "Clamp", "postWrapMode": "PingPong"})");
    ASSERT_EQ(c.length(), 3);
    EXPECT_NEAR(c.Evaluate(0.5f), 1, 1e-5f);
    EXPECT_EQ(c.postWrapMode, AnimationCurve::WrapMode::PingPong);
    EXPECT_TRUE(std::isinf(c.keys()[2].inTangent));
    auto back = AnimationCurve::FromJson(c.ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->keys(), c.keys());
    EXPECT_EQ(back->postWrapMode, c.postWrapMode);
    EXPECT_EQ(Parse("[[0, 1], [4, 9]]").Evaluate(4), 9) << "a bare array of keys";
}

TEST(AnimationCurveTest, RejectsMalformedJson) {
    const char* bad[] = {
        R"({"keys": 3})",
        R"({"nokeys": []})",
        R"([[0]])",
        R"([[0, 1, 2, 3, 4]])",
        R"([["a", 1]])",
        R"([[0, 1, "up"]])",
        R"([{"time": 0}])",
        R"([{"time": "Infinity", "value": 1}])",
        R"({"keys": [], "postWrapMode": "Bounce"})",
        R"("curve")",
        R"([[1e50, 1]])",
    };
    for (const char* text : bad) {
        auto j = Json::Parse(text);
        ASSERT_TRUE(j) << text;
        std::string error;
        EXPECT_FALSE(AnimationCurve::FromJson(*j, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}
