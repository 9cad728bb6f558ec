#include "shell/MsgInfoController.h"

#include "engine/GameObject.h"
#include "engine/ui/Label.h"

namespace game {

void MsgInfoController::Init(const std::string& description) {
    SetDescription(description);
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void MsgInfoController::SetDescription(const std::string& description) {
    if (engine::ui::Label* label = txtDescription.get()) label->SetText(description);
}

}  // namespace game
