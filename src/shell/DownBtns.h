#pragma once
// The menu's tab bar (the hub's downBtns): four tabs, 0 shop, 1 cards, 2 main, 3 tournament, each
// opened through the screen hub. It remembers the selected tab in afterClick.
#include <cstdint>

#include "engine/Behaviour.h"

namespace game {

class DownBtns : public engine::Behaviour {
public:
    static constexpr int32_t kShop = 0, kCard = 1, kMain = 2, kTournament = 3;

    // Shows the bar and selects the main tab without a click.
    void Init();
    // A tab button's click: the selected tab ignores it.
    void BtnClick(int32_t index);
    // Selects a tab: the back popup layer's windows are hidden, the tab is remembered, a click
    // (but on the cards tab) plays the click sound, and the hub opens the tab's screen.
    void BtnClick(int32_t index, bool isClick);
    // Re-opens the current tab.
    void Refresh() { BtnClick(afterClick, false); }

    int32_t afterClick = kMain;
};

}  // namespace game
