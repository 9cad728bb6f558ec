/*
 * Flips the panel's flag and mirrors it to the options object and label, each skipped when absent;
 * the tutorial jump calls ShowMenu only while the debug menu is showing.
 */
#include "shell/DebugUI.h"

#include <string>

#include "engine/ui/Label.h"
#include "shell/DebugCTRL.h"
#include "shell/UiCtrl.h"

namespace game {

void DebugUI::ChangeDebugMode() {
    isDebugMode = !isDebugMode;
    if (engine::GameObject* o = option.get()) o->SetActive(isDebugMode);
    if (engine::ui::Label* l = myTxt.get()) l->SetText(std::string("UI:") + DebugCTRL::BoolText(isDebugMode));
}

void DebugUI::ActiveTutorial() {
    if (DebugCTRL* debug = DebugCTRL::instance; debug && debug->isShow) debug->ShowMenu();
    if (UiCtrl* hub = UiCtrl::ins) hub->GoTutorial();
}

}  // namespace game
