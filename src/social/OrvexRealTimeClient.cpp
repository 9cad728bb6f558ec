/*
 * Keeps the socket connection to the match server and translates between its events and plain
 * callbacks. Incoming events run through one table: the handler first updates the client's own
 * state, then calls the callback field of that event. Outgoing calls build a JSON payload and pass
 * through Send. Awake finds or makes the connection component, Start registers the handlers, and
 * StartRealtimeService sets the token and connects; matchmaking is refused until the connect event
 * has come. The match id kept from matchStart or matchResume goes out with later match messages.
 */
#include "social/OrvexRealTimeClient.h"

#include "backend/OrvexBackEnd.h"
#include "backend/OrvexUser.h"
#include "data/ExtensionMethods.h"
#include "data/JsonNode.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/Log.h"
#include "engine/Settings.h"

namespace game {
namespace {

using engine::Json;
using engine::net::SocketEvent;
using Callback = OrvexRealTimeClient::EventCallback OrvexRealTimeClient::*;

// Each listened event, the callback field it goes to and what it changes first.
struct Listened {
    const char* event;
    // A pointer to member, so the table names the field and the handler reads its current callback
    // when the event arrives.
    Callback field;
    // Null when the event changes no state. The client is passed in because a plain function
    // pointer cannot capture it.
    void (*before)(OrvexRealTimeClient&, const SocketEvent&);
};

// A message without a matchId stores an empty text, which replaces the earlier id.
void KeepMatchId(OrvexRealTimeClient& c, const SocketEvent& e) {
    c.LastMatchId = ExtensionMethods::GetJsonValue(JsonNode(e.Data())["matchId"], "");
}

// Start registers one handler per row, so a new event needs a row here and a callback field in the
// class. matchFound does not keep its id; LastMatchId changes on matchStart and matchResume.
const Listened kListened[] = {
    {"connect", &OrvexRealTimeClient::connect_result, [](OrvexRealTimeClient& c, const SocketEvent&) { c.IsConnect = true; }},
    {"disconnect", &OrvexRealTimeClient::DicConnected_result,
     [](OrvexRealTimeClient& c, const SocketEvent&) {
         // The user id was announced on the connection that has just ended, so the flag ends with
         // it.
         c.sendUserID = false;
         c.IsConnect = false;
     }},
    {"matchRequestResult", &OrvexRealTimeClient::RequestResult_callback, nullptr},
    {"matchFound", &OrvexRealTimeClient::MatchFound_callback, nullptr},
    {"matchNotFound", &OrvexRealTimeClient::MatchNotFound_callback, nullptr},
    {"matchStart", &OrvexRealTimeClient::MatchStart_callback, KeepMatchId},
    {"matchEnd", &OrvexRealTimeClient::MatchEnd_callback, nullptr},
    {"matchResult", &OrvexRealTimeClient::MatchResult_callback, nullptr},
    {"matchEvent", &OrvexRealTimeClient::Matchevent_callback, nullptr},
    {"userDisconnect", &OrvexRealTimeClient::userDisconnectt_callback, nullptr},
    {"userConnectMatch", &OrvexRealTimeClient::userConnectMacth_callback, nullptr},
    {"matchResume", &OrvexRealTimeClient::matchResume_callback, KeepMatchId},
    {"matchReady", &OrvexRealTimeClient::matchReady_callback, nullptr},
    {"resiveStiker", &OrvexRealTimeClient::resiveStiker_callback, nullptr},
    {"turnGame", &OrvexRealTimeClient::turnGame_callback, nullptr},
    {"userLossRequest", &OrvexRealTimeClient::userLossRequest_callback, nullptr},
    {"friendlyMatch", &OrvexRealTimeClient::FriendlyMatch_callback, nullptr},
    {"friendlyMatch_reject", &OrvexRealTimeClient::FriendlyMatch_reject_callback, nullptr},
    {"friendlyMatch_fail", &OrvexRealTimeClient::FriendlyMatch_fail_callback, nullptr},
    {"Update_FreindlyMacth_Request", &OrvexRealTimeClient::Update_FreindlyMacth_Request_callback, nullptr},
    {"extratime", &OrvexRealTimeClient::extratime_callback, nullptr},
};

Json Payload(std::initializer_list<std::pair<const char*, Json>> members) {
    Json o = Json::MakeObject();
    for (const auto& [k, v] : members) o.Set(k, v);
    return o;
}

// Acknowledgement readers: every argument, or the first one, as JSON text.
engine::net::SocketAckHandler AllArguments(OrvexRealTimeClient::TextCallback result) {
    // No callback gives no handler. Otherwise the text is the whole argument array: for the
    // arguments 5 and "a" it is [5,"a"], where FirstArgument gives 5.
    if (!result) return {};
    return [result = std::move(result)](const Json& args) { result(args.Dump()); };
}

engine::net::SocketAckHandler FirstArgument(OrvexRealTimeClient::TextCallback result) {
    if (!result) return {};
    // An acknowledgement without arguments gives the text null, which is still valid JSON for a
    // caller that parses it.
    return [result = std::move(result)](const Json& args) { result(args.values().empty() ? "null" : args.values()[0].Dump()); };
}

}  // namespace

OrvexRealTimeClient* OrvexRealTimeClient::ins = nullptr;

void OrvexRealTimeClient::Awake() {
    engine::RegisterInstance(ins, this);
    auto* component = gameObject()->GetComponent<engine::net::SocketIOComponent>();
    // A component already on the object is reused, and with it an address set there; the setting
    // only fills an empty one.
    if (!component) component = gameObject()->AddComponent<engine::net::SocketIOComponent>();
    if (component->serverUrl.empty()) component->serverUrl = engine::Settings::GetString("socketServer");
    if (component->serverUrl.empty()) engine::Log::Warning("OrvexRealTimeClient: no socket server address (the socketServer setting)");
    soket = component;
}

// Has to run before the connection opens: a connect event without a handler would leave IsConnect
// false, and RequestMatchMaking would refuse to send.
void OrvexRealTimeClient::Start() {
    engine::net::ISocketIo* socket = Socket();
    if (!socket) return;
    engine::Ref<OrvexRealTimeClient> self(this);
    for (const Listened& l : kListened) {
        socket->On(l.event, [self, l](const SocketEvent& e) {
            OrvexRealTimeClient* c = self.get();
            if (!c) return;
            c->DebugLine(l.event);
            // State first, callback second: a connect callback that asks for a match already finds
            // IsConnect true, and a matchStart callback that calls imReady sends the new match id.
            if (l.before) l.before(*c, e);
            if (const EventCallback& callback = c->*l.field) callback(e);
        });
    }
}

void OrvexRealTimeClient::OnDestroy() {
    engine::ClearInstance(ins, this);
}

// The component can be destroyed apart from this object, so callers have to check for null.
engine::net::ISocketIo* OrvexRealTimeClient::Socket() {
    engine::net::SocketIOComponent* component = soket.get();
    if (!component) {
        engine::Log::Warning("OrvexRealTimeClient: the connection component is gone");
        return nullptr;
    }
    return &component->Socket();
}

// Read afresh at each call, so payloads follow a change of account; without a user the id is
// empty.
std::string OrvexRealTimeClient::OwnUserId() {
    OrvexBackEnd* backend = OrvexBackEnd::Ins;
    return backend && backend->CurrentUser ? backend->CurrentUser->UserId : std::string();
}

void OrvexRealTimeClient::DebugLine(std::string_view what) const {
    if (DebugMode) engine::Log::Debug("OrvexRealTimeClient: " + std::string(what));
}

void OrvexRealTimeClient::Send(const char* event, std::optional<Json> payload, engine::net::SocketAckHandler ack) {
    DebugLine(event);
    if (engine::net::ISocketIo* socket = Socket()) socket->Emit(event, std::move(payload), std::move(ack));
}

// --- connection ---

void OrvexRealTimeClient::StartRealtimeService(EventCallback connect, EventCallback disconnect) {
    // Both callbacks are stored before Connect, so that the first connect event finds them.
    connect_result = std::move(connect);
    DicConnected_result = std::move(disconnect);
    engine::net::ISocketIo* socket = Socket();
    if (!socket) return;
    OrvexBackEnd* backend = OrvexBackEnd::Ins;
    const std::string token = backend && backend->CurrentUser ? backend->CurrentUser->token : std::string();
    // The token has to be in place before Connect. Without one, JSON null is passed instead of an
    // object with an empty token.
    socket->SetAuth(token.empty() ? Json() : Payload({{"token", token}}));
    socket->Connect();
}

void OrvexRealTimeClient::DisConnect() {
    DebugLine("disconnect");
    // IsConnect is left alone here; the disconnect event clears it.
    if (engine::net::ISocketIo* socket = Socket()) socket->Disconnect();
}

void OrvexRealTimeClient::SetUserID() {
    // Raised here and cleared by the disconnect event, so the flag tells whether a new connection
    // still needs the id.
    sendUserID = true;
    Send("setUserId", Payload({{"userid", OwnUserId()}}));
}

// --- matchmaking and matches ---

void OrvexRealTimeClient::RequestMatchMaking(const std::string& MatchMakingName, int type, int MMR,
                                             EventCallback RequestResult, EventCallback MatchNotFound) {
    // Returns before anything is stored: the earlier callbacks and lasttype stay, and neither new
    // callback is called.
    if (!IsConnect) {
        DebugLine("matchRequest not sent: not connected");
        return;
    }
    // Kept for CancelMatchMaking, which names the request by its type. The callbacks are set
    // before the send so that a quick answer reaches the new ones.
    lasttype = type;
    RequestResult_callback = std::move(RequestResult);
    MatchNotFound_callback = std::move(MatchNotFound);
    Send("matchRequest", Payload({{"matchMakingName", MatchMakingName}, {"mmr", MMR}, {"type", type}}));
}

void OrvexRealTimeClient::CancelMatchMaking(const std::function<void(int)>& callback) {
    Send("cancelMatchMaking", Payload({{"type", lasttype}}));
    // Called at once with 1; the event asks for no acknowledgement, so this is not the server's
    // answer.
    if (callback) callback(1);
}

// Uses the id it is given and does not store it; LastMatchId waits for matchStart.
void OrvexRealTimeClient::JoinMatch(const std::string& Matchid) { Send("JoinMatchRequest", Payload({{"matchId", Matchid}})); }

void OrvexRealTimeClient::imReady() { Send("imReady", Payload({{"matchId", LastMatchId}})); }

void OrvexRealTimeClient::LossRequest() { Send("LossRequest", Payload({{"matchId", LastMatchId}})); }

// Game events share one socket event: evname tells them apart, and parameter may be any JSON
// value. The result is the first acknowledgement argument as JSON text.
void OrvexRealTimeClient::SendEvent(const std::string& evname, const Json& parameter, TextCallback result) {
    Send("sendEvent",
         Payload({{"senderId", OwnUserId()}, {"matchId", LastMatchId}, {"evname", evname}, {"parameter", parameter}}),
         FirstArgument(std::move(result)));
}

void OrvexRealTimeClient::sendStiker(const std::string& ID) {
    Send("sendStiker", Payload({{"matchId", LastMatchId}, {"stikerID", ID}, {"senderId", OwnUserId()}}));
}

void OrvexRealTimeClient::newpoint() { Send("newpoint", Payload({{"userid", OwnUserId()}, {"matchId", LastMatchId}})); }

void OrvexRealTimeClient::turnGame() {
    const std::string own = OwnUserId();
    Send("turnGame", Payload({{"userid", own}, {"matchId", LastMatchId}, {"senderId", own}}));
}

// With nullopt the event carries no payload at all, which differs from sending an empty object.
void OrvexRealTimeClient::UserPauseGame() { Send("UserPauseGame", std::nullopt); }

void OrvexRealTimeClient::UserFocusGame() { Send("UserFocusGame", std::nullopt); }

// --- other players ---

void OrvexRealTimeClient::userState(const std::string& UserId, TextCallback result) {
    // The caller gets the whole acknowledgement array as text, so a single answer true arrives as
    // [true] and has to be unwrapped.
    Send("OnlineState", Payload({{"userid", UserId}}), AllArguments(std::move(result)));
}

void OrvexRealTimeClient::Send_FriendlyMatch(bool forRematch, const std::string& friendUserId, TextCallback result) {
    Send("Send_FriendlyMatch", Payload({{"forRematch", forRematch}, {"friendUserId", friendUserId}, {"userId", OwnUserId()}}),
         AllArguments(std::move(result)));
}

void OrvexRealTimeClient::Get_PusheId(const std::string& friendUserId, TextCallback result) {
    // Here userId is the friend's id, while in the friendly match calls around it the same key
    // holds the player's own.
    Send("Get_PusheId", Payload({{"userId", friendUserId}}), AllArguments(std::move(result)));
}

void OrvexRealTimeClient::Accept_FriendlyMatch(const std::string& ReqId, TextCallback result) {
    Send("Accept_FriendlyMatch", Payload({{"requestId", ReqId}, {"userId", OwnUserId()}}), AllArguments(std::move(result)));
}

void OrvexRealTimeClient::Reject_FriendlyMatch(const std::string& ReqId, TextCallback result) {
    // Only the request id is sent, without the own user id that accepting adds.
    Send("Reject_FriendlyMatch", Payload({{"requestId", ReqId}}), AllArguments(std::move(result)));
}

}  // namespace game
