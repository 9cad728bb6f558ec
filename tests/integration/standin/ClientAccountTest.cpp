// The client's account, road and profile classes against the stand-in over real HTTP.
#include <sys/stat.h>

#include <algorithm>

#include "ClientFixture.h"
#include "backend/OrvexBackEnd.h"
#include "backend/OrvexUser.h"
#include "backend/profile.h"
#include "engine/PlayerPrefs.h"
#include "engine/Settings.h"
#include "shell/TopMenu.h"

namespace standin_test {
namespace {

using User = game::OrvexBackEnd::OrvexUser;

// Sends account requests through the client's own user record and checks both the answer and what
// the client keeps of it. `Account` is the common road: it takes the request as a member pointer,
// so guest login, named login and registration are sent and awaited alike. A successful login
// makes its record the backend's `CurrentUser`, which `Register` then edits and sends, so a test
// must log in before it registers. Tests that read the game profile also call
// `LoadConfigAndProfile` first.
class ClientAccountTest : public ClientFixture {
protected:
    // Runs one account request of a user record and steps until its answer was handled.
    engine::HttpResponse Account(const std::shared_ptr<User>& user, void (User::*request)(game::OrvexBackEnd::ResponseCallback)) {
        // The callback writes into this local, so the method steps the client until the answer is
        // there before it returns.
        std::optional<engine::HttpResponse> answer;
        ((*user).*request)([&answer](const engine::HttpResponse& r) { answer = r; });
        // `EXPECT` rather than `ASSERT`, because a fatal assertion can't be used in a method that
        // returns a value. Without an answer the caller gets a default response and its own status
        // check decides.
        EXPECT_TRUE(StepUntil([&] { return answer.has_value(); }));
        return answer.value_or(engine::HttpResponse{});
    }
    engine::HttpResponse GuestLogin() { return Account(std::make_shared<User>(), &User::LoginAsGuestInBackground); }

    // Registers the current guest account with a name, password and e-mail.
    engine::HttpResponse Register(const std::string& name, const std::string& password, const std::string& email) {
        // The current record is edited in place, so it is the guest account itself that gains the
        // name and password. The edits are made before the server agrees, so a caller that needs
        // the old name must read it first.
        std::shared_ptr<User> current = backend->CurrentUser;
        current->Username = name;
        current->Password = password;
        current->Email = email;
        return Account(current, &User::CompleteRegistrationInBackgrond);
    }

    // Gives an empty word when the body is not JSON, and the tests also expect an empty word from
    // answers that carry no status, such as a successful login.
    static std::string StatusWord(const engine::HttpResponse& r) {
        auto doc = engine::Json::Parse(r.body);
        return doc ? (*doc)["status"].Text() : "";
    }
};

TEST_F(ClientAccountTest, GuestLoginLoadsTheConfigurationAndANewProfileWithoutErrors) {
    engine::HttpResponse login = GuestLogin();
    ASSERT_EQ(login.status, 200) << login.body;
    EXPECT_TRUE(backend->CurrentUser->islogin);
    EXPECT_TRUE(backend->CurrentUser->Guest);
    EXPECT_FALSE(backend->CurrentUser->token.empty());
    // "null" is the fallback passed in, so any other value means a record was really stored.
    EXPECT_NE(engine::PlayerPrefs::GetString("CurrentUser", "null"), "null");

    LoadConfigAndProfile();
    game::profile& me = user();
    EXPECT_EQ(me.userId, backend->CurrentUser->UserId);
    EXPECT_EQ(me.nam, "");
    EXPECT_EQ(me.userLevel, 1);
    EXPECT_EQ(me.coin, 1000);
    EXPECT_EQ(me.gem, 50);
    EXPECT_EQ(me.selectHero, game::HeroType::Trainer);
    ASSERT_EQ(me.myHero.size(), 1u);
    EXPECT_EQ(me.myHero[0].lvl, 1);
    ASSERT_EQ(me.myUnits.size(), 5u);
    for (const game::myUnit& unit : me.myUnits) EXPECT_EQ(unit.lvl, 1);
    EXPECT_EQ(me.myMetaData.PlayCount(), 1) << "the fixture skips the tutorial";
    EXPECT_EQ(top->cup, 0);

    // The reading's own follow-up requests (critical damage, quests) are answered too.
    Settle();
    EXPECT_EQ(log->Count(engine::Log::Level::Error), 0u) << log->Text();
    std::vector<std::string> calls = ServerLog();
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const std::string& l) { return l.find("updateSwordCup") != std::string::npos; }));
    // A log line ends with a space and the status, so its last four characters are enough to show
    // that each call succeeded.
    for (const std::string& line : calls) EXPECT_EQ(line.substr(line.size() - 4), " 200") << line;
}

TEST_F(ClientAccountTest, LoginAnswersTheStatusOfAWrongNameOrPassword) {
    ASSERT_EQ(GuestLogin().status, 200);
    engine::HttpResponse registered = Register("Sara_K", "opensesame", "sara@example.org");
    ASSERT_EQ(registered.status, 200) << registered.body;
    EXPECT_FALSE(backend->CurrentUser->Guest);
    // Registered as "Sara_K" but kept in lower case, which is the form the logins below use.
    EXPECT_EQ(backend->CurrentUser->Username, "sara_k");

    struct Case {
        const char* name;
        const char* password;
        long status;
        const char* word;
    } cases[] = {
        {"nobody", "opensesame", 401, "username"},
        {"sara_k", "wrong-password", 401, "password"},
        {"sara_k", "opensesame", 200, ""},
    };
    // The successful case has to stay last, because the profile check after the loop uses the
    // token of whichever login became current.
    for (const Case& c : cases) {
        engine::HttpResponse r = Account(std::make_shared<User>(c.name, c.password), &User::LoginInBackground);
        EXPECT_EQ(r.status, c.status) << c.name << " / " << c.password;
        EXPECT_EQ(StatusWord(r), c.word) << c.name;
    }
    // The last login's token is the current user's and reaches the profile.
    EXPECT_EQ(ProfileOf(backend->CurrentUser->token).value("username", ""), "sara_k");
}

TEST_F(ClientAccountTest, RegistrationRefusesATakenNameOrEmail) {
    ASSERT_EQ(GuestLogin().status, 200);
    ASSERT_EQ(Register("taken_name", "opensesame", "first@example.org").status, 200);

    struct Case {
        const char* name;
        const char* email;
        const char* word;
    } cases[] = {
        {"TAKEN_NAME", "", "username"},
        {"other_name", "First@Example.org", "email"},
        {"x", "", "username"},
    };
    std::string guestName;
    for (const Case& c : cases) {
        // Each case starts from a new guest, since `Register` overwrites fields of the current
        // record even when it is refused.
        ASSERT_EQ(GuestLogin().status, 200);
        // Read before `Register` replaces it. After the loop it holds the last guest's name, an
        // account that still has no password.
        guestName = backend->CurrentUser->Username;
        engine::HttpResponse r = Register(c.name, "opensesame", c.email);
        EXPECT_EQ(r.status, 409) << c.name;
        EXPECT_EQ(StatusWord(r), c.word) << c.name;
        EXPECT_TRUE(backend->CurrentUser->Guest) << "a refused registration leaves the guest account";
    }
    // A guest account cannot log in before it has a password: "not registered", no status.
    engine::HttpResponse guest = Account(std::make_shared<User>(guestName, "anything"),
                                         &User::LoginInBackground);
    EXPECT_EQ(guest.status, 401);
    EXPECT_EQ(StatusWord(guest), "");
}

TEST_F(ClientAccountTest, UnknownFunctionsBadBodiesAndTokensGetTheirErrors) {
    ASSERT_EQ(GuestLogin().status, 200);
    engine::HttpResponse unknown = Run("noSuchFunction");
    EXPECT_EQ(unknown.status, 404);
    // Compared as raw text, so a change in spacing or wording of the error fails here even if the
    // JSON means the same.
    EXPECT_EQ(unknown.body, R"({"error":"unknown server function: noSuchFunction"})");

    // Valid JSON that is not an object gets 400 just like text that is not JSON. The 401 answers
    // below are for proper objects whose token is unknown or null.
    EXPECT_EQ(Post("getUserProfile", std::string("[1, 2]")).status, 400);
    EXPECT_EQ(Post("getUserProfile", std::string("not json")).status, 400);
    EXPECT_EQ(CallAs("not-a-token", "getUserProfile").status, 401);
    EXPECT_EQ(Post("getUserProfile", Json{{"api_token", nullptr}}).status, 401);
    EXPECT_EQ(Post("Register", Json::object()).status, 404) << "named by the service, never answered";
}

TEST_F(ClientAccountTest, AProfileChangeAndAMatchEndAreKeptAcrossARestart) {
    ASSERT_EQ(GuestLogin().status, 200);
    ASSERT_EQ(Register("keeper", "opensesame", "").status, 200);
    LoadConfigAndProfile();

    std::optional<bool> changed;
    user().DataChangeActiveDeck(2, [&](bool ok) { changed = ok; });
    ASSERT_TRUE(StepUntil([&] { return changed.has_value(); }));
    EXPECT_TRUE(*changed);

    engine::Json match = engine::Json::MakeObject();
    match.Set("questIdList", engine::Json::MakeArray());
    match.Set("heart", 2);
    match.Set("coin", 20);
    match.Set("battlePassPoint", 10);
    match.Set("arenaType", 1);
    match.Set("killCount", 37);
    engine::HttpResponse end = Run("endMatchV3", match);
    ASSERT_EQ(end.status, 200) << end.body;
    auto answer = engine::Json::Parse(end.body);
    // The account has no earlier points, so the total, the day's points and the arena maximum all
    // equal this one match's 30.
    EXPECT_EQ((*answer)["KZD_AmatureTotal"].AsInt64(), 30);
    EXPECT_EQ((*answer)["KZD_AmatureDay"].AsInt64(), 30);
    EXPECT_EQ((*answer)["arena"]["maxAmaturePoint"].AsInt64(), 30);

    // Both the stand-in and the client start again; the client keeps its saved account.
    RestartServer();
    // Set after the server is up again and before the client starts, so that the new client uses
    // the restarted server's address.
    engine::Settings::Set("server", server->ServiceUrl());
    StartClient();
    // No login is sent after the restart, so being logged in can only come from the saved account.
    ASSERT_TRUE(backend->CurrentUser->islogin);
    LoadConfigAndProfile();
    EXPECT_EQ(user().activeDeckIndex, 2);
    // One play from the fixture's skipped tutorial plus the match just ended; only the match
    // counts as a win.
    EXPECT_EQ(user().myMetaData.PlayCount(), 2);
    EXPECT_EQ(user().myMetaData.WinCount(), 1);
    EXPECT_EQ(user().coin, 1000 + 20) << "the configured coins of a win at level 1";
    EXPECT_EQ(user().KZD_KillLeaderBoard, 37);
    EXPECT_EQ(top->cup, 30);
}

TEST_F(ClientAccountTest, TheStateFileIsOwnerOnlyAndHoldsNoPasswordOrToken) {
    ASSERT_EQ(GuestLogin().status, 200);
    ASSERT_EQ(Register("private", "a-secret-password", "").status, 200);
    std::string state = dir.Read("backend-state.json");
    // A search in an empty text finds nothing, so without this check an unread file would pass all
    // the searches below.
    ASSERT_FALSE(state.empty());
    EXPECT_EQ(state.find("a-secret-password"), std::string::npos);
    EXPECT_EQ(state.find(backend->CurrentUser->token), std::string::npos);
    EXPECT_EQ(state.find("device-secret-0042"), std::string::npos);
    struct stat info {};
    ASSERT_EQ(::stat(statePath.c_str(), &info), 0);
    // The mask drops the file-type bits and leaves the permissions: read and write for the owner,
    // nothing for group or others.
    EXPECT_EQ(info.st_mode & 0777, 0600);
    for (const std::string& line : ServerLog()) EXPECT_EQ(line.find(backend->CurrentUser->token), std::string::npos);
}

}  // namespace
}  // namespace standin_test
