/*
 * Takes one tween through its delay, start, loops and end, and writes the property through its
 * driver. Advance is the path of each frame: it uses up the delay, lets Begin capture the start
 * value, then writes the current position or hands the last loop to Finish. Callbacks may control
 * the tween that runs them, so the code compares epoch_ and alive_ after a call and stops if the
 * tween has jumped. Ending marks the tween dead first and frees its driver and functions once none
 * of its game code is running.
 */
#include "engine/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/Log.h"

namespace engine {

namespace {
// Float steps of a frame rarely add up to a duration exactly; within this it counts as reached.
constexpr double kEpsilon = 1e-6;
// 2^30 leaves an int room for further loops, and being even it helps to keep the parity below.
constexpr double kLoopCap = 1 << 30;

double Seconds(float s) { return std::isnan(s) || s < 0 ? 0.0 : static_cast<double>(s); }
}  // namespace

TweenCore::TweenCore(TweenTarget target, std::unique_ptr<TweenDriver> driver, float duration, int createdFrame)
    : target_(std::move(target)), driver_(std::move(driver)), duration_(Seconds(duration)), createdFrame_(createdFrame) {}

void TweenCore::SetEase(Ease ease) {
    ease_ = ease;
    customEaseParams_ = false;
    curve_ = nullptr;
}

void TweenCore::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    ease_ = ease;
    customEaseParams_ = true;
    easeParam_ = overshootOrAmplitude;
    easePeriod_ = period;
    curve_ = nullptr;
}

// ease_ is kept as the fallback for a curve that throws. A dead tween takes no curve, since its
// functions have already been released.
void TweenCore::SetEase(std::function<float(float)> curve) {
    if (alive_) curve_ = std::move(curve);
}

void TweenCore::SetDelay(float seconds) {
    delay_ = Seconds(seconds);
    // After the start, a new delay counts only for a later Restart or Rewind.
    if (!started_) delayLeft_ = delay_;
}

void TweenCore::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = type;
}

void TweenCore::From() {
    if (!alive_ || captured_ || TargetGone()) return;
    captured_ = true;
    if (!Guard("From", [this] { driver_->CaptureFrom(relative_); })) KillSilently();
}

void TweenCore::From(const TweenValue& value) {
    if (!alive_ || captured_ || TargetGone()) return;
    bool fits = true;
    if (!Guard("From", [&] { fits = driver_->CaptureFromValue(value); })) {
        KillSilently();
        return;
    }
    // captured_ stays false for a value that does not fit, so Begin still reads the current one.
    if (fits) {
        captured_ = true;
    } else {
        Log::Warning("Tween From(value): the value does not suit this tween's type; it starts from its current value");
    }
}

void TweenCore::Advance(double dt) {
    if (!alive_ || TargetGone() || !playing_ || complete_) return;
    // Written as a negation so that NaN becomes 0 as well.
    if (!(dt >= 0)) dt = 0;
    const unsigned epoch = epoch_;
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > kEpsilon) return;
        // Time beyond the delay goes into the animation: with 0.1 s left and a frame of 0.25 s,
        // 0.15 s carries over.
        dt = std::max(0.0, -delayLeft_);
        delayLeft_ = 0;
    }
    // OnStart may pause or restart the tween, and then the rest of this frame is dropped.
    if (!started_ && (!Begin() || epoch != epoch_ || !playing_)) return;

    if (duration_ <= 0) {
        // Nothing to animate: it ends on its first frame, whatever its loops.
        Finish(true);
        return;
    }
    position_ += dt;
    int passes = 0;
    // With a duration of 1 and several loops, position 1.2 writes the end of this loop, then
    // carries 0.2 into the next.
    while (position_ + kEpsilon >= duration_) {
        if (loops_ >= 0 && completedLoops_ + 1 >= loops_) {
            Finish(true);
            return;
        }
        if (!WriteAt(1.0, completedLoops_)) return;
        // A loop can end up to kEpsilon early, which would leave a slightly negative position.
        position_ = std::max(0.0, position_ - duration_);
        ++completedLoops_;
        Call("OnStepComplete", onStepComplete_);
        if (!alive_ || epoch != epoch_) return;
        if (++passes >= 1000) {
            // A frame far longer than a loop: skip the loops in between without their callbacks.
            double skip = std::floor(position_ / duration_);
            // The last loop is left to Finish: with 5000 loops and 1000 done, at most 3999 are
            // skipped.
            if (loops_ >= 0) skip = std::min(skip, static_cast<double>(loops_ - 1 - completedLoops_));
            skip = std::max(skip, 0.0);
            position_ -= skip * duration_;
            // The count steers a yoyo's direction and an incremental offset: keep it in range and,
            // past the cap, keep its parity.
            double total = completedLoops_ + skip;
            // An excess of 3 gives the odd number just below the cap, an excess of 4 the cap
            // itself.
            if (total > kLoopCap) total = kLoopCap - (std::fmod(total - kLoopCap, 2.0) != 0 ? 1 : 0);
            completedLoops_ = static_cast<int>(total);
            passes = 0;
        }
    }
    if (!WriteAt(position_ / duration_, completedLoops_)) return;
    Call("OnUpdate", onUpdate_);
}

// Restart leaves started_ and captured_ set, so a tween that has started does not run OnStart or
// read its start value again. False also means that OnStart made the tween jump.
bool TweenCore::Begin() {
    started_ = true;
    if (!captured_) {
        captured_ = true;
        if (!Guard("start value", [this] { driver_->Capture(relative_); })) {
            KillSilently();
            return false;
        }
        if (!alive_) return false;
    }
    const unsigned epoch = epoch_;
    Call("OnStart", onStart_);
    return alive_ && epoch == epoch_ && !complete_;
}

void TweenCore::Finish(bool runOnUpdate) {
    const unsigned epoch = epoch_;
    // Read before completedLoops_ changes, because for an endless tween the last loop is the
    // current one.
    const int last = lastLoop();
    complete_ = true;
    position_ = duration_;
    if (!WriteAt(1.0, last)) return;
    completedLoops_ = last + 1;
    // If OnComplete calls Restart, for example, the epoch differs and the automatic kill below is
    // skipped, so the tween runs on.
    auto interrupted = [&] { return !alive_ || epoch != epoch_ || !complete_; };
    if (runOnUpdate) {
        Call("OnUpdate", onUpdate_);
        if (interrupted()) return;
    }
    Call("OnStepComplete", onStepComplete_);
    if (interrupted()) return;
    Call("OnComplete", onComplete_);
    if (interrupted()) return;
    if (autoKill_) Kill(false);
}

// Only the time is clamped; the progress may leave 0..1, so an ease can overshoot.
float TweenCore::Progress(double forwardT) {
    const float t = static_cast<float>(std::clamp(forwardT, 0.0, 1.0));
    float p = t;
    if (curve_) {
        // A copy runs, since the curve may replace curve_ while it executes.
        auto curve = curve_;
        if (!Guard("ease curve", [&] { p = curve(t); })) {
            // A curve that throws once would throw every frame: the standard ease set before takes over.
            curve_ = nullptr;
            p = Easing::Evaluate(ease_, t);
        }
    } else {
        p = customEaseParams_ ? Easing::Evaluate(ease_, t, easeParam_, easePeriod_) : Easing::Evaluate(ease_, t);
    }
    // A result that is not finite snaps to the nearer end, so it does not reach the property.
    if (!std::isfinite(p)) p = t < 0.5f ? 0.0f : 1.0f;
    return p;
}

bool TweenCore::WriteAt(double localT, int loop) {
    if (!alive_ || TargetGone()) return false;
    // In a yoyo's loop 1, a local time of 0.25 is evaluated at 0.75.
    const double forward = loopType_ == LoopType::Yoyo && loop % 2 == 1 ? 1.0 - localT : localT;
    const float p = Progress(forward);
    const int cycles = loopType_ == LoopType::Incremental ? loop : 0;
    // The curve may have killed the tween, and then the driver is gone.
    if (!alive_) return false;
    if (!Guard("setter", [&] { driver_->Apply(p, cycles); })) {
        // A property that cannot be written would fail every frame.
        KillSilently();
        return false;
    }
    return alive_;
}

void TweenCore::Kill(bool complete) {
    if (!alive_) return;
    if (complete && !complete_) {
        // With auto-kill on, Complete normally ends the tween and runs OnKill itself, hence the
        // second check.
        Complete();
        if (!alive_) return;
    }
    ++epoch_;
    // Dead before OnKill runs, so a Kill from inside that callback returns at once.
    MarkDead();
    Call("OnKill", onKill_);
    Release();
}

void TweenCore::Complete() {
    if (!alive_ || complete_ || TargetGone()) return;
    // Makes an Advance or Finish that is waiting on a callback stop when control returns to it.
    ++epoch_;
    delayLeft_ = 0;
    // A tween still in its delay has to capture its start value before the end can be written.
    if (!started_ && !Begin()) return;
    if (!alive_ || complete_) return;
    Finish(true);
}

void TweenCore::Play() {
    if (alive_ && !complete_) playing_ = true;
}

void TweenCore::Restart(bool includeDelay) {
    if (!alive_ || TargetGone()) return;
    ++epoch_;
    position_ = 0;
    completedLoops_ = 0;
    complete_ = false;
    playing_ = true;
    delayLeft_ = includeDelay ? delay_ : 0;
    // Before the capture there is no start value to write back.
    if (captured_) WriteAt(0, 0);
}

void TweenCore::Rewind() {
    if (!alive_ || TargetGone()) return;
    ++epoch_;
    position_ = 0;
    completedLoops_ = 0;
    complete_ = false;
    playing_ = false;
    delayLeft_ = delay_;
    if (captured_) WriteAt(0, 0);
}

void TweenCore::KillSilently() {
    if (!alive_) return;
    ++epoch_;
    MarkDead();
    Release();
}

// More than a query: it also ends the tween when the target has expired.
bool TweenCore::TargetGone() {
    if (!target_.Expired()) return false;
    KillSilently();
    return true;
}

void TweenCore::ReportThrow(const char* what, const char* error) const {
    std::string name = target_.owner && !target_.life.expired() ? target_.owner->name() : std::string("no target");
    Log::Error("Tween of \"" + name + "\": " + what + " threw: " + error);
}

void TweenCore::Call(const char* what, std::function<void()>& slot) {
    if (!slot) return;
    // Run a local copy: the callback may replace its own slot or end the tween, which would free
    // the function while it runs.
    std::function<void()> fn = std::move(slot);
    // A moved-from function is in an unspecified state, so the slot is cleared for the test below.
    slot = nullptr;
    Guard(what, fn);
    // Put back only if the tween lives and the callback has not set a successor.
    if (alive_ && !slot) slot = std::move(fn);
}

// Freeing at once could destroy a function or driver in mid-call. The outermost Guard calls this
// again when it finishes.
void TweenCore::Release() {
    if (depth_ > 0) {
        releasePending_ = true;
        return;
    }
    releasePending_ = false;
    onStart_ = onUpdate_ = onStepComplete_ = onComplete_ = onKill_ = nullptr;
    curve_ = nullptr;
    driver_.reset();
}

void TweenCore::MarkDead() {
    alive_ = false;
    playing_ = false;
}

}  // namespace engine
