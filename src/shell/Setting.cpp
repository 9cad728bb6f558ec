/*
 * Drives the settings page: the support mail, the account button, the log-out question and the
 * audio switches. The account state is read anew from the backend through Account() on each call,
 * and IsRegisteredAndLoggedIn and HasFullAccount build on it, while the user id shown on the page
 * comes from Authorization's profile. The mail and log-out functions are static, so they also work
 * without an open page.
 */
#include "shell/Setting.h"

#include "backend/OrvexBackEnd.h"
#include "backend/OrvexUser.h"
#include "battle/actors/AUDGanerate.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/platform/IStoreIntents.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/Authorization.h"
#include "shell/IntentCtrl.h"
#include "shell/Language.h"
#include "shell/MsgCTRL.h"
#include "shell/RegisterCTRL.h"
#include "shell/SlideBtnController.h"
#include "shell/Splash.h"
#include "shell/UiCtrl.h"

namespace game {

namespace {

void ClickSound() {
    if (AUDGanerate::ins) AUDGanerate::ins->ButtonClick();
}

// Null without a backend or a current user. The pointer is borrowed from CurrentUser, so use it at
// once and do not keep it across a login or log-out.
const OrvexBackEnd::OrvexUser* Account() {
    OrvexBackEnd* backend = OrvexBackEnd::Ins;
    return backend && backend->CurrentUser ? backend->CurrentUser.get() : nullptr;
}

}  // namespace

// ---- Support mail ---------------------------------------------------------------------------------

std::string Setting::PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // In the worst case each byte becomes three characters, so this one reservation is enough.
    out.reserve(text.size() * 3);
    // The bytes must be unsigned: those of Persian letters are above 0x7F, and as negative values
    // they would index outside kHex.
    for (unsigned char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // The high four bits come first: a space (0x20) becomes "%20", and "م" (bytes D9 85)
            // becomes "%D9%85".
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

std::string Setting::SupportAddress() { return engine::Settings::GetString("supportMail", "support@mergedefence.game"); }

std::string Setting::SupportLink(std::string_view userId) {
    // Only the two values are encoded; the "?", "&" and "=" that structure the link must stay
    // literal. The id "42" gives the subject "Support%20UserID%3A%2042".
    return "mailto:" + SupportAddress() + "?subject=" + PercentEncode("Support UserID: " + std::string(userId)) +
           "&body=" + PercentEncode(BODY);
}

void Setting::OpenSupportMail() {
    const OrvexBackEnd::OrvexUser* account = Account();
    std::string error;
    // Without an account the mail still opens, with nothing after "UserID: " in the subject.
    if (!engine::Platform::StoreIntents()->OpenUrl(SupportLink(account ? account->UserId : ""), &error))
        engine::Log::Warning("Setting: the support mail could not be opened: " + error);
}

void Setting::Support() {
    OpenSupportMail();
    ClickSound();
}

// ---- The page -------------------------------------------------------------------------------------

void Setting::Start() {
    // Only an unset form is filled in, so one bound beforehand is kept.
    if (!registerCTRL && UiCtrl::ins && UiCtrl::ins->splash) registerCTRL = UiCtrl::ins->splash->register_;
    if (AUDGanerate* audio = AUDGanerate::ins) {
        // The switches are handed over before SetDefult, which needs them to show the current
        // settings.
        if (slideMusic) audio->slideBtnControllerMusic = slideMusic;
        if (slideSound) audio->slideBtnControllerSound = slideSound;
        audio->SetDefult();
    }
}

void Setting::SwitchMusic() {
    if (AUDGanerate::ins) AUDGanerate::ins->MuteMusic();
}

void Setting::SwitchSound() {
    if (AUDGanerate::ins) AUDGanerate::ins->MuteSound();
}

void Setting::Init() {
    Page::Init();
    // Worked out again at each opening, because the player may have registered, added an e-mail or
    // logged out since the last one.
    SetCreateAccountButton();
    ClickSound();
    const std::string userId = Authorization::Instance ? Authorization::Instance->user.userId : std::string();
    if (engine::ui::Label* label = rtlUserID.get()) label->SetText(Language::GetValue("setting_UserID") + userId);
    engine::Log::Debug("UserID: " + userId);
}

void Setting::OrtherGames() {
    if (IntentCtrl::ins) IntentCtrl::ins->OpenDeveloperWeb();
    else engine::Log::Warning("Setting: no store links in the scene");
}

bool Setting::IsRegisteredAndLoggedIn() {
    const OrvexBackEnd::OrvexUser* account = Account();
    return account && !account->Guest && account->islogin;
}

bool Setting::HasFullAccount() {
    // Account() can be dereferenced here because the left side is true only for a non-null
    // account; keep this order.
    return IsRegisteredAndLoggedIn() && !RegisterCTRL::HasNoEmail(Account()->Email);
}

void Setting::SetCreateAccountButton() {
    engine::ui::Button* button = btnCreateAccount.get();
    if (!button) return;
    const bool full = HasFullAccount();
    button->SetInteractable(!full);
    if (auto* image = button->gameObject()->GetComponent<engine::ui::Image>()) {
        // An unset picture leaves the present sprite in place, while the button's interactable
        // state is already set.
        const engine::SpritePtr& picture = full ? disableBTN : activeBTN;
        if (picture) image->SetSprite(picture);
    }
}

void Setting::CreateAccount() {
    if (RegisterCTRL* form = registerCTRL.get()) form->Init(true);
    else engine::Log::Warning("Setting: no account form in the scene");
}

void Setting::LogOutAccount() {
    ClickSound();
    // When a hub exists its box alone counts: if that one is unset, the box is null and
    // MsgCTRL::ins is not tried.
    MsgCTRL* box = UiCtrl::ins ? UiCtrl::ins->msgCTRL.get() : MsgCTRL::ins;
    if (!box) {
        engine::Log::Warning("Setting: no message box to ask before logging out");
        return;
    }
    // Yes carries "لغو" and keeps the player in; No carries "تایید" and logs out.
    if (IsRegisteredAndLoggedIn()) {
        // The page may be gone when the player answers, so it is held by a Ref. LogOut is static
        // and needs no page; only closing does.
        box->Init("msg_Title_LogOutAccount", "msg_Description_LogOutAccount", MsgType::question,
                  [page = engine::Ref<Setting>(this)](bool yes) {
                      if (!yes) LogOut();
                      else if (Setting* s = page.get()) s->Close();
                  },
                  false, std::nullopt, kCancel, kConfirm);
    } else {
        // A guest gets a different description, and staying in leaves the settings page open.
        box->Init("msg_Title_LogOutAccount", "msg_Description_LogOutAccountGuest", MsgType::question,
                  [](bool yes) {
                      if (!yes) LogOut();
                  },
                  true, std::nullopt, kCancel, kConfirm);
    }
}

void Setting::LogOut() {
    // Looked up before the log-out, so the test below tells whether there was a scene to reload
    // when it began. The pointer is only compared with null afterwards, never dereferenced, as the
    // scene may be on its way out.
    engine::Scene* scene = engine::Scene::Current();
    if (OrvexBackEnd* backend = OrvexBackEnd::Ins) backend->LogoutInBackground();
    else engine::Log::Warning("Setting: no backend client to log out of");
    // The reloaded scene's splash starts its own sequence; restarting the splash of the scene
    // being torn down would run the sequence twice.
    if (!scene && UiCtrl::ins && UiCtrl::ins->splash) UiCtrl::ins->splash->init();
}

}  // namespace game
