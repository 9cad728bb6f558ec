// The libcurl client against a loopback server: bodies, statuses, refusals, time-outs, bytes,
// redirects, bad requests, and the client's lifetime; the game's default client can be replaced.
#include "engine/Http.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>

#include "support/FakeHttp.h"
#include "support/LoopbackServer.h"
#include "engine/CurlHttpClient.h"

using engine::CurlHttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using namespace std::chrono_literals;

namespace {

// A door that server handlers wait behind until the test opens it.
class Gate {
public:
    // Returns at once if the gate is already open. The predicate also guards against wake-ups that
    // happen without Open.
    void Wait() {
        std::unique_lock lock(mutex_);
        open_cv_.wait(lock, [&] { return open_; });
    }
    // The gate never closes again, so every present and later waiter passes.
    void Open() {
        {
            // The flag changes under the mutex so that a waiter cannot test it, miss the change
            // and then sleep through the notification. Notifying after the lock is released spares
            // the woken threads a wait for it.
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        open_cv_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable open_cv_;
    bool open_ = false;
};

// Sends one request and waits (bounded) for its answer from the worker thread.
HttpResponse SendAndWait(engine::IHttpClient& client, HttpRequest request) {
    // The callback shares ownership of the promise because it may still run after this function
    // has given up waiting and returned.
    auto promise = std::make_shared<std::promise<HttpResponse>>();
    auto future = promise->get_future();
    client.Send(std::move(request), [promise](HttpResponse r) { promise->set_value(std::move(r)); });
    // The bound turns a callback that never comes into a failed test and not a hung one. It is far
    // longer than the time-out used below, so it does not cut that test short.
    if (future.wait_for(20s) != std::future_status::ready) {
        ADD_FAILURE() << "no answer within the bound";
        return {};
    }
    return future.get();
}

HttpRequest Post(std::string url, std::string body) {
    HttpRequest r;
    r.method = "POST";
    r.url = std::move(url);
    r.body = std::move(body);
    r.headers = {{"Content-Type", "application/json"}};
    return r;
}

HttpRequest Get(std::string url) {
    HttpRequest r;
    r.method = "GET";
    r.url = std::move(url);
    return r;
}

class HttpTest : public testing::Test {
protected:
    // Declared before the client so that it is destroyed after it: the client's workers are
    // finished before the server they talk to goes away.
    test::LoopbackServer server;
    // The argument sets how many requests can be in flight at once; further ones wait in a queue.
    CurlHttpClient client{2};
};

}  // namespace

TEST_F(HttpTest, JsonPostArrivesWithItsBodyAndContentType) {
    server.Post("/OrvexKZD/v1/getUserProfile", 200, R"({"profile":{"nam":"x"}})");
    const auto r = SendAndWait(client, Post(server.Url("/OrvexKZD/v1/getUserProfile"), R"({"api_token":null})"));
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.statusText, "OK");
    EXPECT_EQ(r.body, R"({"profile":{"nam":"x"}})");
    EXPECT_EQ(std::string(r.bytes.begin(), r.bytes.end()), r.body);
    EXPECT_TRUE(r.error.empty());

    const auto got = server.RequestsTo("/OrvexKZD/v1/getUserProfile");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].body, R"({"api_token":null})");
    EXPECT_EQ(got[0].Header("content-type"), "application/json");
    // libcurl may add an Expect: 100-continue header to a POST by itself and hold the body back
    // until the server answers it, which costs an extra wait.
    EXPECT_EQ(got[0].Header("Expect"), "");
}

TEST_F(HttpTest, ErrorStatusesComeWithTheirStatusText) {
    const std::vector<std::tuple<int, std::string, std::string>> cases = {
        {404, "Not Found", "notFound"}, {401, "Unauthorized", R"({"status":"bad"})"}, {500, "Internal Server Error", ""}};
    for (const auto& [status, text, body] : cases) {
        server.Post("/f", status, body, "text/plain");
        const auto r = SendAndWait(client, Post(server.Url("/f"), "{}"));
        EXPECT_EQ(r.status, status);
        EXPECT_EQ(r.statusText, text);
        EXPECT_EQ(r.body, body);
        // The error text is for requests that got no answer. A 404 or 500 is a complete answer, so
        // it keeps its status and body and leaves the error empty.
        EXPECT_TRUE(r.error.empty()) << r.error;
    }
}

TEST_F(HttpTest, ARefusedConnectionGivesStatusZeroAndAnError) {
    std::string url;
    {
        // This server exists only to obtain a port. Once it is destroyed at the end of the scope
        // nothing listens there, and the connection is refused.
        test::LoopbackServer gone;
        url = gone.Url("/getRemoteConfig");
    }
    const auto r = SendAndWait(client, Post(url, "{}"));
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.error.empty());
    EXPECT_TRUE(r.body.empty());
    EXPECT_TRUE(r.bytes.empty());
}

TEST_F(HttpTest, ASlowServerTimesOut) {
    // Shared with the handler, which may still be leaving Wait() when the test ends.
    auto gate = std::make_shared<Gate>();
    server.Post("/slow", [gate](const test::LoopbackRequest&) {
        gate->Wait();
        return test::LoopbackReply{200, "late", "text/plain", {}};
    });
    auto request = Post(server.Url("/slow"), "{}");
    // The handler cannot reply before the gate opens, so the 0.3 second limit must expire first,
    // whatever the speed of the machine.
    request.timeoutSeconds = 0.3;
    const auto r = SendAndWait(client, request);
    // Lets the handler's thread go; it would otherwise stay blocked in Wait while the server is
    // being destroyed.
    gate->Open();
    EXPECT_EQ(r.status, 0);
    // The missing first letter makes the search match both "Timeout" and "timeout".
    EXPECT_NE(r.error.find("imeout"), std::string::npos) << r.error;
    EXPECT_TRUE(r.body.empty());
}

TEST_F(HttpTest, ByteGetReturnsTheExactBytes) {
    std::string all;
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    // The 256 byte values twice over make 512 bytes, so a copy that stopped at the first zero byte
    // would come back empty.
    all += all;  // includes zero bytes and invalid UTF-8
    server.Get("/IMG/banner.png", 200, all, "image/png");
    const auto r = SendAndWait(client, Get(server.Url("/IMG/banner.png")));
    EXPECT_EQ(r.status, 200);
    ASSERT_EQ(r.bytes.size(), all.size());
    // Plain char may be signed, in which case byte 200 reads as -56, so both sides are compared as
    // unsigned.
    EXPECT_TRUE(std::equal(r.bytes.begin(), r.bytes.end(), all.begin(),
                           [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); }));
    EXPECT_EQ(r.body, all);
}

TEST_F(HttpTest, GetFollowsRedirectsButPostDoesNot) {
    const auto redirect = [&](const test::LoopbackRequest&) {
        return test::LoopbackReply{302, "", "text/plain", {{"Location", "/new"}}};
    };
    server.Get("/old", redirect);
    server.Post("/old", redirect);
    server.Get("/new", 200, "moved here");
    const auto got = SendAndWait(client, Get(server.Url("/old")));
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(got.body, "moved here");
    const auto posted = SendAndWait(client, Post(server.Url("/old"), "{\"api_token\":\"t\"}"));
    // The redirect is handed to the caller as it came, so a body with a token in it is not sent on
    // to another address.
    EXPECT_EQ(posted.status, 302);
    EXPECT_EQ(posted.statusText, "Found");
    // The single request is the one from the GET; a POST that had followed the redirect would make
    // it two.
    EXPECT_TRUE(server.RequestsTo("/new").size() == 1u);
}

TEST_F(HttpTest, BadRequestsFailWithoutReachingTheServer) {
    auto injected = Post(server.Url("/f"), "{}");
    // A line break in a header value would end that header and begin another, so the whole request
    // is refused and the value is not trimmed.
    injected.headers.emplace_back("X-Token", "a\r\nX-Evil: 1");
    auto r = SendAndWait(client, injected);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.error.find("invalid request header"), std::string::npos) << r.error;

    auto put = Post(server.Url("/f"), "{}");
    put.method = "DELETE";
    r = SendAndWait(client, put);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.error.find("unsupported HTTP method"), std::string::npos) << r.error;

    r = SendAndWait(client, Get("ftp://127.0.0.1/file"));
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.error.empty());
    // Checked once at the end, so it covers the refused header and the refused method together.
    EXPECT_TRUE(server.Requests().empty());
}

TEST(HttpClientLifetime, DestroyingTheClientCancelsEverythingAndJoinsItsWorkers) {
    test::LoopbackServer server;
    // Shared with the handler, which may still be leaving Wait() when the test ends.
    auto gate = std::make_shared<Gate>();
    server.Post("/slow", [gate](const test::LoopbackRequest&) {
        gate->Wait();
        return test::LoopbackReply{200, "late", "text/plain", {}};
    });

    // The counters are declared outside the client's scope because the callbacks hold references
    // to them, and are atomic because callbacks run on other threads.
    std::atomic<bool> destroyed{false};
    std::atomic<int> answers{0};
    std::atomic<int> lateAnswers{0};
    std::atomic<int> cancelled{0};
    {
        // With a single worker the blocked first request keeps the other two in the queue, so the
        // destructor meets both kinds.
        CurlHttpClient client(1);
        for (int i = 0; i < 3; ++i) {  // one in flight, two queued behind it
            client.Send(Post(server.Url("/slow"), "{}"), [&](HttpResponse r) {
                // destroyed turns true only after the destructor has returned, so a callback that
                // sees it set has outlived the client.
                if (destroyed) ++lateAnswers;
                ++answers;
                if (r.status == 0 && r.error.find("cancelled") != std::string::npos) ++cancelled;
            });
        }
        // Without this wait the client could be destroyed while all three requests are still
        // queued, and cancelling a running transfer would go untested.
        ASSERT_TRUE(server.WaitForRequests(1));  // the first request is inside the handler
    }
    destroyed = true;
    // Opened only after the client is gone, so the running request could not have ended with a
    // normal reply. All three answers must be cancellations, one for each Send.
    gate->Open();
    EXPECT_EQ(answers, 3);
    EXPECT_EQ(cancelled, 3);
    EXPECT_EQ(lateAnswers, 0);
}

TEST(HttpClientLifetime, ADefaultClientCanBeReplaced) {
    // Inline delivery runs the callback before the call returns, so status can be a plain local
    // that is read without waiting.
    auto fake = std::make_shared<test::FakeHttp>(test::FakeHttp::Delivery::Inline);
    engine::Http::SetDefault(fake);
    long status = -1;
    engine::Http::PostJson("http://server/f", R"({"a":1})", [&](HttpResponse r) { status = r.status; }, 5.0);
    engine::Http::GetBytes("http://server/img", [](HttpResponse) {});
    // Null takes the fake out again, so later users of the default do not reach it; the last check
    // confirms that Default gives another client.
    engine::Http::SetDefault(nullptr);

    EXPECT_EQ(status, 200);
    const auto sent = fake->All();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].request.method, "POST");
    EXPECT_EQ(sent[0].request.body, R"({"a":1})");
    EXPECT_EQ(sent[0].request.timeoutSeconds, 5.0);
    EXPECT_EQ(sent[0].request.headers,
              (std::vector<std::pair<std::string, std::string>>{{"Content-Type", "application/json"}}));
    EXPECT_EQ(sent[1].request.method, "GET");
    EXPECT_NE(engine::Http::Default(), fake);
}
