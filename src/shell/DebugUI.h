#pragma once
// The debug menu's menu-side panel: its own switch showing its options, and a jump into the
// tutorial.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
}

namespace game {

class DebugUI : public engine::Behaviour {
public:
    // Toggles the panel's flag, shows or hides its options; label "UI:{0}".
    void ChangeDebugMode();
    // Closes the debug menu and starts the tutorial (UiCtrl::GoTutorial).
    void ActiveTutorial();

    bool isDebugMode = false;
    engine::Ref<engine::ui::Label> myTxt;
    engine::Ref<engine::GameObject> option;
};

}  // namespace game
