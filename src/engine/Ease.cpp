// Penner's easing equations over normalised time, computed in double and returned as float.
#include "engine/Ease.h"

#include <array>
#include <cmath>

namespace engine::Easing {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;

// Four parabolas of the same steepness, each shifted and lifted so that neighbours meet at 1. For
// t = 0.5 the second applies: 0.5 - 1.5/2.75 is about -0.04545, and 7.5625 times its square plus
// 0.75 gives 0.765625.
double OutBounce(double t) {
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// The phase shift s of an elastic ease for amplitude a and period p (Penner's rule: an amplitude
// below the change of 1 is raised to 1 and the shift is a quarter period).
double ElasticShift(double& a, double p) {
    // The amplitude is a reference, so the caller's formula uses the raised value too.
    if (a < 1) {
        a = 1;
        return p / 4;
    }
    // Chosen so that a * sin(shift * 2 * pi / p) is 1, which makes the wave meet the end value.
    // With a = 2 and p = 0.3 the shift is 0.3 / 12 = 0.025.
    return p / kTwoPi * std::asin(1 / a);
}

// Expects t strictly between 0 and 1, since Evaluate answers the ends itself. The parameters are
// copies, so the cases rescale them freely.
double Compute(Ease ease, double t, double s, double a, double p) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return -t * (t - 2);
        // In-out eases double t and join two half-height curves: 0.25 becomes 0.5 and gives 0.125,
        // while 0.75 becomes 1.5, then 0.5, and gives 0.875.
        case Ease::InOutQuad:
            t *= 2;
            if (t < 1) return 0.5 * t * t;
            t -= 1;
            return -0.5 * (t * (t - 2) - 1);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: t -= 1; return t * t * t + 1;
        case Ease::InOutCubic:
            t *= 2;
            if (t < 1) return 0.5 * t * t * t;
            // Moves the second half to -1..0, so the cube rises to 0 and the curve to 1: t = 0.75
            // becomes -0.5 and gives 0.9375.
            t -= 2;
            return 0.5 * (t * t * t + 2);
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: t -= 1; return -(t * t * t * t - 1);
        case Ease::InOutQuart:
            t *= 2;
            if (t < 1) return 0.5 * t * t * t * t;
            t -= 2;
            return -0.5 * (t * t * t * t - 2);
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: t -= 1; return t * t * t * t * t + 1;
        case Ease::InOutQuint:
            t *= 2;
            if (t < 1) return 0.5 * t * t * t * t * t;
            t -= 2;
            return 0.5 * (t * t * t * t * t + 2);
        // The power is 2^-10, about 0.001, at t = 0, so the exact start needs its own test.
        case Ease::InExpo: return t == 0 ? 0 : std::pow(2.0, 10 * (t - 1));
        case Ease::OutExpo: return t == 1 ? 1 : 1 - std::pow(2.0, -10 * t);
        case Ease::InOutExpo:
            if (t == 0 || t == 1) return t;
            t *= 2;
            if (t < 1) return 0.5 * std::pow(2.0, 10 * (t - 1));
            return 0.5 * (2 - std::pow(2.0, -10 * (t - 1)));
        case Ease::InCirc: return -(std::sqrt(1 - t * t) - 1);
        case Ease::OutCirc: t -= 1; return std::sqrt(1 - t * t);
        case Ease::InOutCirc:
            t *= 2;
            if (t < 1) return -0.5 * (std::sqrt(1 - t * t) - 1);
            t -= 2;
            return 0.5 * (std::sqrt(1 - t * t) + 1);
        case Ease::InElastic: {
            if (t == 0 || t == 1) return t;
            if (p <= 0) p = 0.3;
            double shift = ElasticShift(a, p);
            t -= 1;
            return -(a * std::pow(2.0, 10 * t) * std::sin((t - shift) * kTwoPi / p));
        }
        case Ease::OutElastic: {
            if (t == 0 || t == 1) return t;
            if (p <= 0) p = 0.3;
            double shift = ElasticShift(a, p);
            return a * std::pow(2.0, -10 * t) * std::sin((t - shift) * kTwoPi / p) + 1;
        }
        case Ease::InOutElastic: {
            if (t == 0 || t == 1) return t;
            if (p <= 0) p = 0.3 * 1.5;
            double shift = ElasticShift(a, p);
            // Maps progress to -1..1: the wave grows while t is negative and decays afterwards.
            // With the default amplitude both halves give 0.5 at t = 0, so they join without a
            // jump.
            t = t * 2 - 1;
            if (t < 0) return -0.5 * (a * std::pow(2.0, 10 * t) * std::sin((t - shift) * kTwoPi / p));
            return a * std::pow(2.0, -10 * t) * std::sin((t - shift) * kTwoPi / p) * 0.5 + 1;
        }
        case Ease::InBack: return t * t * ((s + 1) * t - s);
        case Ease::OutBack: t -= 1; return t * t * ((s + 1) * t + s) + 1;
        case Ease::InOutBack:
            // Each half is drawn at half height, so the overshoot is enlarged to make up for part
            // of that; the default 1.70158 becomes about 2.595.
            s *= 1.525;
            t *= 2;
            if (t < 1) return 0.5 * (t * t * ((s + 1) * t - s));
            t -= 2;
            return 0.5 * (t * t * ((s + 1) * t + s) + 2);
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            // The first half is the mirrored bounce at half size: t = 0.25 gives (1 - 0.765625) *
            // 0.5, about 0.117.
            if (t < 0.5) return (1 - OutBounce(1 - 2 * t)) * 0.5;
            return OutBounce(2 * t - 1) * 0.5 + 0.5;
    }
    // Reached only by a value outside the enumeration, which then behaves like Linear.
    return t;
}

// The order must match the enumeration, because Name indexes this table by the ease and Parse
// turns the index back into one.
constexpr std::array<std::string_view, 31> kNames = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InElastic", "OutElastic", "InOutElastic",
    "InBack", "OutBack", "InOutBack",
    "InBounce", "OutBounce", "InOutBounce",
};
// Catches a missing or extra name, but not two names in the wrong order.
static_assert(static_cast<size_t>(Ease::InOutBounce) + 1 == kNames.size());

}  // namespace

// The range test relies on the three elastic eases being neighbours in the enumeration. Period 0
// makes Compute choose its default.
float Evaluate(Ease ease, float t) { return Evaluate(ease, t, ease >= Ease::InElastic && ease <= Ease::InOutElastic ? kDefaultAmplitude : kDefaultOvershoot, 0); }

float Evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
    // NaN lands on 0 rather than travelling into the property.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    // The one shape number is passed as both overshoot and amplitude; each ease reads at most one
    // of them.
    double v = Compute(ease, t, overshootOrAmplitude, overshootOrAmplitude, period);
    return static_cast<float>(v);
}

std::string_view Name(Ease ease) {
    auto i = static_cast<size_t>(ease);
    return i < kNames.size() ? kNames[i] : std::string_view("Linear");
}

bool Parse(std::string_view name, Ease& out) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) {
            out = static_cast<Ease>(i);
            return true;
        }
    return false;
}

}  // namespace engine::Easing
