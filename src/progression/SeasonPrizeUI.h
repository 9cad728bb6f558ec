#pragma once
// One prize cell of a season-pass step row: shows the prize, its lock or claimed mark, the claim
// button while it is the track's turn, the glow of a special prize and the doubled-prize badge,
// and claims it through the season-pass screen.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "progression/SeasonPrizeUIData.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace game {

class ItemReward;
class SeasonStepUI;

class SeasonPrizeUI : public engine::Behaviour {
public:
    // Shows the cell's prize (never the doubled one) with a card left untouchable, the glow, then
    // Refresh.
    void Init(const SeasonPrizeUIData& _data, SeasonStepUI* _parent);
    // Claimed: the claimed mark; reached: no mark, the claim button on the track's turn; else the
    // lock. A premium cell shows the doubled badge while the record doubles and it is unclaimed.
    void Refresh();
    // The claim button hidden and the mark enabled.
    void Clear();
    // The claim button: the doubled prize for a premium cell of a doubling record, else the
    // prize, sent through SeasonPassCTRL::RequestTakedPrize; a success records the claim and
    // rebuilds the screen.
    void Take();
    // The glow: gold and legendary chests, crystals, stickers and special cells.
    void RefreshPartical();

    // The step number of the cell's row; 0 without a row.
    int32_t Step() const;
    bool isTaked() const { return CheckTakenIt(data.prizeType == SeasonPassPrizeType::Premium); }
    // The record's step reaches this one.
    bool IsInStep() const;
    bool IsUnLock() const { return IsInStep(); }
    bool CanTakeIt() const { return IsInStep() && IsTurnToCollect(data.prizeType); }
    bool IsTurnToCollect(SeasonPassPrizeType type) const;
    bool CheckTakenIt(bool premium) const;
    bool IsUserDoubeX2() const;

    SeasonPrizeUIData data;
    engine::Ref<SeasonStepUI> parentStep;
    engine::SpritePtr sprLock, sprChecked;
    engine::Ref<engine::ui::Image> imgLockOrChecked;
    engine::Ref<engine::GameObject> imgDoubeX2;
    engine::Ref<engine::ui::Button> btnSelf;
    engine::Ref<engine::GameObject> particalPlayObject;
    // The prize tile.
    engine::Ref<ItemReward> prizeController;
};

}  // namespace game
