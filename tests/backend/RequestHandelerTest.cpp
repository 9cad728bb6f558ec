// The failed-request limiter: the limit of five refusals, repeats answered from the record by the
// caller's own keys, and an owner that only records refusals, sending through the real road.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/BackendTestSupport.h"
#include "backend/OrvexBackEnd.h"
#include "backend/RequestHandeler.h"
#include "engine/Json.h"

using namespace game;

namespace {

// The key is the one the limiter compares in these tests, so two bodies built from the same code
// count as the same request.
engine::Json Code(const std::string& code) {
    engine::Json body = engine::Json::MakeObject();
    body.Set("shareIdV2", code);
    return body;
}

// Collects what the limiter shows in the message box while it lives.
struct ShownMessages {
    // The hook is a static member and the lambda holds this object's address, so the object has to
    // stay in place until its destructor clears the hook. Only one may live at a time, because the
    // end of either one would clear the hook for both.
    ShownMessages() {
        RequestHandeler::ShowMessage = [this](const std::string& title, const std::string& text) {
            shown.emplace_back(title, text);
        };
    }
    ~ShownMessages() { RequestHandeler::ShowMessage = nullptr; }
    std::vector<std::pair<std::string, std::string>> shown;
};

}  // namespace

TEST(RequestHandeler, TheFifthRefusalBlocksEveryLaterAttemptWithTheLimitMessage) {
    ShownMessages box;
    RequestHandeler limiter;
    // Four different codes, C0 to C3, stay one short of the limit, so NEW still passes; C4 is the
    // fifth.
    for (int i = 0; i < 4; ++i) limiter.AddBadRequest(nullptr, Code("C" + std::to_string(i)));
    EXPECT_TRUE(limiter.CanRequest(Code("NEW")));
    limiter.AddBadRequest(nullptr, Code("C4"));
    EXPECT_FALSE(limiter.CanRequest(Code("NEW")));
    EXPECT_FALSE(limiter.CanRequest(Code("OTHER")));
    // Two refused asks give two messages, while the allowed ask before them gives none.
    ASSERT_EQ(box.shown.size(), 2u);
    EXPECT_EQ(box.shown[0].first, "محدودیت");
    EXPECT_EQ(box.shown[0].second, "خطاهای شما زیاد است تا مدتی امکان استفاده از این بخش رو ندارید");
}

TEST(RequestHandeler, ARepeatOfARefusedBodyRunsItsRecordedActionInsteadOfSending) {
    ShownMessages box;
    RequestHandeler limiter;
    std::vector<std::string> replayed;
    // Recorded as sent, with the keys the road added; asked again as the caller builds it.
    engine::Json sent = engine::Json::Parse(R"({"isNew":true,"shareIdV2":"AB12","api_token":"t","Segment":["s"],"ABTest":[]})").value();
    limiter.AddBadRequest([&] { replayed.push_back("notFound"); }, sent);
    limiter.AddBadRequest([&] { replayed.push_back("same"); }, Code("ME01"));

    // Matching ignores both the order of the keys and the extra keys of the record: shareIdV2 and
    // isNew agree, and that is enough.
    engine::Json again = engine::Json::MakeObject();
    again.Set("shareIdV2", "AB12");
    again.Set("isNew", true);
    // CanRequest is more than a query here: before it returns false, it runs the action stored
    // with the matching record.
    EXPECT_FALSE(limiter.CanRequest(again));
    EXPECT_FALSE(limiter.CanRequest(Code("ME01")));
    // One changed character or a different letter case makes another request, so neither code is
    // taken for AB12.
    EXPECT_TRUE(limiter.CanRequest(Code("AB13")));
    EXPECT_TRUE(limiter.CanRequest(Code("ab12")));
    EXPECT_EQ(replayed, (std::vector<std::string>{"notFound", "same"}));
    EXPECT_TRUE(box.shown.empty());
}

class RequestHandelerRoadTest : public backend_test::BackendFixture {
protected:
    // An invitation-code owner: asks the limiter, sends through the road, records only the
    // server's refusal words.
    void Submit(const std::string& code) {
        engine::Json body = Code(code);
        if (!limiter.CanRequest(body)) {
            outcomes.push_back("blocked");
            return;
        }
        // Raised before sending, so the wait below cannot end until the callback has lowered it
        // again.
        ++pending;
        backend->RunPublicFunctinBackground("Invitation", body, [this, body](const engine::HttpResponse& r) {
            --pending;
            // A 503 fails the status test and is never recorded; it only leaves "failed" in the
            // outcomes.
            if (r.status == 200 && (r.body == "same" || r.body == "notFound" || r.body == "exsits")) {
                std::string word = r.body;
                limiter.AddBadRequest([this, word] { outcomes.push_back("again:" + word); }, body);
            }
            outcomes.push_back(r.status == 200 ? r.body : "failed");
        });
        ASSERT_TRUE(StepUntil([&] { return pending == 0; }));
    }

    RequestHandeler limiter;
    std::vector<std::string> outcomes;
    int pending = 0;
};

TEST_F(RequestHandelerRoadTest, RefusalsCountAndRepeatsAreNotSentWhileNetworkFailuresNeverCount) {
    server.Post(Path("/Invitation"), [](const test::LoopbackRequest& request) {
        auto body = engine::Json::Parse(request.body);
        std::string code = body ? (*body)["shareIdV2"].Text() : "";
        if (code == "DOWN") return test::LoopbackReply{503, "busy", "text/plain", {}};
        return test::LoopbackReply{200, code == "OK99" ? "accepted" : "notFound", "text/plain", {}};
    });
    for (int i = 0; i < 6; ++i) Submit("DOWN");
    Submit("BAD1");
    Submit("BAD1");  // answered from the record
    Submit("OK99");
    // Six DOWN requests, the first BAD1 and OK99 make eight; the second BAD1 never reaches the
    // server.
    EXPECT_EQ(server.RequestsTo(Path("/Invitation")).size(), 8u);
    EXPECT_EQ(outcomes.back(), "accepted");
    // Entries 0 to 5 are "failed" and 6 is "notFound". The repeat then adds two: the replayed word
    // at 7 and "blocked" at 8.
    EXPECT_EQ(outcomes[7], "again:notFound");

    // With BAD1 these make four refusals, as its repeat was not counted twice.
    for (std::string code : {"BAD2", "BAD3", "BAD4"}) Submit(code);
    EXPECT_TRUE(limiter.CanRequest(Code("BAD9")));
    Submit("BAD5");  // the fifth refusal
    size_t sent = server.RequestsTo(Path("/Invitation")).size();
    // This code was accepted before; past the limit even a good code is stopped without a request.
    Submit("OK99");
    EXPECT_EQ(outcomes.back(), "blocked");
    EXPECT_EQ(server.RequestsTo(Path("/Invitation")).size(), sent);
}
