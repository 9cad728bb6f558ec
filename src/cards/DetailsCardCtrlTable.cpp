// The card detail popup's statistics and ability table: the shown and compared statistics, the
// three leading rows, one row per statistic the card has, and the change labels.
#include <string>

#include "backend/profile.h"
#include "cards/AbilityNode.h"
#include "cards/CardNumberText.h"
#include "cards/StatFormat.h"
#include "cards/DetailsCardCtrl.h"
#include "cards/UnitCard.h"
#include "data/EnumText.h"
#include "engine/GameObject.h"
#include "shell/Language.h"

namespace game {

namespace {


using stat_format::Fmt;
using stat_format::Format;
using stat_format::Stat;
enum class Sign { Normal, AlwaysPlus, MinusSize };

// One statistic row: what it reads, when it applies to the shown unit, and how it prints.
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

const RowSpec kRows[] = {
    {INT(Dmg), kAny, KEY("abilityUnit_Damage"), KEY("Detail_Unit_Damage"), Fmt::Whole, Fmt::Whole, false},
    {DEC(MaxSlow), kAny, KEY("abilityUnit_MaxSlow"), KEY("Detail_Unit_TrapperMaxSlowTarget"), Fmt::AutoPct, Fmt::AutoPct, false},
    {DEC(SlowTarget), kAny, KEY("abilityUnit_SlowTarget"),
     BY(Trapper, "Detail_Unit_TrapperSlowTarget", "Detail_Unit_SlowTarget"), Fmt::AutoPct, Fmt::AutoPct, false},
    {DEC(AtkInr), kAny, KEY("abilityUnit_AttackInterval"), KEY("Detail_Unit_AtkInr"), Fmt::Auto, Fmt::Auto, true},
    {DEC(AtkSpeedIncVertical), kAny, KEY("abilityUnit_AtkSpeedIncVertical"), KEY("Detail_Unit_AtkSpeedIncVertical"),
     Fmt::AutoPct, Fmt::AutoPct, false},
    {DEC(DmgIncHorizontal), kAny, KEY("abilityUnit_DmgIncHorizontal"), KEY("Detail_Unit_dmgIncHorizontal"), Fmt::AutoPct,
     Fmt::AutoPct, false},
    {DEC(DmgIncWithPowerUp), kAny, KEY("abilityUnit_DmgIncWithPowerUp"), KEY("Detail_Unit_dmgIncWithPowerUp"),
     Fmt::AutoPct, Fmt::AutoPct, false},
    {DEC(DmgIncPerIntersection), kAny, KEY("abilityUnit_DmgIncPerIntersection"), KEY("Detail_Unit_dmgIncPerIntersection"),
     Fmt::AutoPct, Fmt::AutoPct, false},
    {DEC(DmgIncAgaintsBosses), kAny, KEY("abilityUnit_DmgIncAgaintsBosses"), KEY("Detail_Unit_DamageIncrease"),
     Fmt::AutoPct, Fmt::AutoPct, false},
    {DEC(BuffDuration), kAny, BY(Ninja, "abilityUnit_NinjaBuffDuration", "abilityUnit_BuffDuration"),
     KEY("Detail_Unit_BuffDuration"), Fmt::Auto, Fmt::Auto, true},
    {DEC(TrapDur), [](UnitName u) { return u == UnitName::Trapper; }, KEY("abilityUnit_TrapperBuffDuration"),
     KEY("Detail_Unit_TrapperBuffDuration"), Fmt::Auto, Fmt::Auto, true},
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
    {DEC(MonsterHealth), kAny, KEY("abilityUnit_MonsterHealth"), KEY("Detail_Unit_MonsterHealth"), Fmt::ExactPct,
     Fmt::ExactPct, false, Sign::AlwaysPlus},
    {DEC(AtkSpeedReduction), kAny, KEY("abilityUnit_AtkSpeedReduction"), KEY("Detail_Unit_AtkSpeedReduction"),
     Fmt::AutoPct, Fmt::AutoPct, false, Sign::MinusSize},
    {DEC(NegativeEffectDur), kAny, KEY("abilityUnit_NegativeEffectDur"), KEY("Detail_Unit_NegativeEffectDur"),
     Fmt::Exact, Fmt::Exact, true, Sign::MinusSize},
    {DEC(InstantKillChance), kAny, KEY("abilityUnit_InstantKillChance"), KEY("Detail_Unit_InstantKillChance"),
     Fmt::AutoPct, Fmt::AutoPct, false},
    {DEC(ShieldDur), kAny, KEY("abilityUnit_ShieldDuration"), KEY("Detail_Unit_ShieldDur"), Fmt::Exact, Fmt::Exact, true},
    {DEC(Recharge), kAny, KEY("abilityUnit_Recharge"), KEY("Detail_Unit_Activation"), Fmt::Exact, Fmt::Exact, true},
    {DEC(TrapDmg), kAny, KEY("abilityUnit_TrapDamage"), KEY("Detail_Unit_TrapDmg"), Fmt::Whole, Fmt::Whole, false},
    {DEC(TrapDur), [](UnitName u) { return u != UnitName::Trapper; }, KEY("abilityUnit_TrapDuration"),
     BY(Stasis, "Detail_Unit_TrapDur_Statis", "Detail_Unit_TrapDur"), Fmt::Auto, Fmt::Auto, true},
    {DEC(DmgInc), kAny, KEY("abilityUnit_DamageIncrease"), KEY("Detail_Unit_DamageIncrease"), Fmt::AutoPct, Fmt::AutoPct,
     false},
    {DEC(DmgIncPerRank), kAny, KEY("abilityUnit_DamageIncreasePerRank"), KEY("Detail_Unit_DamageIncrease"),
     Fmt::AutoPct, Fmt::AutoPct, false},
    {DEC(AtkInrIsActive), kAny, KEY("abilityUnit_AtkInrIsActive"), KEY("Detail_Unit_AtkInr"), Fmt::Auto, Fmt::Auto, true},
    {DEC(DmgIncLimit), kAny, KEY("abilityUnit_DmgIncLimit"), KEY("Detail_Unit_DmgIncLimit"), Fmt::AutoPct, Fmt::AutoPct,
     false},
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
    {DEC(EnrageChance), kAny, KEY("abilityUnit_EnrageChance"), KEY("Detail_Unit_DoubleTriggering"), Fmt::AutoPct,
     Fmt::AutoPct, false},
    {DEC(Morale), kAny, KEY("abilityUnit_Morale"), KEY("Detail_Unit_Morale"), Fmt::Morale, Fmt::Morale, false},
};

#undef DEC
#undef INT
#undef KEY
#undef BY

std::string IconAddress(const std::string& name) { return "Unit/Detail_Unit[" + name + "]"; }

// The change label: the compared value less the current one, in the row's change form.
std::string ChangeLabel(const RowSpec& row, const Stat& now, const Stat& next) {
    const std::string suffix = row.seconds ? DetailsCardCtrl::SHORT_CUT_TIME : "";
    const Decimal change = next.value - now.value;
    switch (row.sign) {
        case Sign::AlwaysPlus: return " + " + Format(row.change, change, now.integer) + suffix;
        case Sign::MinusSize: {
            const Decimal size = change.IsNegative() ? -change : change;
            return " - " + Format(row.change, size, now.integer) + suffix;
        }
        case Sign::Normal: break;
    }
    return std::string(change > Decimal(0) ? " + " : " ") + Format(row.change, change, now.integer) + suffix;
}

}  // namespace

void DetailsCardCtrl::SetUnitData() {
    if (!IsOther) {
        if (const profile* u = User()) cardLvl = u->GetUnitLvl(myUnitData._unit);
    }
    myData = LevelData();
    const std::vector<LevelData>& levels = myUnitData._levelData;
    if (levels.empty()) return;
    myData.Clone(levels.front());
    const int32_t index = IndexLvl();
    for (int32_t i = 1; i <= index && i < static_cast<int32_t>(levels.size()); ++i) myData.AddData(levels[i]);
}

void DetailsCardCtrl::SetNextUnitData() {
    nextData = myData;
    const std::vector<LevelData>& levels = myUnitData._levelData;
    const bool notFind = _UnitCard && _UnitCard->isShowNotFind;
    if (cardLvl != myData.CardLvl() && !IsOther && !notFind && !levels.empty()) {
        const int32_t index = cardLvl - levels.front().CardLvl();
        if (index >= 0 && index < static_cast<int32_t>(levels.size())) nextData.AddData(levels[index]);
    }
    if (mrgLvl > 0 && mrgLvl - 1 < static_cast<int32_t>(myUnitData._mergeData.size()))
        nextData.AddData(myUnitData._mergeData[mrgLvl - 1]);
    for (int32_t i = 0; i < manaLvl && i < static_cast<int32_t>(myUnitData._manaData.size()); ++i)
        nextData.AddData(myUnitData._manaData[i]);
}

void DetailsCardCtrl::SetAbilityData(bool unit) {
    for (const engine::Ref<AbilityNode>& row : temp)
        if (AbilityNode* r = row.get()) r->Hide();
    bool cardLevelColour = false;
    if (unit) {
        SetUnitData();
        const bool preview = mrgLvl > 0 || manaLvl > 0;
        UnitCard* card = _UnitCard.get();
        if (preview || (card && card->IsMax())) {
            cardLvl = myData.CardLvl();
        } else {
            const profile* u = User();
            cardLvl = (u ? u->GetUnitLvl(myUnitData._unit) : (card ? card->CardLvl : cardLvl)) + 1;
            cardLevelColour = true;
        }
        nextIsCurrent = card && !card->CanShowNextLvl && !preview;
        if (!nextIsCurrent) SetNextUnitData();
        ResetRowColours();
        const std::string group = EnumText::Name(myUnitData._grouping);
        InitAbilityNode(0, "زمان", Language::GetValue("Title_Collection_" + group), "Detail_Unit_" + group);
        InitAbilityNode(1, "نوع", Language::GetValue("Unit_Type_" + EnumText::Name(myUnitData._type)),
                        IconAddress("Detail_Unit_Type"));
        InitAbilityNode(2, Language::GetValue("abilityUnit_Target"), myUnitData._target, IconAddress("Detail_Unit_Target"));
        count = 3;
    } else {
        myData = myHeroData.data.empty() ? LevelData() : myHeroData.data.front();
        nextIsCurrent = true;
        count = 0;
        if (myHeroData.morale >= 1) {
            InitAbilityNode(0, Language::GetValue("abilityHero_Morale"), std::to_string(myHeroData.morale),
                            IconAddress("Detail_Unit_Morale"));
            count = 1;
        }
    }
    StatisticRows(cardLevelColour);
    HideRowsFrom(count);
}

void DetailsCardCtrl::StatisticRows(bool cardLevelColour) {
    const UnitName unit = myUnitData._unit;
    const LevelData& next = nextLevelData();
    for (const RowSpec& row : kRows) {
        const Stat now = row.read(myData);
        if (!(now.value > Decimal(0)) || !row.applies(unit)) continue;
        const std::string suffix = row.seconds ? SHORT_CUT_TIME : "";
        const int index = count++;
        InitAbilityNode(index, Language::GetValue(row.title(unit)), Format(row.value, now.value, now.integer) + suffix,
                        IconAddress(row.icon(unit)));
        const Stat then = row.read(next);
        if (then.value == now.value) continue;
        AbilityNode* node = temp[index].get();
        if (!node) continue;
        node->AddToDescription(ChangeLabel(row, now, then));
        node->ChangeColor(cardLevelColour);
    }
}

void DetailsCardCtrl::InitAbilityNode(int index, const std::string& title, const std::string& value,
                                      const std::string& icon) {
    while (index >= static_cast<int>(temp.size())) {
        engine::GameObject* parent = parentAbility.get();
        engine::GameObject* made = abilityTemplate.Instantiate(parent ? &parent->transform() : &transform());
        AbilityNode* row = made ? made->GetComponent<AbilityNode>() : nullptr;
        if (!row) {
            // Without a row template the table stays empty; the statistics are still computed.
            temp.emplace_back();
            continue;
        }
        if (made->activeSelf()) made->SetActive(false);
        row->ChangeParametrColor(false);
        temp.emplace_back(row);
    }
    if (AbilityNode* row = temp[index].get()) row->Init(title, value, icon);
}

void DetailsCardCtrl::InitAbilityNode(int index, const std::string& title, Target target, const std::string& icon) {
    InitAbilityNode(index, title, AbilityNode::TargetWord(target), icon);
}

void DetailsCardCtrl::ResetRowColours() {
    for (const engine::Ref<AbilityNode>& row : temp)
        if (AbilityNode* r = row.get()) r->ChangeParametrColor(false);
}

void DetailsCardCtrl::HideRowsFrom(int from) {
    for (int i = std::max(from, 0); i < static_cast<int>(temp.size()); ++i)
        if (AbilityNode* r = temp[i].get()) r->Hide();
}

}  // namespace game
