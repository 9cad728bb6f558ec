/*
 * Handles the battle-side debug buttons: a click flips a flag and rewrites its label, or acts on
 * the running match. Without a match Win does nothing, and without the debug menu the end-of-match
 * switch does nothing.
 */
#include "shell/DebugGamePlay.h"

#include <string>

#include "battle/GameCTRL.h"
#include "engine/ui/Label.h"
#include "shell/DebugCTRL.h"

namespace game {

void DebugGamePlay::ChangeDebugMode() {
    isDebugMode = !isDebugMode;
    if (engine::GameObject* o = option.get()) o->SetActive(isDebugMode);
    if (engine::ui::Label* l = myTxt.get()) l->SetText(std::string("GamePlay:") + DebugCTRL::BoolText(isDebugMode));
}

void DebugGamePlay::Win() {
    if (GameCTRL* match = GameCTRL::ins) match->EndGame(3);
}

void DebugGamePlay::ChangeActiveEndMatch() {
    DebugCTRL* debug = DebugCTRL::instance;
    if (!debug) return;
    // The flag lives on DebugCTRL and starts true, so the first click turns it off and the label
    // ends in "False".
    debug->isActiveEndMatch = !debug->isActiveEndMatch;
    if (engine::ui::Label* l = txtEndMatch.get())
        l->SetText(std::string("باخت: ") + DebugCTRL::BoolText(debug->isActiveEndMatch));
}

}  // namespace game
