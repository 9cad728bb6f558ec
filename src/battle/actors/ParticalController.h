#pragma once
// A marker component that scene objects with particle effects carry; it has no behaviour.
#include "engine/Behaviour.h"

namespace game {

class ParticalController : public engine::Behaviour {};

}  // namespace game
