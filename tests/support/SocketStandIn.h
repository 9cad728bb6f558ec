#pragma once
// The socket.io stand-in (tools/backend/socket, on Debian's python3-socketio) run by a test: it
// starts on free ports of 127.0.0.1 with an accounts file made from the test's tokens, and is
// stopped by its pid when the object goes (or when the test process dies).
//
//   if (auto why = test::SocketStandIn::Missing()) GTEST_SKIP() << *why;
//   test::SocketStandIn server({{"7", "token-7"}}, {"--diagnostics"});
//   auto socket = engine::net::SocketIo::Make(server.Url());
//   test::PumpUntil([&] { return socket->Connected(); }, {socket});
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/ISocketIo.h"

namespace test {

// A running socket stand-in process.
class SocketStandIn {
public:
    // Why the stand-in cannot run here (no Python 3 with socketio, engineio and aiohttp), or
    // nothing when it can.
    static std::optional<std::string> Missing();

    // Starts the stand-in; `accounts` are (user id, token) pairs, written as the HTTP stand-in's
    // state file would hold them. Fails the test (and leaves Url() empty) when it does not start.
    explicit SocketStandIn(const std::vector<std::pair<std::string, std::string>>& accounts,
                           std::vector<std::string> extraArgs = {});
    // Starts the stand-in on an existing accounts file (the HTTP stand-in's state file).
    SocketStandIn(const std::string& accountsFile, std::vector<std::string> extraArgs);
    ~SocketStandIn();
    SocketStandIn(const SocketStandIn&) = delete;
    SocketStandIn& operator=(const SocketStandIn&) = delete;

    bool running() const { return pid_ > 0; }
    // "http://127.0.0.1:P", the real-time and chat server; MatchUrl() the match server.
    const std::string& Url() const { return url_; }
    const std::string& MatchUrl() const { return matchUrl_; }
    // The folder of its files: accounts, its own state ("socket-state.json") and its log.
    const std::string& Folder() const { return folder_; }
    // What it wrote to stderr so far, for failure messages.
    std::string Log() const;
    // Writes the accounts file again (the stand-in re-reads it when it changes).
    void WriteAccounts(const std::vector<std::pair<std::string, std::string>>& accounts) const;
    // Stops it (SIGTERM, then waits); the destructor calls it.
    void Stop();

private:
    bool MakeFolder();
    void Start(const std::string& accountsFile, std::vector<std::string> extraArgs);

    int pid_ = -1;
    std::string folder_;
    std::string url_, matchUrl_;
};

// Steps `step` (a frame of the test's scene, or the sockets' Poll) until `done` holds, waiting on
// the sockets' incoming queues in between; false when `seconds` of real time passed first.
bool PumpUntil(const std::function<bool()>& done, const std::function<void()>& step,
               const std::vector<std::shared_ptr<engine::net::ISocketIo>>& sockets, double seconds = 15.0);
// The same with Poll() of each socket as the step.
bool PumpUntil(const std::function<bool()>& done, const std::vector<std::shared_ptr<engine::net::ISocketIo>>& sockets,
               double seconds = 15.0);

}  // namespace test
