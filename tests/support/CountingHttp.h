#pragma once
// Passes requests to another client (the real one, to a server on 127.0.0.1) and counts the
// answers sent and completed, so a test waits for the client's worker between frames instead of
// sleeping. Thread-safe.
//
//   auto http = std::make_shared<test::CountingHttp>(engine::MakeCurlHttpClient());
//   size_t seen = http->Completed();  scene.Step(dt);  http->WaitBeyond(seen, 200ms);
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>

#include "engine/Http.h"

namespace test {

class CountingHttp : public engine::IHttpClient {
public:
    explicit CountingHttp(std::shared_ptr<engine::IHttpClient> inner) : inner_(std::move(inner)) {}
    // Lets the inner client finish (its workers call back into this object) before the counter goes.
    ~CountingHttp() override { inner_.reset(); }

    void Send(engine::HttpRequest request, engine::HttpCallback done) override;
    // Answers whose callbacks have returned.
    size_t Completed() const;
    // Requests sent and not yet completed.
    size_t Pending() const;
    // Waits until more than `seen` answers completed; false after `timeout`.
    bool WaitBeyond(size_t seen, std::chrono::milliseconds timeout) const;

private:
    std::shared_ptr<engine::IHttpClient> inner_;
    mutable std::mutex mutex_;
    mutable std::condition_variable cv_;
    size_t sent_ = 0;
    size_t completed_ = 0;
};

}  // namespace test
