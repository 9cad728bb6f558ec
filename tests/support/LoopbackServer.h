#pragma once
// A real HTTP server on 127.0.0.1 for tests: it starts on a free port in its own threads, answers
// the routes a test scripts (path -> handler returning status and body), records every request
// it got (method, path, body, headers), and stops in its destructor. Plain HTTP only.
//
//   #include "support/LoopbackServer.h"
//   test::LoopbackServer server;
//   server.Post("/OrvexKZD/v1/getUserProfile", 200, R"({"profile":{}})");
//   ... client posts to server.Url("/OrvexKZD/v1/getUserProfile") ...
//   EXPECT_EQ(server.RequestsTo("/OrvexKZD/v1/getUserProfile").at(0).body, "...");
//
// Handlers run on the server's threads. A handler that blocks must be released by the test
// before the server is destroyed (the destructor waits for running handlers).
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "LoopbackReply.h"
#include "LoopbackRequest.h"

namespace test {

using LoopbackHandler = std::function<LoopbackReply(const LoopbackRequest&)>;

// A scripted HTTP server on the loopback address.
class LoopbackServer {
public:
    // Starts listening at once; a test can connect as soon as the constructor returns.
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by `path`.
    std::string Url(std::string_view path = "") const;

    // Scripts a route (replacing an earlier one for the same method and path). Requests to a
    // path without a route get 404 with the body "no route". Routes may be added at any time.
    void Route(const std::string& method, const std::string& path, LoopbackHandler handler);
    void Post(const std::string& path, LoopbackHandler handler) { Route("POST", path, std::move(handler)); }
    void Get(const std::string& path, LoopbackHandler handler) { Route("GET", path, std::move(handler)); }
    // A fixed answer.
    void Post(const std::string& path, int status, std::string body, std::string contentType = "application/json");
    void Get(const std::string& path, int status, std::string body, std::string contentType = "application/octet-stream");

    // Every request received so far, in arrival order (recorded before its handler runs).
    std::vector<LoopbackRequest> Requests() const;
    std::vector<LoopbackRequest> RequestsTo(std::string_view path) const;
    // Waits until at least `count` requests have arrived; false when `timeout` passed first.
    bool WaitForRequests(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

    // Stops listening and waits for running handlers; later connections are refused. The
    // destructor calls it.
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int port_ = -1;
};

}  // namespace test
