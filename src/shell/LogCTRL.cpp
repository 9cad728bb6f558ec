/*
 * Writes numbered lines into a fixed set of labels, overwriting the oldest once all are used. Log
 * works on its own, while ChangeDebugMode only switches the display.
 */
#include "shell/LogCTRL.h"

#include "engine/ui/Label.h"
#include "shell/DebugCTRL.h"
#include "shell/LogAI.h"

namespace game {

void LogCTRL::Start() { countList = static_cast<int>(lsText.size()); }

void LogCTRL::Log(const std::string& str) {
    // A line written before the first frame still finds the ring.
    if (countList <= 0) countList = static_cast<int>(lsText.size());
    // Counted before the checks, so a line that finds no label still takes a number.
    countLog += 1;
    if (countList <= 0 || static_cast<size_t>(countList) > lsText.size()) return;
    if (currentText < 0 || currentText >= countList) currentText = 0;
    if (engine::ui::Label* label = lsText[static_cast<size_t>(currentText)].get()) {
        label->SetText(str + " <#f00>" + LogAI::Number(countLog));
        label->transform().SetAsLastSibling();
    }
    // With three labels the index runs 0, 1, 2, 0. It also moves past a missing label.
    currentText = (currentText + 1) % countList;
}

void LogCTRL::ChangeDebugMode() {
    isDebugMode = !isDebugMode;
    if (myTxt) myTxt->SetText(std::string("Logger:") + DebugCTRL::BoolText(isDebugMode));
    if (engine::GameObject* o = option.get()) o->SetActive(isDebugMode);
}

}  // namespace game
