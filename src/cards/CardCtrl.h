#pragma once
// The card collection page: the cards tab of the tab bar (the hub's cardCtrl).
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace game {

class CardCtrl : public engine::Behaviour {
public:
    // Opens the page.
    void Init() {
        if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    }
};

}  // namespace game
