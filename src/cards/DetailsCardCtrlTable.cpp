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

using namespace stat_format;  // the number forms and the rows

// The order here is the order of the rows on screen. StatisticRows walks this list from the top
// and gives an index only to entries it shows, so a skipped statistic leaves no gap.
const StatRow kRows[] = {
    kDmg, kMaxSlow, kSlowTargetTrapperIcon, kAtkInr, kAtkSpeedIncVertical, kDmgIncHorizontal, kDmgIncWithPowerUp,
    kDmgIncPerIntersection, kDmgIncAgaintsBosses, kBuffDurationNinjaTitle, kTrapperBuffDuration,
    kGenerateManaDemonologist, kGenerateMana, kActivationInr, kStunDur, kAtkSpeedInc, kVenomDmg, kAreaDmgMonk, kAreaDmg,
    kLightningDmg, kMonsterHealth, kAtkSpeedReduction, kNegativeEffectDur, kInstantKillChance, kShieldDur, kRecharge,
    kTrapDmg, kTrapDur, kDmgInc, kDmgIncPerRank, kAtkInrIsActive, kDmgIncLimit, kDamagePerCharge, kMaximumCharges,
    kHealthLvlForFinishingOff, kHealthLvlForFinishingOffBosses, kHunterMode, kArmorDestruction, kMaxArmorDestruction,
    kDoubleTriggering, kEnrageChance, kMorale,
};

// The change label: the compared value less the current one, in the row's change form.
std::string ChangeLabel(const StatRow& row, const Stat& now, const Stat& next) {
    // StatisticRows calls this only when the two values differ, so a zero change never gets here.
    // The unit suffix and the integer flag come from the current statistic, which keeps the label
    // in the form of the value beside it.
    const std::string suffix = row.seconds ? DetailsCardCtrl::SHORT_CUT_TIME : "";
    const Decimal change = next.value - now.value;
    switch (row.sign) {
        case Sign::AlwaysPlus: return " + " + Format(row.change, change, now.integer) + suffix;
        case Sign::MinusSize:
        case Sign::MinusSpacedSize: {
            // The minus sign is written by hand, so the number must lose its own: 2 going to 1.5
            // gives a change of -0.5, a size of 0.5 and a label starting with " - ".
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
    // The record is cleared before the early return, so a unit without level data shows no
    // statistics left over from the previous card.
    myData = LevelData();
    const std::vector<LevelData>& levels = myUnitData._levelData;
    if (levels.empty()) return;
    // Level records build on each other: the first is cloned and every later one up to the level
    // index is added. With index 2, records 0, 1 and 2 go in; an index past the end stops at the
    // last record.
    myData.Clone(levels.front());
    const int32_t index = IndexLvl();
    for (int32_t i = 1; i <= index && i < static_cast<int32_t>(levels.size()); ++i) myData.AddData(levels[i]);
}

void DetailsCardCtrl::SetNextUnitData() {
    nextData = myData;
    const std::vector<LevelData>& levels = myUnitData._levelData;
    const bool notFind = _UnitCard && _UnitCard->isShowNotFind;
    // This adds one card level on top of myData, and only when SetAbilityData has moved cardLvl
    // off the level of myData. The index counts from the first record's level: if that is 3 and
    // cardLvl is 6, levels[3] is added. A level past the last record adds nothing.
    if (cardLvl != myData.CardLvl() && !IsOther && !notFind && !levels.empty()) {
        const int32_t index = cardLvl - levels.front().CardLvl();
        if (index >= 0 && index < static_cast<int32_t>(levels.size())) nextData.AddData(levels[index]);
    }
    // Merge and mana data are read differently. A merge level takes its single record, so level 2
    // adds only entry 1, while mana levels accumulate, so level 2 adds entries 0 and 1.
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
        // This must run before cardLvl is changed below, because it builds myData for the level
        // the card has now. For the player's own card it also reads the level from the profile
        // again, so the raised value does not grow from call to call.
        SetUnitData();
        const bool preview = mrgLvl > 0 || manaLvl > 0;
        UnitCard* card = _UnitCard.get();
        // With a preview or a maxed card, cardLvl is set equal to the level of myData. That makes
        // SetNextUnitData skip the card level step, so a preview shows the merge or mana effect
        // alone.
        if (preview || (card && card->IsMax())) {
            cardLvl = myData.CardLvl();
        } else {
            const profile* u = User();
            cardLvl = (u ? u->GetUnitLvl(myUnitData._unit) : (card ? card->CardLvl : cardLvl)) + 1;
            cardLevelColour = true;
        }
        // When this is true, nextLevelData() returns myData, every comparison comes out equal and
        // no change labels appear. nextData may then still hold an older card's values, so read it
        // through nextLevelData().
        nextIsCurrent = card && !card->CanShowNextLvl && !preview;
        if (!nextIsCurrent) SetNextUnitData();
        ResetRowColours();
        const std::string group = EnumText::Name(myUnitData._grouping);
        InitAbilityNode(0, "زمان", Language::GetValue("Title_Collection_" + group), "Detail_Unit_" + group);
        InitAbilityNode(1, "نوع", Language::GetValue("Unit_Type_" + EnumText::Name(myUnitData._type)),
                        IconAddress("Detail_Unit_Type"));
        InitAbilityNode(2, Language::GetValue("abilityUnit_Target"), myUnitData._target, IconAddress("Detail_Unit_Target"));
        // Rows 0 to 2 are taken, so the statistics start at row 3. StatisticRows moves count on,
        // and HideRowsFrom needs its final value.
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
    for (const StatRow& row : kRows) {
        const Stat now = row.read(myData);
        // A row depends on the current value alone: a statistic that is zero now gets no row, even
        // if the compared record would raise it.
        if (!(now.value > Decimal(0)) || !row.applies(unit)) continue;
        const std::string suffix = row.seconds ? SHORT_CUT_TIME : "";
        const int index = count++;
        InitAbilityNode(index, Language::GetValue(row.title(unit)), Format(row.value, now.value, now.integer) + suffix,
                        IconAddress(row.icon(unit)));
        const Stat then = row.read(next);
        if (then.value == now.value) continue;
        // InitAbilityNode has already grown temp past this index, so the access is in range, but
        // the entry is empty when no row could be made.
        AbilityNode* node = temp[index].get();
        if (!node) continue;
        node->AddToDescription(ChangeLabel(row, now, then));
        node->ChangeColor(cardLevelColour);
    }
}

void DetailsCardCtrl::InitAbilityNode(int index, const std::string& title, const std::string& value,
                                      const std::string& icon) {
    // Rows are created on first need and kept for later cards, with the position in temp as the
    // row index.
    while (index >= static_cast<int>(temp.size())) {
        engine::GameObject* parent = parentAbility.get();
        engine::GameObject* made = abilityTemplate.Instantiate(parent ? &parent->transform() : &transform());
        AbilityNode* row = made ? made->GetComponent<AbilityNode>() : nullptr;
        // The empty entry still counts towards the size of temp. Without it this loop would never
        // end, and later rows would lose their index.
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
