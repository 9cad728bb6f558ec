#pragma once
// The gift-code page: the player types a code handed out by the game's operators and the server
// turns it into coins and gems, shown and granted by the prize summary. Codes the player has
// redeemed stay in the profile and are refused on the device without asking the server.
#include <string>

#include "engine/Http.h"
#include "engine/Object.h"
#include "shell/Page.h"

namespace engine::ui {
class InputField;
}

namespace game {

class UiCtrl;
class profile;

class applayGiftCode : public Page {
public:
    // Shows the page and empties the input.
    void Init() override;
    // The submit button: the code exactly as typed. A redeemed one gets the used-code box and
    // nothing is sent; otherwise "applayGiftCode" {"GiftId": code} under the loading overlay.
    void Check();
    void Close() override { Page::Close(); }

    // The two refusal boxes (information form, close button shown).
    void ShowUsedCode();
    void ShowInvalidCode();

    engine::Ref<engine::ui::InputField> codetxt;

private:
    void ResetInput();
    void Answer(const std::string& code, const engine::HttpResponse& response);
    // The network-problem box; its OK submits again from the input.
    void ShowNetworkProblem();
    profile* User();

    engine::Ref<UiCtrl> uiCtrl_;
};

}  // namespace game
