#pragma once
// WebSocket connections (ws:// and wss://) on an asio io_context, for the socket.io client. Every
// operation and every handler runs on the thread that runs the io_context. TLS verifies the
// server's certificate and host name against the system's trusted authorities.
//
// The library underneath (websocketpp) does not build as C++20, so its source file is built as
// C++17 and this header includes none of it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace asio {
class io_context;
}

namespace engine::net {

// A set of client WebSocket connections sharing one io_context.
class WebSocketEndpoint {
public:
    using Id = uint64_t;  // 0 is never a connection

    // Called on the io thread; none is called for a connection after Close(id).
    struct Handlers {
        std::function<void()> onOpen;
        std::function<void(const std::string& text)> onMessage;
        // The connection failed to open or ended; `reason` describes it.
        std::function<void(const std::string& reason)> onClose;
    };

    explicit WebSocketEndpoint(asio::io_context& io);
    ~WebSocketEndpoint();
    WebSocketEndpoint(const WebSocketEndpoint&) = delete;
    WebSocketEndpoint& operator=(const WebSocketEndpoint&) = delete;

    // Starts opening `url`; 0 (with `error`) when the address cannot be used.
    Id Open(const std::string& url, Handlers handlers, std::string* error);
    // Sends one text message; false when the connection is not open.
    bool Send(Id id, const std::string& text);
    // Starts the closing handshake and forgets the connection.
    void Close(Id id);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::net
