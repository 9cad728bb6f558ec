#pragma once
// The backend stand-in on 127.0.0.1: the Backend's answers over HTTP (cpp-httplib), on threads of
// its own. POST "/OrvexKZD/v1/<name>" reaches a server function or fixed path; GET "/kzd/<file>"
// serves the picture folder (the image host). Every call is logged with its method, path and
// status only, never a body, token or password.
//
//   standin::StandIn server({.backend = {.statePath = "state.json", .configPath = "RemoteConfig.json"}});
//   if (!server.Start(&error)) ...
//   client talks to server.ServiceUrl() ...
#include <memory>
#include <string>

#include "Backend.h"

namespace standin {

struct StandInOptions {
    BackendOptions backend;
    int port = 0;             // 0: a free port
    std::string picturesDir;  // served under "/kzd/"; "" serves none
};

class StandIn {
public:
    explicit StandIn(StandInOptions options);
    ~StandIn();
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    // Opens the backend (configuration and state) and starts listening on 127.0.0.1; false (with
    // `error`) when either failed. A client can connect as soon as it returns.
    bool Start(std::string* error);
    // Stops listening and waits for the calls being answered. The destructor calls it.
    void Stop();

    int Port() const { return port_; }
    std::string Url() const;         // "http://127.0.0.1:<port>"
    std::string ServiceUrl() const;  // Url() + "/OrvexKZD/v1"
    Backend& backend() { return backend_; }

private:
    struct Http;
    StandInOptions options_;
    Backend backend_;
    std::unique_ptr<Http> http_;
    int port_ = -1;
};

}  // namespace standin
