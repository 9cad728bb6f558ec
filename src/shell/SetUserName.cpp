/*
 * Takes a typed name through a length check, a "SetNam" request and the handling of its answer;
 * the form closes only once the server has accepted the name. SubmitNameUser checks and calls
 * Send, whose callback hands the answer to OnAnswer, and a failed request leads back to Send
 * through the network message. The loading indicator started in Send is ended when the answer
 * arrives, whether or not the form still exists.
 */
#include "shell/SetUserName.h"

#include "backend/ABTestHndlr.h"
#include "backend/OrvexBackEnd.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/platform/IGameAnalytics.h"
#include "engine/platform/Platform.h"
#include "engine/text/Utf8.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "shell/Authorization.h"
#include "shell/UiCtrl.h"
#include "social/InvaiteController.h"

namespace game {

void SetUserName::Init(bool isTutorial) {
    if (engine::ui::InputField* input = txtNameUser.get()) input->SetText("");
    if (engine::ui::Label* error = errorSintaxName.get()) error->SetText("");
    Page::Init();
    this->isTutorial = isTutorial;
}

std::string SetUserName::LengthError(std::string_view name) const {
    // Code points are counted because a Persian letter takes two bytes in UTF-8: "سارا" is 8 bytes
    // long but counts as 4.
    const size_t length = engine::text::CountCodepoints(name);
    // Both limits are themselves allowed: with 3 and 16, a count of 2 is refused and 3 passes, 16
    // passes and 17 is refused. The limits must not be negative, since the cast would turn them
    // into huge values.
    if (length < static_cast<size_t>(min)) return engine::ui::Localization::Format(kTooShort, {std::to_string(min)});
    if (length > static_cast<size_t>(max)) return engine::ui::Localization::Format(kTooLong, {std::to_string(max)});
    return {};
}

void SetUserName::ErrorHandler(const std::string& text) {
    if (engine::ui::Label* error = errorSintaxName.get()) error->SetText("خطا: " + text);
}

void SetUserName::SubmitNameUser() {
    // A missing input field reads as an empty name, whose count of 0 fails the default minimum, so
    // nothing is sent.
    const std::string name = txtNameUser ? txtNameUser->text() : std::string();
    if (std::string error = LengthError(name); !error.empty()) {
        ErrorHandler(error);
        return;
    }
    Send(name);
}

void SetUserName::Send(const std::string& name) {
    OrvexBackEnd* backend = OrvexBackEnd::Ins;
    if (!backend) {
        engine::Log::Warning("SetUserName: no backend client");
        return;
    }
    if (UiCtrl::ins) UiCtrl::ins->StartLoading();
    engine::Json body = engine::Json::MakeObject();
    body.Set("nam", name);
    body.Set("isNumber", true);
    // The answer can arrive after the form is destroyed, so the callback holds a Ref and its own
    // copy of the name. With the form gone, only the loading indicator is ended.
    backend->RunPublicFunctinBackground("SetNam", std::move(body), [self = engine::Ref<SetUserName>(this),
                                                                    name](const engine::HttpResponse& answer) {
        if (SetUserName* form = self.get()) form->OnAnswer(name, answer);
        else if (UiCtrl::ins) UiCtrl::ins->EndLoading();
    });
}

void SetUserName::OnAnswer(const std::string& name, const engine::HttpResponse& answer) {
    if (UiCtrl::ins) UiCtrl::ins->EndLoading();
    if (answer.status != 200) {
        // The retry goes to Send with the captured name, not through SubmitNameUser, so it repeats
        // the name already checked even if the input has been edited since. Send starts the
        // loading indicator again, which is why it is ended above before this branch.
        Authorization::ShowNetworkProblem([self = engine::Ref<SetUserName>(this), name] {
            if (SetUserName* form = self.get()) form->Send(name);
        });
        return;
    }
    // A refusal also comes with status 200 and is known only by this exact body. The form stays
    // open so that another name can be tried.
    if (answer.body == "notTy") {
        ErrorHandler(kRefused);
        return;
    }
    // Every other 200 body counts as acceptance. {"index":5} gives the event "SetNam:5"; a body
    // that is no JSON object, or has no usable index, gives "SetNam:0".
    int64_t index = 0;
    if (std::optional<engine::Json> doc = engine::Json::Parse(answer.body); doc && doc->IsObject())
        index = static_cast<const engine::Json&>(*doc)["index"].AsInt64().value_or(0);
    const std::string event = "SetNam:" + std::to_string(index);
    if (ABTestHndlr::ins) ABTestHndlr::ins->SendAllTest_DesignEvent(event);
    else engine::Platform::GameAnalytics()->DesignEvent(event);
    if (OrvexBackEnd* backend = OrvexBackEnd::Ins) {
        engine::Json data = engine::Json::MakeObject();
        data.Set("index", static_cast<long long>(index));
        backend->SendAnalyticEvent(Eventcategory::Evnet, data, "");
    }
    // The shown name and the profile change only here, after acceptance, so a refused or failed
    // name leaves both as they were.
    if (UiCtrl::ins && UiCtrl::ins->txtUserName) UiCtrl::ins->txtUserName->SetText(name);
    if (Authorization* auth = Authorization::Instance) auth->user.nam = name;
    Close();
    if (UiCtrl::ins && UiCtrl::ins->InvaiteController) UiCtrl::ins->InvaiteController->Init();
}

}  // namespace game
