#pragma once
// A socket.io connection as the game sees it: named events with JSON arguments each way,
// acknowledgements, and connection notices, all delivered on the main thread when Poll() runs
// (once per frame, from the owning component's Update). The real client (SocketIoClient) speaks
// Socket.IO v5 over Engine.IO revision 4; tests use a scripted fake.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Json.h"

namespace engine::net {

// One received event: its name and its arguments (a JSON array, empty for an event without any).
struct SocketEvent {
    std::string name;
    Json args = Json::MakeArray();

    // The first argument, or null when there is none.
    const Json& Data() const { return args[0]; }
};

using SocketEventHandler = std::function<void(const SocketEvent&)>;
// Receives the acknowledgement's arguments (a JSON array).
using SocketAckHandler = std::function<void(const Json& args)>;

// How a connection is made and kept; the defaults are the usual socket.io client's.
struct SocketIoOptions {
    std::string path = "/socket.io";
    bool websocketOnly = false;      // open a WebSocket at once instead of long-polling first
    bool upgrade = true;             // move from long-polling to a WebSocket when the server offers one
    double timeoutSeconds = 20.0;    // for one connection attempt
    bool reconnection = true;
    double reconnectionDelay = 1.0;     // first delay, doubled per attempt
    double reconnectionDelayMax = 5.0;  // largest delay
    double randomizationFactor = 0.5;   // jitter
    int reconnectionAttempts = 0;       // 0: no limit
    uint32_t jitterSeed = 0;            // 0: seeded from the system
};

// Names of the notices delivered like events (their handlers are registered with On):
//   "connect"           the namespace is joined (no arguments); Id() is set
//   "disconnect"        the connection ended: [reason] ("io server disconnect", "io client
//                       disconnect", "transport close", "transport error", "ping timeout")
//   "connect_error"     an attempt failed or the server refused it: [{"message": text}]
//   "reconnect_attempt" a new attempt starts: [attempt number from 1, delay waited in seconds]
//   "reconnect_failed"  the attempts allowed by the options are used up (no arguments)
inline constexpr std::string_view kReservedEvents[] = {"connect", "disconnect", "connect_error", "reconnect_attempt",
                                                      "reconnect_failed"};

// The connection interface; every operation is called on the main thread.
class ISocketIo {
public:
    virtual ~ISocketIo() = default;

    // Opens the connection (nothing when already open or opening); it is kept open, reconnecting
    // after a loss, until Disconnect(). A refusal by the server ("connect_error" after the server
    // answered) is not retried.
    virtual void Connect() = 0;
    // Closes the connection without reconnecting; emits not yet sent are dropped.
    virtual void Disconnect() = 0;
    // True from "connect" to "disconnect" as delivered by Poll().
    virtual bool Connected() const = 0;
    // The socket id the server gave this connection; "" while not connected.
    virtual std::string Id() const = 0;

    // The auth object of the connect packet, sent with every later attempt (a null: none).
    virtual void SetAuth(Json auth) = 0;

    // Adds a handler for an event or notice; several may be registered for one name.
    virtual void On(std::string event, SocketEventHandler handler) = 0;
    // Removes every handler of that name.
    virtual void Off(std::string_view event) = 0;

    // Sends an event with one argument, or none when `arg` is empty; with `ack`, the server's
    // acknowledgement arguments reach it on the main thread (never, when none comes). Emits made
    // while not connected wait and go out, in order, once connected. Reserved names are refused.
    virtual void Emit(std::string event, std::optional<Json> arg, SocketAckHandler ack = {}) = 0;

    // Runs, in arrival order, every event, acknowledgement and notice received so far.
    virtual void Poll() = 0;
    // Waits up to `seconds` until something is waiting for Poll(); true when something is. For
    // loops that have nothing else to do between frames (tests, headless tools).
    virtual bool WaitForPending(double seconds) = 0;
};

}  // namespace engine::net
