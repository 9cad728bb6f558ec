#pragma once
// The on-screen log: a ring of labels that any code writes to through DebugCTRL::instance->Logger.
// Each line goes into the next label with the running count in red, and that label moves to the
// end so the newest line shows last. Lines are written whether or not the panel is shown.
#include <vector>
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
}

namespace game {

class LogCTRL : public engine::Behaviour {
public:
    void Start() override;

    // Writes one line: "{0} <#f00>{1}" with the text and the running count.
    void Log(const std::string& str);
    // Toggles the panel's flag, shows or hides its lines; label "Logger:{0}".
    void ChangeDebugMode();

    std::vector<engine::Ref<engine::ui::Label>> lsText;  // the ring, in order
    int countList = 0;                                   // labels in the ring, taken at start
    int currentText = 0;                                 // the label written next
    float countLog = 0;                                  // lines written so far
    bool isDebugMode = false;
    engine::Ref<engine::ui::Label> myTxt;
    engine::Ref<engine::GameObject> option;
};

}  // namespace game
