#pragma once
// The splash screen shown at start-up until the menu or the tutorial is ready (the hub's splash).
#include "engine/Behaviour.h"

namespace game {

class Splash : public engine::Behaviour {};

}  // namespace game
