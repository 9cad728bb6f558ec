/*
 * Scores a spawn and the power-up of each deck card with the same rule machinery, then lets the
 * two best scores compete against thresholds. Inputs pass through GetTypeFuzzy to become degrees,
 * GetRuleValue merges them per rule, and GetDisirebility condenses a rule list into one number.
 * Inputs are matched to rule classes purely by position, so the input arrays built in
 * MakeDisirebility must keep the order in which the rules list their classes. Curves and rules
 * have to be set before a decision means anything; links to other controllers are filled on
 * demand.
 */
#include "ai/FuzzyHandler.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "ai/AICTRL.h"
#include "battle/EnergyCTRL.h"
#include "battle/GameCTRL.h"
#include "battle/OppCTRL.h"
#include "battle/Unit.h"
#include "battle/UnitCreator.h"
#include "battle/UnitGameController.h"
#include "battle/UnitManaPower.h"
#include "battle/WaveCTRL.h"
#include "battle/actors/EnemyAttackCtrl.h"
#include "data/EnumText.h"
#include "engine/Log.h"
#include "shell/LogAI.h"

namespace game {

namespace {
// mana / price x 100 in floats, truncated; a price of 0 or less reads as a very large ratio.
int32_t ManaRatio(int32_t mana, int32_t price) {
    if (price <= 0) return std::numeric_limits<int32_t>::max();
    // Mana 150 against a price of 200 gives 75. The bounds are tested before the cast because
    // converting a float outside the integer range is undefined.
    const float r = static_cast<float>(mana) / static_cast<float>(price) * 100.0f;
    if (r >= static_cast<float>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (r <= static_cast<float>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

// These classes are the upper end of their input, so GetTypeFuzzy holds their last key's value for
// larger inputs instead of leaving that to the curve's own evaluation past its end.
bool IsTopClass(Membership m) {
    return m == Membership::UnitCount_Lot || m == Membership::EnemyCount_Lot || m == Membership::CountOfUnit_Lot ||
           m == Membership::ManaState_More;
}

constexpr int kDeckPositions = 5;

// The side's unit list (units being destroyed included); null without one.
const UnitList* BotUnits(const OppCTRL* opp) {
    if (!opp || !opp->UnitCreator || !opp->UnitCreator->UnitGameController ||
        !opp->UnitCreator->UnitGameController->UnitCollection)
        return nullptr;
    return opp->UnitCreator->UnitGameController->UnitCollection.get();
}

// The units of the list that still exist.
int32_t LiveCount(const UnitList* units) {
    // The list may still hold entries whose unit is gone, so its size would overstate the board.
    int32_t count = 0;
    if (units)
        for (const engine::Ref<Unit>& ref : *units)
            if (ref.get()) ++count;
    return count;
}
}  // namespace

void FuzzyHandler::Start() { Link(); }

// Only empty links are filled, so links set beforehand stay. The mana link comes last because it
// is reached through oppCTRL.
void FuzzyHandler::Link() {
    if (!oppCTRL) oppCTRL = OppCTRL::ins;
    if (!waveCTRL) waveCTRL = WaveCTRL::instance;
    if (!energyCTRL && oppCTRL) energyCTRL = oppCTRL->_EnergyCTRL;
}

void FuzzyHandler::SetRuls(std::vector<FuzzyRule> spawn, std::vector<FuzzyRule> powerup) {
    rulsSpawn = std::move(spawn);
    rulsPowerup = std::move(powerup);
    // A decision and the one before it, should a caller still hold that.
    taskPool.Reserve(2);
}

// ---- Curves -------------------------------------------------------------------------------------------

const engine::AnimationCurve* FuzzyHandler::CurveOf(Membership m) const {
    switch (m) {
        case Membership::UnitCount_Few: return &UnitCount_Few;
        case Membership::UnitCount_Normal: return &UnitCount_Normal;
        case Membership::UnitCount_Lot: return &UnitCount_Lot;
        case Membership::EnemyCount_Few: return &EnemyCount_Few;
        case Membership::EnemyCount_Normal: return &EnemyCount_Normal;
        case Membership::EnemyCount_Lot: return &EnemyCount_Lot;
        case Membership::CountOfUnit_Few: return &CountOfUnit_Few;
        case Membership::CountOfUnit_Normal: return &CountOfUnit_Normal;
        case Membership::CountOfUnit_Lot: return &CountOfUnit_Lot;
        case Membership::ManaState_Low: return &ManaState_Low;
        case Membership::ManaState_Ok: return &ManaState_Ok;
        case Membership::ManaState_More: return &ManaState_More;
    }
    return nullptr;
}

// Each name in the Membership table has a case in CurveOf, so the pointer written through is not
// null. Casting away const is valid here because the curves are non-const members and this method
// is non-const. A node that is not an object changes nothing.
void FuzzyHandler::SetCurves(const engine::Json& curves) {
    for (const auto& member : EnumInfo<Membership>::members) {
        const engine::Json* node = curves.IsObject() ? curves.find(member.name) : nullptr;
        if (!node) continue;
        std::string error;
        if (std::optional<engine::AnimationCurve> curve = engine::AnimationCurve::FromJson(*node, &error))
            *const_cast<engine::AnimationCurve*>(CurveOf(static_cast<Membership>(member.value))) = std::move(*curve);
        else
            engine::Log::Error("FuzzyHandler: curve " + std::string(member.name) + ": " + error);
    }
}

float FuzzyHandler::GetTypeFuzzy(Membership membership, float value) const {
    const engine::AnimationCurve* found = CurveOf(membership);
    if (!found) return 0;
    const engine::AnimationCurve& curve = *found;
    // The length test comes first because an empty curve has no last key to read.
    if (IsTopClass(membership) && curve.length() > 0 && value >= curve.keys().back().time)
        return curve.keys().back().value;
    return curve.Evaluate(value);
}

// ---- Scoring ------------------------------------------------------------------------------------------

float FuzzyHandler::GetRuleValue(const FuzzyRule& rul, std::span<const int32_t> value) const {
    // Classes without an input, or inputs without a class, are ignored, which keeps the indexing
    // inside both lists.
    const size_t n = std::min(rul.ifs.size(), value.size());
    // And starts at 1 and can only fall, Or starts at 0 and can only rise. Degrees of 0.8 and 0.3
    // give 0.3 for And and 0.8 for Or.
    if (rul.op == game::Operator::And) {
        float v = 1;
        for (size_t i = 0; i < n; ++i) v = std::min(v, GetTypeFuzzy(rul.ifs[i], static_cast<float>(value[i])));
        return v;
    }
    float v = 0;
    for (size_t i = 0; i < n; ++i) v = std::max(v, GetTypeFuzzy(rul.ifs[i], static_cast<float>(value[i])));
    return v;
}

// Rules with the same outcome do not add up; only the strongest counts. The divisor is the full
// sum of weights even when an outcome has no rule, so a, b, c of 0.6, 0.4 and 0.2 give (52.5 + 20
// + 2.5) / 150 = 0.5. A lone Bad rule at full degree reaches only about 0.08, below both unscaled
// thresholds.
float FuzzyHandler::GetDisirebility(const std::vector<FuzzyRule>& ruls, std::span<const int32_t> lsValue) const {
    float a = 0, b = 0, c = 0;
    for (const FuzzyRule& rule : ruls) {
        const float v = GetRuleValue(rule, lsValue);
        switch (rule.res) {
            case Disirebility::VeryGood: a = std::max(a, v); break;
            case Disirebility::Good: b = std::max(b, v); break;
            case Disirebility::Bad: c = std::max(c, v); break;
        }
    }
    return (VERYGOOD_MOM * a + GOOD_MOM * b + BAD_MOM * c) / (VERYGOOD_MOM + GOOD_MOM + BAD_MOM);
}

// The score is changed in place. The bonuses are far larger than a rule score built from degrees
// between 0 and 1, so for the kinds listed here the bonus largely decides which card wins.
void FuzzyHandler::Priority(int32_t /*needMana*/, UnitName unitName, float& d) const {
    OppCTRL* opp = oppCTRL.get();
    auto count = [opp](UnitName k) { return opp ? opp->GetCountOfUnit(k) : 0; };
    const int32_t mana = opp ? opp->GetEnergy() : 0;
    switch (unitName) {
        // The bonus grows with the side's units of any kind whose ability is active: three of them
        // add 75.
        case UnitName::Tesla: {
            int active = 0;
            if (const UnitList* units = BotUnits(opp))
                for (const engine::Ref<Unit>& ref : *units)
                    if (const Unit* u = ref.get(); u && u->IsActiveAbility) ++active;
            d += 25.0f * static_cast<float>(active);
            break;
        }
        case UnitName::Sentry:
        case UnitName::Catapult:
        case UnitName::Thunderer:
        case UnitName::Ninja: d += 10.0f * static_cast<float>(count(unitName)); break;
        case UnitName::Zealot:
            // The division is on integers, so the bonus rises in whole thousands: 2500 mana adds
            // 50 + 2 * 20 + 20 = 110, while exactly 1000 adds 40 because the extra 50 needs more
            // than 1000.
            if (mana > 1000) d += 50;
            d += static_cast<float>(mana / 1000 * 20 + 20);
            break;
        case UnitName::Stasis: d += 100; break;
        case UnitName::Kurd: d += 50; break;
        case UnitName::Vampire: d += 101; break;
        // A score of 0 rules these kinds out, since MakeDisirebility accepts only a score above
        // the best so far, which starts at 0.
        case UnitName::Monk:
        case UnitName::portalKeeper:
        case UnitName::Mime:
        case UnitName::Piestess:
        case UnitName::Daryad: d = 0; break;
        default: break;
    }
}

// The factor multiplies the power-up threshold and divides the spawn threshold, so a near boss
// favours spawning. A factor of 5 moves them from 0.1 and 0.25 to 0.5 and 0.05; a factor of 3
// gives 0.3 and about 0.083.
float FuzzyHandler::GetDecTask() const {
    const EnemyAttackCtrl* spawner = enemyAttackCtrl.get();
    if (!spawner || spawner->selectedBoss != EnemyType::BossTribunal) return 1;
    const int32_t t = spawner->GetTimeForNextBoss();
    if (t < 20) return 3;
    if (t < 40) return 5;
    return 1;
}

// ---- The decision -------------------------------------------------------------------------------------

std::shared_ptr<Task> FuzzyHandler::MakeDisirebility() {
    // Links are retried on each decision because controllers may appear after Start. Without the
    // opponent side there is nothing to decide and the result is null.
    isBreakPoint = false;
    Link();
    OppCTRL* opp = oppCTRL.get();
    if (!opp) return nullptr;
    if (!ai) ai = opp->_AICTRL;
    if (!enemyAttackCtrl && GameCTRL::ins) enemyAttackCtrl = GameCTRL::ins->_enemyAttackCtrl;
    AICTRL* bot = ai.get();
    const bool debug = bot && bot->isDebugMode && bot->logAI;
    const int32_t mana = energyCTRL ? energyCTRL->currentEnergy : opp->GetEnergy();

    float s = 0;
    const int32_t price = opp->GetEnergyNeedSpawn();
    // When a spawn cannot be paid for, s stays 0, which is below the spawn threshold under every
    // factor, so no spawn task can result.
    if (mana >= price) {
        const int32_t u = LiveCount(BotUnits(opp));
        const int32_t e = enemyAttackCtrl ? enemyAttackCtrl->GetCountEnemy(false) : 0;
        const int32_t m = ManaRatio(mana, price);
        // Units, enemies, mana ratio: spawn rules must list their classes in this order.
        const int32_t inputs[] = {u, e, m};
        s = GetDisirebility(rulsSpawn, inputs);
        if (debug)
            bot->logAI->SetSpawn("CU: " + std::to_string(u) + "\nCE: " + std::to_string(e) + "\nMN: " + std::to_string(m),
                                 "DIS: " + LogAI::N2(s));
    }

    float p = 0;
    UnitName chosen = UnitName::None;
    int32_t chosenCount = 0, chosenRatio = 0;
    const bool kindBonus = bot && (bot->difficulty == Difficulty::normal || bot->difficulty == Difficulty::hard);
    const int32_t wave = waveCTRL ? waveCTRL->CurrentWave() : 0;
    // Waves past 4 use the fifth entry. With the default list, wave 0 aims at level 0, so a card
    // at level 0 already counts as finished and is skipped below.
    const int32_t target = TargetPower.empty() ? 0 : TargetPower[static_cast<size_t>(std::clamp(wave, 0, 4))];
    for (int position = 1; position <= kDeckPositions; ++position) {
        const DeckNode* slot = opp->GetUnitAsDeck(position);
        if (!slot) continue;
        const UnitName k = slot->_unit;
        const int32_t n = opp->GetCountOfUnit(k);
        // A kind with no copy on the board has nothing to power up.
        if (n == 0) continue;
        const std::optional<int32_t> cost = opp->GetEnergyNeedPowerup(k);
        const std::optional<int32_t> lvl = opp->GetPowerLvlUnit(k);
        if (!lvl || *lvl >= target) continue;
        float d = 0;
        int32_t ratio = 0;
        // A card without a price stays in the running only when its mana card is a UnitManaPower.
        // Its score then starts at 0, so it can win only through the kind bonus.
        if (cost) {
            ratio = ManaRatio(mana, *cost);
            const int32_t inputs[] = {n, ratio};
            d = GetDisirebility(rulsPowerup, inputs);
        } else if (!dynamic_cast<UnitManaPower*>(opp->GetCardMana(k))) {
            continue;
        }
        if (kindBonus) Priority(cost.value_or(0), k, d);
        // The strict comparison keeps the earlier deck position on equal scores and never picks a
        // score of 0.
        if (d > p) {
            p = d;
            chosen = k;
            chosenCount = n;
            chosenRatio = ratio;
        }
    }
    // Stored before the thresholds are applied, so it can name a kind even when the decision ends
    // in a spawn or in null.
    myUnitSelectForPowerup = chosen;
    if (debug)
        bot->logAI->SetPowerupFuz(EnumText::Name(chosen) + "\nCOU: " + std::to_string(chosenCount) +
                                      "\nMN: " + std::to_string(chosenRatio),
                                  "DIS: " + LogAI::N2(p));

    // A power-up must reach its own threshold and also beat the spawn score strictly. With a
    // factor of 1 and both scores at 0.3, the power-up loses the tie and the spawn is taken
    // because 0.3 reaches 0.25.
    const float f = GetDecTask();
    if (chosen != UnitName::None && p >= KEY_POWERUP * f && p > s) return taskPool.Take(Task(AiTask::lvlup, chosen));
    if (s >= KEY_SPAWN / f) return taskPool.Take(Task(AiTask::spown));
    return nullptr;
}

}  // namespace game
