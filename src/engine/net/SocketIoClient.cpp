// The socket.io client: the main-thread face, and the protocol on the network thread.
#include "engine/net/SocketIoClient.h"

#include <asio/io_context.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <algorithm>
#include <chrono>
#include <exception>
#include <thread>

#include "engine/CurlHttpClient.h"
#include "engine/Log.h"
#include "engine/net/ReconnectBackoff.h"
#include "engine/net/SocketIoPacket.h"
#include "engine/net/WebSocketEndpoint.h"

namespace engine::net {
namespace {

using Clock = std::chrono::steady_clock;

std::chrono::milliseconds Millis(double seconds) {
    return std::chrono::milliseconds(static_cast<long long>(std::max(0.0, seconds) * 1000.0));
}

bool IsReserved(std::string_view name) {
    return std::find(std::begin(kReservedEvents), std::end(kReservedEvents), name) != std::end(kReservedEvents);
}

Json ErrorArgs(const std::string& message) {
    Json data = Json::MakeObject();
    data.Set("message", message);
    return Json::MakeArray({data});
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Addresses

SocketIoClient::Address SocketIoClient::ParseAddress(const std::string& url) {
    // What follows the scheme is cut from the back: "host:81/game/?v=1" gives the query "v=1",
    // then the host part "host:81" and the namespace "/game". A caller learns from the error field
    // alone that the address is unusable.
    Address a;
    std::string rest;
    for (auto [scheme, secure] : {std::pair{"http://", false}, {"ws://", false}, {"https://", true}, {"wss://", true}}) {
        if (url.rfind(scheme, 0) == 0) {
            a.secure = secure;
            rest = url.substr(std::string_view(scheme).size());
            break;
        }
    }
    if (rest.empty()) {
        a.error = "the address must start with http://, https://, ws:// or wss:// and name a host";
        return a;
    }
    // The query goes first because it may hold a '/': in "host?v=a/b" the later search for a slash
    // must not find that one.
    const size_t query = rest.find('?');
    if (query != std::string::npos) {
        a.query = rest.substr(query + 1);
        rest.resize(query);
    }
    const size_t slash = rest.find('/');
    a.hostPort = rest.substr(0, slash);
    if (slash != std::string::npos) {
        std::string path = rest.substr(slash);
        while (path.size() > 1 && path.back() == '/') path.pop_back();
        a.nsp = path;
    }
    if (a.hostPort.empty() || a.hostPort.find_first_of(" \t\r\n@") != std::string::npos ||
        a.query.find_first_of(" \t\r\n#") != std::string::npos) {
        a.error = "the address names no usable host";
    }
    return a;
}

// ---------------------------------------------------------------------------------------------
// The network thread

struct SocketIoClient::Network {
    enum class Phase { Idle, Opening, Open };
    enum class Transport { None, Polling, WebSocket };

    Network(Address address, SocketIoOptions opts, std::function<void(Item)> deliverTo)
        : addr(std::move(address)),
          options(std::move(opts)),
          deliver(std::move(deliverTo)),
          connectTimer(io),
          pingTimer(io),
          reconnectTimer(io),
          ws(io),
          backoff(options.reconnectionDelay, options.reconnectionDelayMax, options.randomizationFactor,
                  options.jitterSeed),
          work(asio::make_work_guard(io)) {
        // http stays null with websocketOnly. Get and PostPayload use it unchecked, which holds
        // because they are reached only with the Polling transport, and Open does not choose that
        // one then.
        if (!options.websocketOnly) http = std::make_unique<CurlHttpClient>(2);
        thread = std::thread([this] { io.run(); });
    }

    ~Network() {
        // Timers and sockets are used on the network thread, so the teardown is posted there.
        // io.stop() makes run() return in spite of the work guard, and join() then waits for it.
        // No goodbye is sent and no disconnect notice is delivered on this way out.
        asio::post(io, [this] {
            wantOpen = false;
            TearDown();
            io.stop();
        });
        thread.join();
        // Cancels the transfers still running; their answers go to the stopped io_context.
        http.reset();
    }

    // Runs `fn` on the network thread.
    template <class Fn>
    void Run(Fn&& fn) {
        asio::post(io, std::forward<Fn>(fn));
    }

    // --- addresses of this session's requests ---
    std::string Url(bool websocket, bool withSid) {
        // With the default path the first long-poll ends in
        // "/socket.io/?EIO=4&transport=polling&t=1". The counter t makes each polling URL
        // different, so that a cache does not answer in the server's place.
        std::string url = websocket ? (addr.secure ? "wss://" : "ws://") : (addr.secure ? "https://" : "http://");
        url += addr.hostPort;
        url += options.path;
        if (url.back() != '/') url += '/';
        url += "?EIO=4&transport=";
        url += websocket ? "websocket" : "polling";
        if (!websocket) url += "&t=" + std::to_string(++requestCount);
        if (withSid) url += "&sid=" + sid;
        if (!addr.query.empty()) url += "&" + addr.query;
        return url;
    }

    // --- connection ---
    void StartConnect() {
        // Calling this during a session or while a retry is scheduled only renews the wish to stay
        // open: the running attempt or the timer carries on, and no second session starts.
        // Clearing refused lets a later loss be retried again after an earlier refusal.
        wantOpen = true;
        refused = false;
        if (phase != Phase::Idle || reconnectPending) return;
        Open();
    }

    void Open() {
        // The new generation number makes callbacks from earlier attempts recognisable. One
        // connectTimer spans the whole attempt, from the first request to the joined namespace, so
        // a server that opens the session but leaves the namespace unanswered still ends in
        // "timeout".
        ++generation;
        phase = Phase::Opening;
        joined = false;
        connectTimer.expires_after(Millis(options.timeoutSeconds));
        connectTimer.async_wait([this, gen = generation](const std::error_code& ec) {
            if (!ec && gen == generation && !joined) Lost("timeout");
        });
        if (options.websocketOnly) {
            transport = Transport::WebSocket;
            std::string error;
            wsId = ws.Open(Url(true, false), WsHandlers(generation, false), &error);
            if (!wsId) Lost(error);
        } else {
            transport = Transport::Polling;
            Get(Url(false, false), options.timeoutSeconds);
        }
    }

    // The user closed the connection: say goodbye on the transport in use, then forget it.
    void Close() {
        // Everything that could reopen the session is switched off before the Idle test, because a
        // retry may be pending while no session exists. sendBuffer is emptied here as well, so
        // emits made before joining do not carry over into a later Connect().
        wantOpen = false;
        reconnectPending = false;
        reconnectTimer.cancel();
        sendBuffer.clear();
        if (phase == Phase::Idle) return;
        // TearDown clears joined, so it is saved first; SayGoodbye has to run before TearDown too,
        // since it needs the sid, the transport and the socket id.
        const bool wasJoined = joined;
        SayGoodbye();
        TearDown();
        if (wasJoined) deliver({Item::Kind::Disconnected, "io client disconnect"});
    }

    // Tells the server the session ends (leaving the namespace first when joined); nothing waits
    // for the answer.
    void SayGoodbye() {
        std::vector<std::string> goodbye;
        if (joined) goodbye.push_back(EncodeEio({EioType::Message, EncodeSio({SioType::Disconnect, addr.nsp})}));
        goodbye.push_back(EncodeEio({EioType::Close, ""}));
        if (transport == Transport::WebSocket && wsId) {
            for (const auto& p : goodbye) ws.Send(wsId, p);
        } else if (transport == Transport::Polling && phase == Phase::Open) {
            PostPayload(Url(false, true), EncodePayload(goodbye), 0, false);
        }
    }

    // Forgets the session: later answers of its requests and connections are ignored.
    void TearDown() {
        // Raising the generation first makes the callbacks of this session's requests, timers and
        // sockets return early, including an onClose caused by the Close calls below. writeQueue
        // belongs to the dead session and is dropped; sendBuffer is left alone, so emits made
        // before joining go out after a later join.
        ++generation;
        phase = Phase::Idle;
        transport = Transport::None;
        joined = false;
        upgrading = false;
        getInFlight = false;
        postInFlight = false;
        writeQueue.clear();
        sid.clear();
        connectTimer.cancel();
        pingTimer.cancel();
        if (wsId) ws.Close(wsId);
        if (probeId) ws.Close(probeId);
        wsId = probeId = 0;
    }

    // The session ended without the user asking: report it and try again when allowed.
    void Lost(const std::string& reason) {
        if (phase == Phase::Idle) return;
        const bool wasJoined = joined;
        TearDown();
        Log::Debug("socket.io: connection to " + addr.hostPort + " lost: " + reason);
        if (wasJoined) {
            deliver({Item::Kind::Disconnected, reason});
        } else {
            deliver({Item::Kind::Event, "connect_error", ErrorArgs(reason)});
        }
        if (wantOpen && options.reconnection && !refused) ScheduleReconnect();
    }

    void ScheduleReconnect() {
        // attempts() counts the delays drawn since the last join, or from the start. With a limit
        // of 3, three retries are scheduled; when the third fails, the count is 3 and
        // reconnect_failed goes out instead of a fourth.
        if (options.reconnectionAttempts > 0 && backoff.attempts() >= options.reconnectionAttempts) {
            wantOpen = false;
            deliver({Item::Kind::Event, "reconnect_failed"});
            return;
        }
        const double delay = backoff.Next();
        reconnectPending = true;
        reconnectTimer.expires_after(Millis(delay));
        reconnectTimer.async_wait([this, delay](const std::error_code& ec) {
            // Close() clears reconnectPending besides cancelling the timer, because a wait that
            // has already expired is no longer stopped by cancel().
            if (ec || !reconnectPending) return;
            reconnectPending = false;
            if (!wantOpen) return;
            deliver({Item::Kind::Event, "reconnect_attempt", Json::MakeArray({Json(backoff.attempts()), Json(delay)})});
            Open();
        });
    }

    void ResetPingTimer() {
        pingTimer.expires_after(Millis(pingInterval + pingTimeout));
        pingTimer.async_wait([this, gen = generation](const std::error_code& ec) {
            if (!ec && gen == generation) Lost("ping timeout");
        });
    }

    // --- packets ---
    // Handles one Engine.IO packet text; false when the session ended while handling it.
    bool HandleEio(const std::string& text) {
        // Handling a packet can end the session, and TearDown then changes generation. Comparing
        // it afterwards tells Get to stop working through the remaining packets of the same
        // payload.
        const uint64_t gen = generation;
        auto packet = DecodeEio(text);
        if (!packet) {
            Log::Warning("socket.io: ignored a packet of an unknown kind from " + addr.hostPort);
            return true;
        }
        // Any decoded packet counts as a sign of life, not just a ping. With the default 25 s
        // interval and 20 s timeout, 45 s of silence end the session.
        if (phase == Phase::Open) ResetPingTimer();
        switch (packet->type) {
            case EioType::Open: OnOpen(packet->data); break;
            case EioType::Close: Lost("transport close"); break;
            case EioType::Ping: Write(EncodeEio({EioType::Pong, packet->data})); break;
            case EioType::Message: OnSio(packet->data); break;
            case EioType::Pong:
            case EioType::Upgrade:
            case EioType::Noop: break;
        }
        return gen == generation;
    }

    void OnOpen(const std::string& data) {
        if (phase != Phase::Opening) return;
        auto open = Json::Parse(data);
        if (!open || !open->IsObject() || !(*open)["sid"].IsString() || (*open)["sid"].Text().empty()) {
            Lost("the server's open packet is malformed");
            return;
        }
        sid = (*open)["sid"].Text();
        // The server gives both times in milliseconds: 25000 becomes 25.0. A missing or
        // non-numeric value leaves the last one in force, which may come from an earlier session.
        if ((*open)["pingInterval"].IsNumber()) pingInterval = (*open)["pingInterval"].AsDouble() / 1000.0;
        if ((*open)["pingTimeout"].IsNumber()) pingTimeout = (*open)["pingTimeout"].AsDouble() / 1000.0;
        // The phase has to be Open before the Write below, since FlushPolling holds packets back
        // in the other phases.
        phase = Phase::Open;
        ResetPingTimer();
        SioPacket connect{SioType::Connect, addr.nsp};
        if (auth.IsObject()) connect.data = auth;
        Write(EncodeEio({EioType::Message, EncodeSio(connect)}));
        // A WebSocket session needs nothing more here, and a failed Write has already set the
        // transport to None. Only long-polling needs a waiting GET and may try the upgrade, and it
        // does so while the namespace is still being joined.
        if (transport != Transport::Polling) return;
        StartPoll();
        bool offersWebSocket = false;
        for (const Json& u : (*open)["upgrades"].values()) offersWebSocket |= u.IsString() && u.Text() == "websocket";
        if (options.upgrade && offersWebSocket) Probe();
    }

    void OnSio(const std::string& text) {
        std::string error;
        auto packet = DecodeSio(text, &error);
        if (!packet) {
            Log::Warning("socket.io: ignored a malformed packet from " + addr.hostPort + ": " + error);
            return;
        }
        if (packet->nsp != addr.nsp) return;
        switch (packet->type) {
            case SioType::Connect: {
                if (joined) return;
                // Joining ends the attempt: the timer stops and the backoff starts again from its
                // first delay. The Connected item is delivered before the waiting packets are
                // written, so the game sees "connect" before an acknowledgement of one of them.
                joined = true;
                connectTimer.cancel();
                backoff.Reset();
                const Json* id = packet->data ? packet->data->find("sid") : nullptr;
                Log::Debug("socket.io: connected to " + addr.hostPort);
                deliver({Item::Kind::Connected, id && id->IsString() ? id->Text() : ""});
                std::vector<std::string> waiting;
                waiting.swap(sendBuffer);
                for (auto& p : waiting) Write(EncodeEio({EioType::Message, std::move(p)}));
                break;
            }
            case SioType::ConnectError: {
                const Json* message = packet->data ? packet->data->find("message") : nullptr;
                std::string reason = message && message->IsString() ? message->Text() : "refused by the server";
                Log::Debug("socket.io: " + addr.hostPort + " refused the connection: " + reason);
                // With wantOpen false and refused set, no retry follows until the next Connect().
                // The session is closed as well, because only the namespace was refused and the
                // transport would otherwise stay up.
                refused = true;
                wantOpen = false;
                SayGoodbye();
                TearDown();
                deliver({Item::Kind::Event, "connect_error", ErrorArgs(reason)});
                break;
            }
            case SioType::Disconnect: {
                // The server ended this socket: no reconnection, as with a refusal.
                wantOpen = false;
                const bool wasJoined = joined;
                // joined is cleared before SayGoodbye, so the client does not answer the server's
                // disconnect with one of its own and just closes the transport.
                joined = false;
                SayGoodbye();
                TearDown();
                if (wasJoined) deliver({Item::Kind::Disconnected, "io server disconnect"});
                break;
            }
            case SioType::Event: {
                // The data array holds the event name first: ["move", 3, 4] becomes the name
                // "move" with the arguments [3, 4].
                Item item{Item::Kind::Event, packet->data->values().front().Text()};
                for (size_t i = 1; i < packet->data->size(); ++i) item.args.push_back((*packet->data)[i]);
                deliver(std::move(item));
                break;
            }
            case SioType::Ack: {
                Item item{Item::Kind::Ack};
                if (packet->data) item.args = *packet->data;
                item.ackId = packet->id;
                deliver(std::move(item));
                break;
            }
            case SioType::BinaryEvent:
            case SioType::BinaryAck:
                Log::Warning("socket.io: ignored a binary packet from " + addr.hostPort);
                break;
        }
    }

    // Queues a Socket.IO packet: sent at once when the namespace is joined, else after joining.
    void SendSio(std::string packet) {
        if (joined) {
            Write(EncodeEio({EioType::Message, std::move(packet)}));
        } else {
            sendBuffer.push_back(std::move(packet));
        }
    }

    // Sends an Engine.IO packet on the transport in use.
    void Write(std::string packet) {
        if (phase == Phase::Idle) return;
        if (transport == Transport::WebSocket) {
            if (!ws.Send(wsId, packet)) Lost("transport error");
            return;
        }
        writeQueue.push_back(std::move(packet));
        FlushPolling();
    }

    // --- long-polling ---
    void FlushPolling() {
        // One queued POST runs at a time, which keeps packets in order; those added meanwhile
        // leave together in the next one. During an upgrade they stay in writeQueue until
        // FinishUpgrade sends them over the WebSocket.
        if (transport != Transport::Polling || phase != Phase::Open || postInFlight || upgrading || writeQueue.empty())
            return;
        std::vector<std::string> batch;
        batch.swap(writeQueue);
        postInFlight = true;
        PostPayload(Url(false, true), EncodePayload(batch), pingInterval + pingTimeout, true);
    }

    void StartPoll() {
        if (transport != Transport::Polling || phase != Phase::Open || getInFlight || upgrading) return;
        // The server holds a poll open until it has something to send, at the latest its next
        // ping, so the request is allowed 50 s with the default times, 5 s more than the ping
        // timer.
        Get(Url(false, true), pingInterval + pingTimeout + 5.0);
    }

    void Get(std::string url, double timeout) {
        getInFlight = true;
        HttpRequest request;
        request.method = "GET";
        request.url = std::move(url);
        request.timeoutSeconds = timeout;
        request.connectTimeoutSeconds = options.timeoutSeconds;
        http->Send(std::move(request), [this, gen = generation](HttpResponse response) {
            // The answer is handed to the network thread, because it changes session state that is
            // kept without a lock. gen was taken when the request was sent, so an answer for an
            // ended session is dropped.
            Run([this, gen, response = std::move(response)] {
                if (gen != generation) return;
                getInFlight = false;
                if (response.status != 200) {
                    Log::Debug("socket.io: polling " + addr.hostPort + " failed: " +
                               (response.status == 0 ? response.error : "HTTP " + std::to_string(response.status)));
                    Lost("transport error");
                    return;
                }
                for (const std::string& p : SplitPayload(response.body))
                    if (!HandleEio(p)) return;
                // If the payload held the open packet, OnOpen has already started the next poll
                // and getInFlight turns this StartPoll into nothing. While upgrading no new poll
                // may start; the returned one may have been the last thing FinishUpgrade was
                // waiting for.
                if (upgrading) {
                    FinishUpgrade();
                } else {
                    StartPoll();
                }
            });
        });
    }

    void PostPayload(std::string url, std::string body, double timeout, bool tracked) {
        HttpRequest request;
        request.method = "POST";
        request.url = std::move(url);
        request.body = std::move(body);
        request.headers = {{"Content-Type", "text/plain;charset=UTF-8"}};
        request.timeoutSeconds = timeout > 0 ? timeout : 5.0;
        request.connectTimeoutSeconds = options.timeoutSeconds;
        if (!tracked) {
            http->Send(std::move(request), [](HttpResponse) {});
            return;
        }
        http->Send(std::move(request), [this, gen = generation](HttpResponse response) {
            Run([this, gen, status = response.status] {
                if (gen != generation) return;
                postInFlight = false;
                if (status != 200) {
                    Lost("transport error");
                    return;
                }
                if (upgrading) {
                    FinishUpgrade();
                } else {
                    FlushPolling();
                }
            });
        });
    }

    // --- upgrade to a WebSocket ---
    WebSocketEndpoint::Handlers WsHandlers(uint64_t gen, bool isProbe) {
        // The same handlers serve a plain connection and a probe. A probe counts as one only while
        // the transport is Polling; after FinishUpgrade has made it the session's socket, its
        // messages and its close take the ordinary path without new handlers.
        WebSocketEndpoint::Handlers h;
        h.onOpen = [this, gen, isProbe] {
            if (gen != generation) return;
            if (isProbe) ws.Send(probeId, EncodeEio({EioType::Ping, "probe"}));
        };
        h.onMessage = [this, gen, isProbe](const std::string& text) {
            if (gen != generation) return;
            if (isProbe && transport == Transport::Polling) {
                if (text == EncodeEio({EioType::Pong, "probe"}) && !upgrading) {
                    upgrading = true;
                    FinishUpgrade();
                }
                return;
            }
            HandleEio(text);
        };
        h.onClose = [this, gen, isProbe](const std::string& reason) {
            if (gen != generation) return;
            if (isProbe && transport == Transport::Polling) {
                // The probe failed: stay on long-polling.
                Log::Debug("socket.io: no WebSocket upgrade with " + addr.hostPort + " (" + reason + ")");
                // Clearing upgrading first matters, because StartPoll and FlushPolling do nothing
                // while it is set; they resume whatever the upgrade had held back.
                probeId = 0;
                upgrading = false;
                StartPoll();
                FlushPolling();
                return;
            }
            wsId = 0;
            Lost(phase == Phase::Open ? "transport close" : "transport error");
        };
        return h;
    }

    void Probe() {
        std::string error;
        probeId = ws.Open(Url(true, true), WsHandlers(generation, true), &error);
        if (!probeId) Log::Debug("socket.io: no WebSocket upgrade with " + addr.hostPort + ": " + error);
    }

    // Switches to the WebSocket once the polling requests in flight have come back.
    void FinishUpgrade() {
        // Called when the probe answers, when a GET returns and when a POST returns; whichever
        // comes last makes the switch. Waiting for them keeps packets from being lost or overtaken
        // between the two transports.
        if (!upgrading || getInFlight || postInFlight || !probeId) return;
        upgrading = false;
        wsId = probeId;
        probeId = 0;
        transport = Transport::WebSocket;
        // The upgrade packet must be the first on the new transport after the probe, so it is sent
        // directly and the packets held in writeQueue follow it.
        if (!ws.Send(wsId, EncodeEio({EioType::Upgrade, ""}))) {
            Lost("transport error");
            return;
        }
        std::vector<std::string> waiting;
        waiting.swap(writeQueue);
        for (auto& p : waiting) Write(std::move(p));
    }

    // Set once, before the thread starts.
    const Address addr;
    const SocketIoOptions options;
    const std::function<void(Item)> deliver;

    // Network-thread state.
    asio::io_context io;
    asio::steady_timer connectTimer, pingTimer, reconnectTimer;
    WebSocketEndpoint ws;
    ReconnectBackoff backoff;
    Json auth;
    Phase phase = Phase::Idle;
    Transport transport = Transport::None;
    uint64_t generation = 0;  // bumped whenever a session ends, so its late answers are dropped
    uint64_t requestCount = 0;
    std::string sid;
    double pingInterval = 25.0, pingTimeout = 20.0;
    bool wantOpen = false;          // Connect() was called and Disconnect() was not
    bool refused = false;           // the server refused the namespace: no reconnection
    bool reconnectPending = false;
    bool joined = false;            // the namespace is connected
    bool upgrading = false;         // the probe answered; polling drains before the switch
    bool getInFlight = false, postInFlight = false;
    WebSocketEndpoint::Id wsId = 0, probeId = 0;
    std::vector<std::string> writeQueue;  // Engine.IO packets waiting for the next POST or the switch
    std::vector<std::string> sendBuffer;  // Socket.IO packets waiting for the namespace

    std::unique_ptr<CurlHttpClient> http;
    asio::executor_work_guard<asio::io_context::executor_type> work;
    // Started in the constructor body, when the other members exist; declared last for the same
    // reason.
    std::thread thread;
};

// ---------------------------------------------------------------------------------------------
// The main-thread face

SocketIoClient::SocketIoClient(const std::string& url, SocketIoOptions options) {
    // An unusable address leaves net_ null. Connect, Disconnect, SetAuth and Emit then do nothing,
    // and no notice reports it beyond this warning.
    Address address = ParseAddress(url);
    if (!address.error.empty()) {
        Log::Warning("socket.io: cannot use the address \"" + url + "\": " + address.error);
        return;
    }
    if (options.path.empty() || options.path[0] != '/') options.path = "/" + options.path;
    nsp_ = address.nsp;
    net_ = std::make_unique<Network>(std::move(address), std::move(options), [this](Item item) { Deliver(std::move(item)); });
}

// Reset explicitly so that the network thread has ended before the inbox and its lock, which
// Deliver uses, are destroyed.
SocketIoClient::~SocketIoClient() { net_.reset(); }

void SocketIoClient::Connect() {
    // The raw pointer stays valid for the job: net_ is released only in the destructor, and
    // ~Network joins the thread that runs the jobs.
    if (net_) net_->Run([n = net_.get()] { n->StartConnect(); });
}

void SocketIoClient::Disconnect() {
    // Acknowledgements that arrive later, or are already in the inbox, then find no handler in
    // Poll and are dropped.
    acks_.clear();
    if (net_) net_->Run([n = net_.get()] { n->Close(); });
}

void SocketIoClient::SetAuth(Json auth) {
    if (net_) net_->Run([n = net_.get(), auth = std::move(auth)] { n->auth = auth; });
}

void SocketIoClient::On(std::string event, SocketEventHandler handler) {
    if (!handler) return;
    handlers_[std::move(event)].push_back(std::move(handler));
}

void SocketIoClient::Off(std::string_view event) {
    auto it = handlers_.find(event);
    if (it != handlers_.end()) handlers_.erase(it);
}

void SocketIoClient::Emit(std::string event, std::optional<Json> arg, SocketAckHandler ack) {
    if (IsReserved(event)) {
        Log::Error("socket.io: \"" + event + "\" is a reserved event name and cannot be emitted");
        return;
    }
    if (!net_) return;
    SioPacket packet{SioType::Event, nsp_};
    packet.data = EventData(event, arg);
    if (ack) {
        packet.id = nextAckId_++;
        acks_[packet.id] = std::move(ack);
    }
    net_->Run([n = net_.get(), text = EncodeSio(packet)]() mutable { n->SendSio(std::move(text)); });
}

// Runs on the network thread. The inbox is the meeting point of the two threads; handlers_, acks_,
// connected_ and id_ stay with the main thread and need no lock.
void SocketIoClient::Deliver(Item item) {
    {
        std::lock_guard lock(inboxMutex_);
        inbox_.push_back(std::move(item));
    }
    inboxChanged_.notify_all();
}

bool SocketIoClient::WaitForPending(double seconds) {
    std::unique_lock lock(inboxMutex_);
    return inboxChanged_.wait_for(lock, Millis(seconds), [this] { return !inbox_.empty(); });
}

void SocketIoClient::Dispatch(const std::string& name, const Json& args) {
    auto it = handlers_.find(name);
    if (it == handlers_.end()) return;
    // A copy: a handler may register or remove handlers.
    const std::vector<SocketEventHandler> handlers = it->second;
    SocketEvent event{name, args};
    for (const auto& h : handlers) {
        try {
            h(event);
        } catch (const std::exception& e) {
            Log::Error("socket.io: the handler of \"" + name + "\" failed: " + e.what());
        } catch (...) {
            Log::Error("socket.io: the handler of \"" + name + "\" failed");
        }
    }
}

void SocketIoClient::Poll() {
    std::deque<Item> batch;
    {
        std::lock_guard lock(inboxMutex_);
        // Taking the whole inbox at once lets handlers run without the lock. Items that arrive
        // while they run wait for the next Poll, so a busy server cannot keep this loop going.
        batch.swap(inbox_);
    }
    for (Item& item : batch) {
        switch (item.kind) {
            case Item::Kind::Connected:
                // The state changes before the handlers run, so a "connect" handler already sees
                // Connected() and Id(), and a "disconnect" handler sees them cleared.
                connected_ = true;
                id_ = item.name;
                Dispatch("connect", Json::MakeArray());
                break;
            case Item::Kind::Disconnected:
                connected_ = false;
                id_.clear();
                Dispatch("disconnect", Json::MakeArray({Json(item.name)}));
                break;
            case Item::Kind::Event:
                Dispatch(item.name, item.args);
                break;
            case Item::Kind::Ack: {
                auto it = acks_.find(item.ackId);
                if (it == acks_.end()) break;
                // Taken out of the map before the call: an acknowledgement handler runs at most
                // once, and it may call Emit or Disconnect, which change acks_.
                SocketAckHandler ack = std::move(it->second);
                acks_.erase(it);
                try {
                    ack(item.args);
                } catch (const std::exception& e) {
                    Log::Error(std::string("socket.io: an acknowledgement handler failed: ") + e.what());
                } catch (...) {
                    Log::Error("socket.io: an acknowledgement handler failed");
                }
                break;
            }
        }
    }
}

}  // namespace engine::net
