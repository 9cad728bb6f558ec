#include "StandIn.h"

#include <httplib.h>

#include <atomic>
#include <thread>

namespace standin {
namespace {

constexpr const char* kServicePath = "/OrvexKZD/v1";
constexpr size_t kLargestBody = 4 * 1024 * 1024;
constexpr size_t kLongestLoggedPath = 120;

// The path as it may appear in a log line: printable, bounded.
std::string Printable(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (out.size() >= kLongestLoggedPath) {
            out += "...";
            break;
        }
        out.push_back(c >= 0x20 && c < 0x7f ? c : '?');
    }
    return out;
}

}  // namespace

struct StandIn::Http {
    httplib::Server server;
    std::thread thread;
    std::atomic<bool> listenEnded{false};
    bool stopped = false;
};

StandIn::StandIn(StandInOptions options) : options_(options), backend_(std::move(options.backend)) {}

StandIn::~StandIn() { Stop(); }

std::string StandIn::Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::string StandIn::ServiceUrl() const { return Url() + kServicePath; }

bool StandIn::Start(std::string* error) {
    if (http_) {
        if (error) *error = "already started";
        return false;
    }
    if (!backend_.Open(error)) return false;
    http_ = std::make_unique<Http>();
    httplib::Server& server = http_->server;
    Backend* backend = &backend_;

    server.set_payload_max_length(kLargestBody);
    // One call a connection, so stopping never waits for an idle kept-alive connection.
    server.set_keep_alive_max_count(1);
    // Logged once the answer is ready and before it is written, so a client that has its answer
    // finds the call in the log.
    server.set_post_routing_handler([backend](const httplib::Request& req, httplib::Response& res) {
        backend->Log(req.method + " " + Printable(req.path) + " " + std::to_string(res.status));
    });
    server.Post(std::string(kServicePath) + "/([^/]+)", [backend](const httplib::Request& req, httplib::Response& res) {
        Reply reply = backend->Handle(req.matches[1].str(), req.body);
        res.status = reply.status;
        res.set_content(reply.body, reply.contentType.c_str());
    });
    auto unknown = [](const httplib::Request& req, httplib::Response& res) {
        res.status = 404;
        std::string what = req.path.rfind(std::string(kServicePath) + "/", 0) == 0
                               ? "unknown server function: " + req.path.substr(std::string(kServicePath).size() + 1)
                               : "unknown path: " + req.path;
        res.set_content(Json{{"error", what}}.dump(), "application/json");
    };
    if (!options_.picturesDir.empty() && !server.set_mount_point("/kzd/", options_.picturesDir)) {
        if (error) *error = "no picture folder at " + options_.picturesDir;
        http_.reset();
        return false;
    }
    server.Post(".*", unknown);
    server.Get(".*", unknown);

    port_ = options_.port > 0 ? (server.bind_to_port("127.0.0.1", options_.port) ? options_.port : -1)
                              : server.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) {
        if (error) *error = "cannot listen on 127.0.0.1" + (options_.port > 0 ? ":" + std::to_string(options_.port) : "");
        http_.reset();
        port_ = -1;
        return false;
    }
    Http* http = http_.get();
    // The socket already listens, so a client that connects before the thread runs simply waits.
    http->thread = std::thread([http] {
        http->server.listen_after_bind();
        http->listenEnded = true;
    });
    return true;
}

void StandIn::Stop() {
    if (!http_ || http_->stopped) return;
    http_->stopped = true;
    // httplib ignores stop() until its accept loop has started, so wait for that first.
    while (!http_->server.is_running() && !http_->listenEnded) std::this_thread::yield();
    http_->server.stop();
    if (http_->thread.joinable()) http_->thread.join();
}

}  // namespace standin
