/*
 * Runs a guest login from its own panel: Guest puts up the loading overlay and sends the request,
 * and the answer takes the overlay down before going on to the remote config or an error box.
 */
#include "shell/LoginCtrl.h"

#include <memory>

#include "backend/OrvexBackEnd.h"
#include "backend/OrvexUser.h"
#include "engine/GameObject.h"
#include "shell/Authorization.h"
#include "shell/MsgCTRL.h"
#include "shell/UiCtrl.h"

namespace game {

void LoginCtrl::Init() {
    if (UiCtrl::ins) UiCtrl::ins->DeActiveAll();
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void LoginCtrl::Guest() {
    if (UiCtrl::ins) UiCtrl::ins->StartLoading();
    auto account = std::make_shared<OrvexBackEnd::OrvexUser>();
    // Capturing the shared pointer keeps the account alive until the answer arrives, when islogin
    // is read from it.
    account->LoginAsGuestInBackground([account](const engine::HttpResponse& answer) {
        if (UiCtrl::ins) UiCtrl::ins->EndLoading();
        if (answer.status == 200 && account->islogin) {
            if (Authorization* auth = Authorization::Instance) auth->GetRemoteConfig();
            return;
        }
        MsgCTRL* box = UiCtrl::ins && UiCtrl::ins->msgCTRL ? UiCtrl::ins->msgCTRL.get() : MsgCTRL::ins;
        if (box) box->Init("Goust Acount", "No Create Acount!");
    });
}

}  // namespace game
