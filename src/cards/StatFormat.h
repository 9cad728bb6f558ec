/*
 * Describes card statistics as constant data, so that a screen can draw any of them with the same
 * code. For a shown unit, a row's `applies` tells whether it belongs there, `read` takes the
 * number from a level record, and Format turns it into text by the row's value form; a difference
 * between levels has a form and a sign rule of its own. Several statistics have two rows, either
 * split between units by `applies` or differing in a key or a form, so the choice of row matters.
 */
#pragma once
// The statistic rows shared by the card detail popup and the level-up screen: a statistic read
// from a level record, its text in one of the rows' forms, and the catalogue of rows (what each
// reads, its title and icon keys and its forms) from which each screen lists its own, in its order.
#include <string>

#include "cards/CardNumberText.h"
#include "data/Decimal.h"
#include "data/LevelData.h"
#include "data/UnitName.h"

namespace game::stat_format {

enum class Fmt { Whole, Auto, AutoPct, Exact, ExactPct, R2, Morale };

struct Stat {
    Decimal value;
    bool integer;  // read from a whole-number field: printed as it is in the Whole form
};

// The `integer` flag counts in the Whole form alone, where it selects plain ToString instead of
// the helper for decimals; the other forms ignore it.
inline std::string Format(Fmt fmt, const Decimal& v, bool integer) {
    using N = CardNumberText;
    // Built once, on the first call, and kept as a Decimal so that the percentage is worked out in
    // that type.
    static const Decimal kHundred(100);
    switch (fmt) {
        case Fmt::Whole: return integer ? v.ToString() : N::Whole(v);
        case Fmt::Auto: return N::GetDecimalDigit(v);
        case Fmt::AutoPct: return N::GetDecimalDigit(v * kHundred) + "%";
        case Fmt::Exact: return N::Exact(v);
        case Fmt::ExactPct: return N::Exact(v * kHundred) + "%";
        case Fmt::R2: return N::R2(v);
        case Fmt::Morale: return N::Morale(v);
    }
    // Every enumerator returns above, so this serves a value cast from outside the enum and gives
    // the function a result on every path.
    return v.ToString();
}

// How a row's change label is signed. Normal: by the change's own sign; AlwaysPlus: a plus always;
// MinusSize and MinusSpacedSize: a minus before the size of the change (each screen spaces the two
// its own way).
enum class Sign { Normal, AlwaysPlus, MinusSize, MinusSpacedSize };

// One statistic row: what it reads, when it applies to the shown unit, its title and icon keys, how
// its value and its change print, whether it counts seconds, and how its change is signed.
struct StatRow {
    // These are plain function pointers, so a row can hold lambdas without captures and still be a
    // compile-time constant. A lambda that captured something would not convert.
    Stat (*read)(const LevelData&);
    // Two rows may read the same field with opposite conditions, so that a screen can list both
    // and show one.
    bool (*applies)(UnitName);
    std::string (*title)(UnitName);
    std::string (*icon)(UnitName);
    Fmt value;
    // Kept apart from the value's form because the two can differ: kAreaDmg prints its value Whole
    // and its change Exact.
    Fmt change;
    // Format adds no unit for this flag; whoever draws the row has to act on it.
    bool seconds;
    // The default lets most rows leave the sign out; kMonsterHealth, kAtkSpeedReduction and
    // kNegativeEffectDur set it.
    Sign sign = Sign::Normal;
};

// The address of a row's icon picture.
inline std::string IconAddress(const std::string& name) { return "Unit/Detail_Unit[" + name + "]"; }

// ---- The rows ----------------------------------------------------------------------------------

#define DEC(F) [](const LevelData& d) { return Stat{d.F(), false}; }
// Marks the number as integer, so the Whole form prints it through ToString. DEC leaves the mark
// off, which sends the same form through the helper. These macros are undefined again after the
// last row, so they do not reach the files that include this one.
#define INT(F) [](const LevelData& d) { return Stat{Decimal(d.F()), true}; }
// The same key for every unit; the argument is there to match the pointer type in StatRow.
#define KEY(K) [](UnitName) { return std::string(K); }
// Gives key A to unit U and key B to all others, for a statistic that one unit shows under its own
// title or icon.
#define BY(U, A, B) [](UnitName u) { return std::string(u == UnitName::U ? A : B); }
inline constexpr auto kAny = [](UnitName) { return true; };

inline constexpr StatRow kDmg{INT(Dmg), kAny, KEY("abilityUnit_Damage"), KEY("Detail_Unit_Damage"), Fmt::Whole,
    Fmt::Whole, false};
inline constexpr StatRow kMaxSlow{DEC(MaxSlow), kAny, KEY("abilityUnit_MaxSlow"),
    KEY("Detail_Unit_TrapperMaxSlowTarget"), Fmt::AutoPct, Fmt::AutoPct, false};
// Differs from kSlowTarget in the Trapper's icon alone. Both apply to every unit, so a list with
// both would show the statistic twice.
inline constexpr StatRow kSlowTargetTrapperIcon{DEC(SlowTarget), kAny, KEY("abilityUnit_SlowTarget"),
    BY(Trapper, "Detail_Unit_TrapperSlowTarget", "Detail_Unit_SlowTarget"), Fmt::AutoPct, Fmt::AutoPct, false};
inline constexpr StatRow kAtkInr{DEC(AtkInr), kAny, KEY("abilityUnit_AttackInterval"), KEY("Detail_Unit_AtkInr"),
    Fmt::Auto, Fmt::Auto, true};
inline constexpr StatRow kAtkSpeedIncVertical{DEC(AtkSpeedIncVertical), kAny, KEY("abilityUnit_AtkSpeedIncVertical"),
    KEY("Detail_Unit_AtkSpeedIncVertical"), Fmt::AutoPct, Fmt::AutoPct, false};
inline constexpr StatRow kDmgIncHorizontal{DEC(DmgIncHorizontal), kAny, KEY("abilityUnit_DmgIncHorizontal"),
    KEY("Detail_Unit_dmgIncHorizontal"), Fmt::AutoPct, Fmt::AutoPct, false};
inline constexpr StatRow kDmgIncWithPowerUp{DEC(DmgIncWithPowerUp), kAny, KEY("abilityUnit_DmgIncWithPowerUp"),
    KEY("Detail_Unit_dmgIncWithPowerUp"), Fmt::AutoPct, Fmt::AutoPct, false};
inline constexpr StatRow kDmgIncPerIntersection{DEC(DmgIncPerIntersection), kAny,
    KEY("abilityUnit_DmgIncPerIntersection"), KEY("Detail_Unit_dmgIncPerIntersection"), Fmt::AutoPct, Fmt::AutoPct,
    false};
inline constexpr StatRow kDmgIncAgaintsBosses{DEC(DmgIncAgaintsBosses), kAny, KEY("abilityUnit_DmgIncAgaintsBosses"),
    KEY("Detail_Unit_DamageIncrease"), Fmt::AutoPct, Fmt::AutoPct, false};
// Differs from kBuffDuration in the Ninja's title alone; a list should hold one of the two.
inline constexpr StatRow kBuffDurationNinjaTitle{DEC(BuffDuration), kAny,
    BY(Ninja, "abilityUnit_NinjaBuffDuration", "abilityUnit_BuffDuration"), KEY("Detail_Unit_BuffDuration"), Fmt::Auto,
    Fmt::Auto, true};
// Reads the trap duration, not the buff duration, and shows it under a buff title. kTrapDur reads
// the same field and leaves the Trapper out, so exactly one of the pair applies to a unit.
inline constexpr StatRow kTrapperBuffDuration{DEC(TrapDur), [](UnitName u) { return u == UnitName::Trapper; },
    KEY("abilityUnit_TrapperBuffDuration"), KEY("Detail_Unit_TrapperBuffDuration"), Fmt::Auto, Fmt::Auto, true};
// For the Demonologist the field is a fraction: 0.05 is scaled to 5 before the percent sign. For
// other units kGenerateMana prints it as a plain amount, so the two conditions must stay opposite.
inline constexpr StatRow kGenerateManaDemonologist{DEC(GenerateMana),
    [](UnitName u) { return u == UnitName::Demonologist; }, KEY("abilityUnit_GenerateMana"),
    KEY("Detail_Unit_GenerateMana"), Fmt::ExactPct, Fmt::ExactPct, false};
inline constexpr StatRow kGenerateMana{DEC(GenerateMana), [](UnitName u) { return u != UnitName::Demonologist; },
    KEY("abilityUnit_GenerateMana"), KEY("Detail_Unit_GenerateMana"), Fmt::Exact, Fmt::Exact, false};
// The Sentry gets another title and the icon that kMaximumCharges also uses, though the number is
// still ActivationInr. The value prints as R2 and its change as Auto.
inline constexpr StatRow kActivationInr{DEC(ActivationInr), kAny,
    BY(Sentry, "abilityUnit_ActivationInterval2", "abilityUnit_ActivationInterval"),
    BY(Sentry, "Detail_Unit_MaxCharge", "Detail_Unit_Activation"), Fmt::R2, Fmt::Auto, true};
inline constexpr StatRow kStunDur{DEC(StunDur), kAny, KEY("abilityUnit_StunDur"), KEY("Detail_Unit_StunDur"), Fmt::R2,
    Fmt::Auto, true};
inline constexpr StatRow kAtkSpeedInc{DEC(AtkSpeedInc), kAny, KEY("abilityUnit_AttackSpeedIncrease"),
    KEY("Detail_Unit_AtkSpeedInr"), Fmt::AutoPct, Fmt::AutoPct, false};
// The value keeps the Auto form while its change is printed Whole.
inline constexpr StatRow kVenomDmg{DEC(VenomDmg), kAny, KEY("abilityUnit_VenomDamage"), KEY("Detail_Unit_Poisener"),
    Fmt::Auto, Fmt::Whole, false};
// The Monk's area damage is a fraction shown as a percentage, where 0.3 becomes 30. Reading it
// through kAreaDmg would print the bare fraction in the Whole form.
inline constexpr StatRow kAreaDmgMonk{DEC(AreaDmg), [](UnitName u) { return u == UnitName::Monk; },
    KEY("abilityUnit_AreaDamage"), KEY("Detail_Unit_AreaDmg"), Fmt::AutoPct, Fmt::AutoPct, false};
// The counterpart of kAreaDmgMonk for all other units, whose field is an amount of damage and not
// a fraction.
inline constexpr StatRow kAreaDmg{DEC(AreaDmg), [](UnitName u) { return u != UnitName::Monk; },
    KEY("abilityUnit_AreaDamage"), KEY("Detail_Unit_AreaDmg"), Fmt::Whole, Fmt::Exact, false};
inline constexpr StatRow kLightningDmg{INT(LightningDmg), kAny, KEY("abilityUnit_LightningDmg"),
    KEY("Detail_Unit_LightningDmg"), Fmt::Whole, Fmt::Whole, false};
inline constexpr StatRow kMonsterHealth{DEC(MonsterHealth), kAny, KEY("abilityUnit_MonsterHealth"),
    KEY("Detail_Unit_MonsterHealth"), Fmt::ExactPct, Fmt::ExactPct, false, Sign::AlwaysPlus};
// The minus goes before the size of the change, so a step from 0.20 to 0.25 is shown as a minus
// and 5 percent, although the stored number grew.
inline constexpr StatRow kAtkSpeedReduction{DEC(AtkSpeedReduction), kAny, KEY("abilityUnit_AtkSpeedReduction"),
    KEY("Detail_Unit_AtkSpeedReduction"), Fmt::AutoPct, Fmt::AutoPct, false, Sign::MinusSize};
inline constexpr StatRow kNegativeEffectDur{DEC(NegativeEffectDur), kAny, KEY("abilityUnit_NegativeEffectDur"),
    KEY("Detail_Unit_NegativeEffectDur"), Fmt::Exact, Fmt::Exact, true, Sign::MinusSpacedSize};
inline constexpr StatRow kInstantKillChance{DEC(InstantKillChance), kAny, KEY("abilityUnit_InstantKillChance"),
    KEY("Detail_Unit_InstantKillChance"), Fmt::AutoPct, Fmt::AutoPct, false};
inline constexpr StatRow kShieldDur{DEC(ShieldDur), kAny, KEY("abilityUnit_ShieldDuration"),
    KEY("Detail_Unit_ShieldDur"), Fmt::Exact, Fmt::Exact, true};
inline constexpr StatRow kRecharge{DEC(Recharge), kAny, KEY("abilityUnit_Recharge"), KEY("Detail_Unit_Activation"),
    Fmt::Exact, Fmt::Exact, true};
// Read as a decimal, so the Whole form goes through the helper, unlike kDmg, which prints its
// integer directly.
inline constexpr StatRow kTrapDmg{DEC(TrapDmg), kAny, KEY("abilityUnit_TrapDamage"), KEY("Detail_Unit_TrapDmg"),
    Fmt::Whole, Fmt::Whole, false};
inline constexpr StatRow kTrapDur{DEC(TrapDur), [](UnitName u) { return u != UnitName::Trapper; },
    KEY("abilityUnit_TrapDuration"), BY(Stasis, "Detail_Unit_TrapDur_Statis", "Detail_Unit_TrapDur"), Fmt::Auto,
    Fmt::Auto, true};
// Shares its icon with kDmgIncPerRank and kDmgIncAgaintsBosses; the title key tells the three
// apart.
inline constexpr StatRow kDmgInc{DEC(DmgInc), kAny, KEY("abilityUnit_DamageIncrease"),
    KEY("Detail_Unit_DamageIncrease"), Fmt::AutoPct, Fmt::AutoPct, false};
inline constexpr StatRow kDmgIncPerRank{DEC(DmgIncPerRank), kAny, KEY("abilityUnit_DamageIncreasePerRank"),
    KEY("Detail_Unit_DamageIncrease"), Fmt::AutoPct, Fmt::AutoPct, false};
inline constexpr StatRow kAtkInrIsActive{DEC(AtkInrIsActive), kAny, KEY("abilityUnit_AtkInrIsActive"),
    KEY("Detail_Unit_AtkInr"), Fmt::Auto, Fmt::Auto, true};
inline constexpr StatRow kDmgIncLimit{DEC(DmgIncLimit), kAny, KEY("abilityUnit_DmgIncLimit"),
    KEY("Detail_Unit_DmgIncLimit"), Fmt::AutoPct, Fmt::AutoPct, false};
inline constexpr StatRow kDamagePerCharge{INT(DamagePerCharge), kAny, KEY("abilityUnit_DmgPerCharge"),
    KEY("Detail_Unit_DmgPerCharge"), Fmt::Whole, Fmt::Whole, false};
inline constexpr StatRow kMaximumCharges{INT(MaximumCharges), kAny, KEY("abilityUnit_MaxCharge"),
    KEY("Detail_Unit_MaxCharge"), Fmt::Whole, Fmt::Whole, false};
inline constexpr StatRow kHealthLvlForFinishingOff{DEC(HealthLvlForFinishingOff), kAny,
    KEY("abilityUnit_HealthLvlForFinishingOff"), KEY("Detail_Unit_InstantKillChance"), Fmt::AutoPct, Fmt::AutoPct,
    false};
inline constexpr StatRow kHealthLvlForFinishingOffBosses{DEC(HealthLvlForFinishingOffBosses), kAny,
    KEY("abilityUnit_HealthLvlForFinishingOffBosses"), KEY("Detail_Unit_InstantKillChanceBoss"), Fmt::AutoPct,
    Fmt::AutoPct, false};
inline constexpr StatRow kHunterMode{DEC(HunterMode), kAny, KEY("abilityUnit_HunterMode"),
    KEY("Detail_Unit_HunterMode"), Fmt::AutoPct, Fmt::AutoPct, false};
inline constexpr StatRow kArmorDestruction{DEC(ArmorDestruction), kAny, KEY("abilityUnit_ArmorDestruction"),
    KEY("Detail_Unit_ArmorDestruction"), Fmt::AutoPct, Fmt::AutoPct, false};
// Has the same icon as kArmorDestruction, so the title alone separates the limit from the plain
// statistic.
inline constexpr StatRow kMaxArmorDestruction{DEC(MaxArmorDestruction), kAny, KEY("abilityUnit_MaxArmorDestruction"),
    KEY("Detail_Unit_ArmorDestruction"), Fmt::AutoPct, Fmt::AutoPct, false};
inline constexpr StatRow kDoubleTriggering{DEC(DoubleTriggering), kAny, KEY("abilityUnit_DoubleTriggering"),
    KEY("Detail_Unit_DoubleTriggering"), Fmt::AutoPct, Fmt::AutoPct, false};
inline constexpr StatRow kEnrageChance{DEC(EnrageChance), kAny, KEY("abilityUnit_EnrageChance"),
    KEY("Detail_Unit_DoubleTriggering"), Fmt::AutoPct, Fmt::AutoPct, false};
inline constexpr StatRow kMorale{DEC(Morale), kAny, KEY("abilityUnit_Morale"), KEY("Detail_Unit_Morale"), Fmt::Morale,
    Fmt::Morale, false};
// Reads and labels the same as kDmgIncWithPowerUp but prints the percentage in the exact form; a
// screen picks the row by the form it wants.
inline constexpr StatRow kDmgIncWithPowerUpExact{DEC(DmgIncWithPowerUp), kAny, KEY("abilityUnit_DmgIncWithPowerUp"),
    KEY("Detail_Unit_dmgIncWithPowerUp"), Fmt::ExactPct, Fmt::ExactPct, false};
inline constexpr StatRow kBuffDuration{DEC(BuffDuration), kAny, KEY("abilityUnit_BuffDuration"),
    KEY("Detail_Unit_BuffDuration"), Fmt::Auto, Fmt::Auto, true};
inline constexpr StatRow kSlowTarget{DEC(SlowTarget), kAny, KEY("abilityUnit_SlowTarget"),
    KEY("Detail_Unit_SlowTarget"), Fmt::AutoPct, Fmt::AutoPct, false};

#undef DEC
#undef INT
#undef KEY
#undef BY

}  // namespace game::stat_format
