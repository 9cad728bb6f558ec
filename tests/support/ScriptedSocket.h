#pragma once
// A scripted socket.io connection for unit tests: it records what the code under test emits,
// and the test plays the server: connects, disconnects, sends events and answers
// acknowledgements. What the test plays waits until Poll(), as with the real client, so events
// reach their handlers in the frame that polls them, in order.
//
//   test::ScriptedSocketFactory sockets;          // SocketIo::Make now hands out fakes
//   ... the component makes its connection ...
//   auto& s = *sockets.Last();
//   s.ServerConnect();
//   s.Receive("matchStart", Json::Parse(R"({"matchId":"m1"})").value());
//   scene.Step(dt);                               // the component's Update polls
//   EXPECT_EQ(s.Emitted("imReady").back().arg->Dump(), R"({"matchId":"m1"})");
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/ISocketIo.h"
#include "engine/net/SocketIo.h"

namespace test {

// One scripted connection.
class ScriptedSocket : public engine::net::ISocketIo {
public:
    struct Sent {
        std::string name;
        std::optional<engine::Json> arg;  // empty: sent without an argument
        bool wantsAck = false;
        size_t index = 0;  // position among all emits, for Ack()
    };

    ScriptedSocket(std::string url = "", engine::net::SocketIoOptions options = {})
        : url(std::move(url)), options(std::move(options)) {}

    // --- ISocketIo ---
    void Connect() override { ++connectCalls; }
    void Disconnect() override;
    bool Connected() const override { return connected_; }
    std::string Id() const override { return id_; }
    void SetAuth(engine::Json a) override { auth = std::move(a); }
    void On(std::string event, engine::net::SocketEventHandler handler) override;
    void Off(std::string_view event) override;
    void Emit(std::string event, std::optional<engine::Json> arg, engine::net::SocketAckHandler ack = {}) override;
    void Poll() override;
    bool WaitForPending(double) override { return !queue_.empty(); }

    // --- the test plays the server (each delivered at the next Poll) ---
    void ServerConnect(std::string socketId = "scripted-socket");
    void ServerDisconnect(std::string reason = "transport close");
    // An event with one argument.
    void Receive(std::string event, engine::Json data);
    // An event with these arguments (a JSON array; empty for none).
    void ReceiveArgs(std::string event, engine::Json args);
    // Answers the acknowledgement of emit number `index` with these arguments (a JSON array).
    void Ack(size_t index, engine::Json args);
    // Answers the acknowledgement of the last emit of that name.
    void AckLast(std::string_view event, engine::Json args);

    // --- what the code did ---
    std::vector<Sent> Emitted(std::string_view name) const;
    const std::vector<Sent>& AllEmitted() const { return emits_; }
    // The handlers registered for a name.
    size_t HandlerCount(std::string_view event) const;

    const std::string url;
    const engine::net::SocketIoOptions options;
    engine::Json auth;
    int connectCalls = 0;
    int disconnectCalls = 0;

private:
    void Dispatch(const std::string& name, const engine::Json& args);

    struct Pending {
        enum class Kind { Connect, Disconnect, Event, Ack } kind;
        std::string name;
        engine::Json args;
        size_t index = 0;
    };
    std::vector<Pending> queue_;
    std::vector<std::pair<std::string, engine::net::SocketEventHandler>> handlers_;
    std::vector<Sent> emits_;
    std::vector<engine::net::SocketAckHandler> acks_;  // parallel to emits_
    bool connected_ = false;
    std::string id_;
};

// While it lives, SocketIo::Make hands out scripted sockets, kept here for the test.
class ScriptedSocketFactory {
public:
    ScriptedSocketFactory();
    ~ScriptedSocketFactory();
    ScriptedSocketFactory(const ScriptedSocketFactory&) = delete;
    ScriptedSocketFactory& operator=(const ScriptedSocketFactory&) = delete;

    // Every socket made so far, in order; Last() the newest (null before any).
    const std::vector<std::shared_ptr<ScriptedSocket>>& Made() const { return *made_; }
    std::shared_ptr<ScriptedSocket> Last() const { return made_->empty() ? nullptr : made_->back(); }

private:
    std::shared_ptr<std::vector<std::shared_ptr<ScriptedSocket>>> made_;
};

}  // namespace test
