/*
 * Runs a match connection over socket.io: Awake creates the socket, Start registers the handlers,
 * sets the token and connects, Update polls, and OnDestroy closes. Incoming events go to callback
 * fields, except that a found match is joined first and events sent by this connection are
 * dropped. Requests leave through Emit as text. joinMatchAsync stores LastmatchId, which the ready
 * and match-event messages carry, so a join has to come before them.
 */
#include "social/RealTimeManager.h"

#include "backend/OrvexBackEnd.h"
#include "backend/OrvexUser.h"
#include "data/JsonNode.h"
#include "engine/Instance.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/net/SocketIo.h"

namespace game {
namespace {

using engine::Json;

// The first element of a response array; a text element holding JSON is read as that JSON.
Json FirstElement(const Json& response) {
    // A non-array or an empty array gives a default Json; text that doesn't parse is returned as
    // the text it was.
    if (!response.IsArray() || response.values().empty()) return Json();
    const Json& first = response.values().front();
    if (first.IsString()) {
        if (auto parsed = Json::Parse(first.Text()); parsed) return *parsed;
    }
    return first;
}

Json MatchIdObject(const std::string& matchId) {
    Json o = Json::MakeObject();
    o.Set("matchId", matchId);
    return o;
}

}  // namespace

RealTimeManager* RealTimeManager::ins = nullptr;

engine::net::SocketIoOptions RealTimeManager::ConnectionOptions() {
    engine::net::SocketIoOptions o;
    o.path = "/socket.io";
    o.websocketOnly = false;
    o.upgrade = true;
    o.timeoutSeconds = 20.0;
    o.reconnection = true;
    // By socket.io's usual rule the first retry falls between 0.5 and 1.5 seconds (1.0 varied by
    // half), and later delays grow up to the 5 second cap.
    o.reconnectionDelay = 1.0;
    o.reconnectionDelayMax = 5.0;
    o.randomizationFactor = 0.5;
    o.reconnectionAttempts = 0;
    return o;
}

void RealTimeManager::Awake() {
    engine::RegisterInstance(ins, this);
    // An address that is already set wins; the setting only fills an empty one.
    if (serverUrlLink.empty()) serverUrlLink = engine::Settings::GetString("matchServer");
    if (serverUrlLink.empty()) engine::Log::Warning("RealTimeManager: no match server address (the matchServer setting)");
    // Only creates the socket. Connecting waits for Start, so that the handlers and the token are
    // in place first.
    socket = engine::net::SocketIo::Make(serverUrlLink, ConnectionOptions());
}

void RealTimeManager::Start() {
    if (!socket) return;
    engine::Ref<RealTimeManager> self(this);
    // Wraps a capture-free function so that each handler holds a Ref instead of a raw pointer; an
    // event that arrives after this object is gone is dropped.
    auto handle = [self](void (*fn)(RealTimeManager&, const Json&)) {
        return [self, fn](const engine::net::SocketEvent& e) {
            if (RealTimeManager* m = self.get()) fn(*m, e.args);
        };
    };
    socket->On("matchFound", handle([](RealTimeManager& m, const Json& r) { m.OnMatchFound(r); }));
    socket->On("matchNotFound", handle([](RealTimeManager& m, const Json& r) {
        if (m.OnmatchNotFound_callback) m.OnmatchNotFound_callback(r);
    }));
    socket->On("matchStart", handle([](RealTimeManager& m, const Json& r) {
        if (m.OnmatchStart_callback) m.OnmatchStart_callback(r);
    }));
    socket->On("matchReady", handle([](RealTimeManager& m, const Json& r) {
        if (m.OnmatchReady_callback) m.OnmatchReady_callback(r);
    }));
    socket->On("matchEnd", handle([](RealTimeManager& m, const Json& r) {
        if (m.OnmatchEnd_callback) m.OnmatchEnd_callback(r);
    }));
    socket->On("matchEvent", handle([](RealTimeManager& m, const Json& r) { m.OnMatchEvent(r); }));
    // socket.io raises this after a reconnection too, so the callback can run more than once.
    socket->On("connect", handle([](RealTimeManager& m, const Json&) {
        if (m.OnConnected_callback) m.OnConnected_callback();
    }));
    socket->On("disconnect", handle([](RealTimeManager& m, const Json&) {
        if (m.OnDisconnected_callback) m.OnDisconnected_callback();
    }));

    OrvexBackEnd* backend = OrvexBackEnd::Ins;
    const std::string token = backend && backend->CurrentUser ? backend->CurrentUser->token : std::string();
    // The token has to be set before Connect, since socket.io sends it while connecting. Without a
    // logged-in user the connection is opened with no auth data.
    if (!token.empty()) {
        Json auth = Json::MakeObject();
        auth.Set("token", token);
        socket->SetAuth(std::move(auth));
    }
    socket->Connect();
}

void RealTimeManager::Update() {
    if (socket) socket->Poll();
}

void RealTimeManager::OnDestroy() {
    if (socket) socket->Disconnect();
    // Once the pointer is empty, Update and Emit do nothing.
    socket.reset();
    engine::ClearInstance(ins, this);
}

void RealTimeManager::OnMatchFound(const Json& response) {
    const Json first = FirstElement(response);
    MatchfoundResponce found{JsonNode(first)};
    // Joins at once; the join's answer is only logged.
    joinMatchAsync(found.matchid, [](const Json& answer) { engine::Log::Debug("RealTimeManager: joinMatch " + answer.Dump()); });
    // LastmatchId already holds this match, so the callback may call imReadyAsync or
    // matchEventAsync straight away.
    if (OnmatchFound_callback) OnmatchFound_callback(found);
}

void RealTimeManager::OnMatchEvent(const Json& response) {
    const Json first = FirstElement(response);
    const std::string sender{JsonNode(first)["sender"].Text()};
    // The server echoes this connection's own events: they are not the opponent's.
    if (socket && sender == socket->Id()) return;
    // Hands on the unwrapped first element, while matchStart, matchReady and matchEnd pass the
    // whole argument array.
    if (OnmatchEvent_callback) OnmatchEvent_callback(first);
}

// The payload is one JSON string argument, even when its text is itself an object. Without a
// socket nothing is sent and the callback never runs.
void RealTimeManager::Emit(const char* event, std::string text, ResponseCallback callback) {
    if (!socket) return;
    socket->Emit(event, Json(std::move(text)), [callback = std::move(callback)](const Json& args) {
        if (callback) callback(args);
    });
}

void RealTimeManager::matchRequestAsync(ResponseCallback callback) { Emit("matchRequest", "ddd", std::move(callback)); }

void RealTimeManager::joinMatchAsync(const std::string& matchId, ResponseCallback callback) {
    // Stored before sending and whatever the answer, so a refused join still leaves its id here.
    LastmatchId = matchId;
    Emit("joinMatch", MatchIdObject(matchId).Dump(), std::move(callback));
}

void RealTimeManager::imReadyAsync(ResponseCallback callback) {
    Emit("imReady", MatchIdObject(LastmatchId).Dump(), std::move(callback));
}

// For match "m1" and the text `, "num": 5` the result holds matchId "m1", eventName "SetNum" and
// num 5. Blank text gives just the first two.
std::optional<std::string> RealTimeManager::MatchEventText(const std::string& matchId, const Json& data) {
    Json event = MatchIdObject(matchId);
    event.Set("eventName", "SetNum");
    // The text value of the node: an object, an array and null have none.
    const std::string fragment{JsonNode(data).Text()};
    size_t start = fragment.find_first_not_of(" \t\r\n");
    if (start != std::string::npos) {
        if (fragment[start] != ',') return std::nullopt;
        // The braces turn the rest into an object for the parser, so a lone comma or a broken
        // member yields nullopt instead of malformed text.
        auto members = Json::Parse("{" + fragment.substr(start + 1) + "}");
        if (!members || !members->IsObject() || members->empty()) return std::nullopt;
        for (size_t i = 0; i < members->keys().size(); ++i) event.Set(members->keys()[i], members->values()[i]);
    }
    return event.Dump();
}

// False means the callback will not run; true says only that the text was handed to Emit, not that
// the server received it.
bool RealTimeManager::matchEventAsync(const Json& data, ResponseCallback callback) {
    auto text = MatchEventText(LastmatchId, data);
    if (!text) {
        engine::Log::Error("RealTimeManager: matchEvent not sent: its data is no list of members after a comma");
        return false;
    }
    Emit("matchEvent", std::move(*text), std::move(callback));
    return true;
}

void RealTimeManager::cancelMatchMakingAsync(ResponseCallback callback) { Emit("cancelMatchMaking", "ddd", std::move(callback)); }

}  // namespace game
