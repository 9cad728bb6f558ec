#pragma once
// The state of one tween: its timing, loops, ease and callbacks, and the driver that writes the
// animated property. The scene's TweenSystem steps it; Tween handles share it. Every call into
// game code (getters, setters, callbacks) is guarded: an exception is logged, and a tween whose
// property cannot be written any more ends silently.
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "engine/Ease.h"
#include "engine/Tween.h"
#include "engine/TweenDriver.h"
#include "engine/TweenTarget.h"

namespace engine {

class TweenCore {
public:
    TweenCore(TweenTarget target, std::unique_ptr<TweenDriver> driver, float duration, int createdFrame);
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    const TweenTarget& target() const { return target_; }
    int createdFrame() const { return createdFrame_; }
    bool realTime() const { return realTime_; }

    // One frame of `dt` seconds.
    void Advance(double dt);

    // Options (see Tween).
    void SetEase(Ease ease);
    void SetEase(Ease ease, float overshootOrAmplitude, float period);
    void SetEase(std::function<float(float)> curve);
    void SetDelay(float seconds);
    void SetLoops(int loops, LoopType type);
    void SetUpdate(bool realTime) { realTime_ = realTime; }
    void SetRelative(bool relative) { relative_ = relative; }
    void SetAutoKill(bool autoKill) { autoKill_ = autoKill; }
    void From();
    void From(const TweenValue& value);
    void SetOnStart(std::function<void()> fn) { if (alive_) onStart_ = std::move(fn); }
    void SetOnUpdate(std::function<void()> fn) { if (alive_) onUpdate_ = std::move(fn); }
    void SetOnStepComplete(std::function<void()> fn) { if (alive_) onStepComplete_ = std::move(fn); }
    void SetOnComplete(std::function<void()> fn) { if (alive_) onComplete_ = std::move(fn); }
    void SetOnKill(std::function<void()> fn) { if (alive_) onKill_ = std::move(fn); }

    // Controls (see Tween).
    void Kill(bool complete);
    void Complete();
    void Pause() { playing_ = false; }
    void Play();
    void Restart(bool includeDelay);
    void Rewind();
    // Ends without any callback (the target is gone, or its scene was cleared).
    void KillSilently();

    bool alive() const { return alive_; }
    bool IsPlaying() const { return alive_ && playing_ && !complete_; }
    bool complete() const { return complete_; }
    float duration() const { return static_cast<float>(duration_); }
    float elapsed() const { return static_cast<float>(position_); }
    int completedLoops() const { return completedLoops_; }

private:
    // Reads the start value (unless From fixed it) and runs OnStart. False when the tween ended.
    bool Begin();
    // Writes the value at `localT` (0..1) of loop `loop`. False when the tween ended.
    bool WriteAt(double localT, int loop);
    // Runs the final write and the completion callbacks.
    void Finish(bool runOnUpdate);
    float Progress(double forwardT);
    bool TargetGone();
    // Runs game code; false when it threw (logged). Takes the callable as it is (no wrapper).
    template <class F>
    bool Guard(const char* what, F&& fn) {
        ++depth_;
        bool ok = true;
        try {
            fn();
        } catch (const std::exception& e) {
            ok = false;
            ReportThrow(what, e.what());
        } catch (...) {
            ok = false;
            ReportThrow(what, "an unknown exception");
        }
        if (--depth_ == 0 && releasePending_) Release();
        return ok;
    }
    void ReportThrow(const char* what, const char* error) const;
    void Call(const char* what, std::function<void()>& slot);
    // Drops the callbacks and the driver (which may hold captures); deferred while game code of
    // this tween runs.
    void Release();
    void MarkDead();
    int lastLoop() const { return loops_ < 0 ? completedLoops_ : loops_ - 1; }

    TweenTarget target_;
    std::unique_ptr<TweenDriver> driver_;
    double duration_;
    double delay_ = 0;
    double delayLeft_ = 0;
    double position_ = 0;
    int createdFrame_;
    int loops_ = 1;
    int completedLoops_ = 0;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Easing::kDefault;
    bool customEaseParams_ = false;
    float easeParam_ = 0, easePeriod_ = 0;
    std::function<float(float)> curve_;
    bool realTime_ = false;
    bool relative_ = false;
    bool autoKill_ = true;
    bool alive_ = true;
    bool playing_ = true;
    bool started_ = false;   // OnStart ran
    bool captured_ = false;  // the start value is known
    bool complete_ = false;
    int depth_ = 0;          // game code of this tween running
    bool releasePending_ = false;
    unsigned epoch_ = 0;     // bumped by every jump (kill, complete, restart, rewind)
    std::function<void()> onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
};

}  // namespace engine
