#pragma once
// One reward step of an arena block: its cup threshold, its prizes, the claimed tick, the claim
// button (only while the claim cursor is on it) and two fill bars split at the threshold, the
// lower half for the climb from the previous threshold and the upper half towards the next.
#include <cstdint>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "progression/NodeArenaStep.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class PrizeHandler;

class StepRewardArena : public engine::Behaviour {
public:
    // The fill for c cups at threshold n with half-distances b below and t above (0 without cups).
    static float Fill(int32_t c, int32_t n, int32_t b, int32_t t);

    void Awake() override;

    void Init(const NodeArenaStep& _nodeArenaStep, int32_t _indexArena);
    // Halves both distances (integer division), then both fills.
    void SetDeffrent(int32_t _diffrentBottom, int32_t _diffrentTop);
    // The best cups reach the threshold.
    bool CanTakePrize() const;
    bool CanTake() const { return !isTaked && CanTakePrize(); }
    bool IsCurrentStep() const;
    int32_t GetValueNeedCupWithDifferent() const { return nodeArenaStep.NeedCup + diffrentTop; }
    void SetNavbar();
    void SetNavbarMaxCup();
    void SetFlag(engine::GameObject& _flag);
    // The claim button: claims when the cursor is on this step, else rebuilds the trophy road.
    void CollectPrize();

    NodeArenaStep nodeArenaStep;
    int32_t indexArena = 0;
    bool isTaked = false;
    int32_t diffrentBottom = 0, diffrentTop = 0;
    engine::Ref<engine::ui::Label> txtNeedCup;
    engine::Ref<engine::GameObject> parentPrize, btnCollectPrize, objTakedPrize, PosArenaLeagueStep;
    engine::Ref<engine::ui::Image> background, navbar, navbarMaxCup;
    std::shared_ptr<PrizeHandler> prizeHandler;  // made on first use
};

}  // namespace game
