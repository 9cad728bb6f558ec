#pragma once
// The player's account as the client knows it: the token that authorises server calls, the
// account's identity and a few personal fields, with the guest login, account login,
// registration of a guest account and update requests. Saved between runs without the password.
// Make records with std::make_shared: an answer updates the very record that sent the request
// and makes it the current user.
#include <cstdint>
#include <memory>
#include <string>

#include "backend/OrvexBackEnd.h"
#include "data/JsonNode.h"
#include "engine/Json.h"

namespace game {

class OrvexBackEnd::OrvexUser : public std::enable_shared_from_this<OrvexBackEnd::OrvexUser> {
public:
    OrvexUser() = default;
    OrvexUser(std::string username, std::string password);
    OrvexUser(const OrvexUser&) = default;
    OrvexUser& operator=(const OrvexUser&) = default;

    // Reads an account record (an answer's "data" or the saved form); a "password" is not read.
    void FromJson(const JsonNode& record);
    // The saved form; it never holds the password.
    engine::Json ToJson() const;

    // Each posts to its fixed path; on HTTP 200 the answer's "data" is read into this record, the
    // record becomes the logged-in current user and is saved, then `callback` gets the raw answer.
    void LoginAsGuestInBackground(ResponseCallback callback);        // "/LoginGuest"
    void LoginInBackground(ResponseCallback callback);               // "/Login"
    void CompleteRegistrationInBackgrond(ResponseCallback callback);  // "/CompleteRegistration"
    void UpdateUserInBackground(ResponseCallback callback);          // "/UpdateUser"

    bool islogin = false;
    std::string token;
    bool Active = false;
    bool Guest = false;
    std::string UserId;
    std::string Username;
    std::string Password;  // typed into a form and sent by its request; never saved or logged
    std::string Email;
    std::string FirstName;
    std::string LastName;
    std::string PhoneNumber;
    int32_t city = -1;
    int32_t ostan = -1;
    int32_t sex = -1;
    std::string creationDate;
    std::string creationVersion;

private:
    // The "additionalFields" object: the names and phone (each only when not empty) when asked,
    // then city, province and sex.
    engine::Json PersonalFields(bool withNames) const;
    // The signed-in account when the backend has one, else this record.
    const OrvexUser& CurrentOrSelf() const;
    void Post(const std::string& path, const engine::Json& body, ResponseCallback callback);
    // Applies an answer to `self`; false when a 200 answer could not be read.
    static bool ApplyAnswer(const std::shared_ptr<OrvexUser>& self, const std::string& path,
                            const engine::HttpResponse& response);
};

}  // namespace game
