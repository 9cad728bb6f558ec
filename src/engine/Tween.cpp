/*
 * Passes each option, control and query of a handle on to the TweenCore behind it, and does
 * nothing, or answers false or zero, when there is none. Options return the handle itself, so a
 * chain also runs through a null handle. Copies of a handle share one core, so a change made
 * through one shows in the others. The core decides what a started or ended tween still accepts.
 */
#include "engine/Tween.h"

#include "engine/TweenCore.h"

namespace engine {

Tween& Tween::SetEase(Ease ease) {
    if (core_) core_->SetEase(ease);
    return *this;
}
Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (core_) core_->SetEase(ease, overshootOrAmplitude, period);
    return *this;
}
// The curve takes precedence over a named ease until SetEase is called with an Ease again.
Tween& Tween::SetEase(std::function<float(float)> curve) {
    if (core_) core_->SetEase(std::move(curve));
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (core_) core_->SetDelay(seconds);
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (core_) core_->SetLoops(loops, type);
    return *this;
}
Tween& Tween::SetUpdate(bool realTime) {
    if (core_) core_->SetUpdate(realTime);
    return *this;
}
// The flag is read when the start value is captured, by From() or at the start, so a later change
// has no effect.
Tween& Tween::SetRelative(bool relative) {
    if (core_) core_->SetRelative(relative);
    return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
    if (core_) core_->SetAutoKill(autoKill);
    return *this;
}
Tween& Tween::From() {
    if (core_) core_->From();
    return *this;
}
// The From overloads with a value wrap it in a TweenValue, so the core needs a single entry point.
// Once one has been accepted, further From calls are ignored.
Tween& Tween::From(float value) {
    if (core_) core_->From(TweenValue(value));
    return *this;
}
Tween& Tween::From(int value) {
    if (core_) core_->From(TweenValue(value));
    return *this;
}
Tween& Tween::From(Vector2 value) {
    if (core_) core_->From(TweenValue(value));
    return *this;
}
Tween& Tween::From(Vector3 value) {
    if (core_) core_->From(TweenValue(value));
    return *this;
}
Tween& Tween::From(Color value) {
    if (core_) core_->From(TweenValue(value));
    return *this;
}
Tween& Tween::From(const std::string& value) {
    if (core_) core_->From(TweenValue(value));
    return *this;
}

// An empty function removes the callback. This holds for the other callback setters too.
Tween& Tween::OnStart(std::function<void()> fn) {
    if (core_) core_->SetOnStart(std::move(fn));
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (core_) core_->SetOnUpdate(std::move(fn));
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> fn) {
    if (core_) core_->SetOnStepComplete(std::move(fn));
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (core_) core_->SetOnComplete(std::move(fn));
    return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
    if (core_) core_->SetOnKill(std::move(fn));
    return *this;
}

void Tween::Kill(bool complete) {
    if (core_) core_->Kill(complete);
}
void Tween::Complete() {
    if (core_) core_->Complete();
}
void Tween::Pause() {
    if (core_) core_->Pause();
}
void Tween::Play() {
    if (core_) core_->Play();
}
void Tween::Restart(bool includeDelay) {
    if (core_) core_->Restart(includeDelay);
}
void Tween::Rewind() {
    if (core_) core_->Rewind();
}

// Not the same as the bool conversion: a handle keeps its core after the tween was killed.
bool Tween::IsActive() const { return core_ && core_->alive(); }
bool Tween::IsPlaying() const { return core_ && core_->IsPlaying(); }
// Stays true after an automatic kill, since killing does not clear the completed state.
bool Tween::IsComplete() const { return core_ && core_->complete(); }
float Tween::Duration() const { return core_ ? core_->duration() : 0.0f; }
float Tween::Elapsed() const { return core_ ? core_->elapsed() : 0.0f; }
int Tween::CompletedLoops() const { return core_ ? core_->completedLoops() : 0; }

}  // namespace engine
