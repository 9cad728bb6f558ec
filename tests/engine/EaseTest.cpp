// The easing curves: standard values, exact ends, shape parameters and names.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/Ease.h"

using namespace engine;

namespace {

// The loops over all curves run on this list. A new curve needs an entry here, a larger array size
// and a row in kTable; if the size grows without an entry, the spare slot silently holds the
// enum's zero value.
constexpr std::array<Ease, 31> kAll = {
    Ease::Linear,     Ease::InSine,     Ease::OutSine,      Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,  Ease::InCubic,    Ease::OutCubic,     Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,    Ease::OutQuint,     Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,  Ease::InCirc,     Ease::OutCirc,      Ease::InOutCirc,  Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,   Ease::OutBack,      Ease::InOutBack,  Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

// Reference values at t = 0.25, 0.5 and 0.75, worked out independently from the closed forms of
// the standard curves (back overshoot 1.70158; elastic amplitude 1, period 0.3 and 0.45 in-out).
const std::vector<std::pair<Ease, std::array<float, 3>>> kTable = {
    {Ease::Linear, {0.2500000f, 0.5000000f, 0.7500000f}},
    {Ease::InSine, {0.0761205f, 0.2928932f, 0.6173166f}},
    {Ease::OutSine, {0.3826834f, 0.7071068f, 0.9238795f}},
    {Ease::InOutSine, {0.1464466f, 0.5000000f, 0.8535534f}},
    {Ease::InQuad, {0.0625000f, 0.2500000f, 0.5625000f}},
    {Ease::OutQuad, {0.4375000f, 0.7500000f, 0.9375000f}},
    {Ease::InOutQuad, {0.1250000f, 0.5000000f, 0.8750000f}},
    {Ease::InCubic, {0.0156250f, 0.1250000f, 0.4218750f}},
    {Ease::OutCubic, {0.5781250f, 0.8750000f, 0.9843750f}},
    {Ease::InOutCubic, {0.0625000f, 0.5000000f, 0.9375000f}},
    {Ease::InQuart, {0.0039062f, 0.0625000f, 0.3164062f}},
    {Ease::OutQuart, {0.6835938f, 0.9375000f, 0.9960938f}},
    {Ease::InOutQuart, {0.0312500f, 0.5000000f, 0.9687500f}},
    {Ease::InQuint, {0.0009766f, 0.0312500f, 0.2373047f}},
    {Ease::OutQuint, {0.7626953f, 0.9687500f, 0.9990234f}},
    {Ease::InOutQuint, {0.0156250f, 0.5000000f, 0.9843750f}},
    {Ease::InExpo, {0.0055243f, 0.0312500f, 0.1767767f}},
    {Ease::OutExpo, {0.8232233f, 0.9687500f, 0.9944757f}},
    {Ease::InOutExpo, {0.0156250f, 0.5000000f, 0.9843750f}},
    {Ease::InCirc, {0.0317542f, 0.1339746f, 0.3385622f}},
    {Ease::OutCirc, {0.6614378f, 0.8660254f, 0.9682458f}},
    {Ease::InOutCirc, {0.0669873f, 0.5000000f, 0.9330127f}},
    {Ease::InElastic, {-0.0055243f, -0.0156250f, 0.0883883f}},
    {Ease::OutElastic, {0.9116117f, 1.0156250f, 1.0055243f}},
    {Ease::InOutElastic, {0.0119694f, 0.5000000f, 0.9880306f}},
    {Ease::InBack, {-0.0641366f, -0.0876975f, 0.1825903f}},
    {Ease::OutBack, {0.8174097f, 1.0876975f, 1.0641366f}},
    {Ease::InOutBack, {-0.0996818f, 0.5000000f, 1.0996818f}},
    {Ease::InBounce, {0.0273438f, 0.2343750f, 0.5273438f}},
    {Ease::OutBounce, {0.4726562f, 0.7656250f, 0.9726562f}},
    {Ease::InOutBounce, {0.1171875f, 0.5000000f, 0.8828125f}},
};

TEST(EaseTest, EveryCurveMatchesTheStandardValues) {
    // Rows are looked up by their own curve, so the two lists may differ in order but not in
    // length.
    ASSERT_EQ(kTable.size(), kAll.size());
    for (const auto& [ease, values] : kTable) {
        // These times match the three columns of a row. The rows can be cross-checked by hand: an
        // Out curve is its In curve turned around, so OutQuad at 0.75 is 1 - InQuad at 0.25, or 1
        // - 0.0625 = 0.9375.
        const float ts[3] = {0.25f, 0.5f, 0.75f};
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(Easing::Evaluate(ease, ts[i]), values[i], 2e-6f)
                << Easing::Name(ease) << " at " << ts[i];
    }
}

// The ends are compared exactly because some formulas miss them: InExpo is 2^(10(t - 1)), which
// gives about 0.00098 at t = 0 and not 0. A curve that skipped the exact ends would start or
// finish with a small jump.
TEST(EaseTest, EndsAreExactAndTimeIsClamped) {
    for (Ease e : kAll) {
        EXPECT_EQ(Easing::Evaluate(e, 0.0f), 0.0f) << Easing::Name(e);
        EXPECT_EQ(Easing::Evaluate(e, 1.0f), 1.0f) << Easing::Name(e);
        EXPECT_EQ(Easing::Evaluate(e, -0.5f), 0.0f) << Easing::Name(e);
        EXPECT_EQ(Easing::Evaluate(e, 3.0f), 1.0f) << Easing::Name(e);
        // NaN counts as the start. It fails every comparison, so a clamp that only tests for below
        // 0 and above 1 would let it through into the result.
        EXPECT_EQ(Easing::Evaluate(e, std::numeric_limits<float>::quiet_NaN()), 0.0f) << Easing::Name(e);
    }
}

// The third argument is the overshoot for back curves and the amplitude for elastic ones; the
// fourth is the elastic period. In the worked elastic case below, 2^-2.5 is 0.1767768, the
// amplitude doubles it and the sine of 0.5 halves it again, which leaves 1.1767767 after adding 1.
TEST(EaseTest, ShapeParametersChangeBackAndElastic) {
    // Without overshoot the back curves are plain cubics.
    for (float t : {0.1f, 0.4f, 0.8f}) {
        // An overshoot of 0 is taken as given and does not select the default, unlike a period of
        // 0. At t = 0.4 both sides are 1 - 0.6^3 = 0.784.
        EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, t, 0, 0), Easing::Evaluate(Ease::OutCubic, t), 1e-6f);
        EXPECT_NEAR(Easing::Evaluate(Ease::InBack, t, 0, 0), Easing::Evaluate(Ease::InCubic, t), 1e-6f);
    }
    // Amplitude 2, period 0.5: 2 * 2^-2.5 * sin(5pi/6) + 1.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.25f, 2.0f, 0.5f), 1.1767767f, 1e-6f);
    // An amplitude below 1 counts as 1; period 0 is the default.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.3f, 0.2f, 0), Easing::Evaluate(Ease::OutElastic, 0.3f), 1e-7f);
    // The default period depends on the curve: the in-out form falls back to 0.45 and not to the
    // 0.3 of the other two, so a single shared default would fail here.
    EXPECT_NEAR(Easing::Evaluate(Ease::InOutElastic, 0.3f, 1.0f, 0), Easing::Evaluate(Ease::InOutElastic, 0.3f), 1e-7f);
    // Other curves ignore the parameters.
    EXPECT_EQ(Easing::Evaluate(Ease::InQuad, 0.5f, 5, 5), 0.25f);
}

TEST(EaseTest, NamesRoundTripAndUnknownNamesAreRefused) {
    for (Ease e : kAll) {
        Ease parsed = Ease::Linear;
        // ASSERT stops the test at the first name that does not parse, since comparing the
        // untouched Linear would then mean nothing.
        ASSERT_TRUE(Easing::Parse(Easing::Name(e), parsed)) << Easing::Name(e);
        EXPECT_EQ(parsed, e);
    }
    // Starts at a value other than Linear, the first curve, so a refused parse that still writes a
    // fallback into out is noticed.
    Ease out = Ease::InBounce;
    // Matching is exact: the wrong case, a trailing space and an inner space are each enough to
    // refuse a name.
    for (const char* bad : {"", "outback", "OutBack ", "Out Back", "Flash"}) {
        EXPECT_FALSE(Easing::Parse(bad, out)) << bad;
        EXPECT_EQ(out, Ease::InBounce);
    }
}

}  // namespace
