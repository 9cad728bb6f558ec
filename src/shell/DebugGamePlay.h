#pragma once
// The debug menu's battle-side panel: its own switch showing its options, a win that ends the
// running match with 3 hearts, the end-of-match switch (a debug match runs past zero hearts while
// it is off) and a bullet-speed field that nothing reads yet.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine::ui {
class InputField;
class Label;
}  // namespace engine::ui

namespace game {

class DebugGamePlay : public engine::Behaviour {
public:
    // Toggles the panel's flag, shows or hides its options; label "GamePlay:{0}".
    void ChangeDebugMode();
    // Ends the match as a win with 3 hearts (GameCTRL::EndGame(3)).
    void Win();
    // Toggles the debug menu's end-of-match switch; label "باخت: {0}".
    void ChangeActiveEndMatch();
    // The bullet-speed field: not read.
    void ChangeSpeeedBullets() {}

    bool isDebugMode = false;
    engine::Ref<engine::ui::Label> myTxt;
    engine::Ref<engine::GameObject> option;
    engine::Ref<engine::ui::Label> txtEndMatch;
    engine::Ref<engine::ui::InputField> inputSpeedBullet;
};

}  // namespace game
