/*
 * Holds the statistics of one level and folds other records into them. They are first read from
 * JSON, with zero as the default, and zero then means "not given" throughout. Level and mana
 * records are added on top, except that a card level replaces the old one, while merge records
 * multiply what is already there. The order of calls therefore matters: an amount added before a
 * merge is scaled by it, one added afterwards is not. The comparisons rank two records by a single
 * statistic and can end without an answer.
 */
#include "data/LevelData.h"

#include <limits>

#include "data/ExtensionMethods.h"
#include "data/ManaData.h"
#include "data/MergeData.h"

namespace game {
namespace {

// An integer statistic times an integer factor, kept within 32 bits.
int32_t MulClamped(int32_t a, int32_t b) {
    // Casting one operand makes the whole product 64-bit, so it cannot overflow before the checks:
    // 50000 times 50000 is 2500000000, which comes back as 2147483647.
    int64_t p = static_cast<int64_t>(a) * b;
    if (p > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (p < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(p);
}

// An integer statistic plus another, kept within 32 bits.
int32_t AddClamped(int32_t a, int32_t b) {
    // The sum is formed in 64 bits because signed 32-bit overflow is undefined behaviour; the
    // largest value plus 1 stays the largest value.
    int64_t s = static_cast<int64_t>(a) + b;
    if (s > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (s < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(s);
}

}  // namespace

LevelData::LevelData(const JsonNode& js) {
    // Fills the part shared with BaseData, read as a Level entry; the lines below add only this
    // class's own statistics.
    ReadBase(js, EntryKind::Level);
    auto dec = [&](const char* key) { return ExtensionMethods::GetJsonValue(js[key], Decimal()); };
    auto num = [&](const char* key) { return ExtensionMethods::GetJsonValue(js[key], int32_t{0}); };
    CardLvl_ = num("cardLvl");
    Dmg_ = num("dmg");
    AreaDmg_ = dec("areaDmg");
    Morale_ = dec("morale");
    SlowTarget_ = dec("slowTarget");
    MaxSlow_ = dec("maxSlow");
    MaxArmorDestruction_ = dec("maxArmorDestruction");
    Sword_ = dec("sword");
    DmgIncHorizontal_ = dec("dmgIncHorizontal");
    AtkSpeedIncVertical_ = dec("atkSpeedIncVertical");
    DmgIncLimit_ = dec("dmgIncLimit");
    StunChance_ = dec("stunChance");
    ShieldDur_ = dec("shieldDur");
    Recharge_ = dec("recharge");
    TrapDur_ = dec("trapDur");
    CritChance_ = dec("critChance");
    AtkSpeedReduction_ = dec("atkSpeedReduction");
    NegativeEffectDur_ = dec("negativeEffectDur");
    DoubleTriggering_ = dec("doubleTriggering");
    DmgIncAgaintsBosses_ = dec("dmgIncAgaintsBosses");
    DmgIncWithPowerUp_ = dec("dmgIncWithPowerUp");
}

void LevelData::AddData(const LevelData& d) {
    BaseData::AddData(d);
    // A card level is a position, not an amount, so it is replaced: 3 followed by 4 gives 4, not
    // 7. A zero keeps the old level.
    if (d.CardLvl_ != 0) CardLvl_ = d.CardLvl_;
    if (d.Dmg_ != 0) Dmg_ = AddClamped(Dmg_, d.Dmg_);
    if (!d.Morale_.IsZero()) Morale_ += d.Morale_;
    if (!d.AreaDmg_.IsZero()) AreaDmg_ += d.AreaDmg_;
    if (!d.SlowTarget_.IsZero()) SlowTarget_ += d.SlowTarget_;
    if (!d.MaxSlow_.IsZero()) MaxSlow_ += d.MaxSlow_;
    if (!d.MaxArmorDestruction_.IsZero()) MaxArmorDestruction_ += d.MaxArmorDestruction_;
    if (!d.Sword_.IsZero()) Sword_ += d.Sword_;
    if (!d.DmgIncHorizontal_.IsZero()) DmgIncHorizontal_ += d.DmgIncHorizontal_;
    if (!d.AtkSpeedIncVertical_.IsZero()) AtkSpeedIncVertical_ += d.AtkSpeedIncVertical_;
    if (!d.DmgIncLimit_.IsZero()) DmgIncLimit_ += d.DmgIncLimit_;
    if (!d.StunChance_.IsZero()) StunChance_ += d.StunChance_;
    if (!d.ShieldDur_.IsZero()) ShieldDur_ += d.ShieldDur_;
    if (!d.Recharge_.IsZero()) Recharge_ += d.Recharge_;
    if (!d.TrapDur_.IsZero()) TrapDur_ += d.TrapDur_;
    if (!d.AtkSpeedReduction_.IsZero()) AtkSpeedReduction_ += d.AtkSpeedReduction_;
    if (!d.NegativeEffectDur_.IsZero()) NegativeEffectDur_ += d.NegativeEffectDur_;
    if (!d.DoubleTriggering_.IsZero()) DoubleTriggering_ += d.DoubleTriggering_;
    if (!d.DmgIncAgaintsBosses_.IsZero()) DmgIncAgaintsBosses_ += d.DmgIncAgaintsBosses_;
    if (!d.DmgIncWithPowerUp_.IsZero()) DmgIncWithPowerUp_ += d.DmgIncWithPowerUp_;
    if (!d.EnrageChance_.IsZero()) EnrageChance_ += d.EnrageChance_;
}

// Treats each non-zero value as a factor. The zero checks are essential here: multiplying by a
// factor that was not given would wipe out the statistic. A statistic that is still 0 stays 0
// whatever the factor, so a merge strengthens only what the card already has.
void LevelData::AddData(const MergeData& m) {
    if (!m.Dmg().IsZero()) {
        // Multiplied as Decimal so that fractional factors count: damage 40 with factor 1.5 gives
        // 60. The range is checked before ToInt32 so that only values that fit are converted.
        Decimal product = Decimal(Dmg_) * m.Dmg();
        // Keep within 32 bits: a factor large enough to leave them is outside any real card.
        if (product > Decimal(std::numeric_limits<int32_t>::max())) Dmg_ = std::numeric_limits<int32_t>::max();
        else if (product < Decimal(std::numeric_limits<int32_t>::min())) Dmg_ = std::numeric_limits<int32_t>::min();
        else Dmg_ = product.ToInt32();
    }
    if (!m.VenomDmg().IsZero()) VenomDmg_ *= m.VenomDmg();
    if (!m.GenerateMana().IsZero()) GenerateMana_ *= m.GenerateMana();
    if (!m.TrapDmg().IsZero()) TrapDmg_ *= m.TrapDmg();
    // This statistic and its factor are both integers, so the product needs the 32-bit clamp that
    // the Decimal ones go without.
    if (m.LightningDmg() != 0) LightningDmg_ = MulClamped(LightningDmg_, m.LightningDmg());
    if (!m.AtkInr().IsZero()) AtkInr_ *= m.AtkInr();
    if (!m.AtkInrIsActive().IsZero()) AtkInrIsActive_ *= m.AtkInrIsActive();
    if (!m.InstantKillChance().IsZero()) InstantKillChance_ *= m.InstantKillChance();
    if (!m.DmgInc().IsZero()) DmgInc_ *= m.DmgInc();
    if (!m.DmgIncPerIntersection().IsZero()) DmgIncPerIntersection_ *= m.DmgIncPerIntersection();
    if (!m.AtkSpeedInc().IsZero()) AtkSpeedInc_ *= m.AtkSpeedInc();
    if (!m.ActivationInr().IsZero()) ActivationInr_ *= m.ActivationInr();
    if (!m.ArmorDestruction().IsZero()) ArmorDestruction_ *= m.ArmorDestruction();
    if (!m.HunterMode().IsZero()) HunterMode_ *= m.HunterMode();
    if (!m.CritDmgChance().IsZero()) CritDmgChance_ *= m.CritDmgChance();
    if (m.DamagePerCharge() != 0) DamagePerCharge_ = MulClamped(DamagePerCharge_, m.DamagePerCharge());
    if (m.MaximumCharges() != 0) MaximumCharges_ = MulClamped(MaximumCharges_, m.MaximumCharges());
    if (!m.StunDur().IsZero()) StunDur_ *= m.StunDur();
    if (!m.MonsterHealth().IsZero()) MonsterHealth_ *= m.MonsterHealth();
    if (!m.DmgIncPerRank().IsZero()) DmgIncPerRank_ *= m.DmgIncPerRank();
}

// Adds, like the LevelData overload, but beyond the base part only these five statistics are taken
// from a mana record.
void LevelData::AddData(const ManaData& p) {
    BaseData::AddData(p);
    if (p.Dmg() != 0) Dmg_ = AddClamped(Dmg_, p.Dmg());
    // Area damage is an integer in ManaData and a Decimal here, hence the conversion.
    if (p.AreaDmg() != 0) AreaDmg_ += Decimal(p.AreaDmg());
    if (!p.SlowTarget().IsZero()) SlowTarget_ += p.SlowTarget();
    if (!p.StunChance().IsZero()) StunChance_ += p.StunChance();
    if (!p.TrapDur().IsZero()) TrapDur_ += p.TrapDur();
}

// Overwrites the fields it lists, zeros included, whereas AddData skips zeros: cloning a record
// with damage 0 over one with 40 leaves 0.
void LevelData::Clone(const LevelData& o) {
    BaseData::Clone(o);
    EnrageChance_ = o.EnrageChance_;
    CardLvl_ = o.CardLvl_;
    Dmg_ = o.Dmg_;
    AreaDmg_ = o.AreaDmg_;
    Morale_ = o.Morale_;
    SlowTarget_ = o.SlowTarget_;
    MaxSlow_ = o.MaxSlow_;
    MaxArmorDestruction_ = o.MaxArmorDestruction_;
    Sword_ = o.Sword_;
    DmgIncHorizontal_ = o.DmgIncHorizontal_;
    AtkSpeedIncVertical_ = o.AtkSpeedIncVertical_;
    DmgIncLimit_ = o.DmgIncLimit_;
    StunChance_ = o.StunChance_;
    ShieldDur_ = o.ShieldDur_;
    Recharge_ = o.Recharge_;
    TrapDur_ = o.TrapDur_;
    AtkSpeedReduction_ = o.AtkSpeedReduction_;
    NegativeEffectDur_ = o.NegativeEffectDur_;
    DoubleTriggering_ = o.DoubleTriggering_;
    DmgIncAgaintsBosses_ = o.DmgIncAgaintsBosses_;
    DmgIncWithPowerUp_ = o.DmgIncWithPowerUp_;
}

// True when both records have a non-zero value in the same one of the two statistics. One with
// only attack speed and one with only instant kill are not similar.
bool LevelData::HasSimilar(const LevelData& a, const LevelData& b) {
    return (!a.AtkSpeedInc_.IsZero() && !b.AtkSpeedInc_.IsZero()) ||
           (!a.InstantKillChance_.IsZero() && !b.InstantKillChance_.IsZero());
}

// The left record alone picks the statistic, attack speed first; the right one may hold zero
// there. With neither set on the left the result is empty. Writing if (a > b) only tests whether
// there is an answer, so callers must read the contained value.
std::optional<bool> operator>(const LevelData& a, const LevelData& b) {
    if (!a.AtkSpeedInc_.IsZero()) return a.AtkSpeedInc_ > b.AtkSpeedInc_;
    if (!a.InstantKillChance_.IsZero()) return a.InstantKillChance_ > b.InstantKillChance_;
    return std::nullopt;
}

// Picks the statistic from the left record too, so a < b and b > a can compare different
// statistics. Equal values give false from both operators, which differs from an empty result.
std::optional<bool> operator<(const LevelData& a, const LevelData& b) {
    if (!a.AtkSpeedInc_.IsZero()) return a.AtkSpeedInc_ < b.AtkSpeedInc_;
    if (!a.InstantKillChance_.IsZero()) return a.InstantKillChance_ < b.InstantKillChance_;
    return std::nullopt;
}

}  // namespace game
