#pragma once
// The purchase window's placeholder: it only shows or hides itself.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace game {

class PurchaseWinCtrl : public engine::Behaviour {
public:
    void Init(bool show) {
        if (gameObject()->activeSelf() != show) gameObject()->SetActive(show);
    }
};

}  // namespace game
