/*
 * Fills, copies and sums the statistics that the card entry kinds share. ReadBase takes them from
 * one JSON entry, choosing keys by entry kind; Clone then overwrites a record with another's
 * values, and AddData accumulates further records on top. Integer sums saturate instead of
 * wrapping, while decimal sums use the Decimal type's own addition. EnrageChance_ is read here but
 * takes no part in copying or summing.
 */
#include "data/BaseData.h"

#include <cstdint>

#include "data/ExtensionMethods.h"

namespace game {
namespace {

// An integer statistic plus another, kept within 32 bits (a malformed entry must not overflow).
int32_t AddClamped(int32_t a, int32_t b) {
    // Widening one operand first makes the addition 64-bit, where two 32-bit values cannot
    // overflow. For example, 2147483647 + 1 gives 2147483648 here and is then returned as
    // 2147483647.
    int64_t s = static_cast<int64_t>(a) + b;
    if (s > INT32_MAX) return INT32_MAX;
    if (s < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(s);
}

}  // namespace

// Fields are assigned one by one, so a new statistic must be added here as well as in AddData and
// ReadBase. The target keeps whatever EnrageChance_ it already had.
void BaseData::Clone(const BaseData& o) {
    VenomDmg_ = o.VenomDmg_;
    GenerateMana_ = o.GenerateMana_;
    TrapDmg_ = o.TrapDmg_;
    LightningDmg_ = o.LightningDmg_;
    AtkInr_ = o.AtkInr_;
    AtkInrIsActive_ = o.AtkInrIsActive_;
    InstantKillChance_ = o.InstantKillChance_;
    DmgInc_ = o.DmgInc_;
    DmgIncPerIntersection_ = o.DmgIncPerIntersection_;
    AtkSpeedInc_ = o.AtkSpeedInc_;
    ActivationInr_ = o.ActivationInr_;
    ArmorDestruction_ = o.ArmorDestruction_;
    HunterMode_ = o.HunterMode_;
    CritDmgChance_ = o.CritDmgChance_;
    HealthLvlForFinishingOff_ = o.HealthLvlForFinishingOff_;
    HealthLvlForFinishingOffBosses_ = o.HealthLvlForFinishingOffBosses_;
    DamagePerCharge_ = o.DamagePerCharge_;
    MaximumCharges_ = o.MaximumCharges_;
    StunDur_ = o.StunDur_;
    MonsterHealth_ = o.MonsterHealth_;
    BuffDuration_ = o.BuffDuration_;
    DmgIncPerRank_ = o.DmgIncPerRank_;
}

void BaseData::AddData(const BaseData& o) {
    if (!o.VenomDmg_.IsZero()) VenomDmg_ += o.VenomDmg_;
    if (!o.GenerateMana_.IsZero()) GenerateMana_ += o.GenerateMana_;
    if (!o.TrapDmg_.IsZero()) TrapDmg_ += o.TrapDmg_;
    // Clamping happens at each addition, so order can matter near the limits: 2147483647 plus 1
    // stays 2147483647, and adding -1 afterwards gives 2147483646.
    if (o.LightningDmg_ != 0) LightningDmg_ = AddClamped(LightningDmg_, o.LightningDmg_);
    if (!o.AtkInr_.IsZero()) AtkInr_ += o.AtkInr_;
    if (!o.AtkInrIsActive_.IsZero()) AtkInrIsActive_ += o.AtkInrIsActive_;
    if (!o.InstantKillChance_.IsZero()) InstantKillChance_ += o.InstantKillChance_;
    if (!o.DmgInc_.IsZero()) DmgInc_ += o.DmgInc_;
    if (!o.DmgIncPerIntersection_.IsZero()) DmgIncPerIntersection_ += o.DmgIncPerIntersection_;
    if (!o.AtkSpeedInc_.IsZero()) AtkSpeedInc_ += o.AtkSpeedInc_;
    if (!o.ActivationInr_.IsZero()) ActivationInr_ += o.ActivationInr_;
    if (!o.ArmorDestruction_.IsZero()) ArmorDestruction_ += o.ArmorDestruction_;
    if (!o.HunterMode_.IsZero()) HunterMode_ += o.HunterMode_;
    if (!o.CritDmgChance_.IsZero()) CritDmgChance_ += o.CritDmgChance_;
    if (!o.HealthLvlForFinishingOff_.IsZero()) HealthLvlForFinishingOff_ += o.HealthLvlForFinishingOff_;
    if (!o.HealthLvlForFinishingOffBosses_.IsZero()) HealthLvlForFinishingOffBosses_ += o.HealthLvlForFinishingOffBosses_;
    if (o.DamagePerCharge_ != 0) DamagePerCharge_ = AddClamped(DamagePerCharge_, o.DamagePerCharge_);
    if (o.MaximumCharges_ != 0) MaximumCharges_ = AddClamped(MaximumCharges_, o.MaximumCharges_);
    if (!o.StunDur_.IsZero()) StunDur_ += o.StunDur_;
    if (!o.MonsterHealth_.IsZero()) MonsterHealth_ += o.MonsterHealth_;
    if (!o.BuffDuration_.IsZero()) BuffDuration_ += o.BuffDuration_;
    if (!o.DmgIncPerRank_.IsZero()) DmgIncPerRank_ += o.DmgIncPerRank_;
}

// Statistics that a kind does not carry are skipped rather than reset, so they keep their earlier
// value; that is 0 only on a freshly made record. Level entries read every field, Merge entries
// leave out BuffDuration_ and EnrageChance_, and Mana entries leave out five.
void BaseData::ReadBase(const JsonNode& js, EntryKind kind) {
    auto dec = [&](const char* key) { return ExtensionMethods::GetJsonValue(js[key], Decimal()); };
    auto num = [&](const char* key) { return ExtensionMethods::GetJsonValue(js[key], int32_t{0}); };
    const bool level = kind == EntryKind::Level, merge = kind == EntryKind::Merge, mana = kind == EntryKind::Mana;
    VenomDmg_ = dec("venomDmg");
    GenerateMana_ = dec("generateMana");
    TrapDmg_ = dec("trapDmg");
    LightningDmg_ = num("lightningDmg");
    AtkInr_ = dec("atkInr");
    AtkInrIsActive_ = dec("atkInrIsActive");
    InstantKillChance_ = dec("instantKillChance");
    DmgInc_ = dec("dmgInc");
    if (level || merge) DmgIncPerIntersection_ = dec("dmgIncPerIntersection");
    AtkSpeedInc_ = dec("atkSpeedInc");
    if (level || merge) ActivationInr_ = dec("activationInr");
    ArmorDestruction_ = dec("armorDestruction");
    if (level || merge) HunterMode_ = dec("hunterMode");
    CritDmgChance_ = dec("critDmgChance");
    HealthLvlForFinishingOff_ = dec("healthLvlForFinishingOff");
    HealthLvlForFinishingOffBosses_ = dec("healthLvlForFinishingOffBosses");
    // The same statistic has a different key in merge entries. A merge entry that spells it
    // "dmgPerCharge" therefore reads as 0, because only "damagePerCharge" is looked up for that
    // kind.
    if (level || mana) DamagePerCharge_ = num("dmgPerCharge");
    else if (merge) DamagePerCharge_ = num("damagePerCharge");
    if (level || merge) MaximumCharges_ = num("maxCharge");
    StunDur_ = dec("stunDur");
    MonsterHealth_ = dec("monsterHealth");
    if (level || mana) BuffDuration_ = dec("buffDuration");
    DmgIncPerRank_ = dec("dmgIncPerRank");
    if (level) EnrageChance_ = dec("enrageChance");
}

}  // namespace game
