/*
 * Supports a prize claim from request to feedback: it turns the prize list into request data,
 * sends the call and drives the overlay, toast and message box. It keeps no state; the backend
 * client, screen hub and message box are scene singletons looked up and null-checked on every use.
 */
#include "progression/PrizeClaim.h"

#include "backend/OrvexBackEnd.h"
#include "data/EnumText.h"
#include "engine/Log.h"
#include "shell/MsgCTRL.h"
#include "shell/MsgInfoController.h"
#include "shell/UiCtrl.h"

namespace game::PrizeClaim {

ChestType ChestTypeOf(const std::vector<Prize>& prizes) {
    // The first Chest line decides alone: if its data names no chest type the result is None, even
    // when a later Chest line would name one.
    for (const Prize& prize : prizes)
        if (prize.Type() == PrizeType::Chest)
            return EnumText::FindMember<ChestType>(prize.Data()).value_or(ChestType::None);
    return ChestType::None;
}

engine::Json ToJson(const std::vector<Prize>& prizes) {
    engine::Json lines = engine::Json::MakeArray();
    for (const Prize& prize : prizes) lines.push_back(prize.ToJson());
    return lines;
}

void Send(const std::string& name, engine::Json body, std::function<void(const engine::HttpResponse&)> answer) {
    if (!OrvexBackEnd::Ins) {
        engine::Log::Error("Server function " + name + ": no backend client in the scene");
        engine::HttpResponse failed;
        failed.error = "no backend client";
        // Runs before Send returns, so a caller must have its own state ready before it calls
        // Send.
        answer(failed);
        return;
    }
    OrvexBackEnd::Ins->RunPublicFunctinBackground(name, std::move(body), std::move(answer));
}

void Loading(bool show) {
    if (UiCtrl::ins) UiCtrl::ins->Loading(show);
}

void ShowTakedToast() {
    if (UiCtrl::ins && UiCtrl::ins->MsgInfoController)
        UiCtrl::ins->MsgInfoController->Init(kTakedToast);
    else
        engine::Log::Warning("Prize claim: no toast in the scene");
}

void ShowNetworkProblem() {
    if (!MsgCTRL::ins) {
        engine::Log::Error("msg_Title_NetworkProblem: no message box in the scene");
        return;
    }
    MsgCTRL::ins->Init("msg_Title_NetworkProblem", "msg_Description_NetworkProblem", MsgType::info);
}

}  // namespace game::PrizeClaim
