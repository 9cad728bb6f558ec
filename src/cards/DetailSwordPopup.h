#pragma once
// The critical-damage information panel: shown in front of its siblings, hidden back at the
// place it was made at.
#include "engine/Behaviour.h"

namespace game {

class DetailSwordPopup : public engine::Behaviour {
public:
    // Remembers the panel's place among its siblings.
    void Awake() override;
    // Shown and moved in front of its siblings.
    void Init();
    // Hidden and put back at the remembered place.
    void DeActive();

    int defaultIndex = 0;
};

}  // namespace game
