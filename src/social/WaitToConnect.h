#pragma once
// The connection overlay: it covers the screen when it starts and hides each time the match
// client connects.
#include "engine/Behaviour.h"

namespace game {

class WaitToConnect : public engine::Behaviour {
public:
    void Start() override;
};

}  // namespace game
