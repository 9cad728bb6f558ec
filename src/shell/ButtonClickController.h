#pragma once
// One button of the menu's tab bar: its icon rises and turns when the tab is selected and sinks
// back when it is not, and its badge counts what the tab has new (new cards, cards ready to level
// up, a faction booster popup waiting).
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
class RectTransform;
}  // namespace engine::ui

namespace game {

class AlarmController;

class ButtonClickController : public engine::Behaviour {
public:
    enum class TypeNumber : int32_t { None = 0, NewCard = 1, UpgradeCard = 2, CanShowPopupBooster = 3 };

    // Recomputes the badge: off for None; otherwise the count of its kind, shown when above 0.
    void InitCountOnTabCard();
    // The selected look: the icon tweened to MoveToTarget and turned towards (0, 0, -360).
    void Init();
    // The unselected look: the icon tweened back to defultPosition; the badge recomputed.
    void Disable();

    engine::Ref<engine::ui::RectTransform> icon;
    engine::Ref<engine::ui::Label> txtName;
    engine::Ref<AlarmController> alarmController;
    engine::Vector2 MoveToTarget{0, 30};
    engine::Vector2 defultPosition{0, 0};
    float durationToTarget = 0.2f;
    float durationToDefult = 0.1f;
    TypeNumber typeNumber = TypeNumber::None;

    static constexpr float kTurnSeconds = 0.2f;
};

}  // namespace game
