#pragma once
// The backend stand-in started in-process on 127.0.0.1 with a state file in a temporary folder,
// the test fixture configuration and a clock the test sets; calls go over real HTTP (the client's
// libcurl face), as the client's request road sends them.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Http.h"
#include "support/TempDir.h"
#include "tools/backend/StandIn.h"

namespace standin_test {

using Json = nlohmann::json;

inline constexpr int64_t kStart = 1714910400;  // 2024-05-05 12:00:00 UTC, inside the fixture's seasons
inline constexpr int64_t kDay = 86400;

// One HTTP answer.
struct Answer {
    long status = 0;
    std::string body;
    Json json() const { return Json::parse(body, nullptr, false); }
};

class StandInFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the stand-in on the state file (after a Stop, on the same file and port: a restart).
    void StartServer();
    void StopServer();
    void RestartServer() {
        StopServer();
        StartServer();
    }

    // POSTs a fixed path or a server function with `body` as it stands.
    Answer Post(const std::string& name, const Json& body);
    Answer Post(const std::string& name, const std::string& rawBody);
    // A public function as the road sends it: the body with "api_token", "Segment" and "ABTest".
    Answer Call(const std::string& name, Json body = Json::object());
    Answer CallAs(const std::string& token, const std::string& name, Json body = Json::object());
    // A new guest account; its token, which becomes `token` (and its id `userId`) when `makeCurrent`.
    std::string NewGuest(bool makeCurrent = true);
    // The id of the player a token belongs to.
    std::string IdOf(const std::string& playerToken);
    // Stops the stand-in, lets `edit` change one player's stored record ({"account", "profile",
    // "server"}) in the state file, and starts it again.
    void EditPlayer(const std::string& id, const std::function<void(Json& record)>& edit);
    void EditMe(const std::function<void(Json& record)>& edit) { EditPlayer(userId, edit); }
    // The "profile" of the current token's "getUserProfile" answer.
    Json Profile();
    Json ProfileOf(const std::string& playerToken);
    // The stand-in's log lines so far ("POST /OrvexKZD/v1/<name> <status>").
    std::vector<std::string> ServerLog() const;

    test::TempDir dir;
    std::string statePath;
    std::atomic<int64_t> now{kStart};
    // As md-backend --skip-tutorial: a fresh account opens the menu (the stand-in's own default, 0,
    // starts it on the tutorial path).
    int newPlayerPlayCount = 1;
    bool invitedFriends = false;  // new accounts start with the authored invited friends
    std::unique_ptr<standin::StandIn> server;
    std::shared_ptr<engine::IHttpClient> http;
    std::string token;   // the current player's
    std::string userId;  // the current player's
    std::string picturesDir;
    int port = 0;  // the stand-in's port once started (0: a free one)
    // The remote configuration the stand-in serves; the fixture's when empty.
    std::string configPath;

private:
    mutable std::mutex logMutex_;
    std::vector<std::string> serverLog_;
};

// The path of a file under tests/integration/fixtures.
std::string FixturePath(const std::string& name);

// A prize line as the client writes one (Prize::ToJson), and a list of them.
Json Line(const std::string& type, int64_t count, const std::string& data = "");
Json Prizes(std::initializer_list<Json> lines);

}  // namespace standin_test
