// The account's fixed paths: guest login, login, registration of a guest account and the update
// of its personal fields. Passwords are kept only as salted PBKDF2 hashes.
#include <algorithm>
#include <cctype>
#include <ctime>

#include "../Crypto.h"
#include "../PlayerTemplate.h"
#include "../AuthoredData.h"
#include "Common.h"
#include "Functions.h"

namespace standin::functions {
namespace {

// Applied to usernames and emails before they are looked up or stored, so "Ali" and "ali" are one
// account. The lambda takes unsigned char because tolower is undefined for negative values.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Always UTC, whatever the machine's time zone: 0 gives "1970-01-01T00:00:00Z". Those 20
// characters and the terminator fit the buffer.
std::string IsoTime(int64_t unix) {
    std::time_t t = static_cast<std::time_t>(unix);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buffer;
}

// Expects a name already passed through Lower, since an upper-case letter is refused. Length is
// counted in bytes, 3 to 32 inclusive: "ab" fails and "a.b" passes.
bool ValidUsername(const std::string& name) {
    if (name.size() < 3 || name.size() > 32) return false;
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::islower(c) || std::isdigit(c) || c == '_' || c == '.' || c == '-';
    });
}

// Checks the shape only: something on both sides of the first "@", no white space, at most 254
// bytes. "a@b" passes, "@b" and "a@" do not. Callers treat an empty email as "not given" before
// they come here.
bool ValidEmail(const std::string& email) {
    auto at = email.find('@');
    return email.size() <= 254 && at != std::string::npos && at > 0 && at + 1 < email.size() &&
           email.find_first_of(" \t\r\n") == std::string::npos;
}

// The account record as the client reads it from an answer's "data".
Json AccountRecord(Player player, const std::string& token) {
    Json& account = player.account();
    Json record{{"api_token", token},
                {"userId", player.id},
                {"username", Str(account, "username")},
                {"guest", Bool(account, "guest")},
                {"active", Bool(account, "active", true)},
                {"additionalFields", Obj(account, "additionalFields")},
                {"creationDate", Str(account, "creationDate")},
                {"creationVersion", Str(account, "creationVersion")}};
    // A guest starts with "" as its email, and the answer then has no "email" key at all.
    if (!Str(account, "email").empty()) record["email"] = Str(account, "email");
    return record;
}

// The signed-in account a registration or update names: its token must belong to that user id.
Json* Caller(Backend& backend, const Json& body, const char* idKey) {
    // The id's key is a parameter because the two requests spell it differently: "userid" in
    // registration, "userId" in an update. The returned pointer also serves to tell the caller's
    // own record from another account's in the uniqueness checks.
    Json* user = backend.store().FindByToken(Str(body, "api_token"));
    if (!user || Str(Obj(*user, "profile"), "_id") != Str(body, idKey)) return nullptr;
    return user;
}

// Merges rather than replaces: an empty text or a null number leaves the stored value, so a
// request can send just the fields it changes. It also means a name cannot be cleared by sending
// "".
void CopyPersonal(Json& fields, const Json& from) {
    for (const char* key : {"firstName", "lastName", "phoneNumber"})
        if (!Str(from, key).empty()) fields[key] = Str(from, key);
    for (const char* key : {"city", "ostan", "sex"})
        if (!Member(from, key).is_null()) fields[key] = Int(from, key, -1);
}

// Each call makes a new account; the device's digest goes into the profile facts and is not used
// here to find an earlier guest.
Reply LoginGuest(Backend& backend, Call& call) {
    PlayerStore& store = backend.store();
    NewAccountFacts facts;
    facts.username = store.NewGuestName();
    facts.deviceDigest = store.DeviceDigest(Str(call.body, "deviceSn"));
    facts.apkType = Str(call.body, "apkType");
    facts.version = Str(call.body, "version");
    facts.now = call.now;
    facts.playCount = backend.options().newPlayerPlayCount;

    // The record is added empty first because the profile needs the id that the store gives it.
    Player player = store.Add(Json::object());
    facts.userId = player.id;
    // The null password marks the account as unregistered, which Login tests for.
    player.account() = Json{{"username", facts.username},
                            {"email", ""},
                            {"guest", true},
                            {"active", true},
                            {"additionalFields", {{"city", -1}, {"ostan", -1}, {"sex", -1}}},
                            {"creationDate", IsoTime(call.now)},
                            {"creationVersion", facts.version},
                            {"password", nullptr},
                            {"tokens", Json::array()}};
    player.profile() = NewProfile(facts);
    player.server() = Json{{"cups", 0}};
    if (backend.options().invitedFriends) player.server()["invitees"] = authored::InvitedFriends();
    // Issued only after the account is assigned, because that assignment replaces the whole
    // object, "tokens" list included.
    std::string token = store.IssueToken(player);
    call.changed = true;
    return Reply::Of({{"data", AccountRecord(player, token)}});
}

// Refusals share status 401 and differ in the answer: "username" for an unknown name, an empty
// object for an unregistered guest, "password" for a wrong one. Success issues a new token, so
// even a login changes the state.
Reply Login(Backend& backend, Call& call) {
    Json* user = backend.store().FindByUsername(Lower(Str(call.body, "username")));
    if (!user) return Reply::Status(401, "username");
    Player player{*user, Str(Obj(*user, "profile"), "_id")};
    const Json& hash = Member(player.account(), "password");
    // A guest account has no password yet: it is not registered.
    if (!hash.is_object()) return Reply::Of(Json::object(), 401);
    if (!crypto::CheckPassword(Str(call.body, "password"), hash)) return Reply::Status(401, "password");
    std::string token = backend.store().IssueToken(player);
    call.changed = true;
    return Reply::Of({{"data", AccountRecord(player, token)}});
}

// Turns the guest into a registered account in place, keeping its id and progress. Every check
// that can refuse comes before the first write, so a refused request leaves the account as it was;
// keep new checks above the writes.
Reply CompleteRegistration(Backend& backend, Call& call) {
    Json* user = Caller(backend, call.body, "userid");
    if (!user) return Reply::Error(401, "unknown or missing api_token");
    Player player{*user, Str(Obj(*user, "profile"), "_id")};
    Json& account = player.account();
    // Registration works once: afterwards "guest" is false and a repeat gets 409 "registered".
    if (!Bool(account, "guest")) return Reply::Status(409, "registered");

    std::string username = Lower(Str(call.body, "username"));
    if (!ValidUsername(username)) return Reply::Status(409, "username");
    // Finding the caller's own record is no conflict, so a guest may keep its present name.
    if (Json* other = backend.store().FindByUsername(username); other && other != user)
        return Reply::Status(409, "username");
    std::string password = Str(call.body, "password");
    // Unlike the username and email, the password is not lowered. Its length is counted in bytes:
    // 5 is refused, 6 and 128 are accepted.
    if (password.size() < 6 || password.size() > 128) return Reply::Status(409, "password");
    std::string email = Lower(Str(call.body, "email"));
    if (!email.empty()) {
        if (!ValidEmail(email)) return Reply::Status(409, "email");
        if (Json* other = backend.store().FindByEmail(email); other && other != user) return Reply::Status(409, "email");
        account["email"] = email;
    }
    account["username"] = username;
    account["password"] = crypto::HashPassword(password, backend.options().passwordIterations);
    account["guest"] = false;
    CopyPersonal(account["additionalFields"], Obj(call.body, "additionalFields"));
    // The profile holds its own copy of the name, so both must change together.
    player.profile()["username"] = username;
    call.changed = true;
    // The token the caller sent is returned; registration issues no new one.
    return Reply::Of({{"data", AccountRecord(player, Str(call.body, "api_token"))}});
}

// Changes the email and the personal fields only, for guests and registered accounts alike. An
// empty email keeps the stored one.
Reply UpdateUser(Backend& backend, Call& call) {
    Json* user = Caller(backend, call.body, "userId");
    if (!user) return Reply::Error(401, "unknown or missing api_token");
    Player player{*user, Str(Obj(*user, "profile"), "_id")};
    Json& account = player.account();
    std::string email = Lower(Str(call.body, "email"));
    if (!email.empty()) {
        if (!ValidEmail(email)) return Reply::Status(409, "email");
        if (Json* other = backend.store().FindByEmail(email); other && other != user) return Reply::Status(409, "email");
        account["email"] = email;
    }
    // Personal fields are taken from the top level of the body first and from "additionalFields"
    // second, so the nested value wins: "city" 3 outside and 5 inside stores 5.
    CopyPersonal(account["additionalFields"], call.body);
    CopyPersonal(account["additionalFields"], Obj(call.body, "additionalFields"));
    call.changed = true;
    return Reply::Of({{"data", AccountRecord(player, Str(call.body, "api_token"))}});
}

}  // namespace

// These names are the last part of the URL the client posts to, so their spelling must match the
// client's.
void AddAccountPaths(Backend& backend) {
    backend.AddFixedPath("LoginGuest", LoginGuest);
    backend.AddFixedPath("Login", Login);
    backend.AddFixedPath("CompleteRegistration", CompleteRegistration);
    backend.AddFixedPath("UpdateUser", UpdateUser);
}

}  // namespace standin::functions
