#pragma once
// One tab button of a tab bar: owns the contents it shows and its look switcher. Its button's
// click chooses it on its bar, then plays the interface click.
#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class Button;
}

namespace game {

class ChangeStateButtons;
class ContentTab;
class TabHandler;

class ButtonTab : public engine::Behaviour {
public:
    // Wires the click of the button on the same object.
    void Awake() override;
    void OnDestroy() override;

    // Active look, then Init of each content in order.
    void Init();
    // Refresh of each content in order.
    void Refresh();
    // Inactive look, then DeActive of each content in order.
    void DeActive();
    // Chooses this tab on its bar, then the click sound (pages also call it to open a tab).
    void OnClick();

    engine::Ref<game::TabHandler> TabHandler;
    std::vector<engine::Ref<ContentTab>> Content;
    // The look switcher; the one on the same object when left empty.
    engine::Ref<game::ChangeStateButtons> ChangeStateButtons;

private:
    void Look(bool isActive);

    engine::Ref<engine::ui::Button> button_;
    uint64_t clickListener_ = 0;
};

}  // namespace game
