#pragma once
// The declared screens of a card level-up: the level-up screen with its statistic row and its
// critical-damage information panel, the player level-up notice and the unit or hero description
// popup, registered by name.
#include "engine/Prefab.h"

namespace game {

class UpgradeScreens {
public:
    static constexpr const char* kUpgrade = "UpgradeController";
    static constexpr const char* kUpgradeRow = "UpgradeAbilityNode";
    static constexpr const char* kLevelUp = "WindowLevelUP";
    static constexpr const char* kDescription = "DescriptionCTRL";
    // The critical-damage panel, inside the level-up screen.
    static constexpr const char* kSwordPanelPath = "DetailSwordPopup";
    // Canvas orders: over the front popup layer and the card detail popup, under the message box
    // (a failed level-up's message shows over the screen).
    static constexpr int kUpgradeOrder = 60;
    static constexpr int kLevelUpOrder = 70;

    // Registers the templates above (an earlier one of the same name is replaced).
    static void Register();
    // The level-up screen's statistic row as a template to copy.
    static engine::Prefab UpgradeRow();
};

}  // namespace game
