#pragma once
// The card collection page: the cards tab of the tab bar (the hub's cardCtrl).
#include <cstdint>

#include "cards/UnitCardContentController.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace game {

class CardCtrl : public engine::Behaviour {
public:
    // Opens the page.
    void Init() {
        if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    }
    // The owned cards that can be levelled up now (the unit-cards tab's count; 0 without the tab).
    int32_t GetCountCardCanUpdate() const {
        const game::UnitCardContentController* tab = UnitCardContentController.get();
        return tab ? tab->GetCountCardCanUpdate() : 0;
    }

    engine::Ref<game::UnitCardContentController> UnitCardContentController;
};

}  // namespace game
