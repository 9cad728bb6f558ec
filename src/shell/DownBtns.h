#pragma once
// The menu's tab bar (the hub's downBtns): four tabs, 0 shop, 1 cards, 2 main, 3 tournament, each
// opened through the screen hub. It remembers the selected tab in afterClick; only the selected
// tab shows its name, and every tab's badge is recomputed on each selection.
#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
}

namespace game {

class ButtonClickController;
class DownController;

class DownBtns : public engine::Behaviour {
public:
    static constexpr int32_t kShop = 0, kCard = 1, kMain = 2, kTournament = 3;

    // Collects the tab buttons once (one per child of the bar, in child order) and resets them,
    // shows the bar and selects the main tab without a click.
    void Init();
    // A tab button's click: the selected tab ignores it.
    void BtnClick(int32_t index);
    // Selects a tab: the tab looks, the back popup layer's windows hidden, the names and badges,
    // a click (but on the cards tab) plays the click sound; a click on the shop, cards or
    // tournament tab sends "UI:Menu:{tab}"; the hub opens the tab's screen.
    void BtnClick(int32_t index, bool isClick);
    // Re-opens the current tab, without sound or events.
    void Refresh() { BtnClick(afterClick, false); }
    // Recompute every tab's badge.
    void ResetCountOnTabDownMenu();
    void ShowCountOnTabDownMenu();

    std::vector<engine::Ref<ButtonClickController>> buttonControllerCollection;
    int32_t afterClick = -1;
    engine::Ref<engine::ui::Label> menuShop, menuCard, menuMain, menuTournament;
    engine::Ref<DownController> downController;

private:
    engine::ui::Label* NameOf(int32_t index) const;
    bool collected_ = false;
};

}  // namespace game
