#pragma once
// Base of the popup pages: a page opens with a short pop-in of its background (from fromScale to
// full size with an out-back ease) and closes with the button-click sound.
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class Page : public engine::Behaviour {
public:
    // Plays the pop-in when IsAnimPopUp (the background defaults to the page's first child), then
    // shows the page when it is hidden.
    virtual void Init();
    // A shown page plays the click sound and hides; a hidden page stays silent.
    virtual void Close();

    engine::Ref<engine::GameObject> background;
    float fromScale = 0.8f;
    float duration = 0.25f;
    bool IsAnimPopUp = true;
};

}  // namespace game
