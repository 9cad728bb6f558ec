#pragma once
// The object templates of the chest slots and the chest detail popups, declared and registered by
// name: the main menu's slot widget, the amount line, the slot popup and the prize-row popup.
#include "engine/Prefab.h"
#include "engine/ui/WidgetDecl.h"

namespace engine {
class GameObject;
}

namespace game {

class ChestTemplates {
public:
    static constexpr const char* kDetailsChest = "DetailsChest";
    static constexpr const char* kDetailPrize = "DetailPrize";
    static constexpr const char* kItemDetailChest = "ItemDetailChest";
    // Card tiles and amount lines each popup holds.
    static constexpr int kCardTiles = 6;
    static constexpr int kAmountLines = 3;

    // One slot widget of the main menu named `name`: the chest picture, the unlock length, the
    // countdown, the start mark, the bar for an empty or ready slot and the opening caption.
    static engine::ui::WidgetDecl PlaneChestTree(const std::string& name, engine::Vector2 size);
    // Binds the parts of a built slot widget to its PlaneChest and wires its button.
    static void WirePlaneChest(engine::GameObject& slot);

    // "ItemDetailChest": an icon and an amount. "DetailsChest": the slot popup (a Page) with the
    // name, level, chest picture, card tiles, amount lines, action button ("Sheet/btnOpenChest"),
    // debug button ("Sheet/btnOpenNow") and close button ("Sheet/btnClose"). "DetailPrize": the
    // prize-row popup with the name, arena, chest picture, card tiles, amount lines and close
    // button. Registers each (an earlier one of the same name is replaced).
    static void Register();
    static engine::Prefab ItemDetailChest();
};

}  // namespace game
