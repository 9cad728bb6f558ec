#pragma once
// A badge with an optional number: shown or hidden, and its count written (a count of 0 hides
// the number and keeps the badge).
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
}

namespace game {

class AlarmController : public engine::Behaviour {
public:
    // ChangeActive(isActive), then SetText(number).
    void Init(bool isActive, int number);
    // A badge without a number: ChangeActive(isActive), then SetText(0).
    void Init(bool isActive) { Init(isActive, 0); }
    // Shows or hides the badge object, switched only when it differs.
    void ChangeActive(bool isActive);
    // Not 0: the number is shown and reads the value; 0: the number is hidden.
    void SetText(int value);

    engine::Ref<engine::GameObject> objAlarm;
    engine::Ref<engine::ui::Label> txtNumber;
};

}  // namespace game
