#pragma once
// Brings an item of a scroll view into view: tweens the content so the item ends at the middle of
// the screen (or jumps it there), with the scroll view switched off while it moves so the player
// cannot drag against the tween. On the trophy road it tells the page on every step of the move.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ease.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "shell/TypeScroller.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class RectTransform;
class ScrollRect;
}  // namespace engine::ui

namespace game {

class DSOUi;
class RoadTrophy;

class ScrollToTarget : public engine::Behaviour {
public:
    // Vertical: the item ends incDistance below the middle of the screen, over the UI data's
    // DurationScroll seconds.
    void Init(engine::GameObject* item, int incDistance);
    // Vertical: the item ends at the middle of the screen over `duration` seconds.
    void Init(engine::GameObject* item, float duration);
    // Horizontal: the item ends at the middle of the screen over `duration` seconds (the axis
    // argument is not read).
    void Init(engine::GameObject* item, float duration, TypeScroller typeScroller);
    // Moves the content at once, without a tween (incDistance is not read).
    void ScrollInTop(engine::GameObject* item, int incDistance);
    // Tells the trophy road that the content moved.
    void CallOfPerUpdate();
    // Switches the scroll view back on.
    void EndScroll();
    void ScrollOnItem(engine::GameObject* /*target*/) {}
    void ScrollOnItem(engine::GameObject* /*target*/, bool /*isChild*/) {}

    engine::Ref<engine::ui::ScrollRect> scrollRect;
    engine::Ref<engine::ui::RectTransform> contentPanel;
    engine::Ref<engine::ui::RectTransform> targetItem;
    engine::Ease Ease = engine::Ease::OutQuad;
    std::shared_ptr<DSOUi> dataUI;  // from the data hub on first use
    engine::Ref<game::RoadTrophy> RoadTrophy;

private:
    // Tweens the content's world y so the item ends incDistance below the middle of the screen,
    // telling the trophy road on every step.
    void ScrollVertical(engine::GameObject* item, int incDistance, float duration);
    // Takes the item's rectangle as the target; false (with a warning) without item or content.
    bool Ready(engine::GameObject* item);
    void SetScrollEnabled(bool on);

    engine::Tween move_;  // the running move; a new scroll replaces it
};

}  // namespace game
