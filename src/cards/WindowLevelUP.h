#pragma once
// The player level-up notice: the new level and the coins it paid, over a hidden safe area.
// Closing it brings the card detail popup back on its card (now at its new level).
#include <cstdint>

#include "engine/Object.h"
#include "shell/Page.h"

namespace engine::ui {
class Label;
}

namespace game {

class UiCtrl;

class WindowLevelUP : public Page {
public:
    // The page's own opening: level 1 and 100 coins.
    void Init() override;
    // The safe area hidden, the level as plain digits, the prize as a short number, then opened.
    void Init(int32_t lvl, int32_t coin);
    // The card detail popup re-opened on its unit, the page closed, the safe area shown.
    void Close() override;

    engine::Ref<engine::ui::Label> txtLvl, txtPrize;

private:
    game::UiCtrl* Hub();
    engine::Ref<game::UiCtrl> UiCtrl;  // fetched on first use
};

}  // namespace game
