// The real-time and chat clients against the socket stand-in (python-socketio on 127.0.0.1),
// whose accounts are those of the HTTP stand-in: the game's client is one player, a second
// socket.io connection with another guest's token is the other.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "StandInFixture.h"
#include "backend/OrvexBackEnd.h"
#include "backend/OrvexUser.h"
#include "data/JsonNode.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/net/SocketIo.h"
#include "engine/platform/DesktopGameAnalytics.h"
#include "engine/platform/Platform.h"
#include "social/Chat_Msg.h"
#include "social/OrvexChat.h"
#include "social/OrvexRealTimeClient.h"
#include "social/RealTimeManager.h"
#include "social/SocialTemplates.h"
#include "engine/Prefab.h"
#include "support/JsonText.h"
#include "support/SocketStandIn.h"

namespace standin_test {
namespace {

using engine::net::SocketEvent;
using EJson = engine::Json;

EJson J(const std::string& text) { return test::Parse(text); }

EJson Token(const std::string& token) {
    EJson auth = EJson::MakeObject();
    auth.Set("token", token);
    return auth;
}

// What the other player's connection received, by event name.
struct Peer {
    std::shared_ptr<engine::net::ISocketIo> socket;
    std::vector<SocketEvent> got;

    // Searches from the newest event back, so a repeated name gives its latest payload, and null
    // means none has come yet. The pointer leads into `got`, which may move its elements when
    // another event is added, so use it before the next wait or copy the data.
    const SocketEvent* Last(const std::string& name) const {
        for (auto it = got.rbegin(); it != got.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
};

class SocketClientsTest : public StandInFixture {
protected:
    void SetUp() override {
        // The skip leaves before anything is built, but GoogleTest still runs TearDown, which
        // therefore has to cope with empty members.
        if (auto why = test::SocketStandIn::Missing()) GTEST_SKIP() << *why;
        StandInFixture::SetUp();
        otherToken = NewGuest(false);
        otherId = IdOf(otherToken);
        NewGuest();  // the game's player: `token`, `userId`
        ASSERT_NE(otherId, userId);
        sockets = std::make_unique<test::SocketStandIn>(statePath, std::vector<std::string>{"--match-wait", "1"});
        ASSERT_TRUE(sockets->running());

        engine::Settings::Set("socketServer", "ws://" + sockets->Url().substr(7));
        engine::Settings::Set("chatServer", sockets->Url() + "/word/v1");
        analytics = std::make_shared<engine::DesktopGameAnalytics>();
        engine::Platform::SetGameAnalytics(analytics);
        engine::Http::SetDefault(http);
        scene = std::make_unique<engine::Scene>("Game");
        backend = scene->CreateObject("OrvexBackEnd")->AddComponent<game::OrvexBackEnd>();
        // The components are given the guest's account before their first frame, so the game acts
        // as the same player the HTTP calls use.
        backend->CurrentUser->UserId = userId;
        backend->CurrentUser->token = token;
        realtime = scene->CreateObject("OrvexRealTime")->AddComponent<game::OrvexRealTimeClient>();
        chat = scene->CreateObject("OrvexChat")->AddComponent<game::OrvexChat>();
        // One frame lets the components start before the socket is taken from the real-time
        // client.
        scene->Step(1.0f / 60.0f);
        mine = realtime->soket->SocketPtr();

        realtime->StartRealtimeService({}, {});
        peer.socket = engine::net::SocketIo::Make(sockets->Url());
        // Handlers are registered before Connect so that no early event is missed. The names are
        // matched as sent, so their spelling must stay as it is. An event left out of this list
        // never reaches `got`, and a wait for it would run out.
        for (const char* name : {"matchFound", "matchStart", "matchReady", "matchEvent", "resiveStiker", "turnGame",
                                 "userLossRequest", "matchEnd", "matchResult", "listener_RequestFriend",
                                 "listener_ResiveMsg", "friendlyMatch"})
            peer.socket->On(name, [this](const SocketEvent& e) { peer.got.push_back(e); });
        peer.socket->SetAuth(Token(otherToken));
        peer.socket->Connect();
        // Both connections must be up before either player announces its id. The server's log is
        // printed on failure because the cause may lie in that process.
        ASSERT_TRUE(Until([&] { return realtime->IsConnect && peer.socket->Connected(); })) << sockets->Log();
        realtime->SetUserID();
        peer.socket->Emit("setUserId", J(R"({"userid":")" + otherId + R"("})"));
    }

    void TearDown() override {
        // Empty when SetUp skipped or stopped early. The order below matters: the scene with its
        // components goes first, then the remaining connections, and then the socket server they
        // talk to.
        if (peer.socket) peer.socket->Disconnect();
        watched.clear();
        scene.reset();
        peer.socket.reset();
        mine.reset();
        sockets.reset();
        // Joins the client's workers while the stand-in still answers.
        engine::Http::SetDefault(nullptr);
        StandInFixture::TearDown();
    }

    // Steps the game's frames and polls the other player until `done` holds (bounded).
    bool Until(const std::function<bool()>& done) {
        // Built anew on each call because a test may fill `watched` after SetUp.
        std::vector<std::shared_ptr<engine::net::ISocketIo>> all = {mine, peer.socket};
        all.insert(all.end(), watched.begin(), watched.end());
        return test::PumpUntil(done, [&] {
            // The frame is what drives the game's own socket; `mine` gets no poll here. The other
            // player has no component in the scene, so it is polled by hand, and so is each
            // watched connection.
            scene->Step(1.0f / 60.0f);
            peer.socket->Poll();
            for (auto& w : watched) w->Poll();
        }, all);
    }

    // The other player emits and waits for the acknowledgement.
    EJson PeerAsks(const char* event, const std::string& payload) {
        std::optional<EJson> answer;
        // The payload is parsed first so that the server receives an object and not a text. The
        // answer is the whole list of acknowledgement arguments, which is why callers read at(0)
        // or compare with a text in square brackets. If none comes in time, the test is marked
        // failed and the caller gets a default value.
        peer.socket->Emit(event, J(payload), [&](const EJson& args) { answer = args; });
        EXPECT_TRUE(Until([&] { return answer.has_value(); })) << event;
        return answer.value_or(EJson());
    }

    std::string otherToken, otherId;
    std::unique_ptr<test::SocketStandIn> sockets;
    std::shared_ptr<engine::DesktopGameAnalytics> analytics;
    std::unique_ptr<engine::Scene> scene;
    // The scene owns these three components, so the pointers are dead once TearDown resets it.
    game::OrvexBackEnd* backend = nullptr;
    game::OrvexRealTimeClient* realtime = nullptr;
    game::OrvexChat* chat = nullptr;
    // Shared with the real-time client, so that Until can wait on the game's connection.
    std::shared_ptr<engine::net::ISocketIo> mine;
    Peer peer;
    // More connections to wait on: their owners poll them (the other player's are polled here).
    std::vector<std::shared_ptr<engine::net::ISocketIo>> watched;
};

}  // namespace

TEST_F(SocketClientsTest, TwoPlayersAreMatchedPlayExchangeEventsAndAStickerAndTheMatchEnds) {
    std::vector<std::string> mineGot;
    // Makes a handler that adds its name and payload to one common list, so the order of arrival
    // across different events can be checked at the end.
    auto keep = [&](const char* what) { return [&mineGot, what](const SocketEvent& e) { mineGot.push_back(std::string(what) + " " + e.Data().Dump()); }; };
    std::optional<EJson> found, started, ready, event, result;
    realtime->MatchFound_callback = [&](const SocketEvent& e) { found = e.Data(); };
    realtime->MatchStart_callback = [&](const SocketEvent& e) { started = e.Data(); };
    realtime->matchReady_callback = [&](const SocketEvent& e) { ready = e.Data(); };
    realtime->Matchevent_callback = [&](const SocketEvent& e) { event = e.Data(); };
    realtime->MatchResult_callback = [&](const SocketEvent& e) { result = e.Data(); };
    realtime->MatchEnd_callback = keep("matchEnd");

    // Both players ask for the same name, type 1 and rating 1000, one through the client and one
    // with the raw message, so that the server pairs them.
    realtime->RequestMatchMaking("arena", 1, 1000, keep("matchRequestResult"), keep("matchNotFound"));
    peer.socket->Emit("matchRequest", J(R"({"matchMakingName":"arena","mmr":1000,"type":1})"));
    ASSERT_TRUE(Until([&] { return found && peer.Last("matchFound"); })) << sockets->Log();
    const std::string matchId = game::JsonNode(*found)["matchId"].Text().data();
    ASSERT_FALSE(matchId.empty());
    EXPECT_EQ(peer.Last("matchFound")->Data()["matchId"].Text(), matchId);

    realtime->JoinMatch(matchId);
    peer.socket->Emit("JoinMatchRequest", J(R"({"matchId":")" + matchId + R"("})"));
    ASSERT_TRUE(Until([&] { return started && peer.Last("matchStart"); }));
    // The ready, sticker, turn and loss calls below take no match id, so the client has to have
    // kept the right one from joining.
    EXPECT_EQ(realtime->LastMatchId, matchId);
    realtime->imReady();
    peer.socket->Emit("imReady", J(R"({"matchId":")" + matchId + R"("})"));
    ASSERT_TRUE(Until([&] { return ready && peer.Last("matchReady"); }));

    // An event each way.
    std::optional<std::string> sent;
    realtime->SendEvent("place", J(R"({"cell":3,"unit":"archer"})"), [&](const std::string& t) { sent = t; });
    // Two separate results are awaited: the server's acknowledgement to the sender and the relayed
    // event at the other player. Either may come first.
    ASSERT_TRUE(Until([&] { return sent && peer.Last("matchEvent"); }));
    EXPECT_EQ(*sent, R"({"status":"sent"})");
    const EJson& relayed = peer.Last("matchEvent")->Data();
    EXPECT_EQ(relayed["senderId"].Text(), userId);
    EXPECT_EQ(relayed["evname"].Text(), "place");
    EXPECT_EQ(relayed["parameter"].Dump(), R"({"cell":3,"unit":"archer"})");
    // The raw message carries the sender, match id and event name that SendEvent fills in for the
    // game's player.
    peer.socket->Emit("sendEvent", J(R"({"senderId":")" + otherId + R"(","matchId":")" + matchId +
                                     R"(","evname":"merge","parameter":{"cell":4}})"));
    ASSERT_TRUE(Until([&] { return event.has_value(); }));
    EXPECT_EQ((*event)["senderId"].Text(), otherId);
    EXPECT_EQ((*event)["parameter"].Dump(), R"({"cell":4})");
    // Speaking as the other player is refused.
    EXPECT_EQ(PeerAsks("sendEvent", R"({"senderId":")" + userId + R"(","matchId":")" + matchId + R"(","evname":"x"})").Dump(),
              R"([{"error":"refused"}])");

    // A sticker and a turn.
    realtime->sendStiker("sticker_7");
    realtime->turnGame();
    ASSERT_TRUE(Until([&] { return peer.Last("resiveStiker") && peer.Last("turnGame"); }));
    EXPECT_EQ(peer.Last("resiveStiker")->Data()["stikerID"].Text(), "sticker_7");
    EXPECT_EQ(peer.Last("resiveStiker")->Data()["senderId"].Text(), userId);

    // The game's player gives up: the other hears it, both get the end and their result.
    realtime->LossRequest();
    ASSERT_TRUE(Until([&] { return result && peer.Last("matchResult") && peer.Last("userLossRequest"); }));
    EXPECT_EQ((*result)["result"].Text(), "loss");
    EXPECT_EQ(peer.Last("matchResult")->Data()["result"].Text(), "win");
    EXPECT_EQ(peer.Last("matchEnd")->Data()["winner"].Text(), otherId);
    ASSERT_FALSE(mineGot.empty());
    // rfind with position 0 tests for a prefix. The answer to the search must be the first entry
    // and the end of the match the last.
    EXPECT_EQ(mineGot.front().rfind("matchRequestResult ", 0), 0u);
    EXPECT_EQ(mineGot.back().rfind("matchEnd ", 0), 0u);
}

TEST_F(SocketClientsTest, ASearchNobodyAnswersEndsInMatchNotFound) {
    std::optional<EJson> notFound;
    // No other player asks for "lonely", so the search can only run out. The empty handler leaves
    // the request's own answer unobserved. The final event repeats name and type but not the
    // rating of 900.
    realtime->RequestMatchMaking("lonely", 3, 900, {}, [&](const SocketEvent& e) { notFound = e.Data(); });
    ASSERT_TRUE(Until([&] { return notFound.has_value(); }));
    EXPECT_EQ(notFound->Dump(), R"({"matchMakingName":"lonely","type":3})");
}

TEST_F(SocketClientsTest, AFriendlyMatchRequestAcceptedByTheFriendFindsThemAMatch) {
    std::optional<std::string> sent;
    std::optional<EJson> found;
    realtime->MatchFound_callback = [&](const SocketEvent& e) { found = e.Data(); };
    realtime->Send_FriendlyMatch(false, otherId, [&](const std::string& t) { sent = t; });
    ASSERT_TRUE(Until([&] { return sent && peer.Last("friendlyMatch"); })) << sockets->Log();
    // A copy, not a reference: PeerAsks below pumps more events into `got`, which could move the
    // stored one while the request id is still needed.
    const EJson request = peer.Last("friendlyMatch")->Data();
    EXPECT_EQ(request["userId"].Text(), userId);
    // This callback's text holds a list, so the first element is taken before the field.
    // SendEvent's callback, in contrast, gives the bare object.
    EXPECT_EQ(J(*sent).values().at(0)["requestId"].Text(), request["requestId"].Text());

    // The acceptance itself answers with the match id, and both players then get "matchFound"
    // without either having sent a search.
    const EJson accepted = PeerAsks("Accept_FriendlyMatch", R"({"requestId":")" + request["requestId"].Text() +
                                                                R"(","userId":")" + otherId + R"("})");
    const std::string matchId = accepted.values().at(0)["matchId"].Text();
    ASSERT_FALSE(matchId.empty()) << accepted.Dump();
    ASSERT_TRUE(Until([&] { return found && peer.Last("matchFound"); }));
    EXPECT_EQ((*found)["matchId"].Text(), matchId);
}

TEST_F(SocketClientsTest, AFriendRequestIsAcceptedAMessageIsReadBackAndTheFriendListComesOverRest) {
    std::optional<EJson> accepted;
    chat->listener_AcceptFriend = [&](const SocketEvent& e) { accepted = e.Data(); };
    std::optional<std::string> requested;
    chat->FriendRequest(otherId, [&](const std::string& t) { requested = t; });
    ASSERT_TRUE(Until([&] { return requested && peer.Last("listener_RequestFriend"); })) << sockets->Log();
    EXPECT_EQ(*requested, "");
    const EJson& request = peer.Last("listener_RequestFriend")->Data();
    EXPECT_EQ(request["userid"].Text(), userId);
    // Copied out before the next wait, because `request` refers into the event list. This id ties
    // together the acceptance, the message and its history.
    const std::string relId = request["rel_id"].Text();

    EJson answer = PeerAsks("AcceptFriend", R"({"userid":")" + otherId + R"(","id":")" + relId + R"("})");
    // The acknowledgement argument is a text that itself contains JSON, so it is parsed a second
    // time.
    const EJson acceptance = J(answer.values().at(0).Text());
    EXPECT_EQ(acceptance["status"].Text(), "friends");
    ASSERT_TRUE(Until([&] { return accepted.has_value(); }));
    EXPECT_EQ((*accepted)["rel_id"].Text(), relId);

    std::optional<std::string> sent, history;
    // The quotes inside the message check escaping on the whole way: to the server, to the other
    // player, into the history and into the state file.
    chat->SendMsg(relId, "salam \"dost\"", otherId, 1, [&](const std::string& t) { sent = t; });
    ASSERT_TRUE(Until([&] { return sent && peer.Last("listener_ResiveMsg"); }));
    EXPECT_EQ(peer.Last("listener_ResiveMsg")->Data()["msg"].Text(), "salam \"dost\"");
    chat->ChatHistory(relId, [&](const std::string& t) { history = t; });
    ASSERT_TRUE(Until([&] { return history.has_value(); }));
    const EJson messages = J(*history);
    ASSERT_EQ(messages.size(), 1u);
    // Read through the game's own message type, so the test also covers the field names it
    // expects.
    game::Chat_Msg msg{game::JsonNode(messages.values().front())};
    EXPECT_EQ(msg.rel_id, relId);
    EXPECT_EQ(msg.sender, userId);
    EXPECT_EQ(msg.msg, "salam \"dost\"");
    EXPECT_FALSE(msg.date.empty());
    // The history is kept in the stand-in's state file.
    std::ifstream state(sockets->Folder() + "/socket-state.json");
    const std::string stored((std::istreambuf_iterator<char>(state)), std::istreambuf_iterator<char>());
    // JSON writes a quote inside a string with a backslash, so the text searched for in the raw
    // file contains the backslashes too.
    EXPECT_NE(stored.find(R"(salam \"dost\")"), std::string::npos) << stored;

    std::optional<engine::HttpResponse> list;
    chat->GetFriendList([&](const engine::HttpResponse& r) { list = r; });
    ASSERT_TRUE(Until([&] { return list.has_value(); }));
    ASSERT_EQ(list->status, 200) << list->body;
    // Kept in a named value because `friends` below refers into it.
    const EJson listed = J(list->body);
    const EJson& friends = listed["friends"];
    ASSERT_EQ(friends.size(), 1u);
    EXPECT_EQ(friends.values().front()["userid"].Text(), otherId);
    // The other player's connection is still open at this point, hence online.
    EXPECT_TRUE(friends.values().front()["online"].AsBool());

    // Without the account's token the list is refused.
    backend->CurrentUser->token.clear();
    // Emptied first, or the wait below would be met at once by the earlier 200 answer.
    list.reset();
    chat->GetFriendList([&](const engine::HttpResponse& r) { list = r; });
    ASSERT_TRUE(Until([&] { return list.has_value(); }));
    EXPECT_EQ(list->status, 401);
}

TEST_F(SocketClientsTest, TheMatchClientIsFoundJoinedReadyExchangesEventsWithTheOtherPlayerAndSeesTheEnd) {
    // The match client has its own address, set before the manager is created. The prefab
    // templates are likewise registered before "WaitToConnect" is looked up.
    engine::Settings::Set("matchServer", "ws://" + sockets->MatchUrl().substr(7));
    game::SocialTemplates::Register();
    auto* manager = scene->CreateObject("RealTimeManager")->AddComponent<game::RealTimeManager>();
    engine::GameObject* overlay = engine::Prefab::Find("WaitToConnect")->Instantiate();
    std::optional<game::MatchfoundResponce> found;
    std::optional<EJson> started, ready, ended;
    std::vector<std::string> events;
    manager->OnmatchFound_callback = [&](const game::MatchfoundResponce& f) { found = f; };
    manager->OnmatchStart_callback = [&](const EJson& r) { started = r; };
    manager->OnmatchReady_callback = [&](const EJson& r) { ready = r; };
    manager->OnmatchEnd_callback = [&](const EJson& r) { ended = r; };
    manager->OnmatchEvent_callback = [&](const EJson& e) { events.push_back(e.Dump()); };

    // The other player on the match server, speaking texts as the match client does.
    auto other = engine::net::SocketIo::Make(sockets->MatchUrl());
    std::vector<SocketEvent> otherGot;
    for (const char* name : {"matchFound", "matchStart", "matchReady", "matchEvent", "matchEnd"})
        other->On(name, [&](const SocketEvent& e) { otherGot.push_back(e); });
    auto otherLast = [&](const std::string& name) -> const SocketEvent* {
        for (auto it = otherGot.rbegin(); it != otherGot.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    };
    other->SetAuth(Token(otherToken));
    other->Connect();
    // The manager's socket exists before its first frame and can be listed now. `other` belongs to
    // no component, so being in this list is what gets it polled.
    watched = {manager->socket, other};
    scene->Step(1.0f / 60.0f);  // the manager and the overlay start
    EXPECT_TRUE(overlay->activeSelf());
    ASSERT_TRUE(Until([&] { return manager->socket->Connected() && other->Connected(); })) << sockets->Log();
    // Waited for separately from the connection, since the overlay hides itself in a frame of its
    // own and may do so after the socket is up.
    ASSERT_TRUE(Until([&] { return !overlay->activeSelf(); }));

    std::optional<EJson> requested;
    manager->matchRequestAsync([&](const EJson& r) { requested = r; });
    other->Emit("matchRequest", EJson("ddd"), [](const EJson&) {});
    ASSERT_TRUE(Until([&] { return found && otherLast("matchFound") && requested; }));
    EXPECT_EQ(found->status, "found");
    const std::string matchId = found->matchid;
    EXPECT_EQ(manager->LastmatchId, matchId);  // joined at once
    // The manager has already joined, so the other player alone joins here. The payload is a
    // string containing JSON, where the real-time client's server gets an object.
    other->Emit("joinMatch", EJson(R"({"matchId":")" + matchId + R"("})"), [](const EJson&) {});
    ASSERT_TRUE(Until([&] { return started && otherLast("matchStart"); }));
    manager->imReadyAsync({});
    other->Emit("imReady", EJson(R"({"matchId":")" + matchId + R"("})"), [](const EJson&) {});
    ASSERT_TRUE(Until([&] { return ready && otherLast("matchReady"); }));

    // The game's event reaches the other player with its sender; its own echo is dropped.
    std::optional<EJson> sentAck;
    // The text starts with a comma because it is a fragment: the client puts its own fields, such
    // as the event name "SetNum" seen below, in front of it.
    ASSERT_TRUE(manager->matchEventAsync(EJson(R"(,"num":5,"cell":[1,2])"), [&](const EJson& r) { sentAck = r; }));
    ASSERT_TRUE(Until([&] { return sentAck && otherLast("matchEvent"); }));
    const EJson& relayed = otherLast("matchEvent")->Data();
    // On this server the sender is the connection's id, where the real-time client's events carry
    // the user id.
    EXPECT_EQ(relayed["sender"].Text(), manager->socket->Id());
    EXPECT_EQ(relayed["eventName"].Text(), "SetNum");
    EXPECT_EQ(relayed["num"].Text(), "5");
    other->Emit("matchEvent", EJson(R"({"matchId":")" + matchId + R"(","eventName":"SetNum","num":6})"), [](const EJson&) {});
    // Waiting for the other player's event gives the echo of the game's own event time to arrive.
    // If it were let through, there would be two entries here and not one.
    ASSERT_TRUE(Until([&] { return !events.empty(); }));
    ASSERT_EQ(events.size(), 1u) << "the own echo must not arrive";
    EXPECT_NE(events[0].find(R"("num":6)"), std::string::npos) << events[0];
    EXPECT_NE(events[0].find(other->Id()), std::string::npos) << events[0];

    // The other player's last event ends the match for both.
    other->Emit("matchEvent", EJson(R"({"matchId":")" + matchId + R"(","eventName":"SetNum","end":true})"), [](const EJson&) {});
    ASSERT_TRUE(Until([&] { return ended && otherLast("matchEnd"); }));
    // The end arrives as a list of arguments, so the match id is read from its first element.
    EXPECT_EQ((*ended).values().at(0)["matchId"].Text(), matchId);
    other->Disconnect();
}

}  // namespace standin_test
