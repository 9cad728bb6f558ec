#pragma once
// The older guest-login panel: hides the hub's tab pages and offers a guest login that starts the
// login chain.
#include "engine/Behaviour.h"

namespace game {

class LoginCtrl : public engine::Behaviour {
public:
    // Hides the hub's pages (UiCtrl::DeActiveAll) and shows the panel.
    void Init();
    // A guest login with a fresh account; 200 starts the login chain, anything else (a 200 answer
    // that logged nobody in too) shows "Goust Acount" / "No Create Acount!".
    void Guest();
    // The account button of this panel does nothing.
    void Login() {}
};

}  // namespace game
