#include "shell/AlarmController.h"

#include <string>

#include "engine/ui/Label.h"

namespace game {

void AlarmController::Init(bool isActive, int number) {
    ChangeActive(isActive);
    SetText(number);
}

void AlarmController::ChangeActive(bool isActive) {
    if (engine::GameObject* o = objAlarm.get(); o && o->activeSelf() != isActive) o->SetActive(isActive);
}

void AlarmController::SetText(int value) {
    engine::ui::Label* label = txtNumber.get();
    if (!label) return;
    engine::GameObject* o = label->gameObject();
    if (value != 0) {
        if (!o->activeSelf()) o->SetActive(true);
        label->SetText(std::to_string(value));
    } else if (o->activeSelf()) {
        o->SetActive(false);
    }
}

}  // namespace game
