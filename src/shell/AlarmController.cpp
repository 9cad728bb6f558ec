#include "shell/AlarmController.h"

#include "engine/GameObject.h"
#include "engine/ui/Label.h"

namespace game {

void AlarmController::Init(bool show) {
    if (engine::ui::Label* count = txtCount.get())
        if (count->gameObject()->activeSelf()) count->gameObject()->SetActive(false);
    if (gameObject()->activeSelf() != show) gameObject()->SetActive(show);
}

}  // namespace game
