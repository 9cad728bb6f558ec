#pragma once
// The social screens, declared and registered by name as screens and as object templates.
#include "engine/Prefab.h"

namespace game {

class SocialTemplates {
public:
    // "WaitToConnect": a dimmed cover over the whole screen, on a layer of its own, with the
    // connecting text in a panel; its WaitToConnect component hides it at connection.
    static engine::Prefab WaitToConnect();
    // Registers every screen above and its object template under its name (an earlier one is
    // replaced).
    static void Register();

    static constexpr const char* kWaitToConnect = "WaitToConnect";
    static constexpr int kWaitToConnectLayer = 95;  // above the screens, below the message box
};

}  // namespace game
