#pragma once
// The one countdown label of the game: given an end time in unix seconds, it shows the time left
// against the server clock once a second in one of three formats, calls the screen back when the
// end has passed, and can turn a small clock hand beside the label while it is shown.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Tween.h"

namespace engine::ui {
class Label;
class RectTransform;
}  // namespace engine::ui

namespace game {

class UnixTimeCtrl;

class ClockController : public engine::Behaviour {
public:
    using EndCallback = std::function<void(bool)>;

    // Enabling runs Init() when AutoStart is set; disabling stops both routines (the label keeps
    // its last text).
    void OnEnable() override;
    void OnDisable() override;

    // ---- Countdown ------------------------------------------------------------------------------
    // SetTime, then the clock hand (Init()).
    void Init(int32_t endUnix, bool showDetail);
    // Replaces the running countdown: detailed texts with showDetail, else short ones. Does nothing
    // while the widget's object is inactive.
    void SetTime(int32_t endUnix, bool showDetail);
    // The same with the small texts.
    void InitTimeSmall(int32_t endUnix);
    void SetEndMethod(EndCallback call) { endCall = std::move(call); }
    // Write the label once for the time left to endUnix, in the short, detailed or small format.
    void SetTextTimer(int32_t endUnix);
    void SetTextTimerDetail(int32_t endUnix);
    void SetTextTimerSmall(int32_t endUnix);

    // ---- Clock hand -----------------------------------------------------------------------------
    // Starts turning the hand (when IsRunClock and the object is active).
    void Init();
    // Stops both routines; the form with isClock false stops only the clock hand.
    void KillCoroutine();
    void KillCoroutine(bool isClock);

    bool AutoStart = true;
    bool IsRunClock = true;
    engine::Ref<engine::ui::Label> txtTime;
    // The clock-hand icon; none when the widget has no icon.
    engine::Ref<engine::ui::RectTransform> agrabe;
    engine::Vector3 rotateAgrabe{0, 0, 90};  // degrees per step, per axis
    float durationRotate = 0.5f;             // seconds of game time between two steps
    float durationAnim = 0.5f;               // seconds one step's turn takes
    bool isActive = false;
    std::string PrefixTime;
    std::string SuffixTime;
    engine::Ref<game::UnixTimeCtrl> UnixTimeCtrl;  // taken on the first tick of a countdown
    // Called with true once the end has passed. The detailed and small countdowns clear it then;
    // the short one keeps it.
    EndCallback endCall;

private:
    enum class Format { Short, Detail, Small };
    void StartCountdown(int32_t endUnix, Format format);
    void WriteLabel(int32_t endUnix, Format format);
    engine::Routine Countdown(int32_t endUnix, Format format);
    engine::Routine TurnHand();

    engine::Coroutine clockRoutine_;
    engine::Tween turn_;  // the clock hand's current turn
    engine::Coroutine countdownRoutine_;
};

}  // namespace game
