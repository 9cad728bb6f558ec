#pragma once
// The base of the popup pages: Init shows the page and pops it in from `fromScale` to its full
// size over `duration` seconds (when IsAnimPopUp); Close plays the click sound and hides it.
#include "engine/Behaviour.h"

namespace game {

class Page : public engine::Behaviour {
public:
    virtual void Init();
    virtual void Close();

    float fromScale = 0.8f;
    float duration = 0.25f;
    bool IsAnimPopUp = true;
};

}  // namespace game
