#pragma once
// Passes requests to another client and counts the answers sent and completed, so a headless run
// (or a test) can wait for the client's workers between frames instead of sleeping a fixed time.
// Thread-safe.
//
//   auto http = std::make_shared<engine::CountingHttpClient>(engine::MakeCurlHttpClient());
//   size_t seen = http->Completed();  scene.Step(dt);  http->WaitBeyond(seen, 200ms);
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>

#include "engine/Http.h"

namespace engine {

class CountingHttpClient : public IHttpClient {
public:
    explicit CountingHttpClient(std::shared_ptr<IHttpClient> inner) : inner_(std::move(inner)) {}
    // Lets the inner client finish (its workers call back into this object) before the counter goes.
    ~CountingHttpClient() override { inner_.reset(); }

    void Send(HttpRequest request, HttpCallback done) override;
    // Answers whose callbacks have returned.
    size_t Completed() const;
    // Requests sent and not yet completed.
    size_t Pending() const;
    // Waits until more than `seen` answers completed; false after `timeout`.
    bool WaitBeyond(size_t seen, std::chrono::milliseconds timeout) const;

private:
    std::shared_ptr<IHttpClient> inner_;
    mutable std::mutex mutex_;
    mutable std::condition_variable cv_;
    size_t sent_ = 0;
    size_t completed_ = 0;
};

}  // namespace engine
