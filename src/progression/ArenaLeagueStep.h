#pragma once
// One league step beside a reward step of the arena road: its number, small prizes, the claimed
// tick, the claim button (only while the league cursor is on it) and the anchor of the league flag.
#include <cstdint>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "progression/NodeArenaLeagueStep.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class HorizontalLayoutGroup;
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class PrizeHandler;

class ArenaLeagueStep : public engine::Behaviour {
public:
    void Awake() override;

    void Init(const NodeArenaLeagueStep& _nodeLeagueStep);
    bool HasPrize() const { return !nodeLeagueStep.PrizeCollection.empty(); }
    // The arena record's league counter reaches the step.
    bool CanTakePrize() const;
    bool CanTake() const { return !isTaked && CanTakePrize(); }
    // Moves the league flag onto the item over `_duration` seconds (at once for 0), with an overshoot.
    void SetFlag(engine::GameObject& _cup, float _duration);
    void SetFlag(engine::GameObject& _cup) { SetFlag(_cup, 0.8f); }
    // Lays the prize row out again.
    void FixedHorizontal();
    void CollectPrize();

    NodeArenaLeagueStep nodeLeagueStep;
    bool isTaked = false;
    bool IsActive = false;
    engine::Ref<engine::ui::Label> txtIndexStep;
    engine::Ref<engine::GameObject> parentPrize, parentCup, objTick, btnCollectPrize;
    engine::Ref<engine::ui::Image> imgBackGround;
    engine::Ref<engine::ui::HorizontalLayoutGroup> horizontalHandler;
    std::shared_ptr<PrizeHandler> prizeHandler;  // made on first use
};

}  // namespace game
