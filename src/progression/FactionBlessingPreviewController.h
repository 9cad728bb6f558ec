#pragma once
// The faction booster's holder on the main menu (the hub's FactionBlessingPreviewController):
// its preview, and the booster popup when one is due.
#include "engine/Behaviour.h"

namespace game {

class FactionBlessingPreviewController : public engine::Behaviour {
public:
    // Sets the preview up; with isShow it also opens the booster popup when one is due.
    void Init(bool isShow) {
        initialised = true;
        showAsked = isShow;
    }

    // Init has run; the last Init asked for the popup.
    bool initialised = false;
    bool showAsked = false;
};

}  // namespace game
