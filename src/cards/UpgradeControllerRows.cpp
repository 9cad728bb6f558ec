// The level-up screen's statistic rows: one per statistic the new level changes, in the screen's
// own order, each with its value at the old level and a change label ("+" before a gain).
#include <string>

#include "cards/CardNumberText.h"
#include "cards/StatFormat.h"
#include "cards/UnitCard.h"
#include "cards/UpgradeAbilityNode.h"
#include "cards/UpgradeController.h"
#include "shell/Language.h"

namespace game {

namespace {


using stat_format::Fmt;
using stat_format::Format;
using stat_format::Stat;
// Normal: "+" before a gain, " " otherwise (a fall carries its own minus). AlwaysPlus: "+" always.
// MinusSize / MinusSpacedSize: " -" / " - " before the size of the change.
enum class Sign { Normal, AlwaysPlus, MinusSize, MinusSpacedSize };

struct RowSpec {
    Stat (*read)(const LevelData&);
    bool (*applies)(UnitName);
    std::string (*title)(UnitName);
    std::string (*icon)(UnitName);
    Fmt value;
    Fmt change;
    bool seconds;
    Sign sign = Sign::Normal;
};

#define DEC(F) [](const LevelData& d) { return Stat{d.F(), false}; }
#define INT(F) [](const LevelData& d) { return Stat{Decimal(d.F()), true}; }
#define KEY(K) [](UnitName) { return std::string(K); }
#define BY(U, A, B) [](UnitName u) { return std::string(u == UnitName::U ? A : B); }
constexpr auto kAny = [](UnitName) { return true; };

// The screen's order; titles, icons and formats follow the detail popup's table except where a
// row says otherwise. The enrage chance has no row here.
const RowSpec kRows[] = {
    {DEC(MaxSlow), kAny, KEY("abilityUnit_MaxSlow"), KEY("Detail_Unit_TrapperMaxSlowTarget"), Fmt::AutoPct,
     Fmt::AutoPct, false},
    {DEC(TrapDur), [](UnitName u) { return u == UnitName::Trapper; }, KEY("abilityUnit_TrapperBuffDuration"),
     KEY("Detail_Unit_TrapperBuffDuration"), Fmt::Auto, Fmt::Auto, true},
    {DEC(AtkSpeedIncVertical), kAny, KEY("abilityUnit_AtkSpeedIncVertical"), KEY("Detail_Unit_AtkSpeedIncVertical"),
     Fmt::AutoPct, Fmt::AutoPct, false},
    {DEC(DmgIncHorizontal), kAny, KEY("abilityUnit_DmgIncHorizontal"), KEY("Detail_Unit_dmgIncHorizontal"),
     Fmt::AutoPct, Fmt::AutoPct, false},
    {DEC(DmgIncWithPowerUp), kAny, KEY("abilityUnit_DmgIncWithPowerUp"), KEY("Detail_Unit_dmgIncWithPowerUp"),
     Fmt::ExactPct, Fmt::ExactPct, false},
    {DEC(DmgIncPerIntersection), kAny, KEY("abilityUnit_DmgIncPerIntersection"),
     KEY("Detail_Unit_dmgIncPerIntersection"), Fmt::AutoPct, Fmt::AutoPct, false},
    {INT(Dmg), kAny, KEY("abilityUnit_Damage"), KEY("Detail_Unit_Damage"), Fmt::Whole, Fmt::Whole, false},
    {DEC(AtkInr), kAny, KEY("abilityUnit_AttackInterval"), KEY("Detail_Unit_AtkInr"), Fmt::Auto, Fmt::Auto, true},
    {DEC(BuffDuration), kAny, KEY("abilityUnit_BuffDuration"), KEY("Detail_Unit_BuffDuration"), Fmt::Auto, Fmt::Auto,
     true},
    {DEC(GenerateMana), [](UnitName u) { return u == UnitName::Demonologist; }, KEY("abilityUnit_GenerateMana"),
     KEY("Detail_Unit_GenerateMana"), Fmt::ExactPct, Fmt::ExactPct, false},
    {DEC(GenerateMana), [](UnitName u) { return u != UnitName::Demonologist; }, KEY("abilityUnit_GenerateMana"),
     KEY("Detail_Unit_GenerateMana"), Fmt::Exact, Fmt::Exact, false},
    {DEC(ActivationInr), kAny, BY(Sentry, "abilityUnit_ActivationInterval2", "abilityUnit_ActivationInterval"),
     BY(Sentry, "Detail_Unit_MaxCharge", "Detail_Unit_Activation"), Fmt::R2, Fmt::Auto, true},
    {DEC(StunDur), kAny, KEY("abilityUnit_StunDur"), KEY("Detail_Unit_StunDur"), Fmt::R2, Fmt::Auto, true},
    {DEC(AtkSpeedInc), kAny, KEY("abilityUnit_AttackSpeedIncrease"), KEY("Detail_Unit_AtkSpeedInr"), Fmt::AutoPct,
     Fmt::AutoPct, false},
    {DEC(VenomDmg), kAny, KEY("abilityUnit_VenomDamage"), KEY("Detail_Unit_Poisener"), Fmt::Auto, Fmt::Whole, false},
    {DEC(AreaDmg), [](UnitName u) { return u == UnitName::Monk; }, KEY("abilityUnit_AreaDamage"),
     KEY("Detail_Unit_AreaDmg"), Fmt::AutoPct, Fmt::AutoPct, false},
    {DEC(AreaDmg), [](UnitName u) { return u != UnitName::Monk; }, KEY("abilityUnit_AreaDamage"),
     KEY("Detail_Unit_AreaDmg"), Fmt::Whole, Fmt::Exact, false},
    {INT(LightningDmg), kAny, KEY("abilityUnit_LightningDmg"), KEY("Detail_Unit_LightningDmg"), Fmt::Whole, Fmt::Whole,
     false},
    {DEC(SlowTarget), kAny, KEY("abilityUnit_SlowTarget"), KEY("Detail_Unit_SlowTarget"), Fmt::AutoPct, Fmt::AutoPct,
     false},
    {DEC(MonsterHealth), kAny, KEY("abilityUnit_MonsterHealth"), KEY("Detail_Unit_MonsterHealth"), Fmt::ExactPct,
     Fmt::ExactPct, false, Sign::AlwaysPlus},
    {DEC(AtkSpeedReduction), kAny, KEY("abilityUnit_AtkSpeedReduction"), KEY("Detail_Unit_AtkSpeedReduction"),
     Fmt::AutoPct, Fmt::AutoPct, false, Sign::MinusSize},
    {DEC(NegativeEffectDur), kAny, KEY("abilityUnit_NegativeEffectDur"), KEY("Detail_Unit_NegativeEffectDur"),
     Fmt::Exact, Fmt::Exact, true, Sign::MinusSpacedSize},
    {DEC(InstantKillChance), kAny, KEY("abilityUnit_InstantKillChance"), KEY("Detail_Unit_InstantKillChance"),
     Fmt::AutoPct, Fmt::AutoPct, false},
    {DEC(ShieldDur), kAny, KEY("abilityUnit_ShieldDuration"), KEY("Detail_Unit_ShieldDur"), Fmt::Exact, Fmt::Exact,
     true},
    {DEC(Recharge), kAny, KEY("abilityUnit_Recharge"), KEY("Detail_Unit_Activation"), Fmt::Exact, Fmt::Exact, true},
    {DEC(TrapDmg), kAny, KEY("abilityUnit_TrapDamage"), KEY("Detail_Unit_TrapDmg"), Fmt::Whole, Fmt::Whole, false},
    {DEC(TrapDur), [](UnitName u) { return u != UnitName::Trapper; }, KEY("abilityUnit_TrapDuration"),
     BY(Stasis, "Detail_Unit_TrapDur_Statis", "Detail_Unit_TrapDur"), Fmt::Auto, Fmt::Auto, true},
    {DEC(DmgInc), kAny, KEY("abilityUnit_DamageIncrease"), KEY("Detail_Unit_DamageIncrease"), Fmt::AutoPct,
     Fmt::AutoPct, false},
    {DEC(DmgIncPerRank), kAny, KEY("abilityUnit_DamageIncreasePerRank"), KEY("Detail_Unit_DamageIncrease"),
     Fmt::AutoPct, Fmt::AutoPct, false},
    {DEC(AtkInrIsActive), kAny, KEY("abilityUnit_AtkInrIsActive"), KEY("Detail_Unit_AtkInr"), Fmt::Auto, Fmt::Auto,
     true},
    {DEC(DmgIncLimit), kAny, KEY("abilityUnit_DmgIncLimit"), KEY("Detail_Unit_DmgIncLimit"), Fmt::AutoPct,
     Fmt::AutoPct, false},
    {INT(DamagePerCharge), kAny, KEY("abilityUnit_DmgPerCharge"), KEY("Detail_Unit_DmgPerCharge"), Fmt::Whole,
     Fmt::Whole, false},
    {INT(MaximumCharges), kAny, KEY("abilityUnit_MaxCharge"), KEY("Detail_Unit_MaxCharge"), Fmt::Whole, Fmt::Whole,
     false},
    {DEC(HealthLvlForFinishingOff), kAny, KEY("abilityUnit_HealthLvlForFinishingOff"),
     KEY("Detail_Unit_InstantKillChance"), Fmt::AutoPct, Fmt::AutoPct, false},
    {DEC(HealthLvlForFinishingOffBosses), kAny, KEY("abilityUnit_HealthLvlForFinishingOffBosses"),
     KEY("Detail_Unit_InstantKillChanceBoss"), Fmt::AutoPct, Fmt::AutoPct, false},
    {DEC(HunterMode), kAny, KEY("abilityUnit_HunterMode"), KEY("Detail_Unit_HunterMode"), Fmt::AutoPct, Fmt::AutoPct,
     false},
    {DEC(ArmorDestruction), kAny, KEY("abilityUnit_ArmorDestruction"), KEY("Detail_Unit_ArmorDestruction"),
     Fmt::AutoPct, Fmt::AutoPct, false},
    {DEC(MaxArmorDestruction), kAny, KEY("abilityUnit_MaxArmorDestruction"), KEY("Detail_Unit_ArmorDestruction"),
     Fmt::AutoPct, Fmt::AutoPct, false},
    {DEC(DoubleTriggering), kAny, KEY("abilityUnit_DoubleTriggering"), KEY("Detail_Unit_DoubleTriggering"),
     Fmt::AutoPct, Fmt::AutoPct, false},
    {DEC(Morale), kAny, KEY("abilityUnit_Morale"), KEY("Detail_Unit_Morale"), Fmt::Morale, Fmt::Morale, false},
};

#undef DEC
#undef INT
#undef KEY
#undef BY

std::string IconAddress(const std::string& name) { return "Unit/Detail_Unit[" + name + "]"; }

std::string ChangeLabel(const RowSpec& row, const Stat& now, const Stat& next) {
    const std::string suffix = row.seconds ? UpgradeController::SHORT_CUT_TIME : "";
    const Decimal change = next.value - now.value;
    const Decimal size = change.IsNegative() ? -change : change;
    switch (row.sign) {
        case Sign::AlwaysPlus: return "+" + Format(row.change, change, now.integer) + suffix;
        case Sign::MinusSize: return " -" + Format(row.change, size, now.integer) + suffix;
        case Sign::MinusSpacedSize: return " - " + Format(row.change, size, now.integer) + suffix;
        case Sign::Normal: break;
    }
    return std::string(change > Decimal(0) ? "+" : " ") + Format(row.change, change, now.integer) + suffix;
}

}  // namespace

void UpgradeController::SetAbilityData(const LevelData& current, const LevelData& next) {
    const UnitName unit = UnitCard ? UnitCard->UnitName : UnitName::None;
    const float duration = RowDuration();
    int index = 0;
    for (const RowSpec& row : kRows) {
        if (!row.applies(unit)) continue;
        const Stat now = row.read(current);
        const Stat then = row.read(next);
        if (then.value == now.value) continue;
        const std::string suffix = row.seconds ? SHORT_CUT_TIME : "";
        UpgradeAbilityNode* node = Row(index);
        if (node) {
            node->Init(static_cast<float>(index), Language::GetValue(row.title(unit)),
                       Format(row.value, now.value, now.integer) + suffix, IconAddress(row.icon(unit)), duration);
            node->PlusToDescription(ChangeLabel(row, now, then));
        }
        ++index;
    }
    InitCriticalDmg(index);
    HideRowsFrom(index);
}

}  // namespace game
