// The match client against a scripted connection: options, the automatic join, echoes, the text
// arguments and their JSON.
#include "social/RealTimeManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "social/SocialSocketFixture.h"
#include "support/JsonText.h"
#include "support/LogCapture.h"

using namespace game;
using engine::Json;

namespace {

// Plays the server side of the match client's socket and checks what the client sends and which
// callbacks it runs. Methods such as joinMatchAsync record their emit on the socket at once, so a
// test can read it back with TextOf straight away. What the server sends waits until Frame steps
// the scene, and only then reaches the callbacks. The match id of a join is shared state, since
// later ready and event messages carry it. The static MatchEventText is checked on its own,
// without a scene.
class RealTimeManagerTest : public social_test::SocialSocketFixture {
protected:
    void SetUp() override {
        SocialSocketFixture::SetUp();
        engine::Settings::Set("matchServer", "ws://127.0.0.1:3000");
        manager = scene->CreateObject("RealTimeManager")->AddComponent<RealTimeManager>();
        Frame();
        // The base fixture has already made one socket for the real-time client, so a count of two
        // shows that this component opened exactly one of its own, and Last() is that one.
        ASSERT_EQ(sockets.Made().size(), 2u);
        match = sockets.Last().get();
    }

    // The one text argument of the last emit of that name.
    std::string TextOf(std::string_view event) const {
        auto sent = match->Emitted(event);
        // An emit without an argument gives the same "<not sent>" as no emit at all. An argument
        // that is not a string marks the test as failed, but its Text() is still returned.
        if (sent.empty() || !sent.back().arg) return "<not sent>";
        EXPECT_TRUE(sent.back().arg->IsString()) << "a text, not an object";
        return sent.back().arg->Text();
    }

    RealTimeManager* manager = nullptr;
    test::ScriptedSocket* match = nullptr;
};

}  // namespace

TEST_F(RealTimeManagerTest, ConnectsAtOnceWithTheMatchServersOptionsAndTheAccountToken) {
    EXPECT_EQ(match->url, "ws://127.0.0.1:3000");
    const auto& o = match->options;
    EXPECT_EQ(o.path, "/socket.io");
    EXPECT_FALSE(o.websocketOnly);
    EXPECT_TRUE(o.upgrade);
    EXPECT_DOUBLE_EQ(o.timeoutSeconds, 20.0);
    EXPECT_TRUE(o.reconnection);
    EXPECT_DOUBLE_EQ(o.reconnectionDelay, 1.0);
    EXPECT_DOUBLE_EQ(o.reconnectionDelayMax, 5.0);
    EXPECT_DOUBLE_EQ(o.randomizationFactor, 0.5);
    EXPECT_EQ(o.reconnectionAttempts, 0);
    EXPECT_EQ(match->connectCalls, 1);
    // The token is the one the base fixture puts on CurrentUser before the component starts.
    EXPECT_EQ(match->auth.Dump(), R"({"token":"token-of-u1"})");

    // Notices run on the frame; unset ones are dropped.
    std::vector<std::string> got;
    match->ServerConnect("sid-1");
    match->ServerDisconnect();
    Frame();
    // The first connect and disconnect were run by the Frame above while no callback was set, so
    // got can hold only the second pair.
    manager->OnConnected_callback = [&] { got.push_back("connected"); };
    manager->OnDisconnected_callback = [&] { got.push_back("disconnected"); };
    match->ServerConnect("sid-2");
    match->ServerDisconnect();
    // Still empty here, because the socket's events do not call the callbacks directly.
    EXPECT_TRUE(got.empty());
    Frame();
    EXPECT_EQ(got, (std::vector<std::string>{"connected", "disconnected"}));

    scene->Destroy(manager->gameObject());
    Frame();
    // The socket is read after its manager is destroyed, so it has to outlive the client that used
    // it.
    EXPECT_EQ(match->disconnectCalls, 1);
    EXPECT_EQ(RealTimeManager::ins, nullptr);
}

TEST_F(RealTimeManagerTest, AFoundMatchIsJoinedBeforeItsCallbackRuns) {
    match->ServerConnect("sid-1");
    std::vector<std::string> seen;
    manager->OnmatchFound_callback = [&](const MatchfoundResponce& found) {
        // The joins are counted inside the callback. Counted after Frame, the number would be 1
        // whichever of the two came first.
        seen.push_back(found.status + " " + found.matchid + " joins sent: " + std::to_string(match->Emitted("joinMatch").size()));
    };
    match->Receive("matchFound", J(R"({"status":"found","matchId":"m7"})"));
    Frame();
    EXPECT_EQ(seen, std::vector<std::string>{"found m7 joins sent: 1"});
    EXPECT_EQ(TextOf("joinMatch"), R"({"matchId":"m7"})");
    EXPECT_EQ(manager->LastmatchId, "m7");
    // The join's acknowledgement goes to the debug log only.
    test::LogCapture log(true);
    match->AckLast("joinMatch", J(R"([{"status":"joined"}])"));
    Frame();
    EXPECT_TRUE(log.Contains(R"(joinMatch [{"status":"joined"}])"));

    // A server that sends the record as JSON text is read the same way.
    match->ReceiveArgs("matchFound", J(R"(["{\"status\":\"found\",\"matchId\":\"m8\"}"])"));
    Frame();
    // Emitted keeps the earlier sends, so the second found match raises the count to 2.
    EXPECT_EQ(seen.back(), "found m8 joins sent: 2");
}

TEST_F(RealTimeManagerTest, OwnEventsEchoedBackAreDroppedAndTheOpponentsArriveAsTheirFirstElement) {
    match->ServerConnect("sid-mine");
    std::vector<std::string> got;
    manager->OnmatchEvent_callback = [&](const Json& e) { got.push_back(e.Dump()); };
    std::vector<std::string> responses;
    manager->OnmatchStart_callback = [&](const Json& r) { responses.push_back("start " + r.Dump()); };
    manager->OnmatchEnd_callback = [&](const Json& r) { responses.push_back("end " + r.Dump()); };
    // The sender equals the id this socket got from ServerConnect, so the event counts as the
    // client's own. The next one, from "sid-other", passes.
    match->Receive("matchEvent", J(R"({"sender":"sid-mine","num":1})"));
    match->Receive("matchEvent", J(R"({"sender":"sid-other","num":2})"));
    match->Receive("matchStart", J(R"({"matchId":"m1"})"));
    match->Receive("matchNotFound", J(R"({"status":"notFound"})"));  // no callback: dropped
    match->Receive("matchEnd", J(R"({"matchId":"m1"})"));
    Frame();
    EXPECT_EQ(got, std::vector<std::string>{R"({"sender":"sid-other","num":2})"});
    // Start and end callbacks get the whole argument array, brackets included, while the
    // matchEvent callback above gets just the first element.
    EXPECT_EQ(responses, (std::vector<std::string>{R"(start [{"matchId":"m1"}])", R"(end [{"matchId":"m1"}])"}));
}

TEST_F(RealTimeManagerTest, EveryEmitIsOneTextWithAnAcknowledgement) {
    std::vector<std::string> acks;
    auto keep = [&](const char* what) { return [&acks, what](const Json& r) { acks.push_back(std::string(what) + " " + r.Dump()); }; };
    // Before any join the id is empty.
    manager->imReadyAsync(keep("imReady"));
    // Nothing has connected the socket in this test, and the emit is recorded all the same.
    EXPECT_EQ(TextOf("imReady"), R"({"matchId":""})");
    manager->matchRequestAsync(keep("matchRequest"));
    EXPECT_EQ(TextOf("matchRequest"), "ddd");
    manager->cancelMatchMakingAsync({});
    EXPECT_EQ(TextOf("cancelMatchMaking"), "ddd");
    // This covers cancelMatchMaking too, which asks for an acknowledgement although its callback
    // is empty.
    for (const auto& sent : match->AllEmitted()) EXPECT_TRUE(sent.wantsAck) << sent.name;

    match->AckLast("matchRequest", J(R"([{"status":"searching"}])"));
    match->AckLast("imReady", J(R"([])"));
    match->AckLast("cancelMatchMaking", J(R"([1])"));
    Frame();
    // The order is that of the server's answers, not of the sends: imReady went out first but was
    // answered second. The answer to cancelMatchMaking has no callback and leaves no entry.
    EXPECT_EQ(acks, (std::vector<std::string>{R"(matchRequest [{"status":"searching"}])", "imReady []"}));
}

TEST_F(RealTimeManagerTest, AMatchIdWithQuotesStillMakesValidJson) {
    // Pasted in without escaping, this id would give {"matchId":"m"1","matchId":"stolen"}, which
    // does not parse.
    const std::string id = R"(m"1","matchId":"stolen)";
    manager->joinMatchAsync(id, {});
    // Neither this call nor the next is given an id. Both use the one from joinMatchAsync, without
    // waiting for the server to acknowledge the join.
    manager->imReadyAsync({});
    ASSERT_TRUE(manager->matchEventAsync(Json(R"(,"num":5)"), {}));
    for (const char* event : {"joinMatch", "imReady", "matchEvent"}) {
        SCOPED_TRACE(event);
        auto parsed = Json::Parse(TextOf(event));
        ASSERT_TRUE(parsed && parsed->IsObject()) << TextOf(event);
        EXPECT_EQ((*parsed)["matchId"].Text(), id);
        EXPECT_EQ(parsed->keys().front(), "matchId");
    }
}

TEST(RealTimeManagerText, MatchEventsJoinTheFragmentAsWrittenAndRefuseBrokenOnes) {
    struct Case {
        Json data;
        const char* text;  // nullptr: refused
    };
    // A fragment goes in just before the closing brace, which is why it must start with a comma.
    // Balanced braces are not enough: ,"a":1},{"b":2 would close the object early and give two
    // objects instead of one. Null, empty text and objects add nothing, while numbers and booleans
    // are refused.
    const std::vector<Case> cases = {
        // Well-formed input gives the joined text byte for byte.
        {Json(R"(,"num":5,"cells":[1,2],"who":{"side":"left"})"),
         R"({"matchId":"m1","eventName":"SetNum","num":5,"cells":[1,2],"who":{"side":"left"}})"},
        {Json(R"(,"unit":"archer")"), R"({"matchId":"m1","eventName":"SetNum","unit":"archer"})"},
        {test::Parse(R"({"num":5})"), R"({"matchId":"m1","eventName":"SetNum"})"},  // an object adds nothing
        {Json(""), R"({"matchId":"m1","eventName":"SetNum"})"},
        {Json(), R"({"matchId":"m1","eventName":"SetNum"})"},
        {Json(R"(, "num" : 5 )"), R"({"matchId":"m1","eventName":"SetNum","num":5})"},  // spacing does not matter
        // Anything that does not continue the object after a comma is refused.
        {Json(R"("num":5)"), nullptr},
        {Json(","), nullptr},
        {Json(R"(,"num":)"), nullptr},
        {Json(R"(,"num":5})"), nullptr},
        {Json(R"(,"a":1},{"b":2)"), nullptr},
        {Json(5), nullptr},
        {Json(true), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data.Dump());
        auto text = RealTimeManager::MatchEventText("m1", c.data);
        if (!c.text) {
            // The text is dereferenced only when the expectation fails, which is when it holds a
            // value.
            EXPECT_FALSE(text) << *text;
            continue;
        }
        ASSERT_TRUE(text);
        EXPECT_EQ(*text, c.text);
    }
}

TEST_F(RealTimeManagerTest, ABrokenFragmentSendsNothingAndSaysSo) {
    test::LogCapture log;
    manager->joinMatchAsync("m1", {});
    EXPECT_FALSE(manager->matchEventAsync(Json(R"("num":5)"), {}));
    EXPECT_TRUE(match->Emitted("matchEvent").empty());
    EXPECT_EQ(log.Count(engine::Log::Level::Error), 1u);
    // The refusal leaves the client usable: the next event goes out with the id of the earlier
    // join, and an empty object adds no fields to it.
    EXPECT_TRUE(manager->matchEventAsync(Json::MakeObject(), {}));
    EXPECT_EQ(TextOf("matchEvent"), R"({"matchId":"m1","eventName":"SetNum"})");
}
