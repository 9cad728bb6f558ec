#pragma once
// The forced-update window: shown when the app is older than the configuration allows; its one
// button opens the store page. It stays up: only leaving the app ends it.
#include "engine/Behaviour.h"

namespace game {

class ForceUpdate : public engine::Behaviour {
public:
    // Shows the window.
    void Init();
    // The window's button: Authorization::GoToDownloadNewVersion.
    void OnClick();
};

}  // namespace game
