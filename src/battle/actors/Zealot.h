#pragma once
// The Zealot: the more mana its side holds, the harder it hits (a designer curve over the mana),
// shown by its sword gauge.
#include <cstdint>

#include "battle/actors/HomanaCtrlSword.h"
#include "battle/actors/UnitAttack.h"
#include "engine/AnimationCurve.h"

namespace game {

class Zealot : public UnitAttack {
public:
    static constexpr float kFullGaugeMana = 2000;

    // The common initialisation, then the gauge shows the side's mana.
    void Init(game::UnitCreator* creator, const UnitData& record, bool isPlayer, Cell* cell, int32_t lvlCard,
              int32_t lvlMana, int32_t lvlMerge) override;
    using UnitAttack::Init;
    // Dmg x the curve at the side's current mana (factor 1 without a curve); the gauge follows.
    int32_t GetDamage() override;

    engine::AnimationCurve animationCurve;
    engine::Ref<game::HomanaCtrlSword> homanaCtrlSword;

private:
    // The side's current mana, shown on the gauge.
    int32_t ReadMana();
};

}  // namespace game
