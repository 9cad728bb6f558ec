/*
 * Builds the account requests from a record and applies their answers to it. Each request method
 * fills a JSON body and hands it to Post, which sends it through the backend object. On a readable
 * HTTP 200 answer ApplyAnswer reads the data with FromJson, makes the record the current user and
 * saves it, and only then does the caller's callback run. ToJson writes the keys that FromJson
 * reads, so a saved account can be loaded again.
 */
#include "backend/OrvexUser.h"

#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace game {

namespace Reader = ExtensionMethods;

OrvexBackEnd::OrvexUser::OrvexUser(std::string username, std::string password)
    : Username(std::move(username)), Password(std::move(password)) {}

// Absent keys are treated in two ways. The token, ids, user name, flags and personal fields fall
// back to their defaults, while the email and the creation date and version keep what the record
// already held. The password and islogin are not touched; ApplyAnswer sets the latter itself.
void OrvexBackEnd::OrvexUser::FromJson(const JsonNode& record) {
    token = Reader::GetJsonValue(record["api_token"], "");
    JsonNode id = record["userId"];
    // "userId", the key ToJson writes, wins; "_id" is read only when "userId" is absent.
    UserId = Reader::GetJsonValue(id.Exists() ? id : record["_id"], "");
    Username = Reader::GetJsonValue(record["username"], "");
    // A present key is read even when it holds "" (the lenient reader would keep the default).
    if (record["email"].Exists()) Email = Reader::GetJsonValue(record["email"], "");
    Guest = Reader::GetJsonValue(record["guest"], false);
    Active = Reader::GetJsonValue(record["active"], false);

    // The personal fields are cleared first, so a record without "additionalFields", or with only
    // some of its keys, leaves no values of an earlier account behind.
    FirstName = "";
    LastName = "";
    PhoneNumber = "";
    city = -1;
    ostan = -1;
    sex = -1;
    JsonNode fields = record["additionalFields"];
    if (fields.IsObject()) {
        if (fields["firstName"].Exists()) FirstName = Reader::GetJsonValue(fields["firstName"], "");
        if (fields["lastName"].Exists()) LastName = Reader::GetJsonValue(fields["lastName"], "");
        if (fields["phoneNumber"].Exists()) PhoneNumber = Reader::GetJsonValue(fields["phoneNumber"], "");
        if (fields["city"].Exists()) city = Reader::GetJsonValue(fields["city"], int32_t{-1});
        if (fields["ostan"].Exists()) ostan = Reader::GetJsonValue(fields["ostan"], int32_t{-1});
        if (fields["sex"].Exists()) sex = Reader::GetJsonValue(fields["sex"], int32_t{-1});
    }

    if (record["creationDate"].Exists()) creationDate = Reader::GetJsonValue(record["creationDate"], "");
    if (record["creationVersion"].Exists()) creationVersion = Reader::GetJsonValue(record["creationVersion"], "");
}

engine::Json OrvexBackEnd::OrvexUser::PersonalFields(bool withNames) const {
    engine::Json fields = engine::Json::MakeObject();
    if (withNames) {
        if (!FirstName.empty()) fields.Set("firstName", FirstName);
        if (!LastName.empty()) fields.Set("lastName", LastName);
        if (!PhoneNumber.empty()) fields.Set("phoneNumber", PhoneNumber);
    }
    // These three are written even when unset, as -1, unlike the names above, which are left out
    // when empty.
    fields.Set("city", city);
    fields.Set("ostan", ostan);
    fields.Set("sex", sex);
    return fields;
}

// Returns a reference, not a copy: it holds only while the backend keeps that user, so callers
// read the token and id from it at once.
const OrvexBackEnd::OrvexUser& OrvexBackEnd::OrvexUser::CurrentOrSelf() const {
    return (OrvexBackEnd::Ins && OrvexBackEnd::Ins->CurrentUser) ? *OrvexBackEnd::Ins->CurrentUser : *this;
}

engine::Json OrvexBackEnd::OrvexUser::ToJson() const {
    // Empty names are left out of the saved form, which loses nothing because FromJson resets them
    // to "" before reading.
    engine::Json fields = PersonalFields(true);

    engine::Json out = engine::Json::MakeObject();
    out.Set("api_token", token);
    out.Set("userId", UserId);
    out.Set("username", Username);
    out.Set("additionalFields", std::move(fields));
    out.Set("email", Email);
    out.Set("guest", Guest);
    out.Set("active", Active);
    out.Set("creationDate", creationDate);
    out.Set("creationVersion", creationVersion);
    return out;
}

// Needs no user name or password: the device id identifies the guest. The device id, store and IP
// address are taken as the backend holds them at this moment, so they must be set before the call
// if they are to be sent.
void OrvexBackEnd::OrvexUser::LoginAsGuestInBackground(ResponseCallback callback) {
    OrvexBackEnd* backend = OrvexBackEnd::Ins;
    engine::Json body = engine::Json::MakeObject();
    body.Set("check", true);
    body.Set("deviceSn", backend ? backend->DeviceSN : engine::Device::DeviceId());
    body.Set("apkType", EnumText::Name(backend ? backend->mymarket : Market::Myket));
    body.Set("version", engine::Device::AppVersion());
    body.Set("ip", backend ? backend->ipAddress : std::string());
    Post("/LoginGuest", body, std::move(callback));
}

void OrvexBackEnd::OrvexUser::LoginInBackground(ResponseCallback callback) {
    engine::Json body = engine::Json::MakeObject();
    body.Set("username", Username);
    body.Set("password", Password);
    Post("/Login", body, std::move(callback));
}

void OrvexBackEnd::OrvexUser::CompleteRegistrationInBackgrond(ResponseCallback callback) {
    // The token and id come from the signed-in account, while the name, password and personal
    // fields come from this record. A form can therefore fill a fresh record and still register
    // the guest who is playing.
    const OrvexUser& current = CurrentOrSelf();
    engine::Json fields = PersonalFields(true);

    engine::Json body = engine::Json::MakeObject();
    body.Set("api_token", current.token);
    body.Set("userid", current.UserId);
    body.Set("username", Username);
    body.Set("password", Password);
    if (!Email.empty()) body.Set("email", Email);
    body.Set("additionalFields", std::move(fields));
    Post("/CompleteRegistration", body, std::move(callback));
}

// Identifies the account as registration does, by the signed-in user's token and id, but sends the
// names and phone at the top level of the body. Hence PersonalFields(false), which leaves only
// city, ostan and sex in "additionalFields". An empty name, phone or email is not sent, so this
// request cannot be used to blank one.
void OrvexBackEnd::OrvexUser::UpdateUserInBackground(ResponseCallback callback) {
    const OrvexUser& current = CurrentOrSelf();
    engine::Json fields = PersonalFields(false);

    engine::Json body = engine::Json::MakeObject();
    body.Set("userId", current.UserId);
    body.Set("api_token", current.token);
    if (!FirstName.empty()) body.Set("firstName", FirstName);
    if (!LastName.empty()) body.Set("lastName", LastName);
    if (!PhoneNumber.empty()) body.Set("phoneNumber", PhoneNumber);
    if (!Email.empty()) body.Set("email", Email);
    body.Set("additionalFields", std::move(fields));
    Post("/UpdateUser", body, std::move(callback));
}

void OrvexBackEnd::OrvexUser::Post(const std::string& path, const engine::Json& body, ResponseCallback callback) {
    // The answer goes to this very record; one made on the stack gets a copy that takes its place.
    std::shared_ptr<OrvexUser> self = weak_from_this().lock();
    if (!self) self = std::make_shared<OrvexUser>(*this);
    // Capturing the shared pointer keeps the record alive until the answer arrives, even if the
    // caller has dropped it.
    auto onAnswer = [self, path, callback = std::move(callback)](const engine::HttpResponse& response) {
        // Applied before the callback, so the callback already sees the new CurrentUser and token.
        // The result is ignored: the callback also runs for a 200 answer that could not be read,
        // and its status alone does not prove a login.
        ApplyAnswer(self, path, response);
        if (callback) callback(response);
    };
    if (!OrvexBackEnd::Ins) {
        engine::Log::Error("Account request " + path + " needs the backend object; not sent");
        engine::HttpResponse failed;
        failed.error = "no backend";
        // Answered at once: no drain may come until some later scene, which must not see it.
        onAnswer(failed);
        return;
    }
    OrvexBackEnd::Ins->PostToPath(path, body, std::move(onAnswer));
}

bool OrvexBackEnd::OrvexUser::ApplyAnswer(const std::shared_ptr<OrvexUser>& self, const std::string& path,
                                          const engine::HttpResponse& response) {
    // A failed request counts as handled and returns true; the record, the current user and the
    // saved form stay as they were.
    if (response.status != 200) return true;
    auto doc = engine::Json::Parse(response.body);
    const engine::Json* data = (doc && doc->IsObject()) ? doc->find("data") : nullptr;
    if (!data || !data->IsObject()) {
        // Nothing is taken from an answer that cannot be read: the account stays as it was.
        engine::Log::Warning("The answer of " + path + " holds no account record; the account is unchanged");
        return false;
    }
    self->FromJson(*data);
    self->islogin = true;
    if (OrvexBackEnd* backend = OrvexBackEnd::Ins) {
        // The order matters: SaveCurrentUser writes whatever CurrentUser points to, so the record
        // must be installed first.
        backend->CurrentUser = self;
        backend->SaveCurrentUser();
    } else {
        // Reached when the backend object is gone by the time the answer is applied. The key
        // equals the default of CurrentUserSavePath, so the account is stored under the usual
        // name.
        engine::PlayerPrefs::SetString("CurrentUser", self->ToJson().Dump());
        engine::PlayerPrefs::Save();
    }
    return true;
}

}  // namespace game
