#pragma once
// The bot's fuzzy choice between spawning a unit, buying a mana power-up for one of its deck cards
// and doing nothing (noob, easy and normal). Crisp inputs (counts and a mana ratio in percent)
// become degrees through the twelve membership curves set in the scene, the difficulty's rules
// combine them, and a weighted sum of the strongest rule of each outcome gives one desirability.
// At normal difficulty fixed bonuses per unit kind are added to the power-up scores; the
// thresholds tighten and loosen while the Tribunal boss is near.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "ai/FuzzyRule.h"
#include "ai/Membership.h"
#include "ai/Task.h"
#include "ai/TaskPool.h"
#include "data/UnitName.h"
#include "engine/AnimationCurve.h"
#include "engine/Behaviour.h"
#include "engine/Json.h"
#include "engine/Object.h"

namespace game {

class AICTRL;
class EnemyAttackCtrl;
class EnergyCTRL;
class OppCTRL;
class WaveCTRL;

class FuzzyHandler : public engine::Behaviour {
public:
    static constexpr float KEY_POWERUP = 0.1f;
    static constexpr float KEY_SPAWN = 0.25f;
    static constexpr float BAD_MOM = 12.5f;
    static constexpr float GOOD_MOM = 50;
    static constexpr float VERYGOOD_MOM = 87.5f;

    // Takes the opponent side, the wave controller and the bot side's mana.
    void Start() override;

    // The rule lists of the match difficulty.
    void SetRuls(std::vector<FuzzyRule> rulsSpawn, std::vector<FuzzyRule> rulsPowerup);
    // One decision: a power-up task, a spawn task without a kind, or null.
    std::shared_ptr<Task> MakeDisirebility();
    // (87.5 a + 50 b + 12.5 c) / 150 with a, b, c the strongest rule of outcome VeryGood, Good,
    // Bad (0 when no rule has it).
    float GetDisirebility(const std::vector<FuzzyRule>& ruls, const std::vector<int32_t>& lsValue) const {
        return GetDisirebility(ruls, std::span<const int32_t>(lsValue));
    }
    float GetDisirebility(const std::vector<FuzzyRule>& ruls, std::span<const int32_t> lsValue) const;
    // The i-th class of the rule on the i-th input: the smallest degree for And (1 without
    // classes), the largest for Or (0 without classes).
    float GetRuleValue(const FuzzyRule& rul, const std::vector<int32_t>& value) const {
        return GetRuleValue(rul, std::span<const int32_t>(value));
    }
    float GetRuleValue(const FuzzyRule& rul, std::span<const int32_t> value) const;
    // The class's curve at the input; for the top classes an input at or past the last key gives
    // the last key's value.
    float GetTypeFuzzy(Membership membership, float value) const;
    // Adds the kind bonus to a power-up score (normal and hard); needMana is not read.
    void Priority(int32_t needMana, UnitName unitName, float& powerupDisirebility) const;
    // 3 while a Tribunal boss is less than 20 s away, 5 while less than 40 s, else 1.
    float GetDecTask() const;

    // Reads the curves from {"UnitCount_Few": curve, ...} keyed by class name (the engine's curve
    // form); a class the node lacks keeps its curve, a malformed curve is logged and skipped.
    void SetCurves(const engine::Json& curves);

    engine::AnimationCurve UnitCount_Few, UnitCount_Normal, UnitCount_Lot;
    engine::AnimationCurve EnemyCount_Few, EnemyCount_Normal, EnemyCount_Lot;
    engine::AnimationCurve CountOfUnit_Few, CountOfUnit_Normal, CountOfUnit_Lot;
    engine::AnimationCurve ManaState_Low, ManaState_Ok, ManaState_More;
    std::vector<FuzzyRule> rulsSpawn;
    std::vector<FuzzyRule> rulsPowerup;
    // The highest power-up level aimed at, by wave (clamped to the list).
    std::vector<int32_t> TargetPower = {0, 1, 2, 4, 5};
    // The kind chosen for a power-up in the last evaluation.
    UnitName myUnitSelectForPowerup = UnitName::None;
    bool isBreakPoint = false;

    engine::Ref<game::OppCTRL> oppCTRL;
    engine::Ref<game::AICTRL> ai;
    engine::Ref<game::WaveCTRL> waveCTRL;
    engine::Ref<game::EnemyAttackCtrl> enemyAttackCtrl;
    engine::Ref<game::EnergyCTRL> energyCTRL;

private:
    void Link();
    // The decisions handed out, reused once their holders let them go.
    TaskPool taskPool;
    // The class's curve; null for a value outside the twelve.
    const engine::AnimationCurve* CurveOf(Membership membership) const;
};

}  // namespace game
