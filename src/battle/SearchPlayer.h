#pragma once
// The opponent-search screen: the search music while it is shown; it covers the whole display, so
// the menu's safe-area frame hides while it is up.
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
}

namespace game {

class AUDGanerate;

class SearchPlayer : public engine::Behaviour {
public:
    // The search music, the screen shown, the safe-area frame hidden.
    void Init();
    // The screen hidden, the safe-area frame shown again.
    void DeActive();

    engine::Ref<engine::ui::Label> lblSearch;
    engine::Ref<game::AUDGanerate> AUDGanerate;
};

}  // namespace game
