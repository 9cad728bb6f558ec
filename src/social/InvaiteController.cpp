/*
 * Sends a friend's invitation code to the server and acts on the answer. SetCode reads the field,
 * RequestSetCodeInvite asks RequestHandeler whether the body may go out, and Answer sorts the
 * reply into network failure, one of three refusals, or success. Each refusal is handed to
 * RequestHandeler with its body and a callback that repeats the message. The loading overlay is
 * raised before the check and must come down on each path that ends the attempt.
 */
#include "social/InvaiteController.h"

#include <algorithm>
#include <cctype>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/InputField.h"
#include "progression/PrizeClaim.h"
#include "shell/MsgCTRL.h"
#include "shop/CollectionController.h"
#include "shop/NodeInstantiateCollecting.h"

namespace game {
namespace {

void Message(const std::string& title, const std::string& text) {
    if (MsgCTRL::ins)
        MsgCTRL::ins->Init(title, text, MsgType::info);
    else
        engine::Log::Error("Invitation code: no message box in the scene for \"" + title + "\"");
}

}  // namespace

std::string InvaiteController::Upper(std::string code) {
    // Changes ASCII letters only, so "ab12" becomes "AB12"; bytes from 0x80 up, such as parts of
    // UTF-8 characters, pass unchanged. The unsigned type keeps toupper from getting a negative
    // value, which is undefined.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) {
        return c < 0x80 ? static_cast<char>(std::toupper(c)) : static_cast<char>(c);
    });
    return code;
}

void InvaiteController::SetCode() {
    RequestSetCodeInvite(txtCodeInvite ? txtCodeInvite->text() : std::string());
}

void InvaiteController::RequestSetCodeInvite(const std::string& code) {
    if (!RequestHandeler) RequestHandeler = std::make_unique<game::RequestHandeler>();
    PrizeClaim::Loading(true);
    engine::Json body = engine::Json::MakeObject();
    body.Set("shareIdV2", Upper(code));
    if (!RequestHandeler->CanRequest(body)) {
        PrizeClaim::Loading(false);
        return;
    }
    engine::Ref<InvaiteController> self(this);
    PrizeClaim::Send("Invitation", body, [self, code, body](const engine::HttpResponse& response) {
        if (InvaiteController* page = self.get()) page->Answer(code, body, response);
    });
}

void InvaiteController::Answer(const std::string& code, const engine::Json& body, const engine::HttpResponse& response) {
    engine::Ref<InvaiteController> self(this);
    if (response.status != 200) {
        // The overlay stays: the only way on is to send the code again.
        if (!MsgCTRL::ins) {
            // With no message box there is no retry to offer, so the overlay has to go or it would
            // stay up.
            PrizeClaim::Loading(false);
            engine::Log::Error("Invitation code: no message box in the scene for the network problem");
            return;
        }
        MsgCTRL::ins->Init("msg_Title_NetworkProblem", "msg_Description_NetworkProblem", MsgType::info,
                           [self, code](bool) {
                               // Resends the code of this attempt, not what the field holds by
                               // then.
                               if (InvaiteController* page = self.get()) page->RequestSetCodeInvite(code);
                           },
                           false);
        return;
    }
    PrizeClaim::Loading(false);
    auto remember = [this, self, &body](void (InvaiteController::*show)()) {
        // The callback outlives this call, so it holds the page's handle and the method by value
        // instead of the bare page pointer.
        RequestHandeler->AddBadRequest([self, show] {
            if (InvaiteController* page = self.get()) (page->*show)();
        }, body);
    };
    if (response.body == "same") {
        BadRequest_Same();
        remember(&InvaiteController::BadRequest_Same);
    } else if (response.body == "notFound") {
        BadRequest_NotFound();
        remember(&InvaiteController::BadRequest_NotFound);
    } else if (response.body == "exsits") {
        BadRequest_Exsits();
        remember(&InvaiteController::BadRequest_Exsits);
    } else {
        // Any other body with status 200 counts as accepted.
        gameObject()->SetActive(false);
        engine::PlayerPrefs::SetInt(KEY_ISENTERCODEFRIEND, 1);
        engine::PlayerPrefs::Save();
        Close();
        if (CollectionController* flyIn = CollectionController::instance)
            flyIn->AddTask(NodeInstantiateCollecting(TypeParticle::Coin, kCoins));
        else
            engine::Log::Error("Invitation code: no fly-in layer in the scene; the coins are not shown");
    }
}

void InvaiteController::BadRequest_Same() { Message("msg_Title_Same", "msg_Description_Same"); }

void InvaiteController::BadRequest_NotFound() { Message("msg_Title_notFound", "msg_Description_notFound"); }

void InvaiteController::BadRequest_Exsits() {
    // Unlike the other two refusals this one also hides the page, and does so again when the
    // remembered callback runs.
    gameObject()->SetActive(false);
    Message("msg_Title_Exsits", "msg_Description_Exsits");
}

}  // namespace game
