#pragma once
// The season-pass page. The hub holds it so that reward screens can tell whether it is on screen
// (they leave the menu frame hidden over it).
#include "engine/Behaviour.h"

namespace game {

class SeasonPassCTRL : public engine::Behaviour {};

}  // namespace game
