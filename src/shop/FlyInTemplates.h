#pragma once
// The object templates of the reward fly-in, registered by name: the fly-in itself and one icon
// per kind of reward.
#include <string>

#include "engine/Prefab.h"
#include "shop/TypeParticle.h"

namespace game {

class FlyInTemplates {
public:
    // "Collecting": a fly-in over the whole layer with its icon parent "Coins", the icon of every
    // kind, the scatter, the flight time and the delay.
    static engine::Prefab Collecting();
    // "TakeParticle" + the kind's name: one icon of that kind.
    static engine::Prefab Icon(TypeParticle kind);
    // Registers every template above under its name (an earlier one is replaced).
    static void Register();

    static constexpr const char* kCollecting = "Collecting";
    static constexpr const char* kCoinParent = "Coins";
    static std::string IconName(TypeParticle kind);
};

}  // namespace game
