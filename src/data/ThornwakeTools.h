#pragma once
// Float helpers: the largest or smallest of a list (sorting it in place) and the absolute
// difference of two values.
#include <vector>

namespace game {

class ThornwakeTools {
public:
    // Exchange sort, descending when GetBiggest (else ascending); returns list[0]. An empty list
    // raises std::out_of_range.
    static float MinMaxFloat(std::vector<float>& list, bool GetBiggest);
    // max(a, b) - min(a, b).
    static float GetDelta(float a, float b) { return (a > b ? a : b) - (a > b ? b : a); }
};

}  // namespace game
