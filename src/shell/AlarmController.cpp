/*
 * Switches a badge and its optional number label, touching an object's active state only when it
 * differs from the wanted one.
 */
#include "shell/AlarmController.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Label.h"

namespace game {

void AlarmController::Init(bool show) {
    if (gameObject()->activeSelf() != show) gameObject()->SetActive(show);
    if (engine::ui::Label* label = txtCount.get())
        if (label->gameObject()->activeSelf()) label->gameObject()->SetActive(false);
}

// The number is written and its label switched on for any count, zero included, even while the
// badge is being hidden.
void AlarmController::Init(bool show, int32_t count) {
    if (gameObject()->activeSelf() != show) gameObject()->SetActive(show);
    if (engine::ui::Label* label = txtCount.get()) {
        label->SetText(std::to_string(count));
        if (!label->gameObject()->activeSelf()) label->gameObject()->SetActive(true);
    }
}

}  // namespace game
