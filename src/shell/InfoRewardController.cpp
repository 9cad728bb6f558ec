/*
 * Resolves the key when Init is called; without a label it does nothing.
 */
#include "shell/InfoRewardController.h"

#include "engine/ui/Label.h"
#include "shell/Language.h"

namespace game {

void InfoRewardController::Init(const std::string& key) {
    if (engine::ui::Label* label = txtInfo.get()) label->SetText(Language::GetValue(key));
}

}  // namespace game
