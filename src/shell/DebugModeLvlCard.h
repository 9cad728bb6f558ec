#pragma once
// The debug menu's field for the card level of tournament matches: an integer sets the match
// controller's LvlTournament; other text is refused and the level stays.
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class InputField;
}

namespace game {

class DebugModeLvlCard : public engine::Behaviour {
public:
    // Parses the field's text as an integer into GameCTRL::LvlTournament; false when refused.
    bool ChangeLvl();

    engine::Ref<engine::ui::InputField> input;
};

}  // namespace game
