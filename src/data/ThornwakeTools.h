#pragma once
// Float helpers: the largest or smallest of a list (sorting it in place) and the absolute
// difference of two values; MinMax does the same for lists of 32-bit integers.
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace game {

class ThornwakeTools {
public:
    // Exchange sort, descending when GetBiggest (else ascending); returns list[0]. An empty list
    // raises std::out_of_range.
    static float MinMaxFloat(std::vector<float>& list, bool GetBiggest);
    // The same exchange sort for a list of 32-bit integers; any other element type leaves the
    // list as it is and gives its first element. An empty list raises std::out_of_range.
    template <class T>
    static T MinMax(std::vector<T>& list, bool GetBiggest) {
        if (list.empty()) throw std::out_of_range("MinMax on an empty list");
        if constexpr (std::is_same_v<T, int32_t>) {
            for (size_t i = 0; i + 1 < list.size(); ++i)
                for (size_t j = i + 1; j < list.size(); ++j)
                    if (GetBiggest ? list[i] < list[j] : list[i] > list[j]) std::swap(list[i], list[j]);
        }
        return list[0];
    }
    // max(a, b) - min(a, b).
    static float GetDelta(float a, float b) { return (a > b ? a : b) - (a > b ? b : a); }
};

}  // namespace game
