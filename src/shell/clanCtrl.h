#pragma once
// The clan page's placeholder: it only opens itself.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace game {

class clanCtrl : public engine::Behaviour {
public:
    void Init() {
        if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    }
};

}  // namespace game
