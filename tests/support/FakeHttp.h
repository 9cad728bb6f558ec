#pragma once
// The one scripted HTTP client of the tests. It answers each request from a script (by the last
// segment of the address, a server function's name, or by a handler for everything else; 200 "{}"
// until scripted), records what was sent, holds answers until the test releases them when asked,
// and delivers each answer either on a worker thread of its own, as a real client does (joined
// before the call that delivers returns, so tests stay deterministic), or inline on the caller's
// thread before Send returns, as a client that fails at once may do. Thread-safe.
//
//   auto http = std::make_shared<test::FakeHttp>();
//   engine::Http::SetDefault(http);               // the process reset puts the default back
//   http->Answer("getUserProfile", 200, R"({"profile":{}})");
//   http->Hold(true);  ... http->Release(1);      // the second request sent gets its answer
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/Http.h"
#include "engine/Json.h"

namespace test {

class FakeHttp : public engine::IHttpClient {
public:
    enum class Delivery { Worker, Inline };
    // One request as sent.
    struct Sent {
        engine::HttpRequest request;
        std::string function;  // the last segment of the address
        engine::Json body;     // the parsed body (null when it is not JSON)
    };
    using Answerer = std::function<engine::HttpResponse(const engine::HttpRequest&)>;

    explicit FakeHttp(Delivery delivery = Delivery::Worker) : delivery_(delivery) {}

    // Every later request to the function gets this answer.
    void Answer(const std::string& function, long status, std::string body);
    // Answers every request to a function without a scripted answer.
    void AnswerAll(Answerer answerer);
    void SetDelivery(Delivery delivery);

    // While holding, answers wait until released.
    void Hold(bool on);
    // Delivers every held answer, in the order sent.
    void Release();
    // Delivers the answer of the index-th request sent (counting from 0 since the last Clear), with
    // `response` instead of the scripted one when given. False when that request is not held.
    bool Release(size_t index, std::optional<engine::HttpResponse> response = std::nullopt);
    size_t HeldCount() const;

    std::vector<Sent> Requests(const std::string& function) const;
    std::vector<Sent> All() const;
    // Forgets what was sent (held answers stay held).
    void Clear();

    void Send(engine::HttpRequest request, engine::HttpCallback done) override;

    // A response with the status and body ("OK" as the status text for 200).
    static engine::HttpResponse Response(long status, std::string body);

private:
    struct Held {
        size_t serial;
        engine::HttpResponse response;
        engine::HttpCallback done;
    };
    engine::HttpResponse ResponseFor(const engine::HttpRequest& request, const std::string& function) const;
    void Deliver(engine::HttpCallback done, engine::HttpResponse response, Delivery delivery) const;

    mutable std::mutex mutex_;
    Delivery delivery_;
    std::map<std::string, engine::HttpResponse> answers_;
    Answerer fallback_;
    std::vector<Sent> sent_;
    std::vector<size_t> serials_;  // the serial of each entry of sent_
    std::vector<Held> held_;
    size_t nextSerial_ = 0;
    bool hold_ = false;
};

}  // namespace test
