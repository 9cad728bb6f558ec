#pragma once
// Base of the scene component that carries out one side's action records (the opponent side).
// It adds nothing of its own.
#include "engine/Behaviour.h"

namespace game {

class TaskGamePlay : public engine::Behaviour {};

}  // namespace game
