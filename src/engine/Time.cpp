#include "engine/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Time::SetFixedDeltaTime(float seconds) {
    // NaN would make every frame run fixed steps forever; it is ignored.
    if (std::isnan(seconds)) return;
    fixedDelta_ = std::max(seconds, 0.0001f);
}

void Time::SetTimeScale(float scale) {
    if (std::isnan(scale)) return;  // it would turn game time into NaN for good
    timeScale_ = std::max(scale, 0.0f);
}

void Time::SetClockSource(std::function<double()> source) {
    clock_ = std::move(source);
    clockStart_ = clock_ ? clock_() - realtime_ : 0;
}

void Time::Reset() {
    time_ = unscaledTime_ = fixedTime_ = realtime_ = 0;
    delta_ = unscaledDelta_ = 0;
    fixedDelta_ = 0.02f;
    timeScale_ = 1;
    maxDelta_ = 0.3333333f;
    accumulator_ = 0;
    frameCount_ = 0;
    inFixed_ = false;
    clock_ = nullptr;
    clockStart_ = 0;
}

void Time::BeginFrame(float realDt) {
    // A NaN or infinite frame would poison every clock for good: it counts as an empty frame.
    if (!std::isfinite(realDt) || realDt < 0) realDt = 0;
    ++frameCount_;
    if (clock_) {
        realtime_ = clock_() - clockStart_;
    } else {
        realtime_ += realDt;
    }
    unscaledDelta_ = realDt;
    unscaledTime_ += realDt;
    delta_ = std::min(realDt, maxDelta_) * timeScale_;
    time_ += delta_;
    accumulator_ += delta_;
}

bool Time::NextFixedStep() {
    // A small tolerance so that 0.1 s of frames runs exactly five steps of 0.02 s.
    if (accumulator_ + 1e-7 < fixedDelta_) {
        inFixed_ = false;
        return false;
    }
    accumulator_ -= fixedDelta_;
    fixedTime_ += fixedDelta_;
    inFixed_ = true;
    return true;
}

}  // namespace engine
