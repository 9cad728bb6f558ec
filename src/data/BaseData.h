#pragma once
// The statistics shared by the three entry kinds of a unit card (card level, merge level, power-up
// step): every value starts at 0. Exact decimals, except the integer LightningDmg, DamagePerCharge
// and MaximumCharges.
#include <cstdint>

#include "data/Decimal.h"
#include "data/JsonNode.h"

namespace game {

class BaseData {
public:
    virtual ~BaseData() = 0;

    // Copies every base statistic of the other record except EnrageChance.
    virtual void Clone(const BaseData& _baseData);
    // Adds every base statistic of the other record except EnrageChance, each only when it is not
    // 0 (so a zero entry leaves the scale of a sum alone).
    void AddData(const BaseData& _baseData);

    Decimal VenomDmg() const { return VenomDmg_; }
    Decimal GenerateMana() const { return GenerateMana_; }
    Decimal TrapDmg() const { return TrapDmg_; }
    int32_t LightningDmg() const { return LightningDmg_; }
    Decimal AtkInr() const { return AtkInr_; }
    Decimal AtkInrIsActive() const { return AtkInrIsActive_; }
    Decimal InstantKillChance() const { return InstantKillChance_; }
    Decimal DmgInc() const { return DmgInc_; }
    Decimal DmgIncPerIntersection() const { return DmgIncPerIntersection_; }
    Decimal AtkSpeedInc() const { return AtkSpeedInc_; }
    Decimal ActivationInr() const { return ActivationInr_; }
    Decimal ArmorDestruction() const { return ArmorDestruction_; }
    Decimal HunterMode() const { return HunterMode_; }
    Decimal CritDmgChance() const { return CritDmgChance_; }
    Decimal HealthLvlForFinishingOff() const { return HealthLvlForFinishingOff_; }
    Decimal HealthLvlForFinishingOffBosses() const { return HealthLvlForFinishingOffBosses_; }
    int32_t DamagePerCharge() const { return DamagePerCharge_; }
    int32_t MaximumCharges() const { return MaximumCharges_; }
    Decimal StunDur() const { return StunDur_; }
    Decimal MonsterHealth() const { return MonsterHealth_; }
    Decimal BuffDuration() const { return BuffDuration_; }
    Decimal DmgIncPerRank() const { return DmgIncPerRank_; }
    Decimal EnrageChance() const { return EnrageChance_; }

protected:
    BaseData() = default;
    BaseData(const BaseData&) = default;
    BaseData& operator=(const BaseData&) = default;

    // Reads the base statistics present in one entry kind: a key that is absent gives 0, a present
    // key is read as a plain decimal or integer (0 when it is not one).
    enum class EntryKind { Level, Merge, Mana };
    void ReadBase(const JsonNode& js, EntryKind kind);

    Decimal VenomDmg_;
    Decimal GenerateMana_;
    Decimal TrapDmg_;
    int32_t LightningDmg_ = 0;
    Decimal AtkInr_;
    Decimal AtkInrIsActive_;
    Decimal InstantKillChance_;
    Decimal DmgInc_;
    Decimal DmgIncPerIntersection_;
    Decimal AtkSpeedInc_;
    Decimal ActivationInr_;
    Decimal ArmorDestruction_;
    Decimal HunterMode_;
    Decimal CritDmgChance_;
    Decimal HealthLvlForFinishingOff_;
    Decimal HealthLvlForFinishingOffBosses_;
    int32_t DamagePerCharge_ = 0;
    int32_t MaximumCharges_ = 0;
    Decimal StunDur_;
    Decimal MonsterHealth_;
    Decimal BuffDuration_;
    Decimal DmgIncPerRank_;
    Decimal EnrageChance_;
};

inline BaseData::~BaseData() = default;

}  // namespace game
