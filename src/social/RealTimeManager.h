#pragma once
// The match client of the separate match server (the "matchServer" setting), over its own
// socket.io connection: it asks for a match, joins the match it is offered at once, reports
// readiness, exchanges match events with the opponent (dropping its own echoed back) and cancels
// a search. It connects as soon as it starts, with the account's token in the connect packet;
// what arrives runs on the frame update.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Json.h"
#include "engine/net/ISocketIo.h"
#include "social/MatchfoundResponce.h"

namespace game {

class RealTimeManager : public engine::Behaviour {
public:
    // Receives the raw socket response: the event's or the acknowledgement's arguments (an array).
    using ResponseCallback = std::function<void(const engine::Json& response)>;

    static RealTimeManager* ins;

    std::string serverUrlLink;  // the match server ("ws://host:3000")
    std::shared_ptr<engine::net::ISocketIo> socket;

    std::function<void()> OnConnected_callback, OnDisconnected_callback;
    std::function<void(const MatchfoundResponce&)> OnmatchFound_callback;
    ResponseCallback OnmatchNotFound_callback, OnmatchStart_callback, OnmatchReady_callback, OnmatchEnd_callback;
    std::function<void(const engine::Json&)> OnmatchEvent_callback;  // the event's first element
    std::string LastmatchId;  // the match last joined

    // The connection options the match server gets: path "/socket.io", long-polling upgraded to
    // a WebSocket, 20 s to connect, reconnection from 1 s up to 5 s with jitter 0.5, no limit.
    static engine::net::SocketIoOptions ConnectionOptions();

    void Awake() override;    // builds the connection from serverUrlLink
    void Start() override;    // registers the handlers and connects
    void Update() override;   // runs what arrived
    void OnDestroy() override;

    // Each emits one text argument and asks for an acknowledgement, which reaches `callback`.
    void matchRequestAsync(ResponseCallback callback);                              // "ddd"
    void joinMatchAsync(const std::string& matchId, ResponseCallback callback);     // {"matchId"}; sets LastmatchId
    void imReadyAsync(ResponseCallback callback);                                   // {"matchId": LastmatchId}
    // {"matchId": LastmatchId, "eventName": "SetNum", then the members of `data`'s text}: `data`'s
    // text is empty (an object, an array, null or "") or continues an object after a comma
    // (",\"num\":5"); any other text is refused with an error line and nothing is sent (false).
    bool matchEventAsync(const engine::Json& data, ResponseCallback callback);
    void cancelMatchMakingAsync(ResponseCallback callback);                         // "ddd"

    // The "matchEvent" text for a match id and a fragment, or nothing when the fragment is no
    // continuation of an object.
    static std::optional<std::string> MatchEventText(const std::string& matchId, const engine::Json& data);

private:
    void Emit(const char* event, std::string text, ResponseCallback callback);
    void OnMatchFound(const engine::Json& response);
    void OnMatchEvent(const engine::Json& response);
};

}  // namespace game
