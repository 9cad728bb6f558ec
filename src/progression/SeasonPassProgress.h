#pragma once
// The season-pass progress widget (on the screen and on the menu tile): the player's points
// toward the next step and that step's number; hidden when there is no next step.
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class SeasonPassProgress : public engine::Behaviour {
public:
    void Init() { Refresh(); }
    // Shown with "{points} / {need}", the fill points / need (0 when either is 0) and the next
    // step's number; without a next step, End().
    void Refresh();
    // Hides the widget.
    void End();

    engine::Ref<engine::ui::Label> txtDay, txtValue;
    engine::Ref<engine::ui::Image> imgProgress;
};

}  // namespace game
