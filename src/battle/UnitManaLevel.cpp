/*
 * Sells mana levels for one unit kind: a press checks mana, level and spawn price, pays, raises
 * currentLvl and passes it to the kind's living units. The same currentLvl picks the cost, marks
 * the maximum and sets the shown number, so the order of steps around its raise matters.
 */
#include "battle/UnitManaLevel.h"

#include <string>

#include "backend/RemoteConfig.h"
#include "battle/GameCTRL.h"
#include "battle/Unit.h"
#include "battle/UnitCreator.h"
#include "battle/actors/AUDGanerate.h"
#include "data/ExtensionMethods.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"

namespace game {

namespace {
constexpr int32_t kFirstSpawnPrice = 10;  // the spawn price before the side's first spawn
}

void UnitManaLevel::Init(bool isPlayer, game::UnitName kind, int32_t startLvl) {
    if (!RemoteConfig) RemoteConfig = game::RemoteConfig::ins;
    // Must precede the base Init, which draws the cost and tests CanClick() from this list.
    if (LvlManaCollection.empty() && RemoteConfig) LvlManaCollection = RemoteConfig->FindConfig_intList(kCostKey);
    // A configuration without the cost list is a fault worth a warning; a scene with no remote
    // configuration at all (the board demo, unit tests) simply has no power-ups.
    if (LvlManaCollection.empty()) {
        std::string line = std::string("UnitManaLevel: no costs in \"") + kCostKey + "\"";
        if (RemoteConfig) engine::Log::Warning(line);
        else engine::Log::Debug(line);
    }
    UnitMana::Init(isPlayer, kind, startLvl);
}

std::optional<int32_t> UnitManaLevel::GetNeedEnergy() {
    if (LvlManaCollection.empty()) return std::nullopt;
    // With costs {5, 8}, level 0 pays 5, and level 1 and higher pay 8.
    return ExtensionMethods::Pick(LvlManaCollection, currentLvl);
}

bool UnitManaLevel::HasEnergy() {
    const std::optional<int32_t> cost = GetNeedEnergy();
    return cost && UnitCreator && UnitCreator->GetEnergy() >= *cost;
}

bool UnitManaLevel::CanUpgrade() {
    // A price other than 10 stands for a past spawn: the first one raises it to 20, and the
    // spawner's reset brings back 10.
    return HasEnergy() && !IsMax() && UnitCreator && UnitCreator->NeedManaSpawnUnit != kFirstSpawnPrice;
}

void UnitManaLevel::OnClick() {
    if (CanClick()) Upgrade();
}

void UnitManaLevel::Upgrade() {
    // Paying comes first because the cost is looked up by the old level; Refresh comes last to
    // show the new level and what the remaining mana allows. Nothing here tests CanUpgrade(), so
    // callers must.
    DecEnergy();
    ++currentLvl;
    UpgradeUnit();
    Refresh();
    if (IsPlayer) AddToValueQuest();
}

void UnitManaLevel::AddToValueQuest() {
    if (!GameCTRL) GameCTRL = game::GameCTRL::ins;
    if (game::GameCTRL* match = GameCTRL.get()) match->AddToCountPowerup(currentLvl);
}

void UnitManaLevel::DecEnergy() {
    if (std::optional<int32_t> cost = GetNeedEnergy(); cost && UnitCreator) UnitCreator->DecEnergy(*cost);
}

void UnitManaLevel::UpgradeUnit() {
    if (IsPlayer)
        if (AUDGanerate* audio = AUDGanerate::ins) audio->SoundUpgradeMana();
    if (UnitCollection) {
        for (Unit* u : LiveUnits(*UnitCollection))
            if (u->UnitName() == Kind()) u->ManaLvlUp(currentLvl);
    }
    ShowLvl();
}

void UnitManaLevel::SetStatuse() {
    ShowLvl();
    ShowNeedEnergy();
}

void UnitManaLevel::ShowLvl() {
    // Levels count from 0 but show from 1: with maxLevel 4, levels 0 to 3 read 1 to 4, and level 4
    // gets the word for the maximum.
    if (engine::ui::Label* label = txtCurrentLvl.get())
        label->SetText(IsMax() ? "حداکثر" : "سطح " + std::to_string(currentLvl + 1));
}

void UnitManaLevel::ShowNeedEnergy() {
    engine::ui::Label* label = txtNeedEnergy.get();
    if (!label) return;
    const std::optional<int32_t> cost = GetNeedEnergy();
    const bool shown = IsPlayer && !IsMax() && cost;
    if (label->gameObject()->activeSelf() != shown) label->gameObject()->SetActive(shown);
    if (shown) label->SetText(std::to_string(*cost));
}

}  // namespace game
