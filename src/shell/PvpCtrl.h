#pragma once
// The player-against-player page's placeholder: it has no operations.
#include "engine/Behaviour.h"

namespace game {

class PvpCtrl : public engine::Behaviour {};

}  // namespace game
