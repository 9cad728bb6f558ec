#include "shell/MsgCTRL.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"

namespace game {

void MsgCTRL::SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

void MsgCTRL::SetCaption(const engine::Ref<engine::ui::Label>& label, const std::optional<std::string>& text,
                         const char* defaultWord) {
    if (!label) return;
    std::string caption = text ? *text : std::string(defaultWord);
    if (label->text() != caption) label->SetText(caption);
}

void MsgCTRL::Init(const std::string& keyTitle, const std::string& keyMsg, MsgType type, Callback callback,
                   bool isActiveCLose, std::optional<std::string> textOk, std::optional<std::string> textYes,
                   std::optional<std::string> textNo) {
    // No key text table is loaded in the scene yet, so every key shows as given.
    if (title) title->SetText(keyTitle);
    if (msg) msg->SetText(keyMsg);
    if (type == MsgType::question) {
        SetShown(okBtn, false);
        SetShown(noBtn, true);
        SetShown(yesBtn, true);
    } else {
        SetShown(btnClose, false);
        SetShown(okBtn, true);
        SetShown(noBtn, false);
        SetShown(yesBtn, false);
    }
    SetShown(btnClose, isActiveCLose);
    SetShown(bg, true);
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    SetCaption(txtBtnOk, textOk, "باشه");
    SetCaption(txtBtnYes, textYes, "بله");
    SetCaption(txtBtnNo, textNo, "خیر");
    callBack = std::move(callback);
}

void MsgCTRL::Yes() {
    engine::Log::Debug("Click Btn yes");
    SetShown(bg, false);
    Answer(true);
}

void MsgCTRL::No() {
    engine::Log::Debug("Click Btn no");
    SetShown(bg, false);
    Answer(false);
}

void MsgCTRL::Ok() {
    engine::Log::Debug("Click Btn ok");
    Answer(true);
    SetShown(bg, false);
}

void MsgCTRL::Close() { SetShown(bg, false); }

void MsgCTRL::Answer(bool yes) {
    // A copy: the callback may open a new box, which replaces the stored one while it runs.
    Callback callback = callBack;
    if (callback) callback(yes);
}

}  // namespace game
