/*
 * Plays the server side of HTTP for code under test. Send picks the answer under the mutex at the
 * moment of sending, records the request, and then either delivers the answer or parks it in held_
 * until a Release takes it out. Callbacks are called after the lock is dropped, so a callback may
 * send again or script new answers. An answer scripted later does not change one already held.
 */
#include "support/FakeHttp.h"

#include <algorithm>
#include <thread>

namespace test {

engine::HttpResponse FakeHttp::Response(long status, std::string body) {
    engine::HttpResponse r;
    r.status = status;
    r.statusText = status == 200 ? "OK" : "Scripted";
    r.body = std::move(body);
    return r;
}

void FakeHttp::Answer(const std::string& function, long status, std::string body) {
    std::lock_guard lock(mutex_);
    answers_[function] = Response(status, std::move(body));
}

void FakeHttp::AnswerAll(Answerer answerer) {
    std::lock_guard lock(mutex_);
    fallback_ = std::move(answerer);
}

void FakeHttp::SetDelivery(Delivery delivery) {
    std::lock_guard lock(mutex_);
    delivery_ = delivery;
}

void FakeHttp::Hold(bool on) {
    std::lock_guard lock(mutex_);
    hold_ = on;
}

size_t FakeHttp::HeldCount() const {
    std::lock_guard lock(mutex_);
    return held_.size();
}

engine::HttpResponse FakeHttp::ResponseFor(const engine::HttpRequest& request, const std::string& function) const {
    auto it = answers_.find(function);
    if (it != answers_.end()) return it->second;
    // The handler runs while Send holds mutex_, which is not recursive, so it must not call back
    // into this object.
    if (fallback_) return fallback_(request);
    return Response(200, "{}");
}

void FakeHttp::Deliver(engine::HttpCallback done, engine::HttpResponse response, Delivery delivery) const {
    if (!done) return;
    if (delivery == Delivery::Inline) {
        done(std::move(response));
        return;
    }
    // Capturing by reference works because join keeps done and response alive until the worker has
    // finished.
    std::thread worker([&] { done(std::move(response)); });
    worker.join();
}

void FakeHttp::Send(engine::HttpRequest request, engine::HttpCallback done) {
    // Without a slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole address
    // becomes the name. A query string would stay part of the name.
    std::string function = request.url.substr(request.url.find_last_of('/') + 1);
    auto parsed = engine::Json::Parse(request.body);
    engine::HttpResponse response;
    Delivery delivery;
    bool hold = false;
    {
        std::lock_guard lock(mutex_);
        response = ResponseFor(request, function);
        // Serials keep counting across Clear while indexes restart. After two held sends (serials
        // 0 and 1) and a Clear, the next send has index 0 but serial 2, so Release(0) cannot hit
        // an older held answer.
        size_t serial = nextSerial_++;
        sent_.push_back({request, function, parsed ? *parsed : engine::Json()});
        serials_.push_back(serial);
        delivery = delivery_;
        hold = hold_;
        if (hold) held_.push_back({serial, response, std::move(done)});
    }
    if (!hold) Deliver(std::move(done), std::move(response), delivery);
}

void FakeHttp::Release() {
    std::vector<Held> held;
    Delivery delivery;
    {
        std::lock_guard lock(mutex_);
        // Requests that callbacks send while holding go into the emptied list and wait for another
        // release.
        held.swap(held_);
        delivery = delivery_;
    }
    for (auto& h : held) Deliver(std::move(h.done), std::move(h.response), delivery);
}

bool FakeHttp::Release(size_t index, std::optional<engine::HttpResponse> response) {
    Held found;
    Delivery delivery;
    {
        std::lock_guard lock(mutex_);
        if (index >= serials_.size()) return false;
        size_t serial = serials_[index];
        auto it = std::find_if(held_.begin(), held_.end(), [serial](const Held& h) { return h.serial == serial; });
        if (it == held_.end()) return false;
        found = std::move(*it);
        held_.erase(it);
        delivery = delivery_;
    }
    Deliver(std::move(found.done), response ? std::move(*response) : std::move(found.response), delivery);
    return true;
}

std::vector<FakeHttp::Sent> FakeHttp::Requests(const std::string& function) const {
    std::lock_guard lock(mutex_);
    std::vector<Sent> out;
    for (const auto& s : sent_)
        if (s.function == function) out.push_back(s);
    return out;
}

std::vector<FakeHttp::Sent> FakeHttp::All() const {
    std::lock_guard lock(mutex_);
    return sent_;
}

void FakeHttp::Clear() {
    std::lock_guard lock(mutex_);
    sent_.clear();
    serials_.clear();
}

}  // namespace test
