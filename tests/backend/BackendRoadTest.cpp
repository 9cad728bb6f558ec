// The request road: bodies with the three added keys, main-thread delivery in completion order,
// status 0 without an answer, debug lines without secrets, analytics record, market, IP lookup
// and logout.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "backend/BackendTestSupport.h"
#include "support/FakeHttp.h"
#include "support/LogCapture.h"
#include "backend/ABTestHndlr.h"
#include "backend/OrvexBackEnd.h"
#include "backend/OrvexUser.h"
#include "backend/metaDataHndlr.h"
#include "data/JsonNode.h"
#include "shell/Authorization.h"
#include "engine/Json.h"
#include "engine/PlayerPrefs.h"
#include "engine/Settings.h"
#include "engine/Time.h"

using namespace game;
using backend_test::BodyOf;
using backend_test::KeysOf;

namespace {

// Holds every request until the test releases it, each answer delivered on a worker thread.
std::shared_ptr<test::FakeHttp> HeldHttp() {
    auto http = std::make_shared<test::FakeHttp>();
    // The requests are numbered from 0 in the order they were sent, and Release takes that number.
    // A test has to install the client with SetDefault before it makes the call it wants to hold.
    http->Hold(true);
    return http;
}

// Answers every request on the caller's own thread before Send returns, as a client that fails
// at once (no network interface, a refused address) may do.
std::shared_ptr<test::FakeHttp> InlineFailingHttp() {
    // Inline delivery runs the completion inside Send, so the caller is still in the middle of its
    // own call when the answer comes.
    auto http = std::make_shared<test::FakeHttp>(test::FakeHttp::Delivery::Inline);
    http->AnswerAll([](const engine::HttpRequest&) { return engine::HttpResponse{}; });
    return http;
}

engine::HttpResponse Ok(std::string body) {
    engine::HttpResponse r;
    r.status = 200;
    r.body = std::move(body);
    return r;
}

}  // namespace

// Adds nothing to BackendFixture, which supplies the loopback server, the scene, the backend
// object and StepUntil; the separate class only gives these tests a suite name.
class BackendRoadTest : public backend_test::BackendFixture {};

// The callback copies what it saw into locals, and the checks run after StepUntil has stepped the
// scene far enough for the answer to be delivered. The server's record of the request is then
// compared with what was meant to be sent.
TEST_F(BackendRoadTest, CallWithoutBodySendsExactlyTheThreeKeysAndAnswersOnTheMainThread) {
    server.Post(Path("/getRemoteConfig"), 200, R"({"minActiveVersion":1})");
    std::optional<engine::HttpResponse> got;
    std::thread::id callbackThread;
    backend->RunPublicFunctinBackground("getRemoteConfig", [&](const engine::HttpResponse& r) {
        got = r;
        // A default thread id equals that of no running thread, so the later comparison holds only
        // if the callback ran on the test's own thread, the one that steps the scene.
        callbackThread = std::this_thread::get_id();
    });
    ASSERT_TRUE(StepUntil([&] { return got.has_value(); }));

    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->body, R"({"minActiveVersion":1})");
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    auto requests = server.RequestsTo(Path("/getRemoteConfig"));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    // Searches for the media type instead of comparing the whole header, so a charset suffix is
    // accepted.
    EXPECT_NE(requests[0].Header("Content-Type").find("application/json"), std::string::npos);
    engine::Json body = BodyOf(requests[0]);
    // The joined key list checks order as well as presence. It also shows that api_token is sent
    // as a key with a null value when there is no account, not left out.
    EXPECT_EQ(KeysOf(body), "api_token,Segment,ABTest");
    EXPECT_TRUE(body["api_token"].IsNull());
    EXPECT_TRUE(body["Segment"].IsArray() && body["Segment"].empty());
    EXPECT_TRUE(body["ABTest"].IsArray() && body["ABTest"].empty());
}

// The segment and test components are only created in the scene and not handed to the backend, so
// the backend has to find them itself while it builds the body.
TEST_F(BackendRoadTest, AddsTokenSegmentsAndSavedTestsAfterTheCallersKeys) {
    auto* seg = scene->CreateObject("Segments")->AddComponent<metaDataHndlr>();
    seg->Metadata.AllMySegment = {"whale", "A/B"};
    auto* ab = scene->CreateObject("ABTests")->AddComponent<ABTestHndlr>();
    ab->AllTestSavedNode = {ABTestSavedNode("T1", "g2"), ABTestSavedNode("T3", "g1")};
    backend->CurrentUser->token = "tok-123";
    server.Post(Path("/SetNam"), 200, "ok");

    engine::Json body = engine::Json::MakeObject();
    body.Set("api_token", "stale");  // a caller's stale copy is replaced, in place
    body.Set("nam", "Dara");
    body.Set("isNumber", true);
    bool answered = false;
    backend->RunPublicFunctinBackground("SetNam", body, [&](const engine::HttpResponse&) { answered = true; });
    ASSERT_TRUE(StepUntil([&] { return answered; }));

    engine::Json sent = BodyOf(server.RequestsTo(Path("/SetNam")).at(0));
    // api_token stays in front because replacing a value keeps its position; Segment and ABTest
    // were absent from the caller's body and are appended at the end.
    EXPECT_EQ(KeysOf(sent), "api_token,nam,isNumber,Segment,ABTest");
    EXPECT_EQ(sent["api_token"].Text(), "tok-123");
    EXPECT_EQ(sent["nam"].Text(), "Dara");
    // Comparing the dumped text also fixes the order of the segments and shows that the slash in
    // "A/B" survives the trip.
    EXPECT_EQ(sent["Segment"].Dump(), R"(["whale","A/B"])");
    EXPECT_EQ(sent["ABTest"].Dump(),
              R"([{"testName":"T1","myTestGroup":"g2"},{"testName":"T3","myTestGroup":"g1"}])");
    // The values are read at the moment of the call: a later change goes with the next call only.
    EXPECT_EQ(server.RequestsTo(Path("/SetNam")).size(), 1u);
}

// Three calls are held and then released as third, first, second, so the order of delivery can be
// told apart from the order of sending. The recorded frame numbers show which answers shared a
// drain.
TEST_F(BackendRoadTest, AnswersThatCompleteBetweenFramesArriveInOneDrainInCompletionOrder) {
    auto held = HeldHttp();
    engine::Http::SetDefault(held);
    std::vector<std::pair<std::string, int>> delivered;  // (name, frame)
    // The lambda copies the name because the loop variable is gone by the time an answer is
    // delivered; the other locals outlive the callbacks and are captured by reference.
    for (std::string name : {"first", "second", "third"})
        backend->RunPublicFunctinBackground(name, [&, name](const engine::HttpResponse&) {
            delivered.emplace_back(name, engine::Time::frameCount());
        });
    ASSERT_EQ(held->All().size(), 3u);
    // A frame with nothing released must deliver nothing, which shows that the later deliveries
    // come from Release and not from sending.
    scene->Step(1.0f / 60);
    EXPECT_TRUE(delivered.empty());

    // Index 2 is the third call. Releasing it before index 0 means that a queue sorted by sending
    // order would fail the checks below.
    held->Release(2, Ok("3"));
    held->Release(0, Ok("1"));
    scene->Step(1.0f / 60);
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[0].first, "third");
    EXPECT_EQ(delivered[1].first, "first");
    // Equal frame numbers prove that one step drained both answers instead of taking one per
    // frame.
    EXPECT_EQ(delivered[0].second, delivered[1].second);

    held->Release(1, Ok("2"));
    scene->Run(0.1f);
    ASSERT_EQ(delivered.size(), 3u);
    EXPECT_EQ(delivered[2].first, "second");
    EXPECT_GT(delivered[2].second, delivered[1].second);
}

TEST_F(BackendRoadTest, ARequestStartedInACallbackIsAnsweredInALaterFrame) {
    // Answered on a worker before Send even returns.
    engine::Http::SetDefault(std::make_shared<test::FakeHttp>());
    // The value -1 means "has not run yet", so the checks can tell a missing callback from one
    // that ran in a known frame.
    int outerFrame = -1, innerFrame = -1, queuedFrame = -1;
    backend->RunPublicFunctinBackground("outer", [&](const engine::HttpResponse&) {
        outerFrame = engine::Time::frameCount();
        // The inner answer may be ready before this call returns, while the drain is still
        // running. If the outer callback runs in frame N, the inner one must wait for frame N + 1,
        // whereas the enqueued work below still belongs to N.
        backend->RunPublicFunctinBackground("inner", [&](const engine::HttpResponse&) {
            innerFrame = engine::Time::frameCount();
        });
        // Work the main thread hands over during a drain still runs in that drain.
        OrvexBackEnd::Enqueue([&] { queuedFrame = engine::Time::frameCount(); });
    });
    scene->Step(1.0f / 60);
    EXPECT_NE(outerFrame, -1);
    EXPECT_EQ(queuedFrame, outerFrame);
    EXPECT_EQ(innerFrame, -1);
    scene->Step(1.0f / 60);
    EXPECT_EQ(innerFrame, outerFrame + 1);
}

TEST_F(BackendRoadTest, ARequestThatFailsAtOnceFromACallbackIsStillAnsweredInALaterFrame) {
    // A handler that retries on every failure must not keep one drain (one frame) going forever.
    struct Case {
        const char* what;
        bool inlineClient;
        engine::Json body;
    };
    const Case cases[] = {
        {"client answering on the calling thread", true, engine::Json::MakeObject()},
        {"body that is not an object", false, engine::Json::MakeArray({1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new scene and a new held client, because the case before may have left
        // the inline client installed and a further retry waiting.
        StartScene();
        auto held = HeldHttp();
        engine::Http::SetDefault(held);
        int retries = 0;
        // A named std::function is needed because the callback passes itself on to the next
        // request; it is captured by reference and must outlive the steps below.
        std::function<void(const engine::HttpResponse&)> retry = [&](const engine::HttpResponse&) {
            if (++retries >= 10) return;  // bounded, so a fault shows as a count and not a hang
            // The switch happens inside the callback so that the first request still goes to the
            // held client and its failure arrives through a normal drain. Only the retries meet
            // the client that answers at once.
            if (c.inlineClient) engine::Http::SetDefault(InlineFailingHttp());
            backend->RunPublicFunctinBackground("InvitationCheck", c.body, retry);
        };
        // The first body is a valid object in both cases, so the request really reaches the held
        // client; the case's own body is used from the first retry on.
        backend->RunPublicFunctinBackground("InvitationCheck", engine::Json::MakeObject(), retry);
        held->Release(0, engine::HttpResponse{});
        scene->Step(1.0f / 60);
        // One retry per frame gives 1, 2, 3 over the three steps. If a failure were answered
        // within the same drain, the count would already be 10 here, where the callback stops
        // itself.
        EXPECT_EQ(retries, 1);
        scene->Step(1.0f / 60);
        EXPECT_EQ(retries, 2);
        scene->Step(1.0f / 60);
        EXPECT_EQ(retries, 3);
    }
}

// Three different calls go to an address where nothing listens, and each callback must still run
// so that callers are not left waiting.
TEST_F(BackendRoadTest, WithoutAnAnswerEveryCallbackRunsOnceWithStatusZero) {
    std::string closedAddress;
    {
        // The server exists only inside this block. Its address stays well formed afterwards, but
        // nothing accepts connections there.
        test::LoopbackServer gone;
        closedAddress = gone.Url("/OrvexKZD/v1");
    }
    backend->ServerAddress = closedAddress;
    std::vector<long> statuses;
    std::vector<std::string> bodies;
    for (std::string name : {"getRemoteConfig", "getUserProfile", "findOpp"})
        backend->RunPublicFunctinBackground(name, [&](const engine::HttpResponse& r) {
            statuses.push_back(r.status);
            bodies.push_back(r.body);
        });
    // Waits for at least three answers, not exactly three, so that a duplicate ends the wait and
    // is then reported by the comparison of the lists.
    ASSERT_TRUE(StepUntil([&] { return statuses.size() >= 3; }));
    scene->Run(0.2f);  // nothing arrives twice
    EXPECT_EQ(statuses, (std::vector<long>{0, 0, 0}));
    EXPECT_EQ(bodies, (std::vector<std::string>{"", "", ""}));
}

TEST_F(BackendRoadTest, ABodyThatIsNotAnObjectFailsWithStatusZeroWithoutSending) {
    int calls = 0;
    // Starting at -1 makes the later check for 0 prove that the callback delivered the status.
    long status = -1;
    backend->RunPublicFunctinBackground("changeDeck", engine::Json::MakeArray({1, 2}), [&](const engine::HttpResponse& r) {
        ++calls;
        status = r.status;
    });
    // Runs several frames instead of stopping at the first answer, which would hide a second call
    // of the callback.
    scene->Run(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(status, 0);
    // Looks at every request the server received, not just those to changeDeck, so a body sent to
    // another path would fail too.
    EXPECT_TRUE(server.Requests().empty());
}

// The held client lives outside the scene and keeps counting across the reload: the old scene's
// request is index 0 and the new scene's is index 1.
TEST_F(BackendRoadTest, AnswersToRequestsOfAReloadedSceneAreDropped) {
    auto held = HeldHttp();
    engine::Http::SetDefault(held);
    bool oldCalled = false;
    backend->RunPublicFunctinBackground("getUserProfile", [&](const engine::HttpResponse&) { oldCalled = true; });
    StartScene();  // the old scene and its backend object are gone
    // Released only after the reload, so the answer belongs to a backend object that no longer
    // exists. Its callback could refer to objects of the old scene, which is why it must be
    // dropped.
    held->Release(0, Ok("late"));
    // The second call is the control: its delivery proves that the new scene does drain answers,
    // so the silence of the first is not just a queue standing still.
    bool newCalled = false;
    backend->RunPublicFunctinBackground("getRemoteConfig", [&](const engine::HttpResponse&) { newCalled = true; });
    held->Release(1, Ok("{}"));
    scene->Run(0.1f);
    EXPECT_FALSE(oldCalled);
    EXPECT_TRUE(newCalled);
}

// The marker SECRET is planted in the token, the request body and both replies, so a single search
// covers each of those places. The device id has a different spelling and is searched for
// separately.
TEST_F(BackendRoadTest, DebugLinesNameTheCallButNeverItsSecretsOrBodies) {
    test::LogCapture log(true);
    backend->DebugMode = true;
    backend->CurrentUser->token = "tok-SECRET-9";
    server.Post(Path("/changeDeck"), 200, R"({"echo":"answer-SECRET"})");
    server.Post(Path("/LoginGuest"), 200, R"({"data":{"api_token":"tok-SECRET-guest"}})");
    engine::Json body = engine::Json::MakeObject();
    body.Set("password", "pw-SECRET");
    int answers = 0;
    backend->RunPublicFunctinBackground("changeDeck", body, [&](const engine::HttpResponse&) { ++answers; });
    auto guest = std::make_shared<OrvexBackEnd::OrvexUser>();
    guest->LoginAsGuestInBackground([&](const engine::HttpResponse&) { ++answers; });
    ASSERT_TRUE(StepUntil([&] { return answers == 2; }));

    // These two checks come first because an empty log would pass the search for secrets without
    // proving anything.
    EXPECT_TRUE(log.Contains("Address:changeDeck")) << log.Text();
    EXPECT_TRUE(log.Contains("StatusCode:200")) << log.Text();
    for (const char* secret : {"SECRET", "device-secret-0042"}) EXPECT_FALSE(log.Contains(secret)) << log.Text();
}

// Sends one event with a joined test and a device id, then one with neither, and compares the two
// key lists to show which keys are optional.
TEST_F(BackendRoadTest, AnalyticsEventCarriesItsEnvelopeWithoutAToken) {
    auto* seg = scene->CreateObject("Segments")->AddComponent<metaDataHndlr>();
    seg->Metadata.AllMySegment = {"s1"};
    auto* ab = scene->CreateObject("ABTests")->AddComponent<ABTestHndlr>();
    game::Test joined;
    joined.testName = "T1";
    joined.myTestGroup = "g2";
    // This test has no group, so it must not appear in the groups list although it is among the
    // running tests.
    game::Test open;
    open.testName = "T2";
    ab->AllRunTest = {joined, open};
    // Saved tests are kept apart from running ones: groups is built from AllRunTest, while ABTest
    // comes from this list. That is why the second event still has an ABTest key after its groups
    // key is gone.
    ab->AllTestSavedNode = {ABTestSavedNode("T1", "g2")};
    backend->CurrentUser->UserId = "u-1";
    backend->CurrentUser->token = "tok-1";
    server.Post(Path("/SendAnalyticEvent"), 200, "");

    engine::Json data = engine::Json::MakeObject();
    data.Set("Sku", "gem1");
    backend->SendAnalyticEvent(Eventcategory::Business, data, "Buy");
    ab->AllRunTest = {open};
    backend->DeviceSN = "";
    backend->SendAnalyticEvent(Eventcategory::Evnet, engine::Json::MakeObject(), "");
    // SendAnalyticEvent takes no callback, so the test waits on the server's side; no frame has to
    // be stepped for the events to go out.
    ASSERT_TRUE(server.WaitForRequests(2));

    auto requests = server.RequestsTo(Path("/SendAnalyticEvent"));
    ASSERT_EQ(requests.size(), 2u);
    // The two are sent at once and may arrive in either order.
    if (BodyOf(requests[0])["category"].Text() != "Business") std::swap(requests[0], requests[1]);
    engine::Json buy = BodyOf(requests[0]);
    // The exact key list is also the proof that no api_token is sent, although the user has a
    // token at this point.
    EXPECT_EQ(KeysOf(buy), "imei,category,txt,build,userid,data,groups,DateTime,Segment,ABTest");
    EXPECT_EQ(buy["imei"].Text(), "device-secret-0042");
    EXPECT_EQ(buy["category"].Text(), "Business");
    EXPECT_EQ(buy["txt"].Text(), "Buy");
    EXPECT_EQ(buy["build"].Text(), "1.5");
    EXPECT_EQ(buy["userid"].Text(), "u-1");
    EXPECT_EQ(buy["data"].Dump(), R"({"Sku":"gem1"})");
    // The entry joins test name and group with an underscore: "T1" and "g2" give "T1_g2".
    EXPECT_EQ(buy["groups"].Dump(), R"(["T1_g2"])");
    EXPECT_EQ(buy["Segment"].Dump(), R"(["s1"])");
    EXPECT_EQ(buy["ABTest"].Dump(), R"([{"testName":"T1","myTestGroup":"g2"}])");
    // No running group and no device id: both keys are left out.
    EXPECT_EQ(KeysOf(BodyOf(requests[1])), "category,txt,build,userid,data,DateTime,Segment,ABTest");
    EXPECT_EQ(BodyOf(requests[1])["category"].Text(), "Evnet");
}

TEST_F(BackendRoadTest, AnalyticsEventCarriesTheProfilesCreationFacts) {
    auto* auth = scene->CreateObject("Authorization")->AddComponent<Authorization>();
    auto meta = engine::Json::Parse(R"({"creationversion":1.25,"creationDate":"1700000000000"})");
    // Stops the test on a parse failure, because the next line dereferences the result.
    ASSERT_TRUE(meta);
    auth->user.myMetaData = MetaData(JsonNode(*meta));
    server.Post(Path("/SendAnalyticEvent"), 200, "");
    backend->SendAnalyticEvent(Eventcategory::Evnet, engine::Json::MakeObject(), "");
    ASSERT_TRUE(server.WaitForRequests(1));
    engine::Json body = BodyOf(server.RequestsTo(Path("/SendAnalyticEvent")).at(0));
    // 1.25 has an exact binary form, so comparing the doubles for equality is sound.
    EXPECT_EQ(body["installbuild"].AsDouble(), 1.25);
    EXPECT_EQ(body["DateTime"].Text(), auth->user.myMetaData.CreateDataTime());
    // The expected date comes from the profile's own method, so two empty strings would also
    // match; this check rules that out.
    EXPECT_FALSE(body["DateTime"].Text().empty());
}

TEST_F(BackendRoadTest, MarketGoesToTheAnalyticsDimensionAndAnUnlistedOneReportsAnError) {
    EXPECT_TRUE(analytics->initialized());
    backend->SetMarket(Market::Myket);
    EXPECT_EQ(backend->mymarket, Market::Myket);
    EXPECT_EQ(analytics->CustomDimension(1), "Myket");
    EXPECT_TRUE(analytics->ErrorMessages().empty());

    backend->SetMarket(Market::Zarinpal);
    // The market is stored even when analytics does not list it; only the dimension report fails.
    EXPECT_EQ(backend->mymarket, Market::Zarinpal);
    // Comparing the whole list shows that the unlisted market raised exactly one error and the
    // listed one before it none.
    EXPECT_EQ(analytics->ErrorMessages(), (std::vector<std::string>{"Error Custom Dimension-01 Market: Zarinpal"}));
}

// ParseIpAddress is called without an object, so a plain TEST does without server and scene. The
// first page shows that the markup after the address is cut off; the last four show that a page
// without a usable address gives an empty string and not an error.
TEST(BackendIpAddress, ParsesTheEchoPage) {
    struct Case {
        const char* page;
        const char* ip;
    } cases[] = {
        {"<html><body>Current IP Address: 5.6.7.8</body></html>", "5.6.7.8"},
        {"IP: 9.9.9.9", "9.9.9.9"},
        {"no colon here", ""},
        {"ends with a colon:", ""},
        {"IP:x", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(OrvexBackEnd::ParseIpAddress(c.page), c.ip) << c.page;
}

TEST_F(BackendRoadTest, IpLookupAtStartFillsTheAddressAndAFailureLeavesItEmpty) {
    server.Get("/ip", 200, "<html><body>Current IP Address: 5.6.7.8</body></html>", "text/html");
    // The lookup is made when the backend starts, so the setting has to be in place before
    // StartScene.
    engine::Settings::Set("ipEchoUrl", server.Url("/ip"));
    StartScene();
    // The answer needs at least one frame to be delivered, so the address is still empty straight
    // after the start.
    EXPECT_EQ(backend->ipAddress, "");
    ASSERT_TRUE(StepUntil([&] { return backend->ipAddress == "5.6.7.8"; }));
    bool answered = false;
    auto guest = std::make_shared<OrvexBackEnd::OrvexUser>();
    // The response itself is ignored; the callback only tells that the login request has gone out,
    // so that its ip field can be read from the server's record.
    guest->LoginAsGuestInBackground([&](const engine::HttpResponse&) { answered = true; });
    ASSERT_TRUE(StepUntil([&] { return answered; }));
    EXPECT_EQ(BodyOf(server.RequestsTo(Path("/LoginGuest")).at(0))["ip"].Text(), "5.6.7.8");

    // Created after the successful lookup, so a GetIPAddress line found in it belongs to the
    // failing one.
    test::LogCapture log;
    engine::Settings::Set("ipEchoUrl", server.Url("/missing"));
    StartScene();
    size_t before = server.RequestsTo("/missing").size();
    // Waiting for the log line as well as the request makes sure the failure has been handled.
    // Without it, the empty address could simply mean that the answer was still on its way.
    ASSERT_TRUE(StepUntil([&] { return server.RequestsTo("/missing").size() > before && log.Contains("GetIPAddress"); }));
    EXPECT_EQ(backend->ipAddress, "");
}

TEST_F(BackendRoadTest, LogoutForgetsTheAccountAndEveryPreferenceAndReloadsTheScene) {
    int builds = 0;
    // The reload rebuilds the scene through this builder, so the counter shows how many reloads
    // took place.
    scene->SetBuilder([&](engine::Scene& s) {
        ++builds;
        s.CreateObject("OrvexBackEnd")->AddComponent<OrvexBackEnd>();
    });
    backend->CurrentUser->token = "tok-1";
    backend->CurrentUser->islogin = true;
    // Saves the account and two unrelated preferences first, so that the checks at the end have
    // something to find missing.
    backend->SaveCurrentUser();
    engine::PlayerPrefs::SetString("SelectedLanguage", "en");
    engine::PlayerPrefs::SetInt("LikeSystem", 3);
    engine::PlayerPrefs::Save();

    backend->LogoutInBackground();
    // Checked before any step: the account is cleared within the logout call, while the reload
    // waits for the next frame.
    EXPECT_FALSE(backend->CurrentUser->islogin);
    EXPECT_EQ(backend->CurrentUser->token, "");
    scene->Step(1.0f / 60);
    EXPECT_EQ(builds, 1);
    // The reload replaces the backend object, so from here on the test goes through Ins instead of
    // the fixture's pointer.
    ASSERT_NE(OrvexBackEnd::Ins, nullptr);
    EXPECT_FALSE(OrvexBackEnd::Ins->CurrentUser->islogin);

    engine::PlayerPrefs::Reset();  // read back what is on disk
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("CurrentUser"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("SelectedLanguage"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("LikeSystem"));
}

// If the queued answer were still handled, it would log the player in again with "tok-late" right
// after the logout and could save that account for the next start.
TEST_F(BackendRoadTest, AnAccountAnswerQueuedWhenLogoutStartsIsDroppedAndTheReloadStartsWithoutAnAccount) {
    scene->SetBuilder([](engine::Scene& s) { s.CreateObject("OrvexBackEnd")->AddComponent<OrvexBackEnd>(); });
    auto held = HeldHttp();
    engine::Http::SetDefault(held);
    bool answered = false;
    auto guest = std::make_shared<OrvexBackEnd::OrvexUser>();
    guest->LoginAsGuestInBackground([&](const engine::HttpResponse&) { answered = true; });
    ASSERT_EQ(held->All().size(), 1u);
    // The answer reaches the queue before the player confirms the logout, in the same frame.
    held->Release(0, Ok(R"({"data":{"api_token":"tok-late","userId":"u-1"}})"));

    backend->LogoutInBackground();
    // The first step performs the reload; the second gives an answer that had survived it the
    // chance to show itself.
    scene->Step(1.0f / 60);
    scene->Step(1.0f / 60);

    EXPECT_FALSE(answered);
    ASSERT_NE(OrvexBackEnd::Ins, nullptr);
    EXPECT_FALSE(OrvexBackEnd::Ins->CurrentUser->islogin);
    EXPECT_EQ(OrvexBackEnd::Ins->CurrentUser->token, "");
    // The account must be absent from the preferences too, or the next start would restore it.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("CurrentUser"));
}
