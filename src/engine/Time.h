#pragma once
// The engine's clocks: game time (scaled), real time since start-up, the frame's delta, the fixed
// step and the frame count. The loop advances them in Scene::Step; nothing else reads the wall clock.
#include <functional>

namespace engine {

class Time {
public:
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    static float deltaTime() { return inFixed_ ? fixedDelta_ : delta_; }
    static float unscaledDeltaTime() { return unscaledDelta_; }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static float fixedTime() { return static_cast<float>(fixedTime_); }
    static float fixedDeltaTime() { return fixedDelta_; }
    static void SetFixedDeltaTime(float seconds);
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale);
    static float maximumDeltaTime() { return maxDelta_; }
    static void SetMaximumDeltaTime(float seconds) { maxDelta_ = seconds; }
    static double realtimeSinceStartup() { return realtime_; }
    static int frameCount() { return frameCount_; }
    static bool inFixedTimeStep() { return inFixed_; }

    // A source of real seconds (monotonic). Without one, real time advances by each Step's dt.
    static void SetClockSource(std::function<double()> source);

    // Back to the state at start-up (used when a test builds a new scene).
    static void Reset();

private:
    friend class Scene;
    static void BeginFrame(float realDt);
    static bool NextFixedStep();  // true while another fixed step is due this frame
    static void EndFixedSteps() { inFixed_ = false; }
    static void EndFrame() {}

    static inline double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0, realtime_ = 0;
    static inline float delta_ = 0, unscaledDelta_ = 0, fixedDelta_ = 0.02f, timeScale_ = 1;
    static inline float maxDelta_ = 0.3333333f;
    static inline double accumulator_ = 0;
    static inline int frameCount_ = 0;
    static inline bool inFixed_ = false;
    static inline std::function<double()> clock_;
    static inline double clockStart_ = 0;
};

}  // namespace engine
