// The loopback test server over cpp-httplib: one catch-all handler dispatches to scripted routes.
#include "LoopbackServer.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace test {

// The httplib server, its thread, the routes and the record of requests.
struct LoopbackServer::Impl {
    httplib::Server server;
    std::thread thread;
    // Guards routes, requests and stopped, which the test's thread and the server's threads share.
    mutable std::mutex mutex;
    mutable std::condition_variable arrived;
    std::map<std::pair<std::string, std::string>, LoopbackHandler> routes;
    std::vector<LoopbackRequest> requests;
    bool stopped = false;
    // Set by the server thread once listening returns. It lets Stop leave its wait even if the
    // accept loop never reported itself as running.
    std::atomic<bool> listenEnded{false};

    // Runs on httplib's threads, possibly several at once: copies the request, records it, then
    // lets the scripted handler or the 404 fill the response.
    void Handle(const httplib::Request& req, httplib::Response& res) {
        LoopbackRequest r;
        r.method = req.method;
        r.path = req.path;
        r.body = req.body;
        for (const auto& [k, v] : req.headers) r.headers.emplace_back(k, v);

        // The handler is copied under the lock and called after it. A handler that blocks
        // therefore does not hold up other requests, and Route may replace the entry meanwhile.
        LoopbackHandler handler;
        {
            std::lock_guard lock(mutex);
            requests.push_back(r);
            if (const auto it = routes.find({r.method, r.path}); it != routes.end()) handler = it->second;
        }
        // Waiters wake before the handler runs, so WaitForRequests can return while the answer is
        // still being made.
        arrived.notify_all();

        LoopbackReply reply;
        if (handler) {
            reply = handler(r);
        } else {
            reply.status = 404;
            reply.body = "no route";
            reply.contentType = "text/plain";
        }
        res.status = reply.status;
        for (const auto& [k, v] : reply.headers) res.set_header(k, v);
        res.set_content(reply.body, reply.contentType);
    }
};

LoopbackServer::LoopbackServer() : impl_(std::make_unique<Impl>()) {
    // The lambdas keep a raw pointer to the Impl. It stays valid because the destructor joins the
    // thread before impl_ is freed.
    Impl* impl = impl_.get();
    const auto handle = [impl](const httplib::Request& req, httplib::Response& res) { impl->Handle(req, res); };
    impl->server.Get(".*", handle);
    impl->server.Post(".*", handle);
    impl->server.Put(".*", handle);
    impl->server.Delete(".*", handle);
    // One request per connection, so stopping never waits for an idle keep-alive connection.
    impl->server.set_keep_alive_max_count(1);
    port_ = impl->server.bind_to_any_port("127.0.0.1");
    // Thrown before the thread is started, so there is nothing to join.
    if (port_ <= 0) throw std::runtime_error("LoopbackServer: cannot bind 127.0.0.1");
    // The socket already listens, so connections made before the thread runs simply wait.
    impl->thread = std::thread([impl] {
        impl->server.listen_after_bind();
        impl->listenEnded = true;
    });
}

LoopbackServer::~LoopbackServer() { Stop(); }

std::string LoopbackServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void LoopbackServer::Route(const std::string& method, const std::string& path, LoopbackHandler handler) {
    std::lock_guard lock(impl_->mutex);
    impl_->routes[{method, path}] = std::move(handler);
}

void LoopbackServer::Post(const std::string& path, int status, std::string body, std::string contentType) {
    // The stored body and type are copied into each reply, so the route can answer any number of
    // requests.
    Route("POST", path, [status, body = std::move(body), contentType = std::move(contentType)](const LoopbackRequest&) {
        return LoopbackReply{status, body, contentType, {}};
    });
}

void LoopbackServer::Get(const std::string& path, int status, std::string body, std::string contentType) {
    Route("GET", path, [status, body = std::move(body), contentType = std::move(contentType)](const LoopbackRequest&) {
        return LoopbackReply{status, body, contentType, {}};
    });
}

std::vector<LoopbackRequest> LoopbackServer::Requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->requests;
}

std::vector<LoopbackRequest> LoopbackServer::RequestsTo(std::string_view path) const {
    std::lock_guard lock(impl_->mutex);
    std::vector<LoopbackRequest> out;
    for (const auto& r : impl_->requests) {
        if (r.path == path) out.push_back(r);
    }
    return out;
}

bool LoopbackServer::WaitForRequests(size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(impl_->mutex);
    // The predicate is tested before waiting, so requests that arrived earlier count. Since the
    // record is not cleared, count is a total since the start, not a number of new requests.
    return impl_->arrived.wait_for(lock, timeout, [&] { return impl_->requests.size() >= count; });
}

void LoopbackServer::Stop() {
    {
        std::lock_guard lock(impl_->mutex);
        // A second call, such as the destructor's after an explicit Stop, ends here. The lock must
        // be released before the join below, because running handlers need the same mutex to
        // record their requests.
        if (impl_->stopped) return;
        impl_->stopped = true;
    }
    // httplib ignores stop() until its accept loop has started, so wait for that first.
    while (!impl_->server.is_running() && !impl_->listenEnded) std::this_thread::yield();
    impl_->server.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

}  // namespace test
