#pragma once
// The menu's tab bar: remembers the selected tab and opens its screen through the hub (0 shop,
// 1 cards, 2 main, 3 tournament).
#include <cstdint>

#include "engine/Behaviour.h"

namespace game {

class DownBtns : public engine::Behaviour {
public:
    // Selects the tab and opens its screen: the back popup layer's windows are hidden, the tab is
    // remembered, a click (isClick) on any tab but the cards plays the click sound.
    void BtnClick(int32_t index, bool isClick);
    // Re-opens the current tab.
    void Refresh() { BtnClick(afterClick, false); }

    int32_t afterClick = 2;
};

}  // namespace game
