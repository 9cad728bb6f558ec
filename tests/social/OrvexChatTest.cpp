// The chat client: its events and operations on the real-time connection, the main-thread queue
// and the friend list over REST.
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "social/Chat_Msg.h"
#include "social/SocialSocketFixture.h"
#include "support/JsonText.h"

using namespace game;
using engine::Json;
using engine::net::SocketEvent;

namespace {

class OrvexChatTest : public social_test::SocialSocketFixture {};

}  // namespace

TEST_F(OrvexChatTest, ItsFiveEventsReachTheCallbacksOfTheSameNameOnTheRealTimeConnection) {
    using Field = OrvexChat::EventCallback OrvexChat::*;
    // Each event name is paired with a pointer to the member that should receive it, so one loop
    // can set the callbacks and another can send the events.
    const std::vector<std::pair<const char*, Field>> events = {
        {"listener_RequestFriend", &OrvexChat::listener_RequestFriend},
        {"listener_AcceptFriend", &OrvexChat::listener_AcceptFriend},
        {"listener_RejectRequest", &OrvexChat::listener_RejectRequest},
        {"listener_ResiveMsg", &OrvexChat::listener_ResiveMsg},
        {"listener_RemoveFriend", &OrvexChat::listener_RemoveFriend},
    };
    std::vector<std::string> got;
    for (const auto& [name, field] : events) {
        if (std::string(name) == "listener_RejectRequest") continue;  // unset: dropped
        // The field's name and the event's own name are recorded together, so a crossed connection
        // would show up as a pair of different names. The name is copied into a string owned by
        // the callback, because the callback runs after this loop has ended.
        chat->*field = [&got, name = std::string(name)](const SocketEvent& e) { got.push_back(name + "<-" + e.name); };
    }
    // All five events are sent, including the one without a callback. Four entries in the expected
    // order then prove that the unset callback neither fails nor stops the events queued after it.
    for (const auto& [name, field] : events) socket->Receive(name, J(R"({"rel_id":"r1"})"));
    Frame();
    EXPECT_EQ(got, (std::vector<std::string>{"listener_RequestFriend<-listener_RequestFriend",
                                              "listener_AcceptFriend<-listener_AcceptFriend",
                                              "listener_ResiveMsg<-listener_ResiveMsg",
                                              "listener_RemoveFriend<-listener_RemoveFriend"}));
}

TEST_F(OrvexChatTest, OperationsSendTheirPayloadsAndReadTheirResultsFromTheAcknowledgement) {
    ConnectSocket();
    std::optional<std::string> result;
    // Stores the reported text in an optional, which keeps "called with the empty text" apart from
    // "not called at all". Several of the cases below expect the empty text, so the difference
    // matters.
    auto keep = [&](const std::string& text) { result = text; };
    struct Case {
        const char* event;
        std::function<void()> call;
        const char* payload;
        const char* ackArgs;
        const char* result;
    };
    // `ackArgs` is the whole argument array of the acknowledgement, and the result is read from
    // its first element: `["[...]",2]` gives the text and ignores the 2. How an object is read
    // depends on the operation: FriendlyMatchList and IsVIPChat report it as JSON, while
    // RejectRequest takes its text value, which is empty. An empty array, as for ChatHistory, also
    // gives the empty text.
    const std::vector<Case> cases = {
        // Whatever the server acknowledges, a friend request reports the empty text.
        {"FriendRequest", [&] { chat->FriendRequest("u2", keep); }, R"({"userid":"u1","friend_userid":"u2"})",
         R"(["{\"status\":\"pending\"}"])", ""},
        {"GetFriendRequest", [&] { chat->GetFriendRequest(keep); }, R"({"userid":"u1"})", R"(["[{\"rel_id\":\"r1\"}]",2])",
         R"([{"rel_id":"r1"}])"},
        {"FriendlyMatchList", [&] { chat->GetFriendlyMatchList(keep); }, R"({"userid":"u1"})", R"([{"requests":[]}])",
         R"({"requests":[]})"},
        {"AcceptFriend", [&] { chat->AcceptFriend("r1", keep); }, R"({"userid":"u1","id":"r1"})", R"([17])", "17"},
        // The text value of an object is empty.
        {"RejectRequest", [&] { chat->RejectRequest("r1", keep); }, R"({"rel_id":"r1"})", R"([{"status":"rejected"}])", ""},
        {"RemoveFriend", [&] { chat->RemoveFriend("r1", "u2", keep); }, R"({"rel_id":"r1","friend_userid":"u2"})",
         R"(["removed"])", "removed"},
        {"SendMsg", [&] { chat->SendMsg("r1", "salam \"dost\"", "u2", 3, keep); },
         R"({"sender":"u1","rel_id":"r1","msg":"salam \"dost\"","friend_userId":"u2","chat_unit":3})", R"(["ok"])", "ok"},
        {"ChatHistory", [&] { chat->ChatHistory("r1", keep); }, R"({"rel_id":"r1"})", "[]", ""},
        {"IsVIPChat", [&] { chat->IsVIPChat("u2", keep); }, R"({"userid":"u2"})", R"([{"isVIP":false}])", R"({"isVIP":false})"},
        {"MyRequest", [&] { chat->MyRequest(keep); }, R"({"userid":"u1"})", R"(["[]"])", "[]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // Clears the previous case's text, so that a callback that never runs shows as "<not
        // called>" and cannot pass on an old value.
        result.reset();
        c.call();
        EXPECT_EQ(Payload(c.event), c.payload);
        // Asserted before the acknowledgement is played back, since the rest of the case has no
        // meaning if the client did not ask for one.
        ASSERT_TRUE(socket->Emitted(c.event).back().wantsAck);
        socket->AckLast(c.event, J(c.ackArgs));
        Frame();
        EXPECT_EQ(result.value_or("<not called>"), c.result);
    }
}

TEST_F(OrvexChatTest, QueuedWorkRunsInTheNextFrameInTheOrderItWasQueued) {
    std::vector<std::string> ran;
    // Two answers completing on workers before one frame.
    std::thread([&] { OrvexChat::Enqueue([&] { ran.push_back("first"); }); }).join();
    // Each thread is joined before the next one starts, which fixes the queueing order. Without
    // the joins, "first" and "second" could be queued either way round.
    std::thread([&] { OrvexChat::Enqueue([&] { ran.push_back("second"); }); }).join();
    EXPECT_TRUE(ran.empty());
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    // Work queued by queued work waits for the frame after.
    OrvexChat::Enqueue([&] { OrvexChat::Enqueue([&] { ran.push_back("later"); }); });
    // This frame runs only the outer action, which queues the inner one, so the count stays at 2.
    // The inner action runs in the following frame, which keeps work that queues itself again from
    // holding one frame forever.
    Frame();
    EXPECT_EQ(ran.size(), 2u);
    Frame();
    EXPECT_EQ(ran.back(), "later");
}

TEST_F(OrvexChatTest, TheFriendListIsPostedWithTheTokenAndEachAnswerArrivesOnTheMainThread) {
    std::atomic<int> served{0};
    server.Post("/word/v1/GetFriendList", [&](const test::LoopbackRequest&) {
        test::LoopbackReply reply;
        // The number raised for each request goes into the body, so the two replies contain 1 and
        // 2 and can be told apart.
        reply.body = R"({"friends":[)" + std::to_string(++served) + "]}";
        return reply;
    });
    std::vector<std::string> answers;
    const std::thread::id main = std::this_thread::get_id();
    auto keep = [&](const engine::HttpResponse& r) {
        // Checked inside the callback, because only there can the delivering thread be seen.
        EXPECT_EQ(std::this_thread::get_id(), main);
        answers.push_back(std::to_string(r.status) + " " + r.body);
    };
    chat->GetFriendList(keep);
    chat->GetFriendList(keep);
    // Both complete on the HTTP workers before the next frame; that frame delivers both.
    ASSERT_TRUE(http->WaitBeyond(1, std::chrono::seconds(10)));
    // The responses have completed by now, but nothing has been delivered: completion alone must
    // not call back, only the frame does.
    EXPECT_TRUE(answers.empty());
    Frame();
    ASSERT_EQ(answers.size(), 2u);
    // Only the difference between the answers is checked, not their order, because the two
    // requests may complete in either order.
    EXPECT_NE(answers[0], answers[1]);
    for (const auto& a : answers) EXPECT_EQ(a.rfind(R"(200 {"friends":[)", 0), 0u) << a;

    auto requests = server.RequestsTo("/word/v1/GetFriendList");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].body, R"({"userid":"u1"})");
    EXPECT_EQ(requests[0].Header("Authorization"), "Bearer token-of-u1");

    // No server: a status other than 200, still on the main thread.
    chat->ServerAddress = "http://127.0.0.1:1/word/v1/";
    chat->GetFriendList(keep);
    // The moment of failure is not known in advance, so frames are stepped until the third answer
    // arrives. It has status 0, which the stored text shows as the prefix "0 ".
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 3; }));
    EXPECT_EQ(answers[2].rfind("0 ", 0), 0u) << answers[2];
}

TEST(Chat_Msg, ReadsItsFourTextsAndLeavesMissingOnesEmpty) {
    auto full = test::Parse(R"({"rel_id":"r1","sender":"u1","date":"2024-05-05T12:00:00Z","msg":"salam","extra":1})");
    Chat_Msg m{JsonNode(full)};
    EXPECT_EQ(m.rel_id, "r1");
    EXPECT_EQ(m.sender, "u1");
    EXPECT_EQ(m.date, "2024-05-05T12:00:00Z");
    EXPECT_EQ(m.msg, "salam");
    // Covers the values that are not plain text: a number is read as its digits, so 12 becomes
    // "12", while null reads as empty, just like an absent key. The node without a document below
    // gives empty texts as well.
    auto sparse = test::Parse(R"({"sender":12,"msg":null})");
    Chat_Msg s{JsonNode(sparse)};
    EXPECT_EQ(s.rel_id, "");
    EXPECT_EQ(s.sender, "12");
    EXPECT_EQ(s.msg, "");
    Chat_Msg none{JsonNode()};
    EXPECT_EQ(none.date, "");
}
