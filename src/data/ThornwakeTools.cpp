/*
 * Finds the extreme by fully sorting the caller's vector, so its element order changes too: {3, 1,
 * 2} with GetBiggest becomes {3, 2, 1} and gives 3.
 */
#include "data/ThornwakeTools.h"

#include <stdexcept>
#include <utility>

namespace game {

float ThornwakeTools::MinMaxFloat(std::vector<float>& list, bool GetBiggest) {
    if (list.empty()) throw std::out_of_range("MinMaxFloat on an empty list");
    for (size_t i = 0; i + 1 < list.size(); ++i)
        for (size_t j = i + 1; j < list.size(); ++j)
            if (GetBiggest ? list[i] < list[j] : list[i] > list[j]) std::swap(list[i], list[j]);
    return list[0];
}

}  // namespace game
