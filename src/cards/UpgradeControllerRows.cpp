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

using namespace stat_format;  // the number forms and the rows

// The screen's order; the enrage chance has no row here.
const StatRow kRows[] = {
    kMaxSlow, kTrapperBuffDuration, kAtkSpeedIncVertical, kDmgIncHorizontal, kDmgIncWithPowerUpExact,
    kDmgIncPerIntersection, kDmg, kAtkInr, kBuffDuration, kGenerateManaDemonologist, kGenerateMana, kActivationInr,
    kStunDur, kAtkSpeedInc, kVenomDmg, kAreaDmgMonk, kAreaDmg, kLightningDmg, kSlowTarget, kMonsterHealth,
    kAtkSpeedReduction, kNegativeEffectDur, kInstantKillChance, kShieldDur, kRecharge, kTrapDmg, kTrapDur, kDmgInc,
    kDmgIncPerRank, kAtkInrIsActive, kDmgIncLimit, kDamagePerCharge, kMaximumCharges, kHealthLvlForFinishingOff,
    kHealthLvlForFinishingOffBosses, kHunterMode, kArmorDestruction, kMaxArmorDestruction, kDoubleTriggering, kMorale,
};

// Builds the text shown after a row's old value: a sign chosen by the row's sign rule, the size of
// the change in the row's change form, then the seconds suffix where the row has one. The integer
// flag comes from the old record, so value and change are formatted alike.
std::string ChangeLabel(const StatRow& row, const Stat& now, const Stat& next) {
    const std::string suffix = row.seconds ? UpgradeController::SHORT_CUT_TIME : "";
    // Going from 12 to 10 gives a change of -2 and a size of 2; the two MinusSize forms write
    // their own minus and so need the size without a sign.
    const Decimal change = next.value - now.value;
    const Decimal size = change.IsNegative() ? -change : change;
    switch (row.sign) {
        case Sign::AlwaysPlus: return "+" + Format(row.change, change, now.integer) + suffix;
        case Sign::MinusSize: return " -" + Format(row.change, size, now.integer) + suffix;
        case Sign::MinusSpacedSize: return " - " + Format(row.change, size, now.integer) + suffix;
        case Sign::Normal: break;
    }
    // The signed change goes to Format here, so a loss gets a leading space instead of a second
    // sign; a gain from 10 to 12 gets "+" before its 2.
    return std::string(change > Decimal(0) ? "+" : " ") + Format(row.change, change, now.integer) + suffix;
}

}  // namespace

// Without a card the unit is None, and that value then decides which rows apply and which titles
// and icons they get.
void UpgradeController::SetAbilityData(const LevelData& current, const LevelData& next) {
    const UnitName unit = UnitCard ? UnitCard->UnitName : UnitName::None;
    const float duration = RowDuration();
    int index = 0;
    for (const StatRow& row : kRows) {
        if (!row.applies(unit)) continue;
        const Stat now = row.read(current);
        const Stat then = row.read(next);
        // Compares the raw values, before any formatting or suffix.
        if (then.value == now.value) continue;
        const std::string suffix = row.seconds ? SHORT_CUT_TIME : "";
        UpgradeAbilityNode* node = Row(index);
        if (node) {
            node->Init(static_cast<float>(index), Language::GetValue(row.title(unit)),
                       Format(row.value, now.value, now.integer) + suffix, IconAddress(row.icon(unit)), duration);
            node->PlusToDescription(ChangeLabel(row, now, then));
        }
        // Moves on for changed statistics alone, so rows fill without gaps: if the first and
        // fourth applicable rows change, they take indexes 0 and 1. A null node still uses up its
        // index.
        ++index;
    }
    // The index now equals the number of changed statistics, so the critical-damage row follows
    // the last of them, and leftover rows from that index on are hidden.
    InitCriticalDmg(index);
    HideRowsFrom(index);
}

}  // namespace game
