#pragma once
// The object templates of the social screens, built from data and registered by name.
#include "engine/Prefab.h"

namespace game {

class SocialTemplates {
public:
    // "WaitToConnect": a dimmed cover over the whole screen, on a layer of its own, with the
    // connecting text in a panel; its WaitToConnect component hides it at connection.
    static engine::Prefab WaitToConnect();
    // Registers every template above under its name (an earlier one is replaced).
    static void Register();

    static constexpr int kWaitToConnectLayer = 95;  // above the screens, below the message box
};

}  // namespace game
