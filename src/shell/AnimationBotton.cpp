/*
 * Plays a button's idle animation as a list of move, turn, scale and pause steps. Enabling the
 * button fills an empty list, records the resting pose and starts the Idle coroutine on the shared
 * SpecialHandler; Idle takes each step's ends from Ends and poses each frame through Apply.
 * Disabling does not stop it at once: StopWhenStillOff looks again a frame later. The coroutine
 * handle ties these together, as it blocks a second start and must be cleared before the animation
 * can start again.
 */
#include "shell/AnimationBotton.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "shell/SpecialHandler.h"

namespace game {

namespace {

// A rotation as a unit quaternion, for the normalised linear blend of two Euler rotations (z
// first, then x, then y, in degrees).
struct Quat {
    double w = 1, x = 0, y = 0, z = 0;
};

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

// The product a * b applies b first and then a; swapping the arguments gives a different rotation.
Quat Mul(const Quat& a, const Quat& b) {
    return {a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z, a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x, a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w};
}

Quat FromEuler(engine::Vector3 e) {
    // Quaternions use half the angle: a 90 degree turn has w = cos 45, about 0.707.
    auto half = [](float degrees) { return degrees * kDegToRad * 0.5; };
    const Quat qx{std::cos(half(e.x)), std::sin(half(e.x)), 0, 0};
    const Quat qy{std::cos(half(e.y)), 0, std::sin(half(e.y)), 0};
    const Quat qz{std::cos(half(e.z)), 0, 0, std::sin(half(e.z))};
    return Mul(qy, Mul(qx, qz));
}

engine::Vector3 ToEuler(const Quat& q) {
    const double m02 = 2 * (q.x * q.z + q.w * q.y), m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    // Only the rotation matrix entries needed for the angles are built. With the order z, x, y,
    // entry m12 is minus the sine of x.
    const double m10 = 2 * (q.x * q.y + q.w * q.z), m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    const double m12 = 2 * (q.y * q.z - q.w * q.x);
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    const double sx = std::clamp(-m12, -1.0, 1.0);
    double x = std::asin(sx), y, z;
    if (std::abs(sx) < 0.9999999) {
        y = std::atan2(m02, m22);
        z = std::atan2(m10, m11);
    } else {  // looking straight up or down: put the whole turn on y
        const double m00 = 1 - 2 * (q.y * q.y + q.z * q.z), m20 = 2 * (q.x * q.z - q.w * q.y);
        y = std::atan2(-m20, m00);
        z = 0;
    }
    return {static_cast<float>(x / kDegToRad), static_cast<float>(y / kDegToRad), static_cast<float>(z / kDegToRad)};
}

// The normalised linear blend from a to b at t, along the shorter way round.
Quat Nlerp(const Quat& a, Quat b, float t) {
    // q and -q are the same rotation, and a negative dot product means the blend would take the
    // long way. From 0 to 350 degrees b.w is cos 175, about -0.996, so b is flipped and the button
    // turns 10 degrees backwards.
    if (a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z < 0) b = {-b.w, -b.x, -b.y, -b.z};
    Quat q{a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    const double n = std::sqrt(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z);
    // A blend of length zero has no direction, so the start is kept instead of dividing by zero.
    if (n <= 0) return a;
    return {q.w / n, q.x / n, q.y / n, q.z / n};
}

// The pose of one frame of a step that goes from `from` to `to` (both in the step's own terms:
// a position, Euler angles or a scale) at t.
void Apply(engine::Transform& tr, ActionType kind, engine::Vector3 from, engine::Vector3 to, float t) {
    switch (kind) {
        case ActionType::Position:
            tr.SetLocalPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, 0});
            break;
        case ActionType::Rotation:
            tr.SetLocalEulerAngles(ToEuler(Nlerp(FromEuler(from), FromEuler(to), t)));
            break;
        case ActionType::Scale:
            tr.SetLocalScale({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, 0});
            break;
        case ActionType::none:
            break;
    }
}

// Where a step starts and where its way out ends.
void Ends(const engine::Transform& tr, const BtnAction& step, engine::Vector3& start, engine::Vector3& end) {
    // Position ends are read afresh on each pass: a step of (0, 5) without a way back goes from y
    // 0 to 5, then from 5 to 10, while a rotation or scale step keeps aiming at the same end.
    switch (step.actionType) {
        case ActionType::Position:
            start = tr.localPosition();
            end = start + step.endState;  // relative to where it stands
            break;
        case ActionType::Rotation:
            start = tr.localEulerAngles();
            end = step.endState;  // absolute angles
            break;
        case ActionType::Scale:
            start = tr.localScale();
            end = step.endState;  // absolute scale
            break;
        case ActionType::none:
            start = end = {};
            break;
    }
}

}  // namespace

void AnimationBotton::OnEnable() {
    if (!isActive) return;
    // The generated step stays in the list, so later enables reuse the first random choice. A
    // rotation also gets its mirrored partner.
    if (btnAction.empty()) {
        const auto kind = static_cast<ActionType>(engine::Random::Range(1, 4));
        btnAction.emplace_back(kind);
        if (kind == ActionType::Rotation) btnAction.push_back(BtnAction::Mirror(btnAction.front()));
    }
    if (isAutoStart) StartAnimation(true);
}

void AnimationBotton::OnDisable() {
    if (!isAutoStart || !coroutine) return;
    // The check is given to the runner instead of this button, which is being switched off.
    if (SpecialHandler* runner = SpecialHandler::Instance)
        runner->SCoroutine(runner, StopWhenStillOff(engine::Ref<AnimationBotton>(this), coroutine));
}

void AnimationBotton::StartAnimation(bool isSetStart) {
    if (isSetStart) SetDefult();
    SetPosDefult();
    // A handle still held means the animation was not stopped, for example after a quick off and
    // on, so no second one may fight over the same transform.
    if (!isAutoStart || coroutine) return;
    SpecialHandler* runner = SpecialHandler::Instance;
    if (!runner) {
        engine::Log::Warning("AnimationBotton: no routine runner in the scene, the idle animation of " + name() +
                             " stays still");
        return;
    }
    coroutine = runner->SCoroutine(this, Idle(engine::Ref<AnimationBotton>(this)));
}

// Ends the animation gently: Idle reads isRepet only after a whole pass, so the current pass plays
// out, and StartAnimation starts nothing afterwards.
void AnimationBotton::off() {
    isAutoStart = false;
    isRepet = false;
}

void AnimationBotton::AddAction(const std::vector<BtnAction>& actions) {
    btnAction.insert(btnAction.end(), actions.begin(), actions.end());
}

void AnimationBotton::SetDefult() {
    const engine::Transform& tr = transform();
    // Each part is recorded once only; recording again in the middle of an animation would make a
    // displaced pose the resting one.
    if (!startPosition) startPosition = tr.localPosition();
    if (!startRotation) startRotation = tr.localEulerAngles();
    if (!startScale) startScale = tr.localScale();
}

void AnimationBotton::SetPosDefult() {
    if (!isPosDefult) return;
    engine::Transform& tr = transform();
    if (startPosition) tr.SetLocalPosition(*startPosition);
    if (startRotation) tr.SetLocalEulerAngles(*startRotation);
    if (startScale) tr.SetLocalScale(*startScale);
}

engine::Routine AnimationBotton::Idle(engine::Ref<AnimationBotton> self) {
    if (delayStart != 0) {
        co_await engine::WaitForSecondsRealtime(delayStart);
        // The button may be destroyed while the coroutine is suspended, so self is checked after
        // every wait before any member is touched.
        if (!self) co_return;
    }
    do {
        if (btnAction.empty()) co_return;  // also when the list was emptied during a pass
        for (size_t i = 0; i < btnAction.size(); ++i) {
            // The step is copied and the list is walked by index, because AddAction during a wait
            // may grow the vector and move its elements.
            const BtnAction step = btnAction[i];
            if (step.actionType == ActionType::none) {
                co_await engine::WaitForSecondsRealtime(step.timeAnimation);
                if (!self) co_return;
                continue;
            }
            engine::Vector3 start, end;
            Ends(transform(), step, start, end);
            // The second phase plays the same step with its ends swapped, so a back step takes
            // twice timeAnimation.
            const int phases = step.isBackStep ? 2 : 1;
            for (int phase = 0; phase < phases; ++phase) {
                float elapsed = 0;
                do {
                    elapsed += engine::Time::unscaledDeltaTime();
                    // Clamping makes the last frame land exactly on the end: with 0.5 seconds and
                    // frames of 0.2, t is 0.4, 0.8 and 1. A step without duration jumps to its end
                    // in one frame.
                    const float t = step.timeAnimation > 0 ? std::clamp(elapsed / step.timeAnimation, 0.0f, 1.0f) : 1;
                    Apply(transform(), step.actionType, phase == 0 ? start : end, phase == 0 ? end : start, t);
                    co_await engine::NextFrame();
                    if (!self) co_return;
                } while (elapsed < step.timeAnimation);
            }
        }
    } while (isRepet);
}

engine::Routine AnimationBotton::StopWhenStillOff(engine::Ref<AnimationBotton> self, engine::Coroutine handle) {
    co_await engine::NextFrame();
    AnimationBotton* button = self.get();
    // Active again after one frame means it was only a brief toggle, so the animation goes on.
    if (button && button->gameObject() && button->gameObject()->activeInHierarchy()) co_return;
    if (SpecialHandler* runner = SpecialHandler::Instance) runner->KillCoroutine(handle);
    // The ids are compared so that the handle of a newer animation is not cleared by this late
    // check.
    if (button && button->coroutine.id == handle.id) button->coroutine = {};
}

}  // namespace game
