#pragma once
// A two-state marker button: On shows its marker (and its "Down" icon), Off hides it (and shows
// its "Up" icon); its click tells the listener.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine::ui {
class Button;
}

namespace game {

class TowStatusBtn : public engine::Behaviour {
public:
    // Wires btn's click to btnClick.
    void Awake() override;
    void OnDestroy() override;

    // Shows the marker; with WithIco shows the button's child "Down" and hides its child "Up".
    void On();
    // Hides the marker; with WithIco hides "Down" and shows "Up".
    void Off();
    // Calls ClickListener, when set, with the text "333".
    void btnClick();

    engine::Ref<engine::GameObject> Marker;
    engine::Ref<engine::ui::Button> btn;
    bool WithIco = false;
    std::function<void(const std::string&)> ClickListener;

private:
    void SetIcons(bool down);

    uint64_t clickListener_ = 0;
};

}  // namespace game
