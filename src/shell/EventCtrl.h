#pragma once
// The events page's placeholder: it only opens itself.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace game {

class EventCtrl : public engine::Behaviour {
public:
    void Init() {
        if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    }
};

}  // namespace game
