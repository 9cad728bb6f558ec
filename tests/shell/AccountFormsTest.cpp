// The account and name forms: the user-name, password and e-mail checks written out by hand
// (lengths in characters, "\w" as a Unicode word character), the server refusals mapped to message
// keys, the name form's length limits, and the account form's requests against a scripted server:
// local refusals send nothing, a refused registration or e-mail update leaves the account as it
// was, a network failure keeps the typed values for the retry.
#include <gtest/gtest.h>

#include <string>

#include "../backend/ProfileTestSupport.h"
#include "backend/OrvexBackEnd.h"
#include "backend/OrvexUser.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "shell/MsgCTRL.h"
#include "shell/RegisterCTRL.h"
#include "shell/SetUserName.h"
#include "support/FakeHttp.h"

namespace {

using game::RegisterCTRL;

// The checks run as empty, too short, character set, pattern, and the first that fails gives the
// key. So "ab@cd" fails on its characters, while "ab$cd" gets past them and fails on the pattern.
// A name that is too long is also caught by the pattern and not by the length check: 18 characters
// pass, 19 do not.
TEST(AccountChecksTest, UserNamesAreCheckedInOrder) {
    const struct {
        const char* name;
        const char* error;  // "" passes
    } cases[] = {
        {"", "check_Description_Username_Null"},
        {"ab", "check_Description_Username_Length"},
        {"abc", "check_Description_Username_Length"},
        {"sara_k", ""},
        {"ab_cd", ""},
        {"a.b_c.d", ""},
        {"abcdefghijklmnopqr", ""},               // 18
        {"abcdefghijklmnopqrs", RegisterCTRL::kUserNamePattern},  // 19
        {"ab__cd", RegisterCTRL::kUserNamePattern},
        {"ab._cd", RegisterCTRL::kUserNamePattern},
        {"_abcd", RegisterCTRL::kUserNamePattern},
        {".abcd", RegisterCTRL::kUserNamePattern},
        {"abcd.", RegisterCTRL::kUserNamePattern},
        {"abcd_", RegisterCTRL::kUserNamePattern},
        {"ab cd", RegisterCTRL::kUserNamePattern},  // passes the character set, not the pattern
        {"ab$cd", RegisterCTRL::kUserNamePattern},
        {"ab*cd", RegisterCTRL::kUserNamePattern},
        {"ab-cd", RegisterCTRL::kUserNamePattern},
        {"سارا_ک", "check_Description_Username"},
        {"ab@cd", "check_Description_Username"},
        {"ab\ncd", "check_Description_Username"},
    };
    for (const auto& c : cases) EXPECT_EQ(RegisterCTRL::UserNameError(c.name), c.error) << c.name;
}

// The limits are 8 and 20 characters, both included. Counting bytes would go wrong both ways with
// Persian letters of two bytes each: four letters would pass as 8, and eleven would be refused as
// 22.
TEST(AccountChecksTest, PasswordsCountCharactersAndTakeWordCharactersOnly) {
    const struct {
        const char* password;
        const char* error;
    } cases[] = {
        {"", "check_Description_Password_Null"},
        {"abcdefg", "check_Description_Password_Length8"},
        {"abcdefgh", ""},
        {"abcdefghijklmnopqrst", ""},
        {"abcdefghijklmnopqrstu", "check_Description_Password_Length20"},
        {"abcd-efgh", "error_Description_Login_Password"},
        {"abcd efgh", "error_Description_Login_Password"},
        {"abcd_efgh", ""},
        // Eight Persian letters are 16 bytes but eight characters; Persian digits and marks are
        // word characters, the zero-width non-joiner is not.
        {"سلامدوست", ""},
        {"رمز۱۲۳۴۵", ""},
        {"رَمزعبورم", ""},
        {"می\u200Cخواهمش", "error_Description_Login_Password"},
        {"پپپپپپپپپپپپپپپپپپپپپ", "check_Description_Password_Length20"},  // 21 letters
    };
    for (const auto& c : cases) EXPECT_EQ(RegisterCTRL::PasswordError(c.password), c.error) << c.password;
}

// The last label must have 2 to 4 characters: "info" passes, "o" and "museum" do not. Characters
// are counted here too, so "کام" passes with three letters and "ایران" fails with five. The whole
// text has to match, which is why a trailing dot is refused.
TEST(AccountChecksTest, EmailsNeedALocalPartAndTwoOrMoreLabelsEndingInTwoToFour) {
    const struct {
        const char* email;
        bool ok;
    } cases[] = {
        {"sara@example.org", true},   {"sara.k-1@mail.example.co", true}, {"s@ex.info", true},
        {"علی@مثال.کام", true},     {"علی@مثال.ایران", false},     {"a_b@x-y.io", true},
        {"", false},                  {"sara", false},          {"@example.org", false},
        {"sara@example", false},      {"sara@example.o", false}, {"sara@example.museum", false},
        {"sara@@example.org", false}, {"sara@.org", false},     {"sara@example..org", false},
        {"sara@example.org.", false}, {"sa ra@example.org", false}, {"sara+1@example.org", false},
    };
    for (const auto& c : cases) EXPECT_EQ(RegisterCTRL::MatchesEmail(c.email), c.ok) << c.email;
}

// A login answer with a status that is not known gives the general error, while one without a
// status, or one that is not JSON at all, is read as "not registered".
TEST(AccountChecksTest, RefusalsMapToTheirMessageKeys) {
    EXPECT_EQ(RegisterCTRL::LoginRefusal(R"({"status":"username"})"), "error_Description_Login_Username");
    EXPECT_EQ(RegisterCTRL::LoginRefusal(R"({"status":"password"})"), "error_Description_Login_Password");
    EXPECT_EQ(RegisterCTRL::LoginRefusal(R"({"status":"locked"})"), "error_Description_Login");
    EXPECT_EQ(RegisterCTRL::LoginRefusal("{}"), "error_Description_Login_NotRegister");
    EXPECT_EQ(RegisterCTRL::LoginRefusal("not json"), "error_Description_Login_NotRegister");

    // The two columns differ in one row: a taken e-mail has its own message for a registration,
    // but an update falls back to the general one.
    const struct {
        const char* status;
        const char* registration;
        const char* update;
    } conflicts[] = {
        {"username", "error_Description_Register_Username", "error_Description_Register_Username"},
        {"password", "error_Description_Register_Password", "error_Description_Register_Password"},
        {"email", "error_Description_Register_Email", "error_Description_Login"},
        {"registered", "error_Description_Login", "error_Description_Login"},
    };
    for (const auto& c : conflicts) {
        const std::string body = std::string(R"({"status":")") + c.status + "\"}";
        // The second argument tells a registration (true) from an e-mail update (false).
        EXPECT_EQ(RegisterCTRL::RegisterRefusal(body, true), c.registration) << c.status;
        EXPECT_EQ(RegisterCTRL::RegisterRefusal(body, false), c.update) << c.status;
    }
    // An unreadable body gives the general error here, unlike in LoginRefusal, where it means that
    // the account is not registered.
    EXPECT_EQ(RegisterCTRL::RegisterRefusal("", true), "error_Description_Login");
}

// The limits are 3 and 16 characters, both included. "سا" has two letters in 4 bytes, so a byte
// count would let it pass, and the sixteen Persian letters that are accepted take 32 bytes.
TEST(AccountChecksTest, NameLengthsCountCharacters) {
    // LengthError needs nothing from a scene, so a bare form is enough.
    game::SetUserName form;
    const struct {
        const char* name;
        bool ok;
    } cases[] = {
        {"ab", false}, {"abc", true}, {"abcdefghijklmnop", true}, {"abcdefghijklmnopq", false},
        {"سا", false}, {"سار", true}, {"سارامحمدیفرهادیک", true}, {"سارامحمدیفرهادیکن", false},
    };
    for (const auto& c : cases) EXPECT_EQ(form.LengthError(c.name).empty(), c.ok) << c.name;
    // The texts are compared exactly, including the space at their end.
    EXPECT_EQ(form.LengthError("ab"), "اسم شما نمیتواند کمتر از 3 حرف داشته باشد. ");
    EXPECT_EQ(form.LengthError("abcdefghijklmnopq"), "اسم شما نمیتواند بیشتر از 16 حرف داشته باشد. ");
}

// ---- The account form against a scripted server ---------------------------------------------------

using User = game::OrvexBackEnd::OrvexUser;

// Drives the form as a player would: SignIn sets the account, Init opens the form, Fill types the
// values and SendRequest submits them. Pump then lets the scripted answer arrive before anything
// is read.
class AccountFormTest : public profile_test::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        BuildScene("");
        // The true includes inactive objects, so the form is found even while it is closed.
        form = scene->FindObjectOfType<RegisterCTRL>(true);
        ASSERT_NE(form, nullptr);
    }
    // The current account: a logged-in guest, or a registered one with that e-mail.
    void SignIn(bool guest, const std::string& email = "") {
        // Each call puts a new account in place, so nothing a former case left on the account
        // carries over.
        auto account = std::make_shared<User>();
        account->islogin = true;
        account->Guest = guest;
        account->token = "tok";
        account->Username = guest ? "" : "old_name";
        account->Email = email;
        backend->CurrentUser = account;
    }
    void Fill(const std::string& name, const std::string& password, const std::string& confirm,
              const std::string& email) {
        // All four fields are set on each call, also those whose rows are hidden, so no text
        // remains from the case before.
        form->inputUserName->SetText(name);
        form->inputPassword->SetText(password);
        form->inputConfirmPassword->SetText(confirm);
        form->inputUserEmail->SetText(email);
    }
    std::string Message() const { return msg->msg ? msg->msg->text() : std::string(); }
    // Looks at the row's own switch and not at its parents, since that switch is what Init
    // decides.
    bool Shown(const engine::Ref<engine::GameObject>& row) const { return row && row->activeSelf(); }

    RegisterCTRL* form = nullptr;
};

TEST_F(AccountFormTest, OpeningShowsTheRowsTheAccountNeeds) {
    SignIn(true);
    // A guest has neither a name nor an e-mail yet, so all the rows are offered.
    form->Init(true);
    EXPECT_TRUE(Shown(form->panelUserName));
    EXPECT_TRUE(Shown(form->txtComformPass));
    EXPECT_TRUE(Shown(form->panelEmail));
    EXPECT_EQ(form->txtTitle->text(), "ثبت نام");

    SignIn(false, "null");
    form->Init(true);
    EXPECT_FALSE(Shown(form->panelUserName));
    EXPECT_TRUE(Shown(form->panelEmail)) << "\"null\" counts as no e-mail";

    // With a real e-mail on the account there is nothing left to ask for, and the e-mail row goes
    // as well.
    SignIn(false, "sara@example.org");
    form->Init(true);
    EXPECT_FALSE(Shown(form->panelEmail));

    // The same account opened for logging in: the title and button change, and the rows for
    // confirming the password and for the e-mail are hidden.
    form->Init(false);
    EXPECT_EQ(form->txtTitle->text(), "ورود به اکانت");
    EXPECT_EQ(form->txtBTN->text(), "ورود");
    EXPECT_FALSE(Shown(form->txtComformPass));
    EXPECT_FALSE(Shown(form->panelEmail));
}

// Each row breaks one rule, so the key shows which check answered. A registered account submits
// its e-mail alone, and both a blank and a malformed one give the "null" key. A guest with a
// malformed address gets a different key, and a guest may leave it blank.
TEST_F(AccountFormTest, LocalRefusalsSendNothing) {
    const struct {
        bool guest;
        bool isRegister;
        const char *name, *password, *confirm, *email, *key;
    } cases[] = {
        {false, true, "", "", "", "", "check_Description_Email_Null"},
        {false, true, "", "", "", "sara@", "check_Description_Email_Null"},
        {true, true, "ab", "password1", "password1", "", "check_Description_Username_Length"},
        {true, true, "sara_k", "pass", "pass", "", "check_Description_Password_Length8"},
        {true, true, "sara_k", "password1", "password2", "", "error_Description_Register_Confirm_Password"},
        {true, true, "sara_k", "password1", "password1", "sara@example", "error_Description_Email"},
        {true, false, "sa__ra", "password1", "", "", RegisterCTRL::kUserNamePattern},
    };
    for (const auto& c : cases) {
        SignIn(c.guest);
        form->Init(c.isRegister);
        Fill(c.name, c.password, c.confirm, c.email);
        form->SendRequest();
        // Runs the frames before looking, so that a request sent in spite of the refusal would be
        // seen.
        Pump();
        EXPECT_EQ(Message(), c.key) << c.name << " " << c.email;
        for (const char* path : {"Login", "CompleteRegistration", "UpdateUser"})
            EXPECT_TRUE(http->Requests(path).empty()) << c.key << " sent " << path;
    }
}

// The name is lowered before it is sent, so capitals are not a reason to refuse it: "Sara_K" goes
// out as "sara_k".
TEST_F(AccountFormTest, UpperCaseNamesAreSentLowerCased) {
    SignIn(true);
    http->Answer("CompleteRegistration", 200, R"({"data":{"api_token":"tok","username":"sara_k"}})");
    form->Init(true);
    // The blank e-mail does not hold the registration back, as the single request below shows.
    Fill("Sara_K", "password1", "password1", "");
    form->SendRequest();
    Pump();
    ASSERT_EQ(http->Requests("CompleteRegistration").size(), 1u);
    EXPECT_EQ(http->Requests("CompleteRegistration")[0].body["username"].Text(), "sara_k");
}

TEST_F(AccountFormTest, ARefusedRegistrationLeavesTheAccountAsItWasAndANetworkFailureKeepsTheValues) {
    SignIn(true);
    form->Init(true);
    http->Answer("CompleteRegistration", 409, R"({"status":"email"})");
    Fill("sara_k", "password1", "password1", "taken@example.org");
    form->SendRequest();
    Pump();
    EXPECT_EQ(Message(), "error_Description_Register_Email");
    // Read after the refusal. Neither the typed name nor the e-mail may remain, since the server
    // accepted neither.
    const User& account = *backend->CurrentUser;
    EXPECT_EQ(account.Username, "");
    EXPECT_EQ(account.Email, "");
    EXPECT_EQ(account.Password, "") << "no password stays on the account";
    // Init decides about the e-mail row from the account. Had the refused address stayed there,
    // the row would be hidden and the player could not enter another.
    form->Init(true);
    EXPECT_TRUE(Shown(form->panelEmail)) << "the e-mail row is still offered";

    // Status 0 is an answer that did not arrive, which the form treats as a network problem and
    // not as a refusal.
    http->Answer("CompleteRegistration", 0, "");
    Fill("sara_k", "password1", "password1", "sara@example.org");
    form->SendRequest();
    Pump();
    EXPECT_EQ(msg->title->text(), "msg_Title_NetworkProblem");
    EXPECT_EQ(backend->CurrentUser->Email, "sara@example.org") << "kept for the retry";
    // The retry is refused for another reason than the first attempt, so the message below can
    // only come from the retry.
    http->Answer("CompleteRegistration", 409, R"({"status":"username"})");
    // Ok on the network message sends the request again by itself, without another SendRequest.
    msg->Ok();
    Pump();
    // One refused, one lost on the network and one sent again from the box.
    ASSERT_EQ(http->Requests("CompleteRegistration").size(), 3u);
    // The whole bodies are compared, so the name and password must have been kept as well as the
    // e-mail.
    EXPECT_EQ(http->Requests("CompleteRegistration")[1].body.Dump(), http->Requests("CompleteRegistration")[2].body.Dump());
    EXPECT_EQ(Message(), "error_Description_Register_Username");
    // The value to restore is the one from before the first try, an empty e-mail, and not the
    // address kept for the retry.
    EXPECT_EQ(backend->CurrentUser->Email, "") << "the refused retry puts the old e-mail back";
    EXPECT_EQ(backend->CurrentUser->Username, "");
}

TEST_F(AccountFormTest, ARefusedEmailUpdatePutsThePreviousEmailBack) {
    SignIn(false, "null");
    form->Init(true);
    http->Answer("UpdateUser", 409, R"({"status":"username"})");
    // Only the e-mail is filled in, because the account already has its name and the form does not
    // show that row.
    Fill("", "", "", "sara@example.org");
    form->SendRequest();
    Pump();
    EXPECT_EQ(Message(), "error_Description_Register_Username");
    // The earlier value comes back exactly as it was, the text "null", which the form counts as no
    // e-mail, so the row is offered again.
    EXPECT_EQ(backend->CurrentUser->Email, "null");
}

}  // namespace
