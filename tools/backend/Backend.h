#pragma once
// The stand-in's answers without the HTTP around them: one call names a server function or a
// fixed path of "/OrvexKZD/v1" and carries a JSON body; the answer comes from the players' state,
// the remote configuration and the authored data. Public functions need a known "api_token";
// the fixed paths (account, leaderboard, analytics) do not. Calls are served one at a time, and
// the state file is written after every call that changed it.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "ConfigView.h"
#include "PlayerStore.h"
#include "RemoteConfigFile.h"
#include "Reply.h"

namespace standin {

struct BackendOptions {
    std::string statePath;   // the state file; "" keeps the state in memory
    std::string configPath;  // the remote configuration file served whole
    std::string configText;  // used instead of configPath when not empty
    std::string eventsPath;  // analytics events, one JSON object a line; "" keeps none
    int newPlayerPlayCount = 0;       // 0: new accounts start on the tutorial path; 1 skips it
    bool invitedFriends = false;      // new accounts start with the authored invited friends
    int passwordIterations = 200000;  // PBKDF2 rounds of a new password hash
    uint64_t seed = 0;                // 0: a random seed
    std::function<int64_t()> clock;   // unix seconds; empty: the system clock
    std::function<void(const std::string&)> log;  // one line per call (path and status); empty: none
};

class Backend;

// One call being answered. `player` is the caller of a public function (the token's owner).
struct Call {
    std::string name;
    const Json& body;
    std::optional<Player> player;
    int64_t now = 0;
    ConfigView config;
    bool changed = false;  // set by a handler that changed the state

    Player& me() { return *player; }
};

using Handler = std::function<Reply(Backend&, Call&)>;

class Backend {
public:
    explicit Backend(BackendOptions options);

    // Reads the configuration and the state file; false (with `error`) when either is unusable.
    bool Open(std::string* error);
    // Answers one POST to "/OrvexKZD/v1/" + name. Thread-safe: calls run one at a time.
    Reply Handle(std::string_view name, const std::string& body);

    // The names the stand-in answers, as the client calls them.
    std::vector<std::string> PublicFunctionNames() const;
    std::vector<std::string> FixedPathNames() const;

    // For the handlers (under the call lock).
    PlayerStore& store() { return store_; }
    const RemoteConfigFile& config() const { return config_; }
    const BackendOptions& options() const { return options_; }
    std::mt19937_64& random() { return random_; }
    int64_t Now() const;
    void Log(const std::string& line) const;

    void AddFixedPath(std::string name, Handler handler);
    void AddFunction(std::string name, Handler handler);

private:
    Reply Dispatch(std::string_view name, const std::string& body);

    BackendOptions options_;
    RemoteConfigFile config_;
    PlayerStore store_;
    std::mt19937_64 random_;
    std::map<std::string, Handler, std::less<>> fixed_;
    std::map<std::string, Handler, std::less<>> public_;
    std::mutex mutex_;
};

}  // namespace standin
