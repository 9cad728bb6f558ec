#pragma once
// The real socket.io client: Socket.IO v5 over Engine.IO revision 4, by HTTP long-polling upgraded
// to a WebSocket (or a WebSocket alone), plain or TLS as the address says. The protocol runs on
// the client's own network thread; what it receives waits in one locked queue until the main
// thread calls Poll(). Reconnects after a loss with a growing, jittered delay.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/net/ISocketIo.h"

namespace engine::net {

// A socket.io connection to one server namespace; see ISocketIo.
class SocketIoClient final : public ISocketIo {
public:
    // The parts of a server address; `error` is set when it cannot be used.
    struct Address {
        bool secure = false;         // https or wss
        std::string hostPort;        // "host:port" as written (the port may be left out)
        std::string nsp = "/";       // the address's path, the namespace
        std::string query;           // the address's query, sent with every request
        std::string error;
    };
    static Address ParseAddress(const std::string& url);

    SocketIoClient(const std::string& url, SocketIoOptions options);
    // Stops the network thread; the server sees the connection drop. Call Disconnect() first for
    // a polite close.
    ~SocketIoClient() override;
    SocketIoClient(const SocketIoClient&) = delete;
    SocketIoClient& operator=(const SocketIoClient&) = delete;

    void Connect() override;
    void Disconnect() override;
    bool Connected() const override { return connected_; }
    std::string Id() const override { return id_; }
    void SetAuth(Json auth) override;
    void On(std::string event, SocketEventHandler handler) override;
    void Off(std::string_view event) override;
    void Emit(std::string event, std::optional<Json> arg, SocketAckHandler ack = {}) override;
    void Poll() override;
    bool WaitForPending(double seconds) override;

private:
    // What the network thread hands to the main thread.
    struct Item {
        enum class Kind { Connected, Disconnected, Event, Ack };
        Item(Kind k, std::string n = {}, Json a = Json::MakeArray()) : kind(k), name(std::move(n)), args(std::move(a)) {}

        Kind kind;
        std::string name;  // event or notice name; the socket id for Connected; the reason for Disconnected
        Json args;
        int64_t ackId = -1;
    };
    struct Network;  // the protocol state, touched only on the network thread

    void Deliver(Item item);  // from the network thread
    void Dispatch(const std::string& name, const Json& args);

    // Main thread.
    std::map<std::string, std::vector<SocketEventHandler>, std::less<>> handlers_;
    std::map<int64_t, SocketAckHandler> acks_;
    int64_t nextAckId_ = 0;
    bool connected_ = false;
    std::string id_;
    std::string nsp_ = "/";

    // The queue between the threads.
    std::mutex inboxMutex_;
    std::condition_variable inboxChanged_;
    std::deque<Item> inbox_;

    std::unique_ptr<Network> net_;
};

}  // namespace engine::net
