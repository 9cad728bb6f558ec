/*
 * Turns an amount into a local x position within the travel: 0.5 of a 0.25 travel moves to -0.125.
 */
#include "battle/actors/HomanaCtrlSword.h"

#include <algorithm>

#include "engine/TweenTransform.h"

namespace game {

void HomanaCtrlSword::SetHomana(float amount, float seconds) {
    float value = max * amount;
    if (!(value > 0)) value = 0;  // also a NaN amount
    value = std::min(value, max);
    engine::DOLocalMoveX(transform(), -value, seconds);
}

}  // namespace game
