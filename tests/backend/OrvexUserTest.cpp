// The account: guest login, account login, registration of a guest account, user update, the
// saved account without the password, and reading account records.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <optional>

#include "backend/BackendTestSupport.h"
#include "support/LogCapture.h"
#include "backend/OrvexBackEnd.h"
#include "backend/OrvexUser.h"
#include "engine/Json.h"
#include "engine/PlayerPrefs.h"
#include "support/JsonText.h"

using namespace game;
using backend_test::BodyOf;
using backend_test::KeysOf;
using User = OrvexBackEnd::OrvexUser;

namespace {


// Checks how an account is sent to the server, filled from an answer, saved under "CurrentUser" in
// PlayerPrefs and restored from there. Most server tests follow one path: script an answer, send
// the request through Await, then compare the recorded body, the user object and the saved text.
// An accepted login puts a new user object in the place of the current one, while registration and
// update work on the current object itself. StopApp followed by StartScene plays a restart, after
// which the current user has to be fetched from the backend again. The record tests use only
// FromJson and ToJson, without a server.
constexpr const char* kGuestAnswer =
    R"({"data":{"api_token":"tok-guest","_id":"u-77","username":"guest_77","guest":true,"active":true,)"
    R"("additionalFields":{"city":3},"creationDate":"1700000000000","creationVersion":"1.4"}})";

}  // namespace

class OrvexUserTest : public backend_test::BackendFixture {
protected:
    // Sends one account request and steps until its answer was handed to the caller.
    engine::HttpResponse Await(const std::function<void(OrvexBackEnd::ResponseCallback)>& send) {
        // Stays empty until the callback runs, so an answer with status 0 is still told apart from
        // no answer at all. Without an answer the expectation fails and a default response is
        // returned.
        std::optional<engine::HttpResponse> got;
        send([&](const engine::HttpResponse& r) { got = r; });
        EXPECT_TRUE(StepUntil([&] { return got.has_value(); }));
        return got.value_or(engine::HttpResponse{});
    }
};

TEST_F(OrvexUserTest, GuestLoginSendsTheDeviceFactsAndBecomesTheSavedCurrentUser) {
    server.Post(Path("/LoginGuest"), 200, kGuestAnswer);
    backend->SetMarket(Market::Myket);
    auto guest = std::make_shared<User>();
    // Records the state at the moment the callback runs. Checking after Await alone would not show
    // whether the user became current before or after the caller was told.
    bool currentBeforeCallback = false;
    auto r = Await([&](auto done) {
        // The callback runs after the outer lambda has returned, so its parameter done is copied,
        // while the locals of the test live until Await is over and can be taken by reference.
        guest->LoginAsGuestInBackground([&, done](const engine::HttpResponse& resp) {
            currentBeforeCallback = backend->CurrentUser == guest && guest->islogin;
            done(resp);
        });
    });
    EXPECT_EQ(r.status, 200);
    EXPECT_TRUE(currentBeforeCallback);

    // at(0) throws when no request arrived, so the test fails instead of reading past the end.
    engine::Json sent = BodyOf(server.RequestsTo(Path("/LoginGuest")).at(0));
    EXPECT_EQ(KeysOf(sent), "check,deviceSn,apkType,version,ip");
    EXPECT_TRUE(sent["check"].AsBool());
    EXPECT_EQ(sent["deviceSn"].Text(), "device-secret-0042");
    EXPECT_EQ(sent["apkType"].Text(), "Myket");
    EXPECT_EQ(sent["version"].Text(), "1.5");
    EXPECT_EQ(sent["ip"].Text(), "");  // the IP lookup has not answered

    EXPECT_EQ(guest->token, "tok-guest");
    EXPECT_EQ(guest->UserId, "u-77");  // from "_id"
    EXPECT_TRUE(guest->Guest);
    EXPECT_EQ(guest->city, 3);
    // The answer's "additionalFields" hold only the city, so this field reads its unset value, -1.
    EXPECT_EQ(guest->ostan, -1);
    engine::Json saved = test::ParseOrNull(engine::PlayerPrefs::GetString("CurrentUser", "null"));
    EXPECT_EQ(saved["api_token"].Text(), "tok-guest");
    // The saved record uses the key "userId" even though the answer gave the id as "_id".
    EXPECT_EQ(saved["userId"].Text(), "u-77");
}

TEST_F(OrvexUserTest, AFailedGuestLoginChangesNothing) {
    // The pointer is kept so that the check below compares the object itself, not just equal
    // fields.
    auto before = backend->CurrentUser;
    auto guest = std::make_shared<User>();
    auto r = Await([&](auto done) { guest->LoginAsGuestInBackground(done); });  // no route: 404
    EXPECT_EQ(r.status, 404);
    EXPECT_EQ(backend->CurrentUser, before);
    EXPECT_FALSE(guest->islogin);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("CurrentUser"));
}

TEST_F(OrvexUserTest, RefusedLoginsReachTheCallerWithTheirStatusWordsAndSaveNothing) {
    struct Case {
        const char* body;
        const char* status;  // "" for no "status"
    } cases[] = {{R"({"status":"username"})", "username"},
                 {R"({"status":"password"})", "password"},
                 {R"({"status":"banned"})", "banned"},
                 {R"({})", ""}};
    for (const Case& c : cases) {
        server.Post(Path("/Login"), 401, c.body);
        // A new user for each case, so nothing from an earlier answer can hide in the checks.
        auto user = std::make_shared<User>("dara", "pw-1");
        auto r = Await([&](auto done) { user->LoginInBackground(done); });
        EXPECT_EQ(r.status, 401);
        // A missing "status" reads as empty text, so the {} case passes through the same
        // comparison as the named ones.
        EXPECT_EQ(test::ParseOrNull(r.body)["status"].Text(), c.status);
        EXPECT_FALSE(user->islogin);
        EXPECT_NE(backend->CurrentUser, user);
    }
    // Checked after the loop, so it covers the four refusals together.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("CurrentUser"));
    // The four cases send the same name and password, so the first request stands for them.
    engine::Json sent = BodyOf(server.RequestsTo(Path("/Login")).at(0));
    EXPECT_EQ(sent.Dump(), R"({"username":"dara","password":"pw-1"})");
}

TEST_F(OrvexUserTest, AccountLoginKeepsThePasswordOutOfTheSavedAccount) {
    server.Post(Path("/Login"), 200,
                R"({"data":{"api_token":"tok-acc","userId":"u-5","_id":"ignored","username":"dara",)"
                R"("password":"from-server","guest":false,"email":"d@x.io"}})");
    auto user = std::make_shared<User>("dara", "typed-pw-77");
    auto r = Await([&](auto done) { user->LoginInBackground(done); });
    ASSERT_EQ(r.status, 200);
    // With both ids in the answer, "userId" wins over "_id".
    EXPECT_EQ(user->UserId, "u-5");
    EXPECT_EQ(user->Password, "typed-pw-77");  // an answer's "password" is not read
    EXPECT_EQ(user->Email, "d@x.io");
    EXPECT_EQ(backend->CurrentUser, user);

    std::string saved = engine::PlayerPrefs::GetString("CurrentUser");
    EXPECT_FALSE(test::ParseOrNull(saved).contains("password"));
    EXPECT_EQ(saved.find("typed-pw-77"), std::string::npos);
    // The file itself is read too, since the value handed back by PlayerPrefs says nothing about
    // what else was written. Finding the token first proves that the account reached the disk,
    // which gives the two searches after it their meaning.
    std::string onDisk = dir.Read("prefs.json");
    EXPECT_NE(onDisk.find("tok-acc"), std::string::npos);
    EXPECT_EQ(onDisk.find("typed-pw-77"), std::string::npos);
    EXPECT_EQ(onDisk.find("from-server"), std::string::npos);
}

TEST_F(OrvexUserTest, TheAccountSurvivesARestartWithoutItsPassword) {
    server.Post(Path("/Login"), 200, R"({"data":{"api_token":"tok-acc","userId":"u-5","username":"dara"}})");
    auto user = std::make_shared<User>("dara", "typed-pw-77");
    ASSERT_EQ(Await([&](auto done) { user->LoginInBackground(done); }).status, 200);

    // The app is stopped before the file is looked at, and the next scene has only the saved
    // account to start from.
    StopApp();
    struct stat info {};
    ASSERT_EQ(::stat(dir.File("prefs.json").c_str(), &info), 0);
    // The mask drops the file type bits. 0600 lets the owner read and write and gives group and
    // others nothing, which matters because the file holds the token.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    StartScene();

    // Read from the new backend: the user variable above still points to the object from before
    // the restart.
    const User& restored = *backend->CurrentUser;
    EXPECT_TRUE(restored.islogin);
    EXPECT_EQ(restored.token, "tok-acc");
    EXPECT_EQ(restored.UserId, "u-5");
    EXPECT_EQ(restored.Username, "dara");
    EXPECT_EQ(restored.Password, "");

    // The restored token goes with every server function.
    server.Post(Path("/getRemoteConfig"), 200, "{}");
    ASSERT_EQ(Await([&](auto done) { backend->RunPublicFunctinBackground("getRemoteConfig", done); }).status, 200);
    // The call passes just a function name and a callback, so this token can only come from the
    // restored user.
    EXPECT_EQ(BodyOf(server.RequestsTo(Path("/getRemoteConfig")).at(0))["api_token"].Text(), "tok-acc");
}

TEST_F(OrvexUserTest, NoUsableSavedAccountMeansNoAccount) {
    // Three kinds of unusable text: JSON null, text that does not parse, and valid JSON that is
    // not an object.
    for (const char* saved : {"null", "{not json", "[1,2]"}) {
        test::LogCapture log;
        engine::PlayerPrefs::SetString("CurrentUser", saved);
        StartScene();
        EXPECT_FALSE(backend->CurrentUser->islogin) << saved;
        EXPECT_EQ(backend->CurrentUser->token, "") << saved;
        // A damaged account record may still contain a token, so its text must not be copied into
        // the log.
        EXPECT_FALSE(log.Contains(saved)) << log.Text();
    }
    // The fourth way to have no account: the key itself is absent.
    engine::PlayerPrefs::DeleteKey("CurrentUser");
    StartScene();
    EXPECT_FALSE(backend->CurrentUser->islogin);
}

TEST_F(OrvexUserTest, RegistrationOfAGuestSendsTheCurrentUsersIdentityAndTheFormsFields) {
    backend->CurrentUser->token = "tok-g";
    backend->CurrentUser->UserId = "u-1";
    backend->CurrentUser->Guest = true;
    backend->CurrentUser->islogin = true;
    // A second handle on the same object, so the form's values below are written straight into the
    // current user.
    auto current = backend->CurrentUser;
    current->Username = "newname";
    current->Password = "pw12345678";
    server.Post(Path("/CompleteRegistration"), 200,
                R"({"data":{"api_token":"tok-r","userId":"u-1","username":"newname","guest":false,"email":"n@x.io"}})");

    auto r = Await([&](auto done) { current->CompleteRegistrationInBackgrond(done); });
    ASSERT_EQ(r.status, 200);
    engine::Json sent = BodyOf(server.RequestsTo(Path("/CompleteRegistration")).at(0));
    // The e-mail is unset, so its key is left out, and so is an empty first name. The three
    // numeric personal fields are sent even when unset, as -1.
    EXPECT_EQ(sent.Dump(),
              R"({"api_token":"tok-g","userid":"u-1","username":"newname","password":"pw12345678",)"
              R"("additionalFields":{"city":-1,"ostan":-1,"sex":-1}})");
    EXPECT_FALSE(current->Guest);
    // The answer's token replaces the guest's, so later requests go out under "tok-r".
    EXPECT_EQ(current->token, "tok-r");
    EXPECT_FALSE(test::ParseOrNull(engine::PlayerPrefs::GetString("CurrentUser"))["guest"].AsBool());

    // With an e-mail and personal fields those keys go too.
    current->Email = "n@x.io";
    current->FirstName = "Nima";
    current->city = 4;
    // The scripted answer is still in place, so this second registration is accepted like the
    // first.
    Await([&](auto done) { current->CompleteRegistrationInBackgrond(done); });
    // The server keeps the earlier request in its list, which puts this one at index 1.
    engine::Json second = BodyOf(server.RequestsTo(Path("/CompleteRegistration")).at(1));
    EXPECT_EQ(KeysOf(second), "api_token,userid,username,password,email,additionalFields");
    EXPECT_EQ(second["additionalFields"].Dump(), R"({"firstName":"Nima","city":4,"ostan":-1,"sex":-1})");
}

TEST_F(OrvexUserTest, RegistrationAnswersThatAreRefusedOrUnreadableLeaveTheAccountAsItWas) {
    backend->CurrentUser->token = "tok-g";
    backend->CurrentUser->Guest = true;
    auto current = backend->CurrentUser;
    current->Username = "taken";
    // Two refusals, then two answers with status 200 that hold no account: "ok" is not JSON, and 7
    // is not a record. The status alone must not count as success.
    struct Case {
        int status;
        const char* body;
    } cases[] = {{409, R"({"status":"username"})"}, {409, R"({"status":"email"})"}, {200, "ok"}, {200, R"({"data":7})"}};
    for (const Case& c : cases) {
        server.Post(Path("/CompleteRegistration"), c.status, c.body);
        auto r = Await([&](auto done) { current->CompleteRegistrationInBackgrond(done); });
        EXPECT_EQ(r.status, c.status);
        // The caller gets the untouched body, which is how it can tell a taken name from a taken
        // e-mail.
        EXPECT_EQ(r.body, c.body);
        EXPECT_TRUE(current->Guest) << c.body;
        EXPECT_EQ(current->token, "tok-g") << c.body;
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("CurrentUser")) << c.body;
    }
}

TEST_F(OrvexUserTest, UserUpdateSendsItsFieldsAtTheTopLevel) {
    backend->CurrentUser->token = "tok-r";
    backend->CurrentUser->UserId = "u-1";
    auto current = backend->CurrentUser;
    current->Email = "e@x.io";
    current->sex = 1;
    server.Post(Path("/UpdateUser"), 200, R"({"data":{"api_token":"tok-r","userId":"u-1","email":"e@x.io"}})");
    ASSERT_EQ(Await([&](auto done) { current->UpdateUserInBackground(done); }).status, 200);
    // The id is sent here as "userId" and comes before the token, while registration sends
    // "userid" after it.
    EXPECT_EQ(BodyOf(server.RequestsTo(Path("/UpdateUser")).at(0)).Dump(),
              R"({"userId":"u-1","api_token":"tok-r","email":"e@x.io","additionalFields":{"city":-1,"ostan":-1,"sex":1}})");
    // The test never sets this flag; the accepted answer turns it on.
    EXPECT_TRUE(current->islogin);
}

TEST(OrvexUserRecord, ReadsAccountRecordsLeniently) {
    User user;
    // These values are set beforehand to tell three treatments apart: a field that is kept, one
    // that is reset and one that is replaced.
    user.Email = "kept@x.io";
    user.city = 9;
    user.creationDate = "old";
    user.FromJson(test::ParseOrNull(R"({"_id":"id-1","additionalFields":{"ostan":2,"firstName":"Sara"},"password":"p"})"));
    EXPECT_EQ(user.UserId, "id-1");
    EXPECT_EQ(user.Email, "kept@x.io");  // no "email": kept
    EXPECT_EQ(user.city, -1);            // reset by "additionalFields" even though it had a value
    EXPECT_EQ(user.ostan, 2);
    EXPECT_EQ(user.FirstName, "Sara");
    EXPECT_EQ(user.creationDate, "old");
    // The record's "password" is "p", and it is ignored.
    EXPECT_EQ(user.Password, "");

    // Loose types are accepted: the text "true" and the number 1 both read as true, and the number
    // 1.4 becomes the text "1.4".
    user.FromJson(test::ParseOrNull(R"({"userId":"id-2","_id":"id-3","guest":"true","active":1,"creationVersion":1.4})"));
    EXPECT_EQ(user.UserId, "id-2");
    EXPECT_TRUE(user.Guest);
    EXPECT_TRUE(user.Active);
    EXPECT_EQ(user.creationVersion, "1.4");
    EXPECT_EQ(user.FirstName, "");  // no "additionalFields": the personal fields are cleared too
    EXPECT_EQ(user.ostan, -1);

    user.FromJson(test::ParseOrNull(R"([1,2,3])"));  // not a record: nothing to read, no crash
    // The id is not kept the way a missing e-mail is. Without "userId" or "_id" it becomes empty,
    // so "id-2" from the step before is gone.
    EXPECT_EQ(user.UserId, "");
}

TEST(OrvexUserRecord, PresentButEmptyTextsReplaceWhatTheRecordHeld) {
    // The form set an e-mail, but the server's record has none: the answer's value wins.
    User user;
    user.Email = "typed@x.io";
    user.creationDate = "old-date";
    user.creationVersion = "1.0";
    // The keys are present here, with empty text. A missing key would have left the old values
    // standing, as the test above shows.
    user.FromJson(test::ParseOrNull(R"({"userId":"u","email":"","creationDate":"","creationVersion":""})"));
    EXPECT_EQ(user.Email, "");
    EXPECT_EQ(user.creationDate, "");
    EXPECT_EQ(user.creationVersion, "");
}

TEST(OrvexUserRecord, SavedFormKeepsItsOrderAndNeverThePassword) {
    User user("dara", "secret-pw");
    user.token = "tok";
    user.PhoneNumber = "0912";
    engine::Json saved = user.ToJson();
    // The saved form writes "email" even when it is empty, unlike the registration body, which
    // leaves the key out.
    EXPECT_EQ(KeysOf(saved), "api_token,userId,username,additionalFields,email,guest,active,creationDate,creationVersion");
    // Of the texts only the phone number is set, so the others are left out; the three numbers are
    // written even when unset.
    EXPECT_EQ(saved["additionalFields"].Dump(), R"({"phoneNumber":"0912","city":-1,"ostan":-1,"sex":-1})");
    EXPECT_EQ(saved.Dump().find("secret-pw"), std::string::npos);

    // Reading the saved form into an empty user shows that both directions agree on the key names.
    User back;
    back.FromJson(saved);
    EXPECT_EQ(back.Username, "dara");
    EXPECT_EQ(back.token, "tok");
    EXPECT_EQ(back.PhoneNumber, "0912");
}

TEST_F(OrvexUserTest, WithoutABackendObjectEveryAccountRequestFailsAtOnceAndOnce) {
    StopApp();
    using Send = void (OrvexBackEnd::OrvexUser::*)(OrvexBackEnd::ResponseCallback);
    // Pointers to members let one loop body run the four requests, which share the same signature.
    for (Send send : {&OrvexBackEnd::OrvexUser::LoginAsGuestInBackground, &OrvexBackEnd::OrvexUser::LoginInBackground,
                      &OrvexBackEnd::OrvexUser::CompleteRegistrationInBackgrond,
                      &OrvexBackEnd::OrvexUser::UpdateUserInBackground}) {
        auto user = std::make_shared<OrvexBackEnd::OrvexUser>();
        int calls = 0;
        // Starts at a value the failure does not use, so a 0 below proves that the callback set
        // it.
        int status = -1;
        ((*user).*send)([&](const engine::HttpResponse& r) {
            ++calls;
            status = r.status;
        });
        // No scene exists at this point, so the call can only have come from inside the request.
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(status, 0);
        StartScene();  // a later scene drains the queue: the answer must not come twice
        scene->Step(1.0f / 60);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(user->islogin);
        // Removes the backend again, since the next request in the loop must also start without
        // one.
        StopApp();
    }
}
