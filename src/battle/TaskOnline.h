#pragma once
// A scene component of the same family as TaskGamePlay, meant for records of an online opponent;
// it adds nothing, and no match uses it.
#include "engine/Behaviour.h"

namespace game {

class TaskOnline : public engine::Behaviour {};

}  // namespace game
