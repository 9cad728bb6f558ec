#pragma once
// The game's binding of a label to an entry of the platform's localisation tables (the "UI"
// table for most screens); it adds nothing to the engine's binding.
#include "engine/ui/LocalizeStringEvent.h"

namespace game {

class CustomLocalizeStringEvent : public engine::ui::LocalizeStringEvent {};

}  // namespace game
