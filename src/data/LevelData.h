#pragma once
// One card-level entry of a unit card, and also the accumulator of a unit's effective statistics
// (its level entries summed, multiplied by one merge entry, plus its power-up steps), the record
// of a buff on a board cell and the level record of a hero. Every value starts at 0.
#include <cstdint>
#include <optional>

#include "data/BaseData.h"
#include "data/Decimal.h"
#include "data/JsonNode.h"

namespace game {

class ManaData;
class MergeData;

class LevelData : public BaseData {
public:
    LevelData() = default;
    // Reads one level object: 44 optional keys, absent = 0.
    explicit LevelData(const JsonNode& js);
    LevelData(const LevelData& o) = default;  // a copy of every statistic
    LevelData& operator=(const LevelData& o) = default;

    // Level step (also adds a cell buff): base statistics but EnrageChance added when not 0;
    // CardLvl replaced when the entry's is not 0; Dmg and the level statistics (EnrageChance
    // included) added when not 0; CritChance never added.
    void AddData(const LevelData& _data);
    // Merge step: each factor that is not 0 multiplies the statistic; Dmg becomes the exact product
    // truncated toward zero. The finishing-off shares, BuffDuration, EnrageChance and the level-only
    // statistics other than Dmg are never multiplied.
    void AddData(const MergeData& _data);
    // Power-up step: base statistics as in the level step, then Dmg, AreaDmg, SlowTarget,
    // StunChance and TrapDur added when not 0.
    void AddData(const ManaData& _data);
    // Copies every statistic of the other record except CritChance.
    void Clone(const LevelData& myUnitLevelData);
    using BaseData::Clone;

    // True when both records have a non-zero AtkSpeedInc, or both a non-zero InstantKillChance.
    static bool HasSimilar(const LevelData& isLargeData, const LevelData& isSmallData);
    // By AtkSpeedInc when the left record's is not 0, else by InstantKillChance when the left's is
    // not 0, else no value.
    friend std::optional<bool> operator>(const LevelData& isLargeData, const LevelData& isSmallData);
    friend std::optional<bool> operator<(const LevelData& isLargeData, const LevelData& isSmallData);

    int32_t CardLvl() const { return CardLvl_; }
    int32_t Dmg() const { return Dmg_; }
    Decimal AreaDmg() const { return AreaDmg_; }
    Decimal Morale() const { return Morale_; }
    Decimal SlowTarget() const { return SlowTarget_; }
    Decimal MaxSlow() const { return MaxSlow_; }
    Decimal MaxArmorDestruction() const { return MaxArmorDestruction_; }
    Decimal Sword() const { return Sword_; }
    Decimal DmgIncHorizontal() const { return DmgIncHorizontal_; }
    Decimal AtkSpeedIncVertical() const { return AtkSpeedIncVertical_; }
    Decimal DmgIncLimit() const { return DmgIncLimit_; }
    Decimal StunChance() const { return StunChance_; }
    Decimal ShieldDur() const { return ShieldDur_; }
    Decimal Recharge() const { return Recharge_; }
    Decimal TrapDur() const { return TrapDur_; }
    Decimal CritChance() const { return CritChance_; }
    Decimal AtkSpeedReduction() const { return AtkSpeedReduction_; }
    Decimal NegativeEffectDur() const { return NegativeEffectDur_; }
    Decimal DoubleTriggering() const { return DoubleTriggering_; }
    Decimal DmgIncAgaintsBosses() const { return DmgIncAgaintsBosses_; }
    Decimal DmgIncWithPowerUp() const { return DmgIncWithPowerUp_; }

    // Setters. Those of CritDmgChance, HealthLvlForFinishingOff, HealthLvlForFinishingOffBosses,
    // AtkSpeedReduction, NegativeEffectDur, DoubleTriggering, DmgIncAgaintsBosses, DmgIncWithPowerUp,
    // EnrageChance, BuffDuration, MonsterHealth and DmgIncPerRank ignore a negative value.
    void SetVenomDmg(const Decimal& v) { VenomDmg_ = v; }
    void SetGenerateMana(const Decimal& v) { GenerateMana_ = v; }
    void SetTrapDmg(const Decimal& v) { TrapDmg_ = v; }
    void SetLightningDmg(int32_t v) { LightningDmg_ = v; }
    void SetAtkInr(const Decimal& v) { AtkInr_ = v; }
    void SetAtkInrIsActive(const Decimal& v) { AtkInrIsActive_ = v; }
    void SetInstantKillChance(const Decimal& v) { InstantKillChance_ = v; }
    void SetDmgInc(const Decimal& v) { DmgInc_ = v; }
    void SetDmgIncPerIntersection(const Decimal& v) { DmgIncPerIntersection_ = v; }
    void SetAtkSpeedInc(const Decimal& v) { AtkSpeedInc_ = v; }
    void SetActivationInr(const Decimal& v) { ActivationInr_ = v; }
    void SetArmorDestruction(const Decimal& v) { ArmorDestruction_ = v; }
    void SetHunterMode(const Decimal& v) { HunterMode_ = v; }
    void SetCritDmgChance(const Decimal& v) {
        if (!v.IsNegative()) CritDmgChance_ = v;
    }
    void SetHealthLvlForFinishingOff(const Decimal& v) {
        if (!v.IsNegative()) HealthLvlForFinishingOff_ = v;
    }
    void SetHealthLvlForFinishingOffBosses(const Decimal& v) {
        if (!v.IsNegative()) HealthLvlForFinishingOffBosses_ = v;
    }
    void SetDamagePerCharge(int32_t v) { DamagePerCharge_ = v; }
    void SetMaximumCharges(int32_t v) { MaximumCharges_ = v; }
    void SetStunDur(const Decimal& v) { StunDur_ = v; }
    void SetMonsterHealth(const Decimal& v) {
        if (!v.IsNegative()) MonsterHealth_ = v;
    }
    void SetBuffDuration(const Decimal& v) {
        if (!v.IsNegative()) BuffDuration_ = v;
    }
    void SetDmgIncPerRank(const Decimal& v) {
        if (!v.IsNegative()) DmgIncPerRank_ = v;
    }
    void SetEnrageChance(const Decimal& v) {
        if (!v.IsNegative()) EnrageChance_ = v;
    }
    void SetCardLvl(int32_t v) { CardLvl_ = v; }
    void SetDmg(int32_t v) { Dmg_ = v; }
    void SetAreaDmg(const Decimal& v) { AreaDmg_ = v; }
    void SetMorale(const Decimal& v) { Morale_ = v; }
    void SetSlowTarget(const Decimal& v) { SlowTarget_ = v; }
    void SetMaxSlow(const Decimal& v) { MaxSlow_ = v; }
    void SetMaxArmorDestruction(const Decimal& v) { MaxArmorDestruction_ = v; }
    void SetSword(const Decimal& v) { Sword_ = v; }
    void SetDmgIncHorizontal(const Decimal& v) { DmgIncHorizontal_ = v; }
    void SetAtkSpeedIncVertical(const Decimal& v) { AtkSpeedIncVertical_ = v; }
    void SetDmgIncLimit(const Decimal& v) { DmgIncLimit_ = v; }
    void SetStunChance(const Decimal& v) { StunChance_ = v; }
    void SetShieldDur(const Decimal& v) { ShieldDur_ = v; }
    void SetRecharge(const Decimal& v) { Recharge_ = v; }
    void SetTrapDur(const Decimal& v) { TrapDur_ = v; }
    void SetCritChance(const Decimal& v) { CritChance_ = v; }
    void SetAtkSpeedReduction(const Decimal& v) {
        if (!v.IsNegative()) AtkSpeedReduction_ = v;
    }
    void SetNegativeEffectDur(const Decimal& v) {
        if (!v.IsNegative()) NegativeEffectDur_ = v;
    }
    void SetDoubleTriggering(const Decimal& v) {
        if (!v.IsNegative()) DoubleTriggering_ = v;
    }
    void SetDmgIncAgaintsBosses(const Decimal& v) {
        if (!v.IsNegative()) DmgIncAgaintsBosses_ = v;
    }
    void SetDmgIncWithPowerUp(const Decimal& v) {
        if (!v.IsNegative()) DmgIncWithPowerUp_ = v;
    }

private:
    int32_t CardLvl_ = 0;
    int32_t Dmg_ = 0;
    Decimal AreaDmg_;
    Decimal Morale_;
    Decimal SlowTarget_;
    Decimal MaxSlow_;
    Decimal MaxArmorDestruction_;
    Decimal Sword_;
    Decimal DmgIncHorizontal_;
    Decimal AtkSpeedIncVertical_;
    Decimal DmgIncLimit_;
    Decimal StunChance_;
    Decimal ShieldDur_;
    Decimal Recharge_;
    Decimal TrapDur_;
    Decimal CritChance_;
    Decimal AtkSpeedReduction_;
    Decimal NegativeEffectDur_;
    Decimal DoubleTriggering_;
    Decimal DmgIncAgaintsBosses_;
    Decimal DmgIncWithPowerUp_;
};

}  // namespace game
