/*
 * Submits a typed gift code and turns the server's answer into prizes on the chest-opening screen.
 * Check looks the code up in the profile and sends it only when it is new; Answer ends the loading
 * overlay, sorts refusals from grants, records the code and hands the prizes over. Network
 * failures lead to a box whose OK runs Check again. The page and the profile are looked up again
 * when an answer arrives, since either may have gone in the meantime.
 */
#include "shop/applayGiftCode.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "backend/profile.h"
#include "data/ExtensionMethods.h"
#include "data/JsonNode.h"
#include "data/Prize.h"
#include "engine/Json.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/InputField.h"
#include "progression/PrizeClaim.h"
#include "shell/Authorization.h"
#include "shell/MsgCTRL.h"
#include "shell/UiCtrl.h"
#include "shop/AnimOpenChestController.h"

namespace game {
namespace {

// The refusal boxes: information form, no callback, the close button, and the page's captions.
void Refusal(const char* title, const char* message) {
    // Without a message box the refusal is only logged, so the player sees nothing.
    if (!MsgCTRL::ins) {
        engine::Log::Error(std::string("Gift code: no message box in the scene for \"") + title + "\"");
        return;
    }
    MsgCTRL::ins->Init(title, message, MsgType::info, nullptr, true, std::string("تایید"), std::string("Ok"),
                       std::string("No"));
}

}  // namespace

// Points into the Authorization object, so it is fetched for each use and not stored.
profile* applayGiftCode::User() { return Authorization::Instance ? &Authorization::Instance->user : nullptr; }

void applayGiftCode::Init() {
    Page::Init();
    ResetInput();
}

void applayGiftCode::ResetInput() {
    if (codetxt) codetxt->SetText("");
}

void applayGiftCode::ShowUsedCode() { Refusal("msg_Title_UsedPrizeCodeBefore", "msg_Description_UsedCodeFree"); }

void applayGiftCode::ShowInvalidCode() { Refusal("msg_Title_InvalidPrizeCode", "msg_Description_InvalidPrizeCode"); }

// The comparison is exact: a code that differs in case or by a space from a redeemed one counts as
// new and is sent.
void applayGiftCode::Check() {
    const std::string code = codetxt ? codetxt->text() : std::string();
    profile* user = User();
    if (!user) {
        engine::Log::Error("Gift code: no player profile in the scene");
        return;
    }
    // This runs before the overlay starts, so the early return leaves no loading state to end.
    if (std::find(user->GiftCode.begin(), user->GiftCode.end(), code) != user->GiftCode.end()) {
        ShowUsedCode();
        return;
    }
    // The hub is kept because Answer uses the same reference to end the overlay and to find the
    // prize screen.
    if (!uiCtrl_) uiCtrl_ = UiCtrl::ins;
    if (UiCtrl* hub = uiCtrl_.get()) hub->StartLoading();
    engine::Json body = engine::Json::MakeObject();
    body.Set("GiftId", code);
    // The callback holds a reference and a copy of the code. A page that is gone by then is
    // skipped, and the code recorded is the one sent, even if the input has changed since.
    engine::Ref<applayGiftCode> self(this);
    PrizeClaim::Send("applayGiftCode", std::move(body), [self, code](const engine::HttpResponse& response) {
        if (applayGiftCode* page = self.get()) page->Answer(code, response);
    });
}

void applayGiftCode::Answer(const std::string& code, const engine::HttpResponse& response) {
    // Ends the overlay before any branch, so every refusal, failure and grant below runs without
    // it.
    if (UiCtrl* hub = uiCtrl_.get()) hub->EndLoading();
    if (response.status != 200) return ShowNetworkProblem();
    // The two refusals are bare words, so they are compared before the body is parsed as JSON.
    if (response.body == "NotValid") return ShowInvalidCode();
    if (response.body == "Exist") return ShowUsedCode();
    // Only an object is a grant: any other answer would mark the code used with nothing given.
    std::optional<engine::Json> answer = engine::Json::Parse(response.body);
    if (!answer || !answer->IsObject()) {
        engine::Log::Warning("Gift code: the answer is neither a refusal nor an object; the code is not kept");
        return ShowNetworkProblem();
    }
    profile* user = User();
    if (!user) return engine::Log::Error("Gift code: no player profile in the scene");
    // From here on Check refuses this code on the device. Recording waits until the answer is
    // known to be an object, so a failed request can be repeated.
    user->GiftCode.push_back(code);
    const JsonNode node(*answer);
    std::vector<Prize> prizes;
    // A missing or zero amount gives no line: {"coin": 500, "gem": 0} yields a single coin prize
    // of 500.
    if (node["coin"].Exists())
        if (int32_t coin = ExtensionMethods::GetJsonValue(node["coin"], 0); coin != 0)
            prizes.emplace_back(0, PrizeType::coin, coin);
    if (node["gem"].Exists())
        if (int32_t gem = ExtensionMethods::GetJsonValue(node["gem"], 0); gem != 0)
            prizes.emplace_back(0, PrizeType::gem, gem);
    AnimOpenChestController* presentation = uiCtrl_ ? uiCtrl_->AnimOpenChestController.get() : nullptr;
    if (!presentation) return engine::Log::Error("Gift code: no prize presentation in the scene; nothing is shown");
    presentation->Init(ChestType::None, std::move(prizes));
}

void applayGiftCode::ShowNetworkProblem() {
    if (!MsgCTRL::ins) return engine::Log::Error("Gift code: no message box in the scene for the network problem");
    // The retry passes through two delayed callbacks, the box's and the end of the frame's, and
    // the page is checked in both. Check then reads the input afresh.
    engine::Ref<applayGiftCode> self(this);
    MsgCTRL::ins->Init("msg_Title_NetworkProblem", "msg_Description_NetworkProblem", MsgType::info, [self](bool) {
        // The box hides itself after answering OK; the new submission may refuse the code at once
        // with a box of its own, so it runs at the end of the frame.
        applayGiftCode* page = self.get();
        engine::Scene* scene = page ? page->gameObject()->scene() : nullptr;
        if (!scene) return;
        scene->PostEndOfFrame([self] {
            if (applayGiftCode* again = self.get()) again->Check();
        });
    });
}

}  // namespace game
