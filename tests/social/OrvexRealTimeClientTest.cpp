// The real-time client against a scripted connection: listened events, payloads, match ids,
// matchmaking and acknowledgements.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "social/SocialSocketFixture.h"

using namespace game;
using engine::Json;
using engine::net::SocketEvent;
using Field = OrvexRealTimeClient::EventCallback OrvexRealTimeClient::*;

namespace {

class OrvexRealTimeClientTest : public social_test::SocialSocketFixture {};

// Pairs an event name with the client member that must receive it.
struct Listened {
    const char* event;
    Field field;
};
// The order matters: the first test sends the events in this order and expects the callbacks in
// the same order. "connect" and "disconnect" come first, so the remaining events also show that
// delivery does not depend on the client's connected state.
const std::vector<Listened> kListened = {
    {"connect", &OrvexRealTimeClient::connect_result},
    {"disconnect", &OrvexRealTimeClient::DicConnected_result},
    {"matchRequestResult", &OrvexRealTimeClient::RequestResult_callback},
    {"matchFound", &OrvexRealTimeClient::MatchFound_callback},
    {"matchNotFound", &OrvexRealTimeClient::MatchNotFound_callback},
    {"matchStart", &OrvexRealTimeClient::MatchStart_callback},
    {"matchEnd", &OrvexRealTimeClient::MatchEnd_callback},
    {"matchResult", &OrvexRealTimeClient::MatchResult_callback},
    {"matchEvent", &OrvexRealTimeClient::Matchevent_callback},
    {"userDisconnect", &OrvexRealTimeClient::userDisconnectt_callback},
    {"userConnectMatch", &OrvexRealTimeClient::userConnectMacth_callback},
    {"matchResume", &OrvexRealTimeClient::matchResume_callback},
    {"matchReady", &OrvexRealTimeClient::matchReady_callback},
    {"resiveStiker", &OrvexRealTimeClient::resiveStiker_callback},
    {"turnGame", &OrvexRealTimeClient::turnGame_callback},
    {"userLossRequest", &OrvexRealTimeClient::userLossRequest_callback},
    {"friendlyMatch", &OrvexRealTimeClient::FriendlyMatch_callback},
    {"friendlyMatch_reject", &OrvexRealTimeClient::FriendlyMatch_reject_callback},
    {"friendlyMatch_fail", &OrvexRealTimeClient::FriendlyMatch_fail_callback},
    {"Update_FreindlyMacth_Request", &OrvexRealTimeClient::Update_FreindlyMacth_Request_callback},
    {"extratime", &OrvexRealTimeClient::extratime_callback},
};

}  // namespace

TEST_F(OrvexRealTimeClientTest, EachListenedEventReachesItsOwnCallbackAndUnsetOnesAreDropped) {
    // Every field but "matchEnd"'s records what it got; the dropped one must not disturb the rest.
    std::vector<std::string> got;
    for (const Listened& l : kListened) {
        if (std::string(l.event) == "matchEnd") continue;
        // The table row is captured by value, and both its event name and the name that arrived
        // are recorded. An event wired to the wrong field would therefore read like
        // "matchFound<-matchStart".
        realtime->*l.field = [&got, l](const SocketEvent& e) { got.push_back(std::string(l.event) + "<-" + e.name + " " + e.args.Dump()); };
    }
    bool cancelCalled = false;
    // `Cancel_callback` is not in the table, because no listened event may reach it. The flag must
    // still be false at the end.
    realtime->Cancel_callback = [&](const SocketEvent&) { cancelCalled = true; };

    std::vector<std::string> expected;
    for (const Listened& l : kListened) {
        const std::string event = l.event;
        if (event == "connect") {
            socket->ServerConnect();
        } else if (event == "disconnect") {
            socket->ServerDisconnect("transport close");
        } else {
            // The match id contains the event's name, so every payload is different and a mixed-up
            // argument is noticed as well as a mixed-up callback.
            socket->Receive(event, Json::MakeObject().Set("matchId", "m-" + event));
        }
        // Arguments are compared as a complete array: "connect" has none, "disconnect" has its
        // reason, and the others have one object, such as `matchFound<-matchFound
        // [{"matchId":"m-matchFound"}]`. "matchEnd" is left out here because its callback was
        // never set.
        if (event == "connect") expected.push_back("connect<-connect []");
        else if (event == "disconnect") expected.push_back(R"(disconnect<-disconnect ["transport close"])");
        else if (event != "matchEnd") expected.push_back(event + "<-" + event + R"( [{"matchId":"m-)" + event + R"("}])");
    }
    EXPECT_TRUE(got.empty());  // nothing outside the frame
    Frame();
    EXPECT_EQ(got, expected);
    EXPECT_FALSE(cancelCalled);
    // The connection has exactly one handler for "matchEnd" although its callback is unset, so the
    // event is dropped behind the handler and not for lack of one.
    EXPECT_EQ(socket->HandlerCount("matchEnd"), 1u);
}

TEST_F(OrvexRealTimeClientTest, ConnectionNoticesAndMatchStartsChangeTheClientsStateBeforeItsCallback) {
    struct Step {
        const char* event;  // "connect", "disconnect" or an event with the data below
        const char* data;
        bool isConnect;
        const char* lastMatchId;
    };
    // The rows build on each other, because the client keeps its state between them. A disconnect
    // clears `IsConnect` but keeps "m1", and the reconnect still has it. A numeric id is kept as
    // text, so 7 becomes "7", and match data that is not an object replaces the old id with the
    // empty text.
    const std::vector<Step> steps = {
        {"connect", "", true, ""},
        {"matchStart", R"({"matchId":"m1","users":[]})", true, "m1"},
        {"matchFound", R"({"matchId":"other"})", true, "m1"},  // only start and resume keep the id
        {"disconnect", "", false, "m1"},
        {"connect", "", true, "m1"},
        {"matchResume", R"({"matchId":"m2"})", true, "m2"},
        {"matchStart", R"({"matchId":7})", true, "7"},
        {"matchStart", R"(["not an object"])", true, ""},
    };
    std::string seenByCallback;
    // Reads `LastMatchId` at the moment of the call. If the client updated the id only after
    // calling back, this would hold the id of the previous match.
    realtime->MatchStart_callback = [&](const SocketEvent&) { seenByCallback = realtime->LastMatchId; };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.event) + " " + s.data);
        const std::string event = s.event;
        if (event == "connect") {
            socket->ServerConnect();
        } else if (event == "disconnect") {
            // Sets `sendUserID` first, so that the check after the frame proves the disconnect
            // cleared it and not merely that it was never set.
            realtime->SetUserID();
            EXPECT_TRUE(realtime->sendUserID);
            socket->ServerDisconnect();
        } else {
            socket->Receive(event, J(s.data));
        }
        // Connection notices are handled in the frame too, so the state is compared only after it.
        Frame();
        EXPECT_EQ(realtime->IsConnect, s.isConnect);
        EXPECT_EQ(realtime->LastMatchId, s.lastMatchId);
        if (event == "disconnect") {
            EXPECT_FALSE(realtime->sendUserID);
        }
        if (event == "matchStart") {
            EXPECT_EQ(seenByCallback, s.lastMatchId);
        }
    }
}

TEST_F(OrvexRealTimeClientTest, AResumedMatchIsTheOneTheNextMessagesCarry) {
    ConnectSocket();
    socket->Receive("matchStart", J(R"({"matchId":"m1"})"));
    Frame();
    // The connection drops and comes back; the server resumes another match.
    socket->ServerDisconnect();
    socket->ServerConnect();
    socket->Receive("matchResume", J(R"({"matchId":"m2"})"));
    Frame();
    // The id comes from "matchResume" and not from the "m1" that was current before the drop. A
    // client that took its id only from "matchStart" would send "m1" here.
    realtime->imReady();
    EXPECT_EQ(Payload("imReady"), R"({"matchId":"m2"})");
    // A join sends the id it is given, with the quotes escaped so the payload stays valid JSON.
    // The LossRequest that follows still goes out with "m2".
    realtime->JoinMatch("m9 \"quoted\"");
    EXPECT_EQ(Payload("JoinMatchRequest"), R"({"matchId":"m9 \"quoted\""})");
    EXPECT_EQ(realtime->LastMatchId, "m2");  // joining does not change it
    realtime->LossRequest();
    EXPECT_EQ(Payload("LossRequest"), R"({"matchId":"m2"})");
}

TEST_F(OrvexRealTimeClientTest, MatchmakingIsNotSentWhileDisconnectedAndCancellingReportsOneAtOnce) {
    int requestResults = 0;
    // While disconnected the request leaves no trace: nothing is emitted, the callback is not
    // stored and `lasttype` stays 0. A stored callback could otherwise answer for a request that
    // was never sent.
    realtime->RequestMatchMaking("arena", 2, 1200, [&](const SocketEvent&) { ++requestResults; }, {});
    EXPECT_TRUE(socket->Emitted("matchRequest").empty());
    EXPECT_FALSE(realtime->RequestResult_callback);
    EXPECT_EQ(realtime->lasttype, 0);

    std::vector<int> cancelled;
    // Cancelling differs from requesting: it is emitted even while disconnected, with the type
    // still 0, and its callback is given 1 inside the call itself without waiting for the server.
    realtime->CancelMatchMaking([&](int v) { cancelled.push_back(v); });
    EXPECT_EQ(cancelled, std::vector<int>{1});  // before any frame or answer
    EXPECT_EQ(Payload("cancelMatchMaking"), R"({"type":0})");

    ConnectSocket();
    std::vector<std::string> notFound;
    realtime->RequestMatchMaking("arena \"2\"", 2, 1200, [&](const SocketEvent&) { ++requestResults; },
                                 [&](const SocketEvent& e) { notFound.push_back(e.Data().Dump()); });
    EXPECT_EQ(Payload("matchRequest"), R"({"matchMakingName":"arena \"2\"","mmr":1200,"type":2})");
    // The type of a request that was sent is remembered, because cancelling takes no type of its
    // own. The cancel at the end of this test sends 2 for that reason.
    EXPECT_EQ(realtime->lasttype, 2);
    socket->Receive("matchRequestResult", J(R"({"status":"searching"})"));
    socket->Receive("matchNotFound", J(R"({"type":2})"));
    Frame();
    // Both requests passed a callback that raises this counter. A count of 1 shows that only the
    // request sent while connected was answered.
    EXPECT_EQ(requestResults, 1);
    EXPECT_EQ(notFound, std::vector<std::string>{R"({"type":2})"});
    // An empty callback is allowed, and the cancel message is still sent.
    realtime->CancelMatchMaking({});
    EXPECT_EQ(Payload("cancelMatchMaking"), R"({"type":2})");
}

TEST_F(OrvexRealTimeClientTest, OperationsSendTheirPayloadsAndReportTheirAcknowledgements) {
    ConnectSocket();
    // Starts match "m1" first, because several of the payloads below include the current match id.
    socket->Receive("matchStart", J(R"({"matchId":"m1"})"));
    Frame();
    std::optional<std::string> result;
    auto keep = [&](const std::string& text) { result = text; };
    struct Case {
        const char* event;
        std::function<void()> call;
        const char* payload;
        const char* ackArgs;  // nullptr: no acknowledgement asked
        const char* result;
    };
    // Two ways of reporting an acknowledgement are covered. SendEvent passes on only the first
    // argument, so `[{"ok":1},"second"]` becomes `{"ok":1}`. The other operations with a result
    // pass on the complete argument array as JSON, so an empty acknowledgement gives "[]" and a
    // null one gives "[null]".
    const std::vector<Case> cases = {
        {"setUserId", [&] { realtime->SetUserID(); }, R"({"userid":"u1"})", nullptr, nullptr},
        {"sendEvent", [&] { realtime->SendEvent("shot", J(R"({"x":1,"y":[2]})"), keep); },
         R"({"senderId":"u1","matchId":"m1","evname":"shot","parameter":{"x":1,"y":[2]}})", R"([{"ok":1},"second"])",
         R"({"ok":1})"},
        {"sendStiker", [&] { realtime->sendStiker("s7"); }, R"({"matchId":"m1","stikerID":"s7","senderId":"u1"})", nullptr,
         nullptr},
        {"newpoint", [&] { realtime->newpoint(); }, R"({"userid":"u1","matchId":"m1"})", nullptr, nullptr},
        {"turnGame", [&] { realtime->turnGame(); }, R"({"userid":"u1","matchId":"m1","senderId":"u1"})", nullptr, nullptr},
        {"UserPauseGame", [&] { realtime->UserPauseGame(); }, "<none>", nullptr, nullptr},
        {"UserFocusGame", [&] { realtime->UserFocusGame(); }, "<none>", nullptr, nullptr},
        {"OnlineState", [&] { realtime->userState("u2", keep); }, R"({"userid":"u2"})", R"([{"userid":"u2","isOnline":true},3])",
         R"([{"userid":"u2","isOnline":true},3])"},
        {"Send_FriendlyMatch", [&] { realtime->Send_FriendlyMatch(true, "u2", keep); },
         R"({"forRematch":true,"friendUserId":"u2","userId":"u1"})", R"(["sent"])", R"(["sent"])"},
        {"Get_PusheId", [&] { realtime->Get_PusheId("u2", keep); }, R"({"userId":"u2"})", "[]", "[]"},
        {"Accept_FriendlyMatch", [&] { realtime->Accept_FriendlyMatch("q1", keep); }, R"({"requestId":"q1","userId":"u1"})",
         R"([{"matchId":"m5"}])", R"([{"matchId":"m5"}])"},
        {"Reject_FriendlyMatch", [&] { realtime->Reject_FriendlyMatch("q1", keep); }, R"({"requestId":"q1"})", R"([null])",
         R"([null])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        result.reset();
        c.call();
        EXPECT_EQ(Payload(c.event), c.payload);
        const auto sent = socket->Emitted(c.event);
        ASSERT_FALSE(sent.empty());
        // Checked in both directions: an operation without a result must not ask for an
        // acknowledgement either.
        EXPECT_EQ(sent.back().wantsAck, c.ackArgs != nullptr);
        if (!c.ackArgs) continue;
        Frame();
        EXPECT_FALSE(result) << "an acknowledgement that has not come leaves the result uncalled";
        socket->AckLast(c.event, J(c.ackArgs));
        // The acknowledgement is played back just before this frame, and its result is read only
        // after it, as with the listened events.
        Frame();
        EXPECT_EQ(result.value_or("<not called>"), c.result);
    }
    // SetUserID was the first case, and none of the operations after it cleared the flag.
    EXPECT_TRUE(realtime->sendUserID);
}

TEST_F(OrvexRealTimeClientTest, StartingTheServiceConnectsWithTheAccountTokenAndKeepsTheTwoCallbacks) {
    EXPECT_EQ(socket->url, "ws://127.0.0.1:3000");
    EXPECT_EQ(socket->connectCalls, 0);  // nothing connects by itself
    std::vector<std::string> got;
    // The first callback receives "connect" and the second "disconnect". Each writes a different
    // form of text, so swapping them would change the expected list.
    realtime->StartRealtimeService([&](const SocketEvent& e) { got.push_back(e.name); },
                                   [&](const SocketEvent& e) { got.push_back(e.name + " " + e.Data().Text()); });
    EXPECT_EQ(socket->connectCalls, 1);
    // The token is already in place when the connection is asked for, before the server has
    // answered anything.
    EXPECT_EQ(socket->auth.Dump(), R"({"token":"token-of-u1"})");
    ConnectSocket();
    socket->ServerDisconnect("ping timeout");
    Frame();
    EXPECT_EQ(got, (std::vector<std::string>{"connect", "disconnect ping timeout"}));
    realtime->DisConnect();
    // Only the client's own call is counted. The earlier drop came from the server and must not
    // add to the number.
    EXPECT_EQ(socket->disconnectCalls, 1);
}
