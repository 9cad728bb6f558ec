#pragma once
// The libcurl face of IHttpClient: a fixed pool of worker threads, each sending one request at a
// time with its own connection cache. libcurl itself stays inside CurlHttpClient.cpp.
#include <memory>
#include <thread>
#include <vector>

#include "engine/Http.h"

namespace engine {

// Sends requests with libcurl on its worker threads; see the file comment.
class CurlHttpClient final : public IHttpClient {
public:
    static constexpr int kDefaultWorkers = 4;

    explicit CurlHttpClient(int workers = kDefaultWorkers);
    // Cancels what is still queued or in flight (those callbacks run with status 0 and the error
    // "request cancelled: the HTTP client was shut down") and joins the workers, so no callback
    // runs after the destructor has returned.
    ~CurlHttpClient() override;

    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void Send(HttpRequest request, HttpCallback done) override;

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    std::vector<std::thread> workers_;
};

}  // namespace engine
