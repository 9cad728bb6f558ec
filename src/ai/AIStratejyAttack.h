#pragma once
// The hard bot's attack strategy. After the opening spawns it takes over the opponent side with a
// cycle of timed routines: about once a second it spawns a kind drawn with fixed weights over the
// deck's order, it buys power-ups for the kinds with the highest power-up weight, it merges pairs
// of the kinds with the highest merge weight and has the merge result drawn with fixed weights,
// and it uses the hero in a routine of its own. Every action goes through the bot controller's
// task runner. The weighted draw of a unit kind is shared with both sides' spawners.
#include <memory>
#include <vector>

#include "ai/Task.h"
#include "ai/UnitInfo.h"
#include "data/UnitName.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace game {

class AICTRL;
class AIUnitsDynamicWeight;
class FuzzySystem;

class AIStratejyAttack : public engine::Behaviour {
public:
    AIStratejyAttack();
    ~AIStratejyAttack() override;

    // Once per hard match after the opening spawns: links the bot controller and the classifier,
    // keeps the deck order (by spawn weight, high to low) and starts the cycle.
    void Init(std::vector<UnitName> currentDeckSortedByPower);
    // Every routine of the strategy ends (the bot is reset between matches).
    void Stop() { StopAllCoroutines(); }

    // Puts Count copies of each entry's kind into a bag in list order (entries without a count,
    // or with a count of 0 or less, add none) and returns one bag entry drawn uniformly with the
    // engine's shared generator. An empty bag gives None (callers always pass positive counts).
    // Reads no state of the instance.
    UnitName WeightlyRandomUnitProcess(const std::vector<UnitInfo>& deckWithPossibilityAndSortedByPower) const;

    // The next spawn's kind: the deck order with counts 40, 20, 15, 10, 5.
    UnitName GetWeightlyRandomUnitToSpawn() const;
    // The merge result's entries: the deck by spawn weight now (high to low) with counts 45, 45, 4,
    // 3, 3.
    std::vector<UnitInfo> GetManualPossibility(const std::vector<UnitName>& deck);
    // The first possible merge whose first unit is of one of the three kinds with the highest
    // merge weight and can merge with its partner; null when none.
    std::shared_ptr<Task> GetBestValidToMerge();
    // The first kind by power-up weight with more than 2 units on the board, a power-up level
    // below the target and at most 4, which the bot may power up now; None when none.
    UnitName GetBestValidToPowerup(int32_t targetLevelUp);
    // The opponent side reports a power level of 0 to 3 for the kind's deck card.
    bool CanManaupUnit(UnitName unitName) const;

    engine::Ref<game::AICTRL> AICTRL;
    std::vector<UnitName> CurrentDeckSortedByPower;
    engine::Ref<game::FuzzySystem> FuzzySystem;
    // Built on the first merge-result draw.
    std::unique_ptr<game::AIUnitsDynamicWeight> AIUnitsDynamicWeight;

private:
    engine::Routine StartSmartAttack();
    engine::Routine AICycle();
    engine::Routine Wave1Cycle();
    engine::Routine SpawnState();
    engine::Routine MergeState(int32_t targetLevel);
    engine::Routine PowerupState(int32_t targetLevel);
    engine::Routine HeroState();

    // The bot controller of this object and the classifier, where still empty.
    void Link();
    bool IsEndGame() const;
    // The bot controller's weights object (the strategy's own when the controller has none).
    game::AIUnitsDynamicWeight& BotWeights();
    // Entries of the deck's first five kinds with the given counts.
    static std::vector<UnitInfo> Weighted(const std::vector<UnitName>& deck, const std::vector<int32_t>& counts);
};

}  // namespace game
