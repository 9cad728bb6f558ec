/*
 * Checks what the player typed, sends it to the account back end, and turns the HTTP status into a
 * message, a retry or a closed form. SendRequest picks the path from isRegister and the current
 * user: a login on a fresh user object, an e-mail update, or a registration that completes the
 * current account. The last two write the new values onto the shared current user before sending,
 * and carry the old ones along so that a 409 can put them back. Answers arrive in callbacks that
 * hold the form through a Ref and test it before use, while messages and the loading sign go
 * through static helpers.
 */
#include "shell/RegisterCTRL.h"

#include <memory>

#include "backend/OrvexBackEnd.h"
#include "backend/OrvexUser.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Show.h"
#include "engine/StringUtil.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "shell/Authorization.h"
#include "shell/MsgCTRL.h"
#include "shell/UiCtrl.h"

namespace game {

namespace {
using User = OrvexBackEnd::OrvexUser;

// Prefers the box owned by the UI controller and falls back to the global instance. The result can
// still be null, so callers test it.
MsgCTRL* Box() {
    if (UiCtrl::ins && UiCtrl::ins->msgCTRL) return UiCtrl::ins->msgCTRL.get();
    return MsgCTRL::ins;
}

// Returns an owning pointer, so a request callback that captures it keeps this user alive even if
// CurrentUser is replaced meanwhile. Null without a back end or a user.
std::shared_ptr<User> Current() { return OrvexBackEnd::Ins ? OrvexBackEnd::Ins->CurrentUser : nullptr; }

// An unassigned input reads as empty text and so meets the same checks as a field left blank.
std::string TextOf(const engine::Ref<engine::ui::InputField>& input) {
    const engine::ui::InputField* field = input.get();
    return field ? field->text() : std::string();
}

void Clear(const engine::Ref<engine::ui::InputField>& input) {
    if (engine::ui::InputField* field = input.get()) field->SetText("");
}

using engine::Show;

void SetLabel(const engine::Ref<engine::ui::Label>& label, const char* text) {
    if (engine::ui::Label* l = label.get()) l->SetText(text);
}

// The "status" text of a JSON answer; none when the body is no object or has no "status".
std::optional<std::string> StatusOf(const std::string& body) {
    std::optional<engine::Json> doc = engine::Json::Parse(body);
    if (!doc || !doc->IsObject()) return std::nullopt;
    const engine::Json* status = static_cast<const engine::Json&>(*doc).find("status");
    // A JSON null counts as missing: {"status":null} and {} both give nullopt, which LoginRefusal
    // tells apart from an unknown status.
    if (!status || status->IsNull()) return std::nullopt;
    return status->Text();
}

bool InRange(char32_t c, char32_t from, char32_t to) { return c >= from && c <= to; }
}  // namespace

// ---- Checks ---------------------------------------------------------------------------------------

bool RegisterCTRL::IsWordChar(char32_t c) {
    // ASCII is settled here completely, so the ranges below deal with 0x80 and up. A space or "-"
    // is refused at this point; MatchesEmail lets "-" and "." through on its own.
    if (c < 0x80)
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (c == 0xAA || c == 0xB5 || c == 0xBA) return true;
    if (InRange(c, 0xC0, 0x24F)) return c != 0xD7 && c != 0xF7;    // Latin-1 letters, Latin Extended
    if (InRange(c, 0x250, 0x2C1) || InRange(c, 0x2C6, 0x2D1)) return true;  // IPA, modifier letters
    if (InRange(c, 0x300, 0x36F)) return true;                      // combining marks
    // The five exceptions are signs within the Greek block, such as the question mark 0x37E and
    // the raised dot 0x387, not letters or marks.
    if (InRange(c, 0x370, 0x3FF)) return c != 0x375 && c != 0x37E && c != 0x384 && c != 0x385 && c != 0x387;
    if (InRange(c, 0x400, 0x52F)) return c < 0x482 || c > 0x482;    // Cyrillic (not its thousands sign)
    if (InRange(c, 0x5B0, 0x5BD) || c == 0x5BF || c == 0x5C1 || c == 0x5C2 || c == 0x5C4 || c == 0x5C5 || c == 0x5C7)
        return true;                                                // Hebrew points
    if (InRange(c, 0x5D0, 0x5EA) || InRange(c, 0x5EF, 0x5F2)) return true;  // Hebrew letters
    if (InRange(c, 0x610, 0x61A)) return true;                      // Arabic marks
    if (InRange(c, 0x620, 0x669)) return true;                      // Arabic letters, marks, digits
    // Starting at 0x66E leaves out 0x66A to 0x66D, the Arabic percent sign, separators and star.
    // Persian peh, 0x67E, falls inside and passes.
    if (InRange(c, 0x66E, 0x6D3) || c == 0x6D5) return true;        // Arabic and Persian letters
    if (InRange(c, 0x6D6, 0x6DC) || InRange(c, 0x6DF, 0x6E8) || InRange(c, 0x6EA, 0x6FC) || c == 0x6FF)
        return true;                                                // marks, Persian digits, letters
    if (InRange(c, 0x750, 0x77F) || InRange(c, 0x8A0, 0x8C9)) return true;  // Arabic supplements
    if (InRange(c, 0x8CA, 0x8FF)) return c != 0x8E2;                // Arabic extended marks
    // None of the ranges in this function holds the joiners, so the last return would refuse them
    // too; the line makes the rule explicit. Persian text typed with a zero-width non-joiner
    // therefore fails as a password.
    if (c == 0x200C || c == 0x200D) return false;                   // joiners are no word characters
    if (c == 0x203F || c == 0x2040 || c == 0x2054 || c == 0xFE33 || c == 0xFE34 || InRange(c, 0xFE4D, 0xFE4F) ||
        c == 0xFF3F)
        return true;                                                // connector punctuation
    if (InRange(c, 0x1E00, 0x1FFF)) return true;                    // Latin and Greek extended
    if (InRange(c, 0x3041, 0x3096) || InRange(c, 0x30A1, 0x30FA) || InRange(c, 0x3400, 0x4DBF) ||
        InRange(c, 0x4E00, 0x9FFF) || InRange(c, 0xAC00, 0xD7A3))
        return true;                                                // kana, CJK, Hangul
    if (InRange(c, 0xFB50, 0xFDFB) || InRange(c, 0xFE70, 0xFEFC)) return c != 0xFD3E && c != 0xFD3F;  // presentation forms
    if (InRange(c, 0xFF10, 0xFF19) || InRange(c, 0xFF21, 0xFF3A) || InRange(c, 0xFF41, 0xFF5A)) return true;  // full width
    // Whatever no range claimed is refused, for example an emoji such as 0x1F600.
    return false;
}

// Works on bytes: each byte of a multi-byte UTF-8 character lies outside the set, so Persian text
// fails at its first letter. Empty text passes, which is why UserNameError tests for it
// beforehand.
bool RegisterCTRL::IsCharecter_EN(std::string_view text) {
    for (char c : text) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
                        c == '$' || c == '*' || c == '-' || c == '.' || c == '_';
        if (!ok) return false;
    }
    return true;
}

// Length is in bytes, which equals characters here because the loop admits ASCII alone. The lower
// limit of 3 is looser than kMinUserName: "ab1" matches this pattern but UserNameError has already
// refused it as too short.
bool RegisterCTRL::MatchesUserName(std::string_view name) {
    if (name.size() < 3 || name.size() > 18) return false;
    auto mark = [](char c) { return c == '.' || c == '_'; };
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || mark(c);
        if (!allowed) return false;
        // A mark must have a letter or digit on both sides: "a.b_c" passes, "a._b" fails at "_"
        // because the character before it is a mark. The i == 0 test has to come first, since it
        // keeps name[i - 1] from reading before the start.
        if (mark(c) && (i == 0 || i + 1 == name.size() || mark(name[i - 1]))) return false;
    }
    return true;
}

bool RegisterCTRL::MatchesPassword(std::string_view password) {
    // Decoded first so that the limits count characters and not bytes: eight Persian letters take
    // 16 bytes and still count as 8.
    const std::u32string runes = engine::text::DecodeUtf8(password);
    if (runes.size() < 8 || runes.size() > 20) return false;
    for (char32_t c : runes)
        if (!IsWordChar(c)) return false;
    return true;
}

bool RegisterCTRL::MatchesEmail(std::string_view email) {
    const std::u32string runes = engine::text::DecodeUtf8(email);
    const size_t at = runes.find(U'@');
    // Needs at least one character before the first "@". A second "@" lands in the domain part and
    // is refused there, as it is neither a word character nor "-".
    if (at == std::u32string::npos || at == 0) return false;
    for (size_t i = 0; i < at; ++i)
        if (!IsWordChar(runes[i]) && runes[i] != U'-' && runes[i] != U'.') return false;
    // The domain: labels of word characters and "-" split by ".", at least two, the last 2 to 4 long.
    size_t labels = 0, length = 0;
    for (size_t i = at + 1; i <= runes.size(); ++i) {
        if (i == runes.size() || runes[i] == U'.') {
            if (length == 0) return false;
            ++labels;
            // Leaves before length is reset, because the return below still needs the length of
            // the last label.
            if (i == runes.size()) break;
            length = 0;
            continue;
        }
        if (!IsWordChar(runes[i]) && runes[i] != U'-') return false;
        ++length;
    }
    return labels >= 2 && length >= 2 && length <= 4;
}

bool RegisterCTRL::HasNoEmail(std::string_view email) { return email.empty() || email == "null"; }

// The order decides which message the player sees. The character set tested second is wider than
// the pattern tested last: "a b-c" passes the former and is refused by the latter. That last case
// returns the Persian sentence itself, while the others return message keys.
std::string RegisterCTRL::UserNameError(std::string_view name) {
    if (name.empty()) return "check_Description_Username_Null";
    if (!IsCharecter_EN(name)) return "check_Description_Username";
    if (engine::text::CountCodepoints(name) < static_cast<size_t>(kMinUserName)) return "check_Description_Username_Length";
    if (!MatchesUserName(name)) return kUserNamePattern;
    return {};
}

// Once the length tests have passed, a refusal by MatchesPassword points to a character: "pass
// word1" has 10 characters but contains a space.
std::string RegisterCTRL::PasswordError(std::string_view password) {
    const size_t length = engine::text::CountCodepoints(password);
    if (length == 0) return "check_Description_Password_Null";
    if (length < 8) return "check_Description_Password_Length8";
    if (length > 20) return "check_Description_Password_Length20";
    if (!MatchesPassword(password)) return "error_Description_Login_Password";
    return {};
}

bool RegisterCTRL::Check_Charecter_EN(std::string_view text) {
    if (IsCharecter_EN(text)) return true;
    ShowError("check_Description_Username");
    return false;
}

// An answer without a status is reported as an account that is not registered, while an unknown
// status gets the general login message.
std::string RegisterCTRL::LoginRefusal(const std::string& body) {
    const std::optional<std::string> status = StatusOf(body);
    if (!status) return "error_Description_Login_NotRegister";
    if (*status == "username") return "error_Description_Login_Username";
    if (*status == "password") return "error_Description_Login_Password";
    return "error_Description_Login";
}

std::string RegisterCTRL::RegisterRefusal(const std::string& body, bool withEmail) {
    const std::string status = StatusOf(body).value_or("");
    if (status == "username") return "error_Description_Register_Username";
    if (status == "password") return "error_Description_Register_Password";
    // Without withEmail, a status of "email" falls through to the general message, as a missing or
    // unknown status does.
    if (withEmail && status == "email") return "error_Description_Register_Email";
    return "error_Description_Login";
}

// ---- The form -------------------------------------------------------------------------------------

void RegisterCTRL::Init(bool isRegister) {
    this->isRegister = isRegister;
    Page::Init();
    Clear(inputUserName);
    Clear(inputPassword);
    Clear(inputConfirmPassword);
    const std::shared_ptr<User> account = Current();
    if (isRegister) {
        SetLabel(txtTitle, "ثبت نام");
        SetLabel(txtBTN, "ساخت اکانت");
        // A guest still has to choose a name, so the name row is shown. For a registered account,
        // or with no account, it is hidden.
        const bool guest = account && account->Guest;
        if (guest) {
            Show(panelUserName, true);
            Show(txtComformPass, true);
        } else {
            Show(panelUserName, false);
        }
        // The null test must stay on the left, since it guards the read of account->Email. With no
        // account the row is shown.
        Show(panelEmail, !account || HasNoEmail(account->Email));
    } else {
        SetLabel(txtTitle, "ورود به اکانت");
        SetLabel(txtBTN, "ورود");
        Show(txtComformPass, false);
        Show(panelEmail, false);
    }
    // Has to come after the rows are switched on or off, because their visibility decides the
    // content height that is measured.
    FitBackground();
}

void RegisterCTRL::FitBackground() {
    engine::ui::Canvas::ForceUpdateCanvases();
    engine::ui::RectTransform* content = forward.get();
    engine::ui::RectTransform* sheet = back.get();
    if (!content || !sheet) return;
    // Rebuilds the layout now so that the height read below reflects the current rows. The sheet
    // keeps its width: content 500 high gives a sheet 720 high.
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    const engine::Vector2 size = sheet->sizeDelta();
    sheet->SetSizeDelta({size.x, content->rect().height + 220});
}

void RegisterCTRL::ClickExit() {
    // The callback is moved out and the member emptied before the call, so a callback that comes
    // back here does not run twice, and one that stores a new IsClose does not have it wiped. The
    // form must outlive the call, as Close() follows.
    if (std::function<void()> close = std::move(IsClose)) {
        IsClose = nullptr;
        close();
    }
    Close();
}

// Uses up isClick in the same way as ClickExit does IsClose; with none set it does nothing.
void RegisterCTRL::FireClick(bool value) {
    if (std::function<void(bool)> click = std::move(isClick)) {
        isClick = nullptr;
        click(value);
    }
}

void RegisterCTRL::ShowError(const std::string& key) {
    if (MsgCTRL* box = Box()) box->Init(kErrorTitle, key);
    else engine::Log::Warning("RegisterCTRL: no message box for " + key);
}

// Static, so a request callback can take the loading sign down even when the form it came from is
// gone.
void RegisterCTRL::Loading(bool show) {
    if (UiCtrl::ins) UiCtrl::ins->Loading(show);
}

void RegisterCTRL::SendRequest() {
    const std::shared_ptr<User> account = Current();
    const std::string typedName = TextOf(inputUserName);
    const std::string password = TextOf(inputPassword);
    const std::string email = TextOf(inputUserEmail);
    // These two tests serve a player who is not logged in and come before anything else, in login
    // and register mode alike.
    if (!account || !account->islogin) {
        if (typedName.empty()) return ShowError("check_Description_Username_Null");
        if (password.empty()) return ShowError("check_Description_Password_Null");
    }
    std::string userName = typedName;
    // Names are sent in lower case: "Ali_7" becomes "ali_7". The password keeps its case.
    for (char& c : userName) c = engine::AsciiLower(c);

    const bool registered = account && account->islogin && !account->Guest;
    // A registered account can add just an e-mail here. This must come before the name and
    // password checks, because Init hides the name row for such an account and an empty name would
    // stop the request.
    if (isRegister && registered) {
        if (email.empty() || !MatchesEmail(email)) return ShowError("check_Description_Email_Null");
        UpdateEmail(email);
        return;
    }
    std::string error = UserNameError(userName);
    if (error.empty()) error = PasswordError(password);
    if (!error.empty()) {
        ShowError(error);
        FireClick(true);
        return;
    }
    if (!isRegister) {
        Login(userName, password);
        return;
    }
    // Compared in registration alone, since the login form hides the confirm row.
    if (TextOf(inputConfirmPassword) != password) return ShowError("error_Description_Register_Confirm_Password");
    // The e-mail is optional when registering: empty passes, while text that is given must match.
    if (!email.empty() && !MatchesEmail(email)) return ShowError("error_Description_Email");
    Register(userName, password, email);
}

void RegisterCTRL::Login(const std::string& userName, const std::string& password) {
    Loading(true);
    // A separate user object carries the attempt, so a failed login leaves the current user's
    // fields alone. The callback's copy of the pointer keeps it alive until the answer.
    auto account = std::make_shared<User>(userName, password);
    account->LoginInBackground([self = engine::Ref<RegisterCTRL>(this), account](const engine::HttpResponse& answer) {
        Loading(false);
        // Cleared ahead of the branches so that the password leaves this object on success and on
        // every kind of failure.
        account->Password.clear();
        RegisterCTRL* form = self.get();
        if (answer.status == 200 && account->islogin) {
            if (Authorization* auth = Authorization::Instance) auth->GetRemoteConfig();
            if (form) form->Close();
            return;
        }
        if (answer.status == 401) return ShowError(LoginRefusal(answer.body));
        // A lost connection, another status, or a 200 answer that logged nobody in.
        if (MsgCTRL* box = Box()) box->Init(Authorization::kTitleNetwork, Authorization::kMessageNetwork);
    });
}

void RegisterCTRL::UpdateEmail(const std::string& email) {
    const std::shared_ptr<User> account = Current();
    // The old address is passed by value, so the copy exists before SendUpdate overwrites
    // account->Email.
    if (account) SendUpdate(email, account->Email);
}

void RegisterCTRL::SendUpdate(std::string email, std::string previous) {
    const std::shared_ptr<User> account = Current();
    if (!account) return;
    // Set before sending because the update call receives no address, just the callback; the 409
    // branch undoes it.
    account->Email = email;
    Loading(true);
    account->UpdateUserInBackground([self = engine::Ref<RegisterCTRL>(this), account, previous,
                                     email](const engine::HttpResponse& answer) {
        Loading(false);
        RegisterCTRL* form = self.get();
        if (answer.status == 200) {
            if (form) form->FireClick(true);
            if (MsgCTRL* box = Box())
                box->Init("register_Title", "register_Description", [self](bool) {
                    if (RegisterCTRL* f = self.get()) f->CloseAfterSuccess(true);
                });
            return;
        }
        if (answer.status == 409) {
            account->Email = previous;
            return ShowError(RegisterRefusal(answer.body, false));
        }
        engine::Log::Debug("RegisterCTRL: the account update failed with status " + std::to_string(answer.status));
        Authorization::ShowNetworkProblem([self, email, previous] {
            if (RegisterCTRL* f = self.get()) f->SendUpdate(email, previous);
        });
    });
}

void RegisterCTRL::Register(const std::string& userName, const std::string& password, const std::string& email) {
    const std::shared_ptr<User> account = Current();
    // Records the name and e-mail as they are before the first attempt; the retries reuse these
    // copies.
    if (account) SendRegistration(userName, password, email, account->Username, account->Email);
}

void RegisterCTRL::SendRegistration(std::string userName, std::string password, std::string email,
                                    std::string previousName, std::string previousEmail) {
    const std::shared_ptr<User> account = Current();
    if (!account) return;
    account->Username = userName;
    account->Password = password;
    // An empty e-mail leaves the account's own in place. Restoring previousEmail after a 409 then
    // changes nothing.
    if (!email.empty()) account->Email = email;
    Loading(true);
    account->CompleteRegistrationInBackgrond([self = engine::Ref<RegisterCTRL>(this), account, userName, password, email,
                                              previousName, previousEmail](const engine::HttpResponse& answer) {
        Loading(false);
        RegisterCTRL* form = self.get();
        if (answer.status == 200) {
            account->Password.clear();
            if (form) form->FireClick(true);
            // Kept as a flag for the message callback: the settings page is closed as well when an
            // e-mail was sent along.
            const bool withEmail = !email.empty();
            if (MsgCTRL* box = Box())
                box->Init("register_Title", "register_Description", [self, withEmail](bool) {
                    if (RegisterCTRL* f = self.get()) f->CloseAfterSuccess(withEmail);
                });
            return;
        }
        if (answer.status == 409) {
            // The account keeps what it was: a refused name or e-mail is not the account's.
            account->Username = previousName;
            account->Email = previousEmail;
            account->Password.clear();
            return ShowError(RegisterRefusal(answer.body, true));
        }
        engine::Log::Debug("RegisterCTRL: the registration failed with status " + std::to_string(answer.status));
        // The retry sends the same values; a refusal then still restores what the account had.
        Authorization::ShowNetworkProblem([self, userName, password, email, previousName, previousEmail] {
            if (RegisterCTRL* f = self.get()) f->SendRegistration(userName, password, email, previousName, previousEmail);
        });
    });
}

void RegisterCTRL::CloseAfterSuccess(bool alsoSettings) {
    Close();
    if (!alsoSettings) return;
    engine::GameObject* settings = nullptr;
    // Looks beside the form first and falls back to the page the UI controller holds. The form's
    // transform is read after Close(), so Close() must leave the object in place.
    if (engine::Transform* parent = transform().parent())
        if (engine::Transform* at = parent->Find(kSettingPath)) settings = at->gameObject();
    if (!settings && UiCtrl::ins) settings = UiCtrl::ins->setting.get();
    if (settings) settings->SetActive(false);
}

}  // namespace game
