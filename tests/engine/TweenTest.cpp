// Tweens: values and eases, delays, loops, real time, from and relative ends, kills, targets that
// go away and clearing the scene.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Tweens.h"

using namespace engine;

namespace {

// A component with properties to animate.
class Holder : public Behaviour {
public:
    float value = 0;
    int number = 0;
    Vector2 v2;
    Vector3 v3;
    Color color = Color::white();
    std::string text;

    float Value() const { return value; }
    void SetValue(float v) { value = v; }
    int Number() const { return number; }
    void SetNumber(int n) { number = n; }
    Vector2 V2() const { return v2; }
    void SetV2(Vector2 v) { v2 = v; }
    Vector3 V3() const { return v3; }
    void SetV3(Vector3 v) { v3 = v; }
    Color GetColor() const { return color; }
    void SetColor(const Color& c) { color = c; }
    const std::string& Text() const { return text; }
    void SetText(const std::string& s) { text = s; }
};

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetSink([this](Log::Level level, std::string_view line) {
            if (level != Log::Level::Debug) logs.emplace_back(line);
        });
        Random::InitState(12345);
    }
    void TearDown() override { Log::SetSink({}); }

    Tween FloatTo(float end, float duration) {
        return Tweens::ToMember(h, &Holder::Value, &Holder::SetValue, end, duration).SetEase(Ease::Linear);
    }
    void Steps(int n, float dt = 0.25f) {
        for (int i = 0; i < n; ++i) scene.Step(dt);
    }

    std::vector<std::string> logs;
    Scene scene;
    GameObject* obj = scene.CreateObject("Obj");
    Holder* h = obj->AddComponent<Holder>();
};

TEST_F(TweenTest, EveryValueTypeEndsExactlyAtItsDuration) {
    h->value = 0.1f;
    h->number = 3;
    h->v2 = {0.1f, -0.3f};
    h->v3 = {0.3f, 0.1f, 0.7f};
    h->color = {0.1f, 0.2f, 0.3f, 0.4f};
    int completed = 0;
    auto done = [&] { ++completed; };
    Tweens::ToMember(h, &Holder::Value, &Holder::SetValue, 0.7f, 1.0f).OnComplete(done);
    Tweens::ToMember(h, &Holder::Number, &Holder::SetNumber, 1000, 1.0f).OnComplete(done);
    Tweens::ToMember(h, &Holder::V2, &Holder::SetV2, Vector2(0.7f, 0.9f), 1.0f).OnComplete(done);
    Tweens::ToMember(h, &Holder::V3, &Holder::SetV3, Vector3(1.1f, -0.9f, 0.3f), 1.0f).OnComplete(done);
    Tweens::ToMember(h, &Holder::GetColor, &Holder::SetColor, Color(0.9f, 0.7f, 0.1f, 0.3f), 1.0f).OnComplete(done);

    // Frames of 0.1 s do not add up to exactly 1 in floating point; the tween still ends on the 10th.
    Steps(9, 0.1f);
    EXPECT_EQ(completed, 0);
    EXPECT_NE(h->value, 0.7f);
    Steps(1, 0.1f);
    EXPECT_EQ(completed, 5);
    EXPECT_EQ(h->value, 0.7f);
    EXPECT_EQ(h->number, 1000);
    EXPECT_EQ(h->v2, Vector2(0.7f, 0.9f));
    EXPECT_EQ(h->v3, Vector3(1.1f, -0.9f, 0.3f));
    EXPECT_EQ(h->color, Color(0.9f, 0.7f, 0.1f, 0.3f));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ProgressFollowsTheEaseAndTheDefaultIsOutQuad) {
    Tween linear = FloatTo(8, 1);
    Steps(1);
    EXPECT_FLOAT_EQ(h->value, 2);
    linear.Kill();

    h->value = 0;
    Tweens::ToMember(h, &Holder::Value, &Holder::SetValue, 8.0f, 1.0f);  // default ease
    Steps(2);
    EXPECT_FLOAT_EQ(h->value, 8 * 0.75f);

    h->value = 0;
    Tweens::Kill(h);
    FloatTo(10, 1).SetEase([](float t) { return t * t * t; });
    Steps(2);
    EXPECT_FLOAT_EQ(h->value, 1.25f);
}

TEST_F(TweenTest, MemberTweensTakeDataMembersAndCallableSetters) {
    int writes = 0;
    Tweens::ToMember(h, &Holder::value, [&writes](Holder& x, float v) { x.value = v; ++writes; }, 6.0, 1.0f)
        .SetEase(Ease::Linear)
        .From(2.0);
    EXPECT_EQ(h->value, 2);
    Steps(2);
    EXPECT_FLOAT_EQ(h->value, 4);
    Steps(2);
    EXPECT_EQ(h->value, 6);
    EXPECT_EQ(writes, 5);
}

TEST_F(TweenTest, ANewTweenFirstMovesOnTheFrameAfterItWasMade) {
    // A component that starts a tween in its first Update.
    class Starter : public Behaviour {
    public:
        Holder* target = nullptr;
        bool made = false;
        void Update() override {
            if (made) return;
            made = true;
            Tweens::ToMember(target, &Holder::Value, &Holder::SetValue, 4.0f, 1.0f).SetEase(Ease::Linear);
        }
    };
    obj->AddComponent<Starter>()->target = h;
    Steps(1);
    EXPECT_EQ(h->value, 0);
    Steps(1);
    EXPECT_FLOAT_EQ(h->value, 1);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
    int started = 0;
    FloatTo(20, 1).SetDelay(0.5f).OnStart([&] { ++started; });
    Steps(1);
    h->value = 10;  // changed during the delay: the tween starts from here
    Steps(1);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(h->value, 10);
    Steps(2);
    EXPECT_FLOAT_EQ(h->value, 15);
    Steps(2);
    EXPECT_EQ(h->value, 20);

    // The part of a frame past the delay counts towards the tween.
    h->value = 0;
    FloatTo(1, 1).SetDelay(0.1f);
    Steps(1);
    EXPECT_NEAR(h->value, 0.15f, 1e-6f);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    struct Case {
        LoopType type;
        int loops;
        float atHalfOfSecondLoop;
        float end;
    };
    const Case cases[] = {
        {LoopType::Restart, 3, 2, 4},
        {LoopType::Yoyo, 2, 2, 0},
        {LoopType::Yoyo, 3, 2, 4},
        {LoopType::Incremental, 3, 6, 12},
    };
    for (const Case& c : cases) {
        h->value = 0;
        int steps = 0, completes = 0;
        Tween t = FloatTo(4, 1).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
            ++completes;
        });
        Steps(6);  // 1.5 s: halfway through the second loop
        EXPECT_FLOAT_EQ(h->value, c.atHalfOfSecondLoop) << static_cast<int>(c.type) << " x" << c.loops;
        EXPECT_EQ(steps, 1);
        EXPECT_EQ(t.CompletedLoops(), 1);
        Steps(4 * c.loops - 6);
        EXPECT_EQ(h->value, c.end) << static_cast<int>(c.type) << " x" << c.loops;
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    int steps = 0, completes = 0;
    Tween t = FloatTo(1, 0.5f).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; }).OnComplete([&] {
        ++completes;
    });
    Steps(40);  // 10 s
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(steps, 20);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(h->value, 0);  // an even number of yoyo legs: back at the start
    Steps(1);
    EXPECT_FLOAT_EQ(h->value, 0.5f);

    // A frame far longer than a loop does not hang the frame.
    Tween fast = Tweens::Counter(h, 0, 10, 0.001f, [](int) {}).SetLoops(-1).SetUpdate(true);
    scene.Step(1e6f);
    EXPECT_TRUE(fast.IsActive());
    EXPECT_GT(fast.CompletedLoops(), 1000);
}

TEST_F(TweenTest, RealTimeTweensIgnoreTheTimeScale) {
    float game = 0, real = 0;
    Tweens::To(h, [&] { return game; }, [&](float v) { game = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tween r = Tweens::To(h, [&] { return real; }, [&](float v) { real = v; }, 1.0f, 1.0f)
                  .SetEase(Ease::Linear)
                  .SetUpdate(true);
    Time::SetTimeScale(0);
    Steps(2);
    EXPECT_EQ(game, 0);
    EXPECT_FLOAT_EQ(real, 0.5f);
    Time::SetTimeScale(0.5f);
    Steps(2);
    EXPECT_FLOAT_EQ(game, 0.25f);
    EXPECT_EQ(real, 1);
    EXPECT_FALSE(r.IsActive());
}

TEST_F(TweenTest, FromWritesItsStartAtOnce) {
    h->value = 5;
    FloatTo(1, 1).From();
    EXPECT_EQ(h->value, 1);  // before any frame
    Steps(2);
    EXPECT_FLOAT_EQ(h->value, 3);
    Steps(2);
    EXPECT_EQ(h->value, 5);

    h->v3 = {9, 9, 9};
    Tweens::ToMember(h, &Holder::V3, &Holder::SetV3, Vector3(1, 1, 1), 1.0f).From(0.2f);
    EXPECT_EQ(h->v3, Vector3(0.2f, 0.2f, 0.2f));  // a number fills every axis
    Steps(4);
    EXPECT_EQ(h->v3, Vector3(1, 1, 1));

    // From with a delay still writes at once and is not read again when the delay ends.
    h->value = 0;
    FloatTo(3, 1).From(7.0f).SetDelay(0.5f);
    EXPECT_EQ(h->value, 7);
    Steps(2);
    EXPECT_EQ(h->value, 7);
    Steps(4);
    EXPECT_EQ(h->value, 3);
}

TEST_F(TweenTest, FromAValueOfTheWrongTypeIsIgnoredWithAWarning) {
    h->value = 2;
    FloatTo(4, 1).From(Color::red());
    EXPECT_EQ(h->value, 2);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("From"), std::string::npos);
    Steps(4);
    EXPECT_EQ(h->value, 4);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    h->value = 3;
    FloatTo(2, 1).SetRelative();
    Steps(4);
    EXPECT_EQ(h->value, 5);

    h->value = 3;
    FloatTo(2, 1).SetRelative().From();  // from 3 + 2 back to 3
    EXPECT_EQ(h->value, 5);
    Steps(4);
    EXPECT_EQ(h->value, 3);
}

TEST_F(TweenTest, KillWithAndWithoutCompletion) {
    std::vector<std::string> calls;
    auto record = [&](Tween& t, const char* name) {
        t.OnComplete([&calls, name] { calls.push_back(std::string(name) + ":complete"); })
            .OnKill([&calls, name] { calls.push_back(std::string(name) + ":kill"); });
    };
    Tween a = FloatTo(4, 1);
    record(a, "a");
    Steps(2);
    a.Kill();
    EXPECT_EQ(h->value, 2);  // left where it was
    EXPECT_EQ(calls, (std::vector<std::string>{"a:kill"}));
    EXPECT_FALSE(a.IsActive());
    a.Kill(true);  // a second kill does nothing
    EXPECT_EQ(calls.size(), 1u);

    calls.clear();
    Tween b = FloatTo(10, 1);
    record(b, "b");
    Steps(1);
    b.Kill(true);
    EXPECT_EQ(h->value, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:complete", "b:kill"}));
    Steps(4);
    EXPECT_EQ(h->value, 10);
}

TEST_F(TweenTest, KillByTargetTouchesOnlyThatTarget) {
    Holder* other = scene.CreateObject("Other")->AddComponent<Holder>();
    int completes = 0;
    FloatTo(4, 1).OnComplete([&] { ++completes; });
    FloatTo(4, 1).SetDelay(1).OnComplete([&] { ++completes; });
    Tween keep = Tweens::ToMember(other, &Holder::Value, &Holder::SetValue, 4.0f, 1.0f);
    // The game object is a different target from its component.
    EXPECT_EQ(Tweens::Kill(obj), 0);
    EXPECT_TRUE(Tweens::IsTweening(h));
    EXPECT_EQ(Tweens::Kill(h, true), 2);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(h->value, 4);
    EXPECT_FALSE(Tweens::IsTweening(h));
    EXPECT_TRUE(keep.IsPlaying());

    EXPECT_EQ(Tweens::KillAll(), 1);
    EXPECT_FALSE(keep.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweensSilently) {
    int callbacks = 0;
    auto count = [&] { ++callbacks; };
    // The setter dereferences the component: it must never run once the component is freed.
    Tween t = FloatTo(4, 1).OnUpdate(count).OnComplete(count).OnKill(count).OnStepComplete(count);
    Tween delayed = FloatTo(4, 1).SetDelay(5).OnStart(count).OnKill(count);
    Tween paused = FloatTo(4, 1).OnKill(count);
    paused.Pause();
    Steps(1);
    EXPECT_EQ(callbacks, 1);
    Destroy(obj);
    Steps(1);  // freed at the end of this frame
    callbacks = 0;
    Steps(10);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(delayed.IsActive());
    EXPECT_FALSE(paused.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    // Controls on the dead handles stay harmless.
    t.Complete();
    delayed.Restart();
    paused.Kill(true);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTheOthersGoOn) {
    Holder* other = scene.CreateObject("Other")->AddComponent<Holder>();
    int updates = 0;
    Tween bad = FloatTo(4, 1)
                    .OnUpdate([&] {
                        ++updates;
                        throw std::runtime_error("boom");
                    })
                    .OnComplete([] { throw 42; });
    Tween good = Tweens::ToMember(other, &Holder::Value, &Holder::SetValue, 4.0f, 1.0f);
    Steps(4);
    EXPECT_EQ(updates, 4);
    EXPECT_EQ(h->value, 4);
    EXPECT_FALSE(bad.IsActive());
    EXPECT_EQ(other->value, 4);
    EXPECT_FALSE(good.IsActive());
    ASSERT_EQ(logs.size(), 5u);
    EXPECT_NE(logs[0].find("\"Obj\""), std::string::npos);
    EXPECT_NE(logs[0].find("OnUpdate threw: boom"), std::string::npos);
    EXPECT_NE(logs[4].find("OnComplete threw"), std::string::npos);

    // A setter that throws ends its tween rather than failing every frame.
    logs.clear();
    Tween broken = Tweens::To(h, [] { return 0.0f; }, [](float) { throw std::runtime_error("no"); }, 1.0f, 1.0f);
    Steps(3);
    EXPECT_FALSE(broken.IsActive());
    EXPECT_EQ(logs.size(), 1u);

    // An ease curve that throws is logged once and gives way to the standard ease.
    logs.clear();
    h->value = 0;
    Tweens::ToMember(h, &Holder::Value, &Holder::SetValue, 8.0f, 1.0f).SetEase([](float) -> float {
        throw std::runtime_error("bad curve");
    });
    Steps(2);
    EXPECT_FLOAT_EQ(h->value, 6);  // out-quad, the default, at half time
    Steps(2);
    EXPECT_EQ(h->value, 8);
    EXPECT_EQ(logs.size(), 1u);
}

TEST_F(TweenTest, CompletePauseAndPlay) {
    int starts = 0, completes = 0;
    Tween t = FloatTo(4, 1).SetDelay(2).OnStart([&] { ++starts; }).OnComplete([&] { ++completes; });
    EXPECT_TRUE(t.IsPlaying());  // playing while it waits
    t.Complete();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(h->value, 4);
    EXPECT_FALSE(t.IsActive());

    h->value = 0;
    Tween p = FloatTo(4, 1);
    Steps(1);
    p.Pause();
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_TRUE(p.IsActive());
    Steps(3);
    EXPECT_EQ(h->value, 1);
    p.Play();
    Steps(1);
    EXPECT_EQ(h->value, 2);
    EXPECT_EQ(Tweens::Pause(h), 1);
    Steps(1);
    EXPECT_EQ(Tweens::Play(h), 1);
    Steps(2);
    EXPECT_EQ(h->value, 4);
}

TEST_F(TweenTest, KeptTweensRestartAndRewind) {
    int completes = 0;
    Tween t = FloatTo(4, 1).SetAutoKill(false).SetDelay(0.5f).OnComplete([&] { ++completes; });
    Steps(6);
    EXPECT_EQ(h->value, 4);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsPlaying());

    h->value = 100;  // the start stays the one read the first time
    t.Restart(false);
    EXPECT_EQ(h->value, 0);
    Steps(2);
    EXPECT_FLOAT_EQ(h->value, 2);

    t.Rewind();
    EXPECT_EQ(h->value, 0);
    EXPECT_FALSE(t.IsPlaying());
    Steps(4);
    EXPECT_EQ(h->value, 0);
    t.Play();
    Steps(2);  // the delay again
    EXPECT_EQ(h->value, 0);
    Steps(4);
    EXPECT_EQ(h->value, 4);
    EXPECT_EQ(completes, 2);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, CallbacksMayChainStopOrKillTweens) {
    // A completion that starts the next tween of the same value.
    FloatTo(1, 0.5f).OnComplete([this] { FloatTo(3, 0.5f); });
    Steps(2);
    EXPECT_EQ(h->value, 1);
    Steps(1);  // the next tween, made during the last frame, moves from this one on
    EXPECT_EQ(h->value, 2);
    Steps(1);
    EXPECT_EQ(h->value, 3);

    // An update that stops its own tween where it is (a glide that cannot go on).
    h->value = 0;
    Tween glide;
    glide = FloatTo(4, 1).OnUpdate([&] {
        if (h->value >= 2) glide.Kill();
    });
    Steps(4);
    EXPECT_EQ(h->value, 2);
    EXPECT_FALSE(glide.IsActive());

    // A callback that completes every tween, its own included, and replaces its own callback.
    h->value = 0;
    float other = 0;
    int otherCompletes = 0;
    Tweens::To(nullptr, [&] { return other; }, [&](float v) { other = v; }, 9.0f, 5.0f).OnComplete([&] {
        ++otherCompletes;
    });
    Tween self;
    self = FloatTo(4, 1).OnUpdate([&] {
        self.OnUpdate([] {});
        Tweens::CompleteAll();
    });
    Steps(1);
    EXPECT_EQ(h->value, 4);
    EXPECT_EQ(other, 9);
    EXPECT_EQ(otherCompletes, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);

    // A completion that restarts its own tween keeps it alive.
    h->value = 0;
    int rounds = 0;
    Tween again;
    again = FloatTo(1, 0.5f).OnComplete([&] {
        if (++rounds < 3) again.Restart();
    });
    Steps(10);
    EXPECT_EQ(rounds, 3);
    EXPECT_FALSE(again.IsActive());
}

TEST_F(TweenTest, ClearingTheSceneEndsEveryTweenSilently) {
    int callbacks = 0;
    float free = 0;
    Tween owned = FloatTo(4, 1).OnKill([&] { ++callbacks; });
    Tween targetless = Tweens::To(nullptr, [&] { return free; }, [&](float v) { free = v; }, 1.0f, 1.0f).OnKill([&] {
        ++callbacks;
    });
    scene.Clear();
    EXPECT_FALSE(owned.IsActive());
    EXPECT_FALSE(targetless.IsActive());
    Steps(4);
    EXPECT_EQ(free, 0);
    EXPECT_EQ(callbacks, 0);

    // Clearing from a tween's own completion, with tweens still to be stepped after it: the clear
    // waits for the end of that frame, after which nothing is stepped again.
    Tween first = Tweens::To(nullptr, [&] { return free; }, [&](float v) { free = v; }, 1.0f, 0.25f).OnComplete([&] {
        scene.Clear();
    });
    std::vector<Tween> later;
    for (int i = 0; i < 5; ++i)
        later.push_back(Tweens::To(nullptr, [&] { return free; }, [&](float) { ++callbacks; }, 1.0f, 1.0f));
    Steps(1);
    EXPECT_EQ(free, 1);
    int stepped = callbacks;
    EXPECT_LE(stepped, 5);
    Steps(2);
    EXPECT_EQ(callbacks, stepped);
    for (const Tween& t : later) EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, HandlesOutliveTheirTweensAndTheScene) {
    auto token = std::make_shared<int>(1);
    std::weak_ptr<int> watch = token;
    Tween handle;
    {
        Scene inner("Inner");
        Holder* holder = inner.CreateObject("H")->AddComponent<Holder>();
        // The completion captures its own handle and a resource: a cycle the kill must break.
        handle = Tweens::ToMember(holder, &Holder::Value, &Holder::SetValue, 1.0f, 10.0f);
        handle.OnComplete([handle, token] { (void)token; });
        token.reset();
        inner.Step(0.25f);
        EXPECT_TRUE(handle.IsActive());
    }
    EXPECT_FALSE(handle.IsActive());
    EXPECT_TRUE(watch.expired());
    handle.Kill(true);
    handle.Complete();
    handle.Restart();
    EXPECT_FALSE(handle.IsPlaying());
    // The outer scene is current again.
    EXPECT_EQ(Scene::Current(), &scene);
}

TEST_F(TweenTest, NullHandlesAndMissingScenesAreHarmless) {
    Tween none;
    none.SetEase(Ease::OutBack).SetDelay(1).SetLoops(3).From(1.0f).OnComplete([] {});
    none.Kill(true);
    none.Complete();
    EXPECT_FALSE(none.IsActive());
    EXPECT_FALSE(static_cast<bool>(none));
    EXPECT_FALSE(static_cast<bool>(Tweens::ToMember<Holder>(nullptr, &Holder::Value, &Holder::SetValue, 1.0f, 1.0f)));

    // A negative or NaN duration ends on the first frame.
    Tween zero = FloatTo(3, -1);
    Tween nan = Tweens::ToMember(h, &Holder::Number, &Holder::SetNumber, 7, std::nanf(""));
    Steps(1);
    EXPECT_EQ(h->value, 3);
    EXPECT_EQ(h->number, 7);
    EXPECT_FALSE(zero.IsActive());
    EXPECT_FALSE(nan.IsActive());
}

TEST(TweenNoSceneTest, ATweenWithNoSceneIsRefusedWithAWarning) {
    ASSERT_EQ(Scene::Current(), nullptr);
    std::vector<std::string> logs;
    Log::SetSink([&](Log::Level, std::string_view line) { logs.emplace_back(line); });
    float v = 0;
    Tween t = Tweens::To(nullptr, [&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
    Log::SetSink({});
    EXPECT_FALSE(static_cast<bool>(t));
    EXPECT_EQ(logs.size(), 1u);
    EXPECT_EQ(Tweens::KillAll(), 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, FadeChangesOnlyTheAlpha) {
    h->color = {0.2f, 0.4f, 0.6f, 1.0f};
    Tweens::FadeMember(h, &Holder::GetColor, &Holder::SetColor, 0.0f, 1.0f).SetEase(Ease::Linear);
    Steps(2);
    EXPECT_FLOAT_EQ(h->color.a, 0.5f);
    h->color.r = 1;  // a tint set meanwhile is kept
    Steps(2);
    EXPECT_EQ(h->color, Color(1, 0.4f, 0.6f, 0));
}

TEST_F(TweenTest, CounterRoundsAndEndsOnTheLastNumber) {
    std::vector<int> shown;
    Tweens::Counter(h, 10, 20, 1.0f, [&](int v) { shown.push_back(v); }).SetEase(Ease::Linear);
    Steps(10, 0.1f);
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_EQ(shown.front(), 11);
    EXPECT_EQ(shown[4], 15);
    EXPECT_EQ(shown.back(), 20);
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i], shown[i - 1]);

    // Overshooting eases near the limits of int stay in range.
    h->number = 2147483000;
    Tweens::ToMember(h, &Holder::Number, &Holder::SetNumber, 2147483647, 1.0f).SetEase(Ease::OutBack);
    Steps(4);
    EXPECT_EQ(h->number, 2147483647);
}

TEST_F(TweenTest, TextTypesOverTheOldTextWithTagsWhole) {
    h->text = "abcdef";
    Tweens::TextMember(h, &Holder::Text, &Holder::SetText, "<b>XY</b>Z", 1.0f).SetEase(Ease::Linear);
    Steps(1);  // 0.25 of 3 characters: none typed yet
    EXPECT_EQ(h->text, "<b>abcdef");
    Steps(1);  // 1 typed
    EXPECT_EQ(h->text, "<b>Xbcdef");
    Steps(1);  // 2 typed
    EXPECT_EQ(h->text, "<b>XY</b>cdef");
    Steps(1);
    EXPECT_EQ(h->text, "<b>XY</b>Z");

    // Plain mode writes tags as characters; UTF-8 characters are typed whole.
    h->text = "";
    Tweens::TextMember(h, &Holder::Text, &Holder::SetText, "\xD8\xB3\xD9\x84<", 1.0f, false).SetEase(Ease::Linear);
    Steps(2);  // 1.5 of 3 characters
    EXPECT_EQ(h->text, "\xD8\xB3");
    Steps(2);
    EXPECT_EQ(h->text, "\xD8\xB3\xD9\x84<");
}

TEST_F(TweenTest, ScrambledTextFillsTheUntypedPartWithNumerals) {
    h->text = "1,000";
    Tweens::TextMember(h, &Holder::Text, &Holder::SetText, "<sprite=3> 2,500", 1.0f, true, ScrambleMode::Numerals)
        .SetEase(Ease::Linear);
    Steps(2);  // 3 of the 6 visible characters typed
    ASSERT_EQ(h->text.size(), std::string("<sprite=3> 2,").size() + 3);
    EXPECT_EQ(h->text.substr(0, 13), "<sprite=3> 2,");
    for (char c : h->text.substr(13)) EXPECT_TRUE(c >= '0' && c <= '9') << h->text;
    Steps(2);
    EXPECT_EQ(h->text, "<sprite=3> 2,500");

    // The same seed scrambles the same way.
    auto run = [&] {
        Random::InitState(99);
        h->text.clear();
        Tween t = Tweens::TextMember(h, &Holder::Text, &Holder::SetText, "123456", 1.0f, true, ScrambleMode::Custom, "xy");
        t.SetEase(Ease::Linear);
        Steps(1);
        std::string s = h->text;
        t.Kill();
        return s;
    };
    std::string first = run();
    EXPECT_EQ(first.size(), 6u);
    EXPECT_EQ(first.find_first_not_of("1xy"), std::string::npos) << first;
    EXPECT_EQ(run(), first);
}

}  // namespace
