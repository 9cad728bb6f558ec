#include "StandInFixture.h"

#include <future>

namespace standin_test {

std::string FixturePath(const std::string& name) {
    return std::string(MD_SOURCE_DIR) + "/tests/integration/fixtures/" + name;
}

// The "data" key is present in each line, as null when no data is given: Line("coin", 100) has
// null there, Line("card", 1, "Piestess") has the name.
Json Line(const std::string& type, int64_t count, const std::string& data) {
    Json line = {{"index", 0}, {"type", type}, {"count", count}};
    line["data"] = data.empty() ? Json() : Json(data);
    return line;
}

Json Prizes(std::initializer_list<Json> lines) {
    Json list = Json::array();
    for (const Json& line : lines) list.push_back(line);
    return list;
}

void StandInFixture::SetUp() {
    statePath = dir.File("backend-state.json");
    http = engine::MakeCurlHttpClient();
    StartServer();
}

void StandInFixture::TearDown() {
    StopServer();
    http.reset();
}

void StandInFixture::StartServer() {
    standin::StandInOptions options;
    options.backend.statePath = statePath;
    options.backend.configPath = configPath.empty() ? FixturePath("RemoteConfig.json") : configPath;
    options.backend.eventsPath = dir.File("backend-events.jsonl");
    options.backend.newPlayerPlayCount = newPlayerPlayCount;
    options.backend.invitedFriends = invitedFriends;
    options.picturesDir = picturesDir;
    // Zero on the first start, which asks for a free port; the number received is stored below and
    // used again.
    options.port = port;  // a restart answers where the client already sends
    options.backend.passwordIterations = 1000;
    options.backend.seed = 7;
    // Reads `now` at each call, so a test can move time without a restart.
    options.backend.clock = [this] { return now.load(); };
    options.backend.log = [this](const std::string& line) {
        // Log lines may come from the server's threads while a test reads them.
        std::lock_guard lock(logMutex_);
        serverLog_.push_back(line);
    };
    server = std::make_unique<standin::StandIn>(options);
    std::string error;
    // A failed assertion leaves this function but not its caller, and `port` keeps its old value.
    ASSERT_TRUE(server->Start(&error)) << error;
    port = server->Port();
}

void StandInFixture::StopServer() { server.reset(); }

Answer StandInFixture::Post(const std::string& name, const std::string& rawBody) {
    engine::HttpRequest request;
    request.url = server->ServiceUrl() + "/" + name;
    request.body = rawBody;
    request.headers.emplace_back("Content-Type", "application/json");
    std::promise<engine::HttpResponse> done;
    auto answer = done.get_future();
    http->Send(request, [&done](engine::HttpResponse response) { done.set_value(std::move(response)); });
    // Blocks until the callback has delivered, which keeps `done` alive for as long as the
    // callback refers to it.
    engine::HttpResponse response = answer.get();
    return Answer{response.status, response.body};
}

Answer StandInFixture::Post(const std::string& name, const Json& body) { return Post(name, body.dump()); }

Answer StandInFixture::CallAs(const std::string& playerToken, const std::string& name, Json body) {
    body["api_token"] = playerToken;
    body["Segment"] = Json::array();
    body["ABTest"] = Json::array();
    return Post(name, body);
}

Answer StandInFixture::Call(const std::string& name, Json body) { return CallAs(token, name, std::move(body)); }

// The device number is the same each time, yet each call makes a separate account.
std::string StandInFixture::NewGuest(bool makeCurrent) {
    Answer a = Post("LoginGuest", Json{{"check", true}, {"deviceSn", "device-1"}, {"apkType", "Myket"},
                                       {"version", "1.3"}, {"ip", ""}});
    EXPECT_EQ(a.status, 200) << a.body;
    Json data = a.json()["data"];
    std::string t = data.value("api_token", "");
    if (makeCurrent) {
        token = t;
        userId = data.value("userId", "");
    }
    return t;
}

Json StandInFixture::ProfileOf(const std::string& playerToken) {
    Answer a = CallAs(playerToken, "getUserProfile", Json{{"notifId", ""}, {"deviceSN", "device-1"}, {"convertPointToLegue", true}});
    EXPECT_EQ(a.status, 200) << a.body;
    return a.json()["profile"];
}

Json StandInFixture::Profile() { return ProfileOf(token); }

std::string StandInFixture::IdOf(const std::string& playerToken) { return ProfileOf(playerToken).value("_id", ""); }

// The server is down while the file changes, so it cannot overwrite the edit and reads it on
// starting.
void StandInFixture::EditPlayer(const std::string& id, const std::function<void(Json& record)>& edit) {
    StopServer();
    Json state = Json::parse(dir.Read("backend-state.json"), nullptr, false);
    ASSERT_TRUE(state.is_object());
    // Checked first because indexing an unknown id would quietly add an empty record.
    ASSERT_TRUE(state["users"].contains(id)) << id;
    edit(state["users"][id]);
    dir.Write("backend-state.json", state.dump());
    StartServer();
}

std::vector<std::string> StandInFixture::ServerLog() const {
    std::lock_guard lock(logMutex_);
    return serverLog_;
}

}  // namespace standin_test
