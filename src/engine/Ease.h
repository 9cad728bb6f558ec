#pragma once
// The standard easing curves (Penner's equations) that shape a tween's progress, with their names
// as data assets write them ("OutBack", "InOutElastic", ...).
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

namespace Easing {

// The ease a tween gets when none is set.
inline constexpr Ease kDefault = Ease::OutQuad;
// Back eases overshoot by this much unless told otherwise (about 10%).
inline constexpr float kDefaultOvershoot = 1.70158f;
// Elastic eases: amplitude 1, period 0.3 (0.45 for in-out) unless told otherwise.
inline constexpr float kDefaultAmplitude = 1.0f;

// The eased progress at normalised time t (clamped to 0..1). 0 and 1 map exactly to 0 and 1.
float Evaluate(Ease ease, float t);
// The same with the shape parameters: for back eases `overshootOrAmplitude` is the overshoot; for
// elastic eases it is the amplitude (below 1 counts as 1) and `period` the period in normalised time
// (0 = the default). Other eases ignore both.
float Evaluate(Ease ease, float t, float overshootOrAmplitude, float period);

// The enum member name, e.g. "InOutQuad".
std::string_view Name(Ease ease);
// Reads a member name (exact spelling); false, leaving `out` alone, when it is not one.
bool Parse(std::string_view name, Ease& out);

}  // namespace Easing

}  // namespace engine
