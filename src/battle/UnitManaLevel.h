#pragma once
// The deck button of an ordinary kind: a mana level-up that every unit of the kind on the side,
// present and future, takes into its statistics. Each press costs the next entry of the remote
// list "lvlUpInGameMana" (the last entry for the higher levels) and needs the side to have
// spawned once in the match.
#include <cstdint>
#include <optional>
#include <vector>

#include "battle/UnitMana.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
}

namespace game {

class RemoteConfig;

class UnitManaLevel : public UnitMana {
public:
    static constexpr const char* kCostKey = "lvlUpInGameMana";

    using UnitMana::Init;
    // Reads the cost list (when missing) from the remote configuration, then sets the button up.
    void Init(bool isPlayer, game::UnitName kind, int32_t startLvl) override;
    bool CanClick() override { return IsActive && CanUpgrade(); }
    // Upgrade() when the button can be pressed; nothing otherwise.
    void OnClick() override;
    // The cost of the next level; no value while the cost list is empty.
    std::optional<int32_t> GetNeedEnergy() override;
    void SetStatuse() override;
    std::optional<int32_t> GetCurrentLvl() override { return currentLvl; }

    bool IsMax() const { return currentLvl == maxLevel; }
    // The cost is covered, the kind is below its highest level and the side has spawned once.
    bool CanUpgrade();
    bool HasEnergy();
    // Pays, raises the level, hands it to every unit of the kind and refreshes the button.
    void Upgrade();
    void DecEnergy();
    void UpgradeUnit();
    // The player's power-up counter of the match is told the new level.
    void AddToValueQuest();
    void ShowLvl();
    void ShowNeedEnergy();

    engine::Ref<game::RemoteConfig> RemoteConfig;
    std::vector<int32_t> LvlManaCollection;
    engine::Ref<engine::ui::Label> txtNeedEnergy;
    engine::Ref<engine::ui::Label> txtCurrentLvl;
};

}  // namespace game
