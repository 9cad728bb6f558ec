/*
 * Wraps each callback so its return is counted under the mutex and wakes waiting threads.
 */
#include "engine/CountingHttpClient.h"

namespace engine {

void CountingHttpClient::Send(HttpRequest request, HttpCallback done) {
    {
        std::lock_guard lock(mutex_);
        // Counted before sending, as an answer may arrive before Send returns; Pending would
        // otherwise wrap below zero.
        ++sent_;
    }
    inner_->Send(std::move(request), [this, done = std::move(done)](HttpResponse response) {
        // Runs without the lock, so the callback may use this client.
        done(std::move(response));
        {
            std::lock_guard lock(mutex_);
            ++completed_;
        }
        cv_.notify_all();
    });
}

size_t CountingHttpClient::Completed() const {
    std::lock_guard lock(mutex_);
    return completed_;
}

size_t CountingHttpClient::Pending() const {
    std::lock_guard lock(mutex_);
    return sent_ - completed_;
}

bool CountingHttpClient::WaitBeyond(size_t seen, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return cv_.wait_for(lock, timeout, [&] { return completed_ > seen; });
}

}  // namespace engine
