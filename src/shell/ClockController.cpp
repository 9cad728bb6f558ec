/*
 * Runs two independent routines: a countdown that rewrites the label until the end time has
 * passed, and a hand that turns in steps. A start stops the previous routine of its kind first, so
 * two countdowns never write the same label in turn. Both countdown entry points go through
 * StartCountdown to Countdown, which writes through WriteLabel; the SetTextTimer forms call
 * WriteLabel directly and start nothing.
 */
#include "shell/ClockController.h"

#include <utility>

#include "data/ExtensionMethodsText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TweenTransform.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/UnixTimeCtrl.h"

namespace game {

void ClockController::OnEnable() {
    if (AutoStart) Init();
}

void ClockController::OnDisable() { KillCoroutine(true); }

void ClockController::Init(int32_t endUnix, bool showDetail) {
    SetTime(endUnix, showDetail);
    Init();
}

void ClockController::SetTime(int32_t endUnix, bool showDetail) {
    StartCountdown(endUnix, showDetail ? Format::Detail : Format::Short);
}

void ClockController::InitTimeSmall(int32_t endUnix) { StartCountdown(endUnix, Format::Small); }

void ClockController::StartCountdown(int32_t endUnix, Format format) {
    // Returns before the stop below, so a refused call leaves the earlier countdown handle as it
    // was.
    if (!gameObject()->activeInHierarchy()) return;
    StopCoroutine(countdownRoutine_);
    countdownRoutine_ = StartCoroutine(Countdown(endUnix, format));
}

void ClockController::SetTextTimer(int32_t endUnix) { WriteLabel(endUnix, Format::Short); }
void ClockController::SetTextTimerDetail(int32_t endUnix) { WriteLabel(endUnix, Format::Detail); }
void ClockController::SetTextTimerSmall(int32_t endUnix) { WriteLabel(endUnix, Format::Small); }

void ClockController::WriteLabel(int32_t endUnix, Format format) {
    engine::ui::Label* label = txtTime.get();
    if (!label) return;
    if (!UnixTimeCtrl) UnixTimeCtrl = game::UnixTimeCtrl::ins;
    const int32_t now = UnixTimeCtrl ? UnixTimeCtrl->Now_unix : 0;
    // Subtracted in 64 bits so that the subtraction itself cannot overflow. An end of 1000 at time
    // 940 gives 60; an end already past gives a negative number.
    const auto left = static_cast<int32_t>(int64_t{endUnix} - now);
    std::string time = format == Format::Detail  ? ExtensionMethods::ShortTimeClock(left)
                       : format == Format::Small ? ExtensionMethods::SmallTimeClock(left)
                                                 : ExtensionMethods::ShortTime(left);
    // The time is moved only in the branch without a prefix. Prefix "Ends", time "5m" and suffix
    // "left" give "Ends 5m left"; empty parts add no stray space.
    std::string text = PrefixTime.empty() ? std::move(time) : PrefixTime + " " + time;
    if (!SuffixTime.empty()) text += " " + SuffixTime;
    label->SetText(std::move(text));
}

engine::Routine ClockController::Countdown(int32_t endUnix, Format format) {
    if (!UnixTimeCtrl) UnixTimeCtrl = game::UnixTimeCtrl::ins;
    // Without a clock the routine ends here, before the label is written and before the end
    // callback.
    if (!UnixTimeCtrl) {
        engine::Log::Error("ClockController on \"" + gameObject()->name() + "\": no server clock in the scene");
        co_return;
    }
    // The end second still counts as running: with an end of 100, the pass at 100 writes zero time
    // left and the callback waits for a pass that reads 101. An end already past skips the loop
    // and goes straight to the callback.
    while (UnixTimeCtrl && endUnix >= UnixTimeCtrl->Now_unix) {
        WriteLabel(endUnix, format);
        co_await engine::WaitForSeconds(1.0f);
    }
    if (!endCall) co_return;
    // The short form keeps its callback, so a later short countdown reports again without another
    // SetEndMethod.
    if (format == Format::Short) {
        EndCallback call = endCall;  // the callback may replace endCall while it runs
        call(true);
    } else {
        // Cleared before the call, so a callback that starts the next countdown keeps its own.
        EndCallback call = std::move(endCall);
        // A moved-from std::function has an unspecified value, so it is emptied explicitly.
        endCall = nullptr;
        call(true);
    }
}

void ClockController::Init() {
    // TurnHand loops on this flag, so it must be set before the routine starts; clearing it ends
    // the hand at its next step.
    isActive = true;
    StopCoroutine(clockRoutine_);
    clockRoutine_ = {};
    if (!IsRunClock) return;
    if (gameObject()->activeInHierarchy() && agrabe) clockRoutine_ = StartCoroutine(TurnHand());
}

engine::Routine ClockController::TurnHand() {
    while (isActive) {
        engine::ui::RectTransform* icon = agrabe.get();
        if (!icon) co_return;
        // A turn that ends in this frame ends before the next one reads the angles (tweens step
        // after routines), so the steps stay whole.
        if (turn_.IsPlaying() && turn_.Duration() - turn_.Elapsed() <= engine::Time::deltaTime() + 1e-4f)
            turn_.Complete();
        engine::Transform& hand = icon->transform();
        // The target is taken from the angles as they stand. With the default step a hand at z 0
        // aims at -90; read halfway through that turn, at -45, it would aim at -135 and stay off
        // the quarter marks.
        turn_ = engine::DORotate(hand, hand.localEulerAngles() - rotateAgrabe, durationAnim).SetEase(engine::Ease::Linear);
        co_await engine::WaitForSeconds(durationRotate);
    }
}

void ClockController::KillCoroutine() { KillCoroutine(true); }

void ClockController::KillCoroutine(bool isClock) {
    StopCoroutine(clockRoutine_);
    clockRoutine_ = {};
    if (!isClock) return;
    StopCoroutine(countdownRoutine_);
    countdownRoutine_ = {};
}

}  // namespace game
