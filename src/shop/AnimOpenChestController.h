#pragma once
// The chest opening screen: a chest opens and reveals a reward's prizes one tap at a time, then
// leads to the prize summary (UiCtrl::OpeningChest), which grants them. A reward that is no chest
// (None) goes straight to the summary.
#include <functional>
#include <vector>

#include "data/Prize.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "shop/ChestType.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class ItemPrizeController;
class SetOpeningChast;

class AnimOpenChestController : public engine::Behaviour {
public:
    // Keeps the prizes. None: straight to the summary. A chest: the chest restarted with its
    // pictures, the light, tile and caption reset, the menu's popups and frame hidden (running
    // fly-ins stop), the opening sound, the count of prizes, and the screen shown waiting for the
    // first tap.
    void Init(ChestType chest, std::vector<Prize> _prizeCollection);
    // The screen's tap: the first one swaps btnEnd for the hint. With no reveal running it reveals
    // the next prize (the chest's "open" state from its start), or after the last one leads to the
    // summary; during a reveal it finishes the reveal at once (this screen's tweens completed).
    void ClickToNext();
    // The reveal of the current prize, an event of the chest's opening clip: the light flies out
    // of the chest, fades, and the prize tile moves to its resting point with its caption.
    void AnimShowPrize();
    // Leaves for the summary: the chest-finished sound, then OpenChest::Init with the prizes.
    void End();
    // The summary's after-action.
    void SetAffter(std::function<void()> action);

    std::vector<Prize> prizeCollection;
    int indexShow = 0;
    bool isEndAnimCard = true;
    ChestType chestType = ChestType::None;
    engine::Ref<SetOpeningChast> chest;
    engine::Ref<ItemPrizeController> itemPrize;
    engine::Ref<engine::GameObject> endPointCard;
    engine::Ref<engine::GameObject> startPos;
    engine::Ref<engine::GameObject> endPos;
    engine::Ref<engine::GameObject> HaloOfLight;
    engine::Ref<engine::ui::Image> imgHaloOfLight;
    engine::Ref<engine::Animator> animHaloOfLight;
    engine::Ref<engine::GameObject> TextItemPrize;
    engine::Ref<engine::GameObject> btnEnd;
    engine::Ref<engine::ui::Label> txtPreesForContinue;
    engine::Ref<engine::ui::Label> txtCountPrize;
    engine::Color colorDefult = engine::Color::white();
    float durationMove = 1;
    float durationChangeColor = 0.4f;

private:
    const Prize* Current() const;
    void RefreshCount();
    void FinishReveal();
    void CardAnimation();
    void CompleteOwnTweens();
    void LightAnimator(bool on);

    engine::Vector3 captionPlace_;  // the caption's resting local position, read at the first start
    bool hasCaptionPlace_ = false;
};

}  // namespace game
