#pragma once
// The account form: logs an existing account in (from the splash), turns a guest account into a
// registered one, and adds an e-mail to a registered account (from the settings page). The user
// name, password and e-mail are checked on the device before any request; server refusals and
// network failures end in the message box.
#include <functional>
#include <string>
#include <string_view>

#include "engine/Http.h"
#include "engine/Object.h"
#include "shell/Page.h"

namespace engine {
class GameObject;
namespace ui {
class InputField;
class Label;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace game {

class RegisterCTRL : public Page {
public:
    // Opens the form in register mode (true) or login mode (false): clears the user name and both
    // password inputs, sets the title and button texts and the rows the account needs, and fits
    // the background to the content.
    void Init(bool isRegister);
    // The form's main button: the local checks, then the login, registration or e-mail update.
    void SendRequest();
    // The close button: IsClose once, then the form hidden.
    void ClickExit();
    // Every character an ASCII letter, a digit or one of " $*-._"; otherwise the
    // "check_Description_Username" message and false.
    bool Check_Charecter_EN(std::string_view text);

    // ---- Checks (no message) ----------------------------------------------------------------------
    // The message of the first failed user-name check, in order: none given, a character outside
    // the set above, fewer than 4 characters, the pattern (3 to 18 of letters, digits, "." and "_",
    // neither first nor last "." or "_", never two of them in a row); empty when it passes.
    static std::string UserNameError(std::string_view name);
    // The same for the password: empty, fewer than 8, more than 20 characters, then word
    // characters only.
    static std::string PasswordError(std::string_view password);
    static bool IsCharecter_EN(std::string_view text);
    static bool MatchesUserName(std::string_view name);
    // One or more of word characters, "-" and "."; "@"; then two or more dot-separated labels of
    // word characters and "-", the last of 2 to 4 characters.
    static bool MatchesEmail(std::string_view email);
    // 8 to 20 word characters.
    static bool MatchesPassword(std::string_view password);
    // A Unicode letter, mark, decimal digit or connector punctuation (the scripts the game meets:
    // Latin, Greek, Cyrillic, Hebrew, Arabic and Persian, CJK and Hangul).
    static bool IsWordChar(char32_t c);
    // An account with no e-mail yet: the empty text or "null".
    static bool HasNoEmail(std::string_view email);

    // ---- Answers --------------------------------------------------------------------------------
    // The message key of a refused login (401): by the body's "status".
    static std::string LoginRefusal(const std::string& body);
    // The message key of a refused registration or e-mail update (409) by its "status";
    // `withEmail` also maps "email" (the registration).
    static std::string RegisterRefusal(const std::string& body, bool withEmail);

    engine::Ref<engine::ui::InputField> inputUserName, inputPassword, inputConfirmPassword, inputUserEmail;
    engine::Ref<engine::ui::Label> txtTitle, txtBTN;
    engine::Ref<engine::GameObject> panelUserName, panelEmail, txtComformPass;
    engine::Ref<engine::ui::RectTransform> back, forward;

    bool isRegister = false;
    // Set by whoever opens the form; each runs at most once and is then cleared.
    std::function<void(bool)> isClick;
    std::function<void()> IsClose;

    static constexpr int kMinUserName = 4;
    static constexpr const char* kErrorTitle = "register_Error_Title";
    static constexpr const char* kUserNamePattern = "نام کاربری شما مورد قبول نمیباشد";
    // The settings page, under the form's parent.
    static constexpr const char* kSettingPath = "CanvsWindow/Setting";

private:
    void Login(const std::string& userName, const std::string& password);
    void UpdateEmail(const std::string& email);
    void Register(const std::string& userName, const std::string& password, const std::string& email);
    // The requests themselves; a 409 refusal puts `previous...` back on the account.
    void SendUpdate(std::string email, std::string previous);
    void SendRegistration(std::string userName, std::string password, std::string email, std::string previousName,
                          std::string previousEmail);
    // Hides the form and, when asked, the settings page.
    void CloseAfterSuccess(bool alsoSettings);
    void FireClick(bool value);
    void FitBackground();
    static void ShowError(const std::string& key);
    static void Loading(bool show);
};

}  // namespace game
