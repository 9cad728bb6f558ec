#pragma once
// A handle to one tween: an animation of a value from a start to an end over a duration, run by the
// scene's TweenSystem. Options chain (SetEase(...).SetDelay(...).OnComplete(...)); the handle stays
// safe to use after the tween ended (it then reads as inactive and its controls do nothing).
// Create tweens through Tweens::To (Tweens.h) or the transform helpers (TweenTransform.h).
#include <functional>
#include <memory>
#include <string>

#include "engine/Ease.h"
#include "engine/Math.h"

namespace engine {

class TweenCore;

enum class LoopType {
    Restart,      // every loop runs from the start to the end again
    Yoyo,         // loops alternate forwards and backwards
    Incremental,  // every loop continues from where the previous one ended
};

// How DORotate reaches its angles (see TweenRotationDriver).
enum class RotateMode { Shortest, Full };

// The characters a typing text tween shows where the end text is not typed yet.
enum class ScrambleMode { None, All, Uppercase, Lowercase, Numerals, Custom };

class Tween {
public:
    // A null handle: inactive, every call does nothing.
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    explicit operator bool() const { return core_ != nullptr; }
    bool operator==(const Tween& o) const { return core_ == o.core_; }

    // Options. Defaults: Easing::kDefault, no delay, one loop, game time, absolute, auto-kill.
    Tween& SetEase(Ease ease);
    // Back eases: `overshootOrAmplitude` is the overshoot; elastic eases: the amplitude and period.
    Tween& SetEase(Ease ease, float overshootOrAmplitude, float period = 0);
    // A custom curve from normalised time (0..1) to progress (0 = start, 1 = end).
    Tween& SetEase(std::function<float(float)> curve);
    // Seconds before the start; the start value is read when the delay is over.
    Tween& SetDelay(float seconds);
    // `loops` runs in all; -1 (or any negative) loops forever; 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // True: runs on real time, unaffected by the time scale (and by a pause of the game time).
    Tween& SetUpdate(bool realTime);
    // The end value is an offset from the start value. Set it before From().
    Tween& SetRelative(bool relative = true);
    // False keeps the tween alive when it completes, so it can be restarted or rewound.
    Tween& SetAutoKill(bool autoKill);
    // Runs backwards: the end value given becomes the start (written at once), the current value
    // becomes the end.
    Tween& From();
    // Starts from `value` (written at once) instead of the current value. The value must suit the
    // tween's type (a number also fills a vector's axes); otherwise it is ignored with a warning.
    Tween& From(float value);
    Tween& From(double value) { return From(static_cast<float>(value)); }
    Tween& From(int value);
    Tween& From(Vector2 value);
    Tween& From(Vector3 value);
    Tween& From(Color value);
    Tween& From(const std::string& value);
    Tween& From(const char* value) { return From(std::string(value ? value : "")); }

    // Callbacks (each replaces the previous one of its kind). OnStart: when the delay is over;
    // OnUpdate: after each frame's write; OnStepComplete: at the end of each loop; OnComplete: at the
    // end of the last loop; OnKill: when the tween is removed (not when its target was destroyed).
    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnStepComplete(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn);

    // Controls.
    // Removes the tween; with `complete` it first jumps to its end (and runs OnComplete).
    void Kill(bool complete = false);
    // Jumps to the end and runs OnComplete (an endless tween to the end of its current loop).
    void Complete();
    void Pause();
    void Play();
    // Back to the start value and playing again from the first loop (the delay again when asked).
    void Restart(bool includeDelay = true);
    // Back to the start value, paused.
    void Rewind();

    // Queries.
    bool IsActive() const;    // not killed yet
    bool IsPlaying() const;   // active, not paused and not complete (also true during the delay)
    bool IsComplete() const;  // reached its end (kept alive only with SetAutoKill(false))
    float Duration() const;
    float Elapsed() const;    // seconds into the current loop
    int CompletedLoops() const;

private:
    std::shared_ptr<TweenCore> core_;
};

}  // namespace engine
