#pragma once
// The Joker: hits bosses harder, and goes crazy during a boss phase (faster and stronger by its
// hunter-mode share).
#include <cstdint>

#include "battle/UnitVisualHandler.h"
#include "battle/actors/UnitAttack.h"

namespace game {

class Joker : public UnitAttack {
public:
    // The common initialisation, then the match's boss phase.
    void Init(game::UnitCreator* creator, const UnitData& record, bool isPlayer, Cell* cell, int32_t lvlCard,
              int32_t lvlMana, int32_t lvlMerge) override;
    using UnitAttack::Init;
    // Crazy for the boss phase: the look and the statistics follow.
    void WaveTimeBoss(bool on) override;
    // The common statistics; crazy: AtkInr / (1 + HunterMode), Dmg x (1 + HunterMode).
    void SetData() override;
    // Against a boss kind Dmg x (1 + DmgInc), else Dmg.
    int32_t GetDamage() override;

    engine::Ref<game::UnitVisualHandler> UnitVisualHandler;
    bool isCrazy = false;
};

}  // namespace game
