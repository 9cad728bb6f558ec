#pragma once
// One step of a league block on the trophy road: its number in the league, its prizes, the claimed
// tick, the collect button (only on the claimable pair), the gold or stone background and the
// pivot where the league flag sits.
#include <cstdint>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "progression/NodeLeagueStep.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class PrizeHandler;

class LeagueStep : public engine::Behaviour {
public:
    void Awake() override;

    void Init(const NodeLeagueStep& step, int32_t numberStep, bool _isSmall);
    // Has prizes, is not claimed and is reached.
    bool CanTake() const;
    void CollectPrize();
    // Moves the flag onto the pivot over `duration` seconds (at once for 0), with an overshoot.
    void SetFlag(engine::GameObject& flag, float duration);
    void SetFlag(engine::GameObject& flag) { SetFlag(flag, 0.8f); }

    NodeLeagueStep nodeLeagueStep;
    bool isSmall = false;
    bool isTaked = false;
    bool IsActive = false;
    engine::Ref<engine::ui::Label> txtIndexStep;
    engine::Ref<engine::GameObject> parentPrize, pivotCup, objTick, btnCollectPrize;
    engine::Ref<engine::ui::Image> imgBackGround;
    std::shared_ptr<PrizeHandler> prizeHandler;  // made on first use

private:
    bool IsReached() const;
};

}  // namespace game
