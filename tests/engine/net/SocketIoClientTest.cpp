// The socket.io client against the socket stand-in (python-socketio) on 127.0.0.1.
#include "engine/net/SocketIoClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/net/SocketIo.h"
#include "support/JsonText.h"
#include "support/LogCapture.h"
#include "support/SocketStandIn.h"

using namespace engine;
using namespace engine::net;

namespace {

// Drives the socket.io client against a local server started anew for each parameterised test.
// Each of these runs twice: once starting on long-polling and upgrading, once on websocket only.
// Open creates a connection whose notices go into a Record, and Ask emits an event and waits for
// its acknowledgement. Waiting goes through PumpUntil, which is handed the sockets that the
// condition depends on. The address tests at the end need no server.
Json J(const char* text) { return test::Parse(text); }

// An empty token still produces an object, {"token":""}, which differs from never calling SetAuth.
Json Auth(const char* token) {
    Json auth = Json::MakeObject();
    auth.Set("token", token);
    return auth;
}

// What a connection received, in order: "name args" per event, notice or acknowledgement.
struct Record {
    std::vector<std::string> lines;
    std::vector<SocketEvent> events;

    // The handlers keep a pointer to this Record, so it has to outlive the socket's deliveries;
    // the tests declare it before the socket for that reason.
    void Listen(ISocketIo& socket, std::initializer_list<const char*> names) {
        for (const char* name : names)
            socket.On(name, [this](const SocketEvent& e) {
                // The arguments are dumped as an array, so a notice without any reads "connect
                // []".
                lines.push_back(e.name + " " + e.args.Dump());
                events.push_back(e);
            });
    }
    bool Has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    // Matches only at the start of a line. "connect []" therefore counts neither "disconnect" nor
    // "connect_error" lines, whereas a bare "connect" would also count the latter.
    size_t Count(const std::string& prefix) const {
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    }
};

class SocketIoClientTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp and the test body does not run, so server_ stays null
        // without being used.
        if (auto why = test::SocketStandIn::Missing()) GTEST_SKIP() << *why;
        server_ = std::make_unique<test::SocketStandIn>(
            std::vector<std::pair<std::string, std::string>>{{"u1", "token-1"}, {"u2", "token-2"}},
            std::vector<std::string>{"--diagnostics"});
        // A fatal failure here also keeps the test body from running against a server that did not
        // start.
        ASSERT_TRUE(server_->running());
    }

    SocketIoOptions Options() const {
        SocketIoOptions o;
        o.websocketOnly = GetParam();
        // Short delays keep the reconnection test quick; its bounds of 0.1 and 0.3 s are worked
        // out from this value.
        o.reconnectionDelay = 0.2;
        o.reconnectionDelayMax = 1.0;
        o.jitterSeed = 99;
        return o;
    }

    // A new connection, opened with that token (or none) and its notices recorded.
    std::shared_ptr<ISocketIo> Open(Record& record, const char* token, const std::string& url = "") {
        auto socket = SocketIo::Make(url.empty() ? server_->Url() : url, Options());
        // Listening starts before Connect so that the first notice cannot be missed.
        record.Listen(*socket, {"connect", "disconnect", "connect_error", "reconnect_attempt"});
        // A null token sends no auth object at all, while "" sends one with an empty token.
        if (token) socket->SetAuth(Auth(token));
        socket->Connect();
        return socket;
    }

    // Waits for the acknowledgement of one emit and gives its arguments.
    Json Ask(const std::shared_ptr<ISocketIo>& socket, const char* event, std::optional<Json> arg) {
        std::optional<Json> answer;
        socket->Emit(event, std::move(arg), [&](const Json& args) { answer = args; });
        // EXPECT, since ASSERT cannot be used in a function that returns a value. On a timeout the
        // caller gets a null Json, and its own comparison fails too.
        EXPECT_TRUE(test::PumpUntil([&] { return answer.has_value(); }, {socket})) << event << "\n" << server_->Log();
        return answer.value_or(Json());
    }

    // Created in SetUp after the check for what is missing, and destroyed with the fixture when
    // each test ends.
    std::unique_ptr<test::SocketStandIn> server_;
};

std::string Transport(bool websocketOnly) { return websocketOnly ? "WebSocketOnly" : "PollingThenUpgrade"; }

}  // namespace

// Bool() yields false and true; the lambda turns them into readable endings for the test names.
INSTANTIATE_TEST_SUITE_P(Transports, SocketIoClientTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return Transport(info.param); });

TEST_P(SocketIoClientTest, ConnectsOnTheChosenTransportAndExchangesEventsAndAcknowledgements) {
    Record r;
    auto socket = Open(r, "token-1");
    r.Listen(*socket, {"echo", "noArgument", "first", "second"});
    // Sent before the connection is up: it waits and goes out first.
    socket->Emit("echo", J(R"({"early":true})"));
    ASSERT_TRUE(test::PumpUntil([&] { return socket->Connected(); }, {socket})) << server_->Log();
    EXPECT_EQ(r.lines.front(), "connect []");
    EXPECT_FALSE(socket->Id().empty());

    // The first request was long-polling unless asked otherwise; the upgrade follows.
    Json transport;
    ASSERT_TRUE(test::PumpUntil([&] {
        // Looks at the previous answer before asking again. The answer starts out null, so the
        // array and size checks must come before at(1).
        if (transport.IsArray() && transport.size() == 2 && transport.values().at(1).Text() == "websocket") return true;
        transport = Ask(socket, "transport", std::nullopt);
        return false;
    }, {socket}));
    EXPECT_EQ(transport.values().at(0).Text(), GetParam() ? "websocket" : "polling");

    // An event each way, with an object, and its acknowledgement.
    Json echoed = Ask(socket, "echo", J(R"({"matchId":"m \"1\"","n":2,"ok":true,"list":[1,2.5]})"));
    // The acknowledgement's arguments come as an array, hence the brackets around the single
    // object.
    EXPECT_EQ(echoed.Dump(), R"([{"matchId":"m \"1\"","n":2,"ok":true,"list":[1,2.5]}])");
    // Checked without further waiting: both echo events must have been delivered by the time the
    // acknowledgement was.
    EXPECT_TRUE(r.Has(R"(echo [{"early":true}])"));
    EXPECT_TRUE(r.Has(R"(echo [{"matchId":"m \"1\"","n":2,"ok":true,"list":[1,2.5]}])"));
    // A text argument stays a text.
    EXPECT_EQ(Ask(socket, "echo", Json("ddd")).Dump(), R"(["ddd"])");

    // Several acknowledgement arguments, and an event with none.
    EXPECT_EQ(Ask(socket, "ackMany", std::nullopt).Dump(), R"([1,"two",{"three":3},[4],null])");
    Ask(socket, "emitNone", std::nullopt);
    EXPECT_TRUE(r.Has("noArgument []"));
    // An event without arguments gives null from Data() rather than failing.
    EXPECT_TRUE(r.events.back().Data().IsNull());

    // Two events sent together arrive in order, before the acknowledgement that follows them.
    r.lines.clear();
    std::vector<std::string> order;
    socket->On("first", [&](const SocketEvent&) { order.push_back("first"); });
    socket->On("second", [&](const SocketEvent&) { order.push_back("second"); });
    socket->Emit("emitTwo", std::nullopt, [&](const Json&) { order.push_back("ack"); });
    ASSERT_TRUE(test::PumpUntil([&] { return order.size() == 3; }, {socket}));
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "ack"}));
}

TEST_P(SocketIoClientTest, ReconnectsAfterTheServerDropsTheConnectionWithinTheDelayBounds) {
    Record r;
    auto socket = Open(r, "token-1");
    ASSERT_TRUE(test::PumpUntil([&] { return socket->Connected(); }, {socket})) << server_->Log();
    const std::string firstId = socket->Id();

    socket->Emit("dropTransport", std::nullopt);
    // The first "connect []" came from the initial connection, so the second proves the
    // reconnection.
    ASSERT_TRUE(test::PumpUntil([&] { return r.Count("connect []") == 2; }, {socket})) << server_->Log();
    // The server's close packet, or a refused request when it closed the session under a poll.
    ASSERT_TRUE(r.Has(R"(disconnect ["transport close"])") || r.Has(R"(disconnect ["transport error"])"))
        << testing::PrintToString(r.lines);
    ASSERT_EQ(r.Count("reconnect_attempt"), 1u);
    // The count asserted above guarantees a match, so the iterator can be dereferenced.
    const SocketEvent& attempt = *std::find_if(r.events.begin(), r.events.end(),
                                               [](const SocketEvent& e) { return e.name == "reconnect_attempt"; });
    // The notice carries the attempt number, counted from 1, and then the delay in seconds.
    EXPECT_EQ(attempt.args[0].AsInt64(), 1);
    // The first delay is 0.2 s spread by half either way.
    EXPECT_GE(attempt.args[1].AsDouble(), 0.1);
    EXPECT_LE(attempt.args[1].AsDouble(), 0.3);
    EXPECT_NE(socket->Id(), firstId);
    // SetAuth was called just once, so the client must have sent the same token again.
    EXPECT_EQ(Ask(socket, "whoAmI", std::nullopt).Dump(), R"(["u1"])");
}

TEST_P(SocketIoClientTest, AConnectionWithoutAKnownTokenIsRefusedAndNotRetried) {
    // The cast gives all three elements the type const char*; a plain nullptr would stop the
    // list's type from being deduced.
    for (const char* token : {static_cast<const char*>(nullptr), "", "token-unknown"}) {
        SCOPED_TRACE(token ? token : "(no auth object)");
        Record r;
        auto socket = Open(r, token);
        ASSERT_TRUE(test::PumpUntil([&] { return !r.lines.empty(); }, {socket})) << server_->Log();
        EXPECT_EQ(r.lines.front(), R"(connect_error [{"message":"unauthorized"}])");
        EXPECT_FALSE(socket->Connected());
        // A later token works once asked to connect again.
        socket->SetAuth(Auth("token-2"));
        socket->Connect();
        ASSERT_TRUE(test::PumpUntil([&] { return socket->Connected(); }, {socket}));
        // The second connection came from the explicit Connect, not from a retry after the
        // refusal.
        EXPECT_EQ(r.Count("reconnect_attempt"), 0u);
        EXPECT_EQ(Ask(socket, "whoAmI", std::nullopt).Dump(), R"(["u2"])");
    }
}

TEST_P(SocketIoClientTest, OwnIdFieldsMustNameTheTokensUserWhileOtherPlayersMayBeAskedAbout) {
    Record r1, r2;
    auto one = Open(r1, "token-1");
    auto two = Open(r2, "token-2");
    ASSERT_TRUE(test::PumpUntil([&] { return one->Connected() && two->Connected(); }, {one, two})) << server_->Log();

    EXPECT_EQ(Ask(one, "setUserId", J(R"({"userid":"u1"})")).Dump(), R"([{"status":"ok"}])");
    // Another user's id, a missing field, and the right id given as bare text instead of an object
    // are all refused.
    for (const char* payload : {R"({"userid":"u2"})", R"({})", R"("u1")"}) {
        SCOPED_TRACE(payload);
        EXPECT_EQ(Ask(one, "setUserId", J(payload)).Dump(), R"([{"error":"refused"}])");
    }
    EXPECT_EQ(Ask(one, "OnlineState", J(R"({"userid":"u2"})")).Dump(), R"([{"userid":"u2","isOnline":true}])");
    // An unknown player is reported as offline, not as an error.
    EXPECT_EQ(Ask(one, "OnlineState", J(R"({"userid":"u9"})")).Dump(), R"([{"userid":"u9","isOnline":false}])");

    // A client that closes is gone for the others, with no reconnection.
    two->Disconnect();
    ASSERT_TRUE(test::PumpUntil([&] { return r2.Has(R"(disconnect ["io client disconnect"])"); }, {two}));
    Json state;
    // The server may notice the close later than the client reports it, so the question is
    // repeated until the answer changes.
    ASSERT_TRUE(test::PumpUntil([&] {
        state = Ask(one, "OnlineState", J(R"({"userid":"u2"})"));
        return state.Dump() == R"([{"userid":"u2","isOnline":false}])";
    }, {one}));
    EXPECT_FALSE(two->Connected());
    EXPECT_EQ(r2.Count("reconnect_attempt"), 0u);
}

TEST_P(SocketIoClientTest, ATlsAddressIsNotSpokenInPlainText) {
    // The stand-in speaks plain HTTP: a client asked for TLS must fail its handshake, not fall back.
    std::string url = server_->Url();
    // Replaces the four letters of "http" and keeps host and port, so the TLS client reaches the
    // same plain listener.
    url.replace(0, 4, GetParam() ? "wss" : "https");
    Record r;
    auto socket = Open(r, "token-1", url);
    ASSERT_TRUE(test::PumpUntil([&] { return r.Count("connect_error") > 0; }, {socket}));
    socket->Disconnect();
    EXPECT_EQ(r.Count("connect []"), 0u);
}

TEST(SocketIoClientAddress, ReadsTheSchemeHostNamespaceAndQuery) {
    struct Case {
        const char* url;
        bool secure;
        const char* hostPort;
        const char* nsp;
        const char* query;
        bool ok;
    };
    // The scheme decides secure, the path becomes the namespace with "/" when there is none, and
    // the query loses its "?". Other schemes, a missing host and a user name before the host are
    // refused.
    const std::vector<Case> cases = {
        {"http://127.0.0.1:3000", false, "127.0.0.1:3000", "/", "", true},
        {"ws://game.example:3000/", false, "game.example:3000", "/", "", true},
        {"wss://game.example", true, "game.example", "/", "", true},
        {"https://game.example/chat?room=1", true, "game.example", "/chat", "room=1", true},
        {"ftp://game.example", false, "", "/", "", false},
        {"http://", false, "", "/", "", false},
        {"game.example:3000", false, "", "/", "", false},
        {"http://user@game.example", false, "user@game.example", "/", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto a = SocketIoClient::ParseAddress(c.url);
        EXPECT_EQ(a.error.empty(), c.ok) << a.error;
        // For refused addresses only the error is checked; the other columns of those rows are not
        // compared.
        if (!c.ok) continue;
        EXPECT_EQ(a.secure, c.secure);
        EXPECT_EQ(a.hostPort, c.hostPort);
        EXPECT_EQ(a.nsp, c.nsp);
        EXPECT_EQ(a.query, c.query);
    }
}

TEST(SocketIoClientAddress, AnUnusableAddressIsReportedAndNothingIsSent) {
    test::LogCapture log;
    // Capturing starts before the client exists, so the message is caught whichever call logs it.
    SocketIoClient socket("not an address", {});
    socket.Connect();
    socket.Emit("echo", Json(1));
    socket.Poll();
    EXPECT_FALSE(socket.Connected());
    EXPECT_TRUE(log.Contains("cannot use the address"));
}
