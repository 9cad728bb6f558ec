/*
 * Shares the player's invitation code once the level allows it. SendInvite takes the code from the
 * profile or, when that is empty, asks the server and stores the answer there. ShareInvite then
 * builds the text from the profile, so the code has to be stored before it is called.
 */
#include "social/InviteFrends.h"

#include <optional>

#include "backend/profile.h"
#include "data/ExtensionMethods.h"
#include "data/JsonNode.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "progression/PrizeClaim.h"
#include "shell/Authorization.h"
#include "shell/IntentCtrl.h"
#include "shell/MsgCTRL.h"
#include "social/ShareSheetController.h"

namespace game {

std::string InviteFrends::InviteText(const std::string& code, const std::string& link) {
    return std::string("به دوستانت در ورنتاک ملحق شو") + "\n" +
           "کد زیر رو موقع شروع بازی بزن تا هم خودت هم دوستت جایزه بگیرن" + "\n" + "کد دعوت" + "\n" + " " + code +
           "\n" + link;
}

void InviteFrends::SendInvite() {
    Authorization* auth = Authorization::Instance;
    if (!auth) {
        engine::Log::Error("Invite: no profile in the scene");
        return;
    }
    // Level 2 is the first that passes; 0 and 1 get the message.
    if (auth->user.userLevel <= 1) {
        if (MsgCTRL::ins)
            MsgCTRL::ins->Init("عملیات ناموفق", "برای دعوت دوستان باید حداقل به سطح 2 برسید.", MsgType::info, nullptr, true,
                               std::string("باشه"), std::nullopt, std::nullopt);
        return;
    }
    // A known code spares the request, so the server is asked just until one has been stored.
    if (!auth->user.shareIdV2.empty()) {
        ShareInvite();
        return;
    }
    engine::Ref<InviteFrends> self(this);
    PrizeClaim::Send("GetShareId", engine::Json::MakeObject(), [self](const engine::HttpResponse& response) {
        InviteFrends* button = self.get();
        // With the button gone the answer is dropped, its code included.
        if (!button) return;
        // Stays empty on a bad status, unreadable JSON or a missing field, so one check covers
        // these failures.
        std::string code;
        if (response.status == 200)
            if (std::optional<engine::Json> doc = engine::Json::Parse(response.body))
                code = ExtensionMethods::GetJsonValue(JsonNode(*doc)["shareIdV2"], "");
        if (code.empty()) {
            // A failed answer, or one without a code: nothing to share.
            PrizeClaim::ShowNetworkProblem();
            return;
        }
        if (Authorization* owner = Authorization::Instance) owner->user.shareIdV2 = code;
        button->ShareInvite();
    });
}

void InviteFrends::ShareInvite() {
    const std::string code = Authorization::Instance ? Authorization::Instance->user.shareIdV2 : std::string();
    ShareSheetController::Init(InviteText(code, IntentCtrl::GetLinkInvite()));
}

}  // namespace game
