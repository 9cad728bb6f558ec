#pragma once
// Making tweens in the current scene and controlling them by target. Any property with a getter
// and a setter can be tweened; the target is the object whose destruction ends the tween (silently).
//
//   Tweens::To(image, [image] { return image->fillAmount(); },
//              [image](float v) { image->SetFillAmount(v); }, 1.0f, 0.5f);
//   Tweens::ToMember(image, &Image::color, &Image::SetColor, Color::red(), 0.3f).SetEase(Ease::InSine);
//   Tweens::FadeMember(sprite, &SpriteRenderer::color, &SpriteRenderer::SetColor, 0.0f, 1.0f);
//
// Getters and setters may capture the target by pointer: they are never called once it is gone.
// Main thread only, like the scene. Transform helpers (DOMove, DOScale, shakes, punches) are in
// TweenTransform.h.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/TweenTarget.h"
#include "engine/TweenValueDriver.h"

namespace engine::Tweens {

// Runs a tween of any driver (TweenDriver.h) in the current scene; a null handle when there is no
// scene or the target is already destroyed.
Tween Run(TweenTarget target, std::unique_ptr<TweenDriver> driver, float duration);

namespace detail {
Tween Make(TweenTarget target, std::function<float()> get, std::function<void(float)> set, float end, float duration);
Tween Make(TweenTarget target, std::function<int()> get, std::function<void(int)> set, int end, float duration);
Tween Make(TweenTarget target, std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration);
Tween Make(TweenTarget target, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration);
Tween Make(TweenTarget target, std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);
// A member getter and setter of one object, held as they are (no function wrappers to allocate).
template <class Obj, class T, class Get, class Set>
struct MemberAccess {
    Obj* target;
    Get getter;
    Set setter;
    T Read() const { return std::invoke(getter, *target); }
    void Write(T v) const { std::invoke(setter, *target, v); }
};
template <class T>
inline constexpr bool kSupported = std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vector2> ||
                                   std::is_same_v<T, Vector3> || std::is_same_v<T, Color>;
}  // namespace detail

// Tweens the property read by `getter` and written by `setter` to `endValue` over `duration`
// seconds. The value type (float, int, Vector2, Vector3 or Color) is the getter's return type;
// ints round to the nearest value.
template <class Get, class Set, class V>
Tween To(TweenTarget target, Get getter, Set setter, V endValue, float duration) {
    using T = std::remove_cvref_t<std::invoke_result_t<Get&>>;
    static_assert(detail::kSupported<T>, "tweens animate float, int, Vector2, Vector3 or Color values");
    return detail::Make(std::move(target), std::function<T()>(std::move(getter)),
                        std::function<void(T)>(std::move(setter)), static_cast<T>(endValue), duration);
}

// The same over a getter and setter of `target` itself, for one-line wrappers:
// ToMember(camera, &Camera::orthographicSize, &Camera::SetOrthographicSize, 8.0f, 2.0f).
// The getter may be a member function or a data member, the setter a member function or any
// callable taking (Obj&, value): ToMember(group, &CanvasGroup::alpha,
// [](CanvasGroup& g, float a) { g.alpha = a; }, 0.0f, 0.3f).
template <class Obj, class Get, class Set, class V>
Tween ToMember(Obj* target, Get getter, Set setter, V endValue, float duration) {
    static_assert(std::is_base_of_v<Object, Obj>, "the target must be a scene object");
    using T = std::remove_cvref_t<std::invoke_result_t<Get&, Obj&>>;
    static_assert(detail::kSupported<T>, "tweens animate float, int, Vector2, Vector3 or Color values");
    if (!target) return {};
    using Access = detail::MemberAccess<Obj, T, Get, Set>;
    return Run(TweenTarget(target),
               std::make_unique<TweenValueDriver<T, Access>>(Access{target, getter, setter}, static_cast<T>(endValue)),
               duration);
}

// Tweens only the alpha of a colour property to `endAlpha`; the other channels stay as they are.
Tween Fade(TweenTarget target, std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
           float duration);
template <class Obj, class Get, class Set>
Tween FadeMember(Obj* target, Get getter, Set setter, float endAlpha, float duration) {
    static_assert(std::is_base_of_v<Object, Obj>, "the target must be a scene object");
    if (!target) return {};
    return Fade(
        TweenTarget(target), [target, getter]() -> Color { return std::invoke(getter, *target); },
        [target, setter](Color c) { std::invoke(setter, *target, c); }, endAlpha, duration);
}

// Counts from `from` to `to`, handing every value to `show` (a label's number text).
Tween Counter(TweenTarget target, int from, int to, float duration, std::function<void(int)> show);

// Types `endText` over the current text (see TweenTextDriver). `scrambleChars` is used with
// ScrambleMode::Custom.
Tween ToText(TweenTarget target, std::function<std::string()> getter, std::function<void(std::string)> setter,
             std::string endText, float duration, bool richText = true, ScrambleMode scramble = ScrambleMode::None,
             std::string scrambleChars = {});
template <class Obj, class Get, class Set>
Tween TextMember(Obj* target, Get getter, Set setter, std::string endText, float duration, bool richText = true,
                 ScrambleMode scramble = ScrambleMode::None, std::string scrambleChars = {}) {
    static_assert(std::is_base_of_v<Object, Obj>, "the target must be a scene object");
    if (!target) return {};
    return ToText(
        TweenTarget(target), [target, getter]() -> std::string { return std::string(std::invoke(getter, *target)); },
        [target, setter](std::string s) { std::invoke(setter, *target, std::move(s)); }, std::move(endText), duration,
        richText, scramble, std::move(scrambleChars));
}

// Control by target, in the current scene; each answers the number of tweens it touched. A target
// matches the tweens made with that same target (a transform's tweens are not its object's).
int Kill(const TweenTarget& target, bool complete = false);
int Complete(const TweenTarget& target);
int Pause(const TweenTarget& target);
int Play(const TweenTarget& target);
int Restart(const TweenTarget& target);
int Rewind(const TweenTarget& target);
// True while the target has a playing tween (or any live one, paused too, when `includePaused`).
bool IsTweening(const TweenTarget& target, bool includePaused = false);

// Every tween of the current scene.
int KillAll(bool complete = false);
int CompleteAll();
// Live tweens in the current scene.
int ActiveCount();

}  // namespace engine::Tweens
