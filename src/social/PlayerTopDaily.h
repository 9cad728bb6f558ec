#pragma once
// A small card of one top player: the gift, the rank and the name, each in its own label.
#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
}

namespace game {

class PlayerTopDaily : public engine::Behaviour {
public:
    // The name is shown as literal text (tags in a player's name stay text).
    void Init(const std::string& gift, int32_t rank, const std::string& userName);

    engine::Ref<engine::ui::Label> Gift, Rank, UserName;
};

}  // namespace game
