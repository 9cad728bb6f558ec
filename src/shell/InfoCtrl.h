#pragma once
// An information panel that its buttons open and close.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace game {

class InfoCtrl : public engine::Behaviour {
public:
    // Shows the panel's object.
    void InitOpen() { gameObject()->SetActive(true); }
    // Hides the panel's object.
    void InitClose() { gameObject()->SetActive(false); }
};

}  // namespace game
