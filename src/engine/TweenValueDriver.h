/*
 * Turns a progress number into property values: it reads the property once to fix a start and an
 * end, then writes a blend of the two for each progress it is given. One of the three capture
 * methods has to run before Apply, because they set the start and the resolved end that Apply
 * blends. The tween_values overloads supply the arithmetic per type, so the driver template is
 * written once. Integer arithmetic saturates at the limits of int instead of overflowing. How the
 * property is reached is left to the Access parameter, which needs only Read and Write.
 */
#pragma once
// Drives a property of one value type (float, int, Vector2, Vector3, Color) between a start and an
// end through a getter and a setter. Subclasses may adjust the end once the start is known.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <type_traits>
#include <utility>

#include "engine/TweenDriver.h"

namespace engine {

namespace tween_values {
inline float Lerp(float a, float b, float p) { return a + (b - a) * p; }
inline Vector2 Lerp(Vector2 a, Vector2 b, float p) { return a + (b - a) * p; }
inline Vector3 Lerp(Vector3 a, Vector3 b, float p) { return a + (b - a) * p; }
inline Color Lerp(Color a, Color b, float p) { return Color::Lerp(a, b, p); }
// Works in double so that b - a cannot overflow, and rounds halves away from zero: 0 to 5 at p =
// 0.5 is 2.5, giving 3.
inline int Lerp(int a, int b, float p) {
    double v = std::round(a + (static_cast<double>(b) - a) * p);
    // NaN passes through clamp unchanged and converting it to int is undefined, so it falls back
    // to the start value.
    if (std::isnan(v)) v = a;
    // A progress outside 0..1 can carry the result past the range of int, where the cast would be
    // undefined.
    v = std::clamp(v, static_cast<double>(std::numeric_limits<int>::min()),
                   static_cast<double>(std::numeric_limits<int>::max()));
    return static_cast<int>(v);
}
inline float Add(float a, float b) { return a + b; }
inline Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
inline Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
inline Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
// Adds in 64 bits and saturates: 2147483647 + 1 stays 2147483647.
inline int Add(int a, int b) {
    long long v = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
inline float Sub(float a, float b) { return a - b; }
inline Vector2 Sub(Vector2 a, Vector2 b) { return a - b; }
inline Vector3 Sub(Vector3 a, Vector3 b) { return a - b; }
inline Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
// Saturates like Add, so a difference wider than int is cut to its limit.
inline int Sub(int a, int b) {
    long long v = static_cast<long long>(a) - b;
    return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
inline Color Scale(Color c, int n) { return {c.r * n, c.g * n, c.b * n, c.a * n}; }
inline float Scale(float v, int n) { return v * static_cast<float>(n); }
inline Vector2 Scale(Vector2 v, int n) { return v * static_cast<float>(n); }
inline Vector3 Scale(Vector3 v, int n) { return v * static_cast<float>(n); }
// The product of two ints fits in 64 bits, so only the narrowing back needs the clamp.
inline int Scale(int v, int n) {
    long long r = static_cast<long long>(v) * n;
    return static_cast<int>(std::clamp<long long>(r, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Converts a From(value) argument to T; false when it does not fit.
template <class T>
bool Convert(const TweenValue& in, T& out) {
    // An exact type match comes first; for Color it is the sole accepted form. The branches below
    // are chosen at compile time, so each T gets just its own conversions.
    if (const T* v = std::get_if<T>(&in)) {
        out = *v;
        return true;
    }
    if constexpr (std::is_same_v<T, float>) {
        if (const int* i = std::get_if<int>(&in)) { out = static_cast<float>(*i); return true; }
    } else if constexpr (std::is_same_v<T, int>) {
        if (const float* f = std::get_if<float>(&in)) {
            // NaN becomes 0; other values round halves away from zero, so 2.5 gives 3 and -2.5
            // gives -3.
            double r = std::isnan(*f) ? 0.0 : std::round(static_cast<double>(*f));
            // Both limits are exact as doubles, which makes the cast valid for infinities too.
            out = static_cast<int>(std::clamp(r, -2147483648.0, 2147483647.0));
            return true;
        }
    } else if constexpr (std::is_same_v<T, Vector3>) {
        if (const Vector2* v = std::get_if<Vector2>(&in)) { out = Vector3(*v); return true; }
        // A single number fills every axis.
        if (const float* f = std::get_if<float>(&in)) { out = {*f, *f, *f}; return true; }
        if (const int* i = std::get_if<int>(&in)) { float f = static_cast<float>(*i); out = {f, f, f}; return true; }
    } else if constexpr (std::is_same_v<T, Vector2>) {
        // Drops z.
        if (const Vector3* v = std::get_if<Vector3>(&in)) { out = Vector2(v->x, v->y); return true; }
        if (const float* f = std::get_if<float>(&in)) { out = {*f, *f}; return true; }
    }
    return false;
}
}  // namespace tween_values

// Reads and writes a property through a getter and a setter.
template <class T>
struct FunctionAccess {
    // Either function may be empty: a missing getter reads as T{}, and a missing setter discards
    // the write.
    std::function<T()> get;
    std::function<void(T)> set;
    T Read() const { return get ? get() : T{}; }
    void Write(T v) const {
        if (set) set(v);
    }
};

// Access is a template parameter so that a member getter and setter can be held directly instead
// of through std::function.
template <class T, class Access = FunctionAccess<T>>
class TweenValueDriver : public TweenDriver {
public:
    TweenValueDriver(std::function<T()> getter, std::function<void(T)> setter, T end)
        requires std::is_same_v<Access, FunctionAccess<T>>
        : access_{std::move(getter), std::move(setter)}, given_(end), end_(end) {}
    TweenValueDriver(Access access, T end) : access_(std::move(access)), given_(end), end_(end) {}

    // Fixes the ends without writing the property. Relative adds the given value to the start:
    // from 10 with 5 given, the end is 15. That sum bypasses ResolveEnd, so a relative change is
    // kept as asked.
    void Capture(bool relative) override {
        start_ = Read();
        end_ = relative ? tween_values::Add(start_, given_) : ResolveEnd(start_, given_);
    }
    // Runs the tween backwards: the given value supplies the start and the current value becomes
    // the end. With the property at 10 and 3 given, it goes from 3 to 10, or from 13 to 10 when
    // relative. The current value must be read before Write replaces it.
    void CaptureFrom(bool relative) override {
        T current = Read();
        start_ = relative ? tween_values::Add(current, given_) : given_;
        end_ = ResolveEnd(start_, current);
        Write(start_);
    }
    bool CaptureFromValue(const TweenValue& value) override {
        T from{};
        // Refuses before any field or the property has changed.
        if (!tween_values::Convert(value, from)) return false;
        start_ = from;
        end_ = ResolveEnd(start_, given_);
        Write(start_);
        return true;
    }
    void Apply(float p, int cycles) override {
        // The exact ends at 0 and 1, so a finished tween leaves the property at its end value.
        T v = p == 1.0f ? end_ : p == 0.0f ? start_ : tween_values::Lerp(start_, end_, p);
        // Each cycle shifts the value by one whole start-to-end distance. From 2 to 5 with cycles
        // = 1, p = 0 gives 5 and p = 1 gives 8, so a cycle begins where the one before it ended.
        if (cycles != 0) v = tween_values::Add(v, tween_values::Scale(tween_values::Sub(end_, start_), cycles));
        Write(v);
    }

protected:
    // The end actually reached from `start` for the end value asked (rotations take the short way).
    virtual T ResolveEnd(T /*start*/, T end) { return end; }

private:
    T Read() { return access_.Read(); }
    void Write(T v) { access_.Write(v); }

    Access access_;
    // The value as asked, kept apart from end_ so that a later capture resolves it afresh rather
    // than from an already adjusted end.
    T given_;
    T start_{};
    T end_;
};

}  // namespace engine
