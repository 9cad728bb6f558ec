#pragma once
// One prize cell of a season-pass step row: shows the prize, its lock or claimed mark, the claim
// button while it is the track's turn, the glow of a special prize and the doubled-prize badge,
// and claims it through the season-pass screen.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "progression/SeasonPrizeUIData.h"
#include "shop/ItemPrizeType.h"
#include "shop/PrizeHandler.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace game {

class ItemPrizeController;
class SeasonStepUI;

class SeasonPrizeUI : public engine::Behaviour {
public:
    // Shows the cell's prize (never the doubled one) as one tile in RootPrize, with a card left
    // untouchable, then the glow and Refresh.
    void Init(const SeasonPrizeUIData& _data, SeasonStepUI* _parent);
    // Clear, then the state of the cell's track (RefreshFree or RefreshPremium).
    void Refresh();
    // The claim button hidden and the mark enabled.
    void Clear();
    // Claimed: the claimed mark; reached: no mark, the claim button on the track's turn; else the
    // lock. The free cell sizes the mark to its sprite whenever it changes the sprite.
    void RefreshFree();
    // The same without resizing; the doubled badge shows while the record doubles and the premium
    // prize is unclaimed.
    void RefreshPremium();
    // The glow: gold and legendary chests, crystals, stickers and special cells.
    void RefreshPartical();
    void PlayPartical(bool play);
    // A unit card prize loses its press and pop-in animations and its button.
    void CardClickableOff();
    // The claim button: the doubled prize for a premium cell of a doubling record, else the
    // prize, sent through SeasonPassCTRL::RequestTakedPrize; a success records the claim and
    // rebuilds the screen.
    void Take();
    // A tap on the prize: the click, and for a chest its detail popup.
    void OnClick_ShowPrize();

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
    bool isHeroChest() const { return data.prize.Type() == PrizeType::Hero; }

    SeasonPrizeUIData data;
    engine::Ref<SeasonStepUI> parentStep;
    engine::SpritePtr sprLock, sprChecked;
    engine::Ref<engine::ui::Image> imgLockOrChecked;
    engine::Ref<engine::GameObject> imgDoubeX2;
    engine::Ref<engine::ui::Button> btnSelf;
    engine::Ref<engine::GameObject> RootPrize;
    engine::Ref<engine::GameObject> particalPlayObject;
    game::ItemPrizeType ItemPrizeType = game::ItemPrizeType::PrizeHasNotBackAndName;
    PrizeHandler prizeHandler;
    // The prize tile among the cell's children.
    engine::Ref<ItemPrizeController> prizeController;

private:
    // The mark shows `sprite`, resized to it when `resize`.
    void Mark(const engine::SpritePtr& sprite, bool resize);
};

}  // namespace game
