/*
 * Drives the scene's message box: Init fills in the texts, chooses the button form, shows the
 * cover and stores the callback, and the button handlers hide the cover and pass the answer on.
 * Messages from RequestHandeler reach the registered box through a static hook that Awake installs
 * and OnDestroy removes.
 */
#include "shell/MsgCTRL.h"

#include "backend/RequestHandeler.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "shell/Language.h"
#include "shell/OrvexMultiLanguage.h"

namespace game {

void MsgCTRL::Awake() {
    engine::RegisterInstance(ins, this);
    // The hook reads ins when it is called instead of capturing this, so it holds no pointer to a
    // destroyed box and does nothing while no box is registered.
    RequestHandeler::ShowMessage = [](const std::string& title, const std::string& text) {
        if (MsgCTRL::ins) MsgCTRL::ins->Init(title, text);
    };
}

void MsgCTRL::OnDestroy() {
    // A box that is not the registered one must leave the hook alone, as it serves the one that
    // is.
    if (ins != this) return;
    engine::ClearInstance(ins, this);
    RequestHandeler::ShowMessage = nullptr;
}

void MsgCTRL::SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

void MsgCTRL::WriteCaption(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label && label->text() != text) label->SetText(text);
}

std::string MsgCTRL::Lookup(const std::string& key) const { return LanguageCenter ? LanguageCenter->GetKey(key) : key; }

void MsgCTRL::Init(const std::string& keyTitle, const std::string& keyMsg, MsgType type, Callback callback,
                   bool isActiveCLose, std::optional<std::string> textOk, std::optional<std::string> textYes,
                   std::optional<std::string> textNo) {
    // Tried again by each Init until a table is found, so a box opened before OrvexMultiLanguage
    // exists shows raw keys only for that time.
    if (!LanguageCenter && OrvexMultiLanguage::INS) LanguageCenter = OrvexMultiLanguage::INS->LanguageCenter;

    if (title) {
        std::string text = Lookup(keyTitle);
        title->SetText(text.empty() ? keyTitle : text);
    }
    if (msg) {
        std::string text = Lookup(keyMsg);
        msg->SetText(text.empty() ? keyMsg : text);
    }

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
    // The flag has the last word in both forms: an information box opened with true does show the
    // close button.
    SetShown(btnClose, isActiveCLose);

    SetShown(bg, true);
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);

    // All three captions are set each time, even those of hidden buttons, so a special caption
    // from an earlier box does not carry over.
    if (textOk) ChangeTxtButtonOk(*textOk);
    else SetDefultBtnOk();
    if (textYes) WriteCaption(txtBtnYes, *textYes);
    else SetDefultBtnYes();
    if (textNo) WriteCaption(txtBtnNo, *textNo);
    else SetDefultBtnNo();

    callBack = std::move(callback);
}

void MsgCTRL::ChangeTxtButtonOk(const std::string& textOk) { WriteCaption(txtBtnOk, textOk); }

void MsgCTRL::ChangeTxtButtonYesAndNo(const std::string& textYes, const std::string& textNo) {
    WriteCaption(txtBtnYes, textYes);
    WriteCaption(txtBtnNo, textNo);
}

void MsgCTRL::SetDefault(const engine::Ref<engine::ui::Label>& label, const char* key, const char* builtInWord) {
    // Without a table this gives an empty text, where Lookup would give the key, so the button
    // gets the built-in word and not a raw key.
    std::string text = LanguageCenter ? LanguageCenter->GetKey(key) : std::string();
    WriteCaption(label, text.empty() ? std::string(builtInWord) : text);
}

void MsgCTRL::SetDefultBtnOk() { SetDefault(txtBtnOk, "msg_Btn_Ok", "باشه"); }
void MsgCTRL::SetDefultBtnYes() { SetDefault(txtBtnYes, "msg_Btn_Yes", "بله"); }
void MsgCTRL::SetDefultBtnNo() { SetDefault(txtBtnNo, "msg_Btn_No", "خیر"); }

void MsgCTRL::Yes() {
    engine::Log::Debug("Click Btn yes");
    // Hidden before answering, because the callback may open the next box through Init and hiding
    // afterwards would close that one.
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
    // Calling an empty std::function would throw, and boxes without a callback are common.
    if (callback) callback(yes);
}

}  // namespace game
