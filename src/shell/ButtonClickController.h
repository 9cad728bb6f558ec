#pragma once
// One button of the menu's tab bar with its badge; the cards tab's badge counts the new cards not
// yet looked at.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace game {

class AlarmController;

class ButtonClickController : public engine::Behaviour {
public:
    enum class TypeNumber : int32_t { None = 0, NewCard = 1, UpgradeCard = 2, CanShowPopupBooster = 3 };

    // Recomputes the badge: off for None; otherwise the count of its kind, shown when above 0.
    void InitCountOnTabCard();

    TypeNumber typeNumber = TypeNumber::None;
    engine::Ref<AlarmController> alarmController;
};

}  // namespace game
