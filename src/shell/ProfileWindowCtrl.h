#pragma once
// The profile window's placeholder: it only opens and closes itself.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace game {

class ProfileWindowCtrl : public engine::Behaviour {
public:
    void InitOpen() { Show(true); }
    void InitClose() { Show(false); }

private:
    void Show(bool show) {
        if (gameObject()->activeSelf() != show) gameObject()->SetActive(show);
    }
};

}  // namespace game
