#pragma once
// The prize summary: lists a reward's prizes at once and grants them to the profile; closing it
// releases the coin and gem fly-ins, brings the menu's popups and frame back and runs the caller's
// after-action once.
#include <functional>
#include <vector>

#include "data/Prize.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "shop/ChestType.h"

namespace engine {
class GameObject;
}

namespace game {

class ItemPrizeController;

class OpenChest : public engine::Behaviour {
public:
    // Keeps a copy of the prizes, hides the menu's popups and shows the summary with one tile per
    // prize (made on demand and reused; the rest hidden), then grants the prizes
    // (ChestCTRL::TakePrize): coins and gems wait in the fly-in queue. After the chest opening
    // screen (isAnimOpeningChest) the popups and the frame are already put away by it; otherwise
    // the summary puts them away itself.
    void Init(bool isAnimOpeningChest, ChestType _chestType, std::vector<Prize> prizeCollection);
    void Init(std::vector<Prize> prizeCollection) { Init(false, ChestType::None, std::move(prizeCollection)); }
    void Init(const Prize& prize) { Init(std::vector<Prize>{prize}); }
    // The close control: the queued fly-ins start (their amounts are credited), the popups come
    // back, the summary hides, the frame shows again unless the season-pass page is on screen, the
    // cards tab badge and the daily quest tab are refreshed, and the after-action runs once.
    // Nothing while the summary is not shown.
    void Click();
    // The second control: the first use shows each prize again on its tile; the next one closes
    // the summary (Click) and re-opens the current bottom-tab screen.
    void ShowPrize();
    void SetAffter(std::function<void()> action) { Action = std::move(action); }

    std::vector<Prize> listPrize;
    std::vector<engine::Ref<ItemPrizeController>> prizeList;
    engine::Prefab itemPrize;              // the tile template
    engine::Ref<engine::GameObject> parent;  // where tiles are made
    ChestType chestType = ChestType::None;
    bool isShow = false;
    bool isEndShow = false;
    std::function<void()> Action;
};

}  // namespace game
