/*
 * Builds tweens and hands them to the current scene's TweenSystem, and steers the ones already
 * there by target. The creating functions wrap their getter and setter in a driver and end in Run,
 * which makes the shared core, registers it and returns a handle to it. The controlling functions
 * go through ForTarget, which applies one operation to the matching cores and returns how many
 * there were. The scene is looked up afresh on each call, so tweens of a scene that is no longer
 * current are not reached.
 */
#include "engine/Tweens.h"

#include <memory>

#include "engine/BlockPool.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/TweenCore.h"
#include "engine/TweenSystem.h"
#include "engine/TweenTextDriver.h"
#include "engine/TweenValueDriver.h"

namespace engine::Tweens {

namespace {

// Null without a current scene; callers turn that into a null handle, 0 or false.
TweenSystem* System() {
    Scene* scene = Scene::Current();
    return scene ? &scene->GetSystem<TweenSystem>() : nullptr;
}

// Shared by the typed Make overloads, Fade and Counter, which differ just in T and in the
// accessors they pass.
template <class T>
Tween MakeValue(TweenTarget target, std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    return Run(std::move(target), std::make_unique<TweenValueDriver<T>>(std::move(get), std::move(set), end), duration);
}

// The custom characters count in Custom mode alone; the other modes ignore them. The return after
// the switch covers a value outside the enumerators.
std::string ScrambleSet(ScrambleMode mode, std::string custom) {
    switch (mode) {
        case ScrambleMode::None: return {};
        case ScrambleMode::All: return "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        case ScrambleMode::Uppercase: return "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        case ScrambleMode::Lowercase: return "abcdefghijklmnopqrstuvwxyz";
        case ScrambleMode::Numerals: return "0123456789";
        case ScrambleMode::Custom: return custom;
    }
    return {};
}

// A null target stands for every tween of the scene.
int ForTarget(const TweenTarget* target, const std::function<void(TweenCore&)>& op) {
    TweenSystem* system = System();
    return system ? system->ForEach(target, op) : 0;
}

}  // namespace

// Yields a null handle in three cases: no scene, which is logged, and a destroyed target or a
// missing driver, which are silent. Otherwise the core is stamped with the current frame count and
// shared by the system and the returned handle.
Tween Run(TweenTarget target, std::unique_ptr<TweenDriver> driver, float duration) {
    TweenSystem* system = System();
    if (!system) {
        Log::Warning("A tween was made with no scene to run it; ignored");
        return {};
    }
    // A destroyed target has nothing left to animate.
    if (target.Expired() || !driver) return {};
    // From the block pool: many tweens live for a fraction of a second.
    auto core = std::allocate_shared<TweenCore>(PoolAllocator<TweenCore>{}, std::move(target), std::move(driver), duration,
                                                Time::frameCount());
    // Registered before the move below, which may leave `core` empty.
    system->Add(core);
    return Tween(std::move(core));
}

namespace detail {
// Ordinary overloads, one per supported type, let the templates in the header reach the drivers
// without seeing the scene code. To() wraps its callables in std::function<T()> and
// std::function<void(T)> first, so the overload follows from the getter's type and not from the
// type of the end value.
Tween Make(TweenTarget target, std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    return MakeValue<float>(std::move(target), std::move(get), std::move(set), end, duration);
}
Tween Make(TweenTarget target, std::function<int()> get, std::function<void(int)> set, int end, float duration) {
    return MakeValue<int>(std::move(target), std::move(get), std::move(set), end, duration);
}
Tween Make(TweenTarget target, std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration) {
    return MakeValue<Vector2>(std::move(target), std::move(get), std::move(set), end, duration);
}
Tween Make(TweenTarget target, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration) {
    return MakeValue<Vector3>(std::move(target), std::move(get), std::move(set), end, duration);
}
Tween Make(TweenTarget target, std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
    return MakeValue<Color>(std::move(target), std::move(get), std::move(set), end, duration);
}
}  // namespace detail

Tween Fade(TweenTarget target, std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
           float duration) {
    // Empty functions have to be refused here. The lambdas below are never empty themselves, so
    // FunctionAccess's own check would pass and calling the empty function inside would throw.
    if (!getter || !setter) return {};
    auto get = [getter] { return getter().a; };
    // Reads the colour again at every write, so a tint changed meanwhile is kept.
    auto set = [getter, setter](float a) {
        Color c = getter();
        c.a = a;
        setter(c);
    };
    // Runs as a plain float tween whose property is the alpha channel.
    return MakeValue<float>(std::move(target), get, set, endAlpha, duration);
}

// The getter answers `from` whatever has been shown, so a fresh capture starts the count there
// again. Values are rounded: from 0 to 10 at progress 0.25 is 2.5, shown as 3.
Tween Counter(TweenTarget target, int from, int to, float duration, std::function<void(int)> show) {
    return MakeValue<int>(std::move(target), [from] { return from; }, std::move(show), to, duration);
}

// Resolves the scramble mode to its set of characters here, so the driver receives plain text and
// not the mode.
Tween ToText(TweenTarget target, std::function<std::string()> getter, std::function<void(std::string)> setter,
             std::string endText, float duration, bool richText, ScrambleMode scramble, std::string scrambleChars) {
    return Run(std::move(target),
                 std::make_unique<TweenTextDriver>(std::move(getter), std::move(setter), std::move(endText), richText,
                                                   ScrambleSet(scramble, std::move(scrambleChars))),
                 duration);
}

// `complete` is captured by value and passed on to each matching core.
int Kill(const TweenTarget& target, bool complete) {
    return ForTarget(&target, [complete](TweenCore& t) { t.Kill(complete); });
}
int Complete(const TweenTarget& target) {
    return ForTarget(&target, [](TweenCore& t) { t.Complete(); });
}
int Pause(const TweenTarget& target) {
    return ForTarget(&target, [](TweenCore& t) { t.Pause(); });
}
int Play(const TweenTarget& target) {
    return ForTarget(&target, [](TweenCore& t) { t.Play(); });
}
int Restart(const TweenTarget& target) {
    return ForTarget(&target, [](TweenCore& t) { t.Restart(true); });
}
int Rewind(const TweenTarget& target) {
    return ForTarget(&target, [](TweenCore& t) { t.Rewind(); });
}
// Count's flag asks for playing tweens only, the opposite sense of `includePaused`, hence the
// negation. Without a scene the answer is false.
bool IsTweening(const TweenTarget& target, bool includePaused) {
    TweenSystem* system = System();
    return system && system->Count(&target, !includePaused) > 0;
}

int KillAll(bool complete) {
    return ForTarget(nullptr, [complete](TweenCore& t) { t.Kill(complete); });
}
int CompleteAll() {
    return ForTarget(nullptr, [](TweenCore& t) { t.Complete(); });
}
// Passing false counts paused tweens as well as playing ones.
int ActiveCount() {
    TweenSystem* system = System();
    return system ? system->Count(nullptr, false) : 0;
}

}  // namespace engine::Tweens
