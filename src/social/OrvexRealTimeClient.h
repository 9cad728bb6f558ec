#pragma once
// The live connection for matchmaking, match messages, stickers, friendly-match invitations and
// online-state queries, over one socket.io connection (the "socketServer" setting). Everything it
// receives is handed to public callback fields on the main thread, in the frame update of its
// connection component. Nothing opens the connection but StartRealtimeService; the player is
// named in the payloads by the current account's user id, and the connection carries the
// account's token in its connect packet.
#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/net/ISocketIo.h"
#include "engine/net/SocketIOComponent.h"

namespace game {

class OrvexRealTimeClient : public engine::Behaviour {
public:
    // Receives the event as it came (its name and its arguments; the data is its first one).
    using EventCallback = std::function<void(const engine::net::SocketEvent&)>;
    // Receives an acknowledgement as JSON text.
    using TextCallback = std::function<void(const std::string&)>;

    static OrvexRealTimeClient* ins;

    bool DebugMode = false;    // one debug line per event and operation
    bool IsConnect = false;    // the connection is open
    bool sendUserID = false;   // the user id was sent on this connection
    // The connection component (on this object, made when this one is created).
    engine::Ref<engine::net::SocketIOComponent> soket;
    std::string LastMatchId;   // set by "matchStart" and "matchResume"
    int lasttype = 0;          // the matchmaking type of the last request

    // --- callbacks, one per listened event (an unset one drops its event) ---
    EventCallback connect_result, DicConnected_result;
    EventCallback RequestResult_callback, MatchFound_callback, MatchNotFound_callback, MatchStart_callback,
        MatchEnd_callback, MatchResult_callback, Matchevent_callback;
    EventCallback userDisconnectt_callback, userConnectMacth_callback, matchResume_callback, matchReady_callback;
    EventCallback resiveStiker_callback, turnGame_callback, userLossRequest_callback;
    EventCallback FriendlyMatch_callback, FriendlyMatch_reject_callback, FriendlyMatch_fail_callback,
        Update_FreindlyMacth_Request_callback;
    EventCallback extratime_callback;
    EventCallback Cancel_callback;  // never called

    void Awake() override;
    void Start() override;  // registers the 21 handlers
    void OnDestroy() override;

    // --- connection ---
    // Keeps the two callbacks as connect_result and DicConnected_result and opens the connection.
    void StartRealtimeService(EventCallback connect, EventCallback disconnect);
    void DisConnect();
    // "setUserId" {"userid": own id}; sets sendUserID.
    void SetUserID();

    // --- matchmaking and matches ---
    // "matchRequest" {"matchMakingName", "mmr", "type"}; nothing at all while disconnected.
    void RequestMatchMaking(const std::string& MatchMakingName, int type, int MMR, EventCallback RequestResult,
                            EventCallback MatchNotFound);
    // "cancelMatchMaking" {"type": lasttype}; `callback` gets 1 at once.
    void CancelMatchMaking(const std::function<void(int)>& callback);
    void JoinMatch(const std::string& Matchid);  // "JoinMatchRequest" {"matchId"}; LastMatchId stays
    void imReady();                              // "imReady" {"matchId": LastMatchId}
    void LossRequest();                          // "LossRequest" {"matchId": LastMatchId}
    // "sendEvent" {"senderId", "matchId", "evname", "parameter"}; `result` gets the first
    // acknowledgement argument's JSON text.
    void SendEvent(const std::string& evname, const engine::Json& parameter, TextCallback result);
    void sendStiker(const std::string& ID);  // "sendStiker" {"matchId", "stikerID", "senderId"}
    void newpoint();                         // "newpoint" {"userid", "matchId"}
    void turnGame();                         // "turnGame" {"userid", "matchId", "senderId"}
    void UserPauseGame();                    // "UserPauseGame", no argument
    void UserFocusGame();                    // "UserFocusGame", no argument

    // --- other players (each `result` gets all acknowledgement arguments as JSON text) ---
    void userState(const std::string& UserId, TextCallback result);  // "OnlineState" {"userid"}
    void Send_FriendlyMatch(bool forRematch, const std::string& friendUserId, TextCallback result);
    void Get_PusheId(const std::string& friendUserId, TextCallback result);  // {"userId": the friend}
    void Accept_FriendlyMatch(const std::string& ReqId, TextCallback result);
    void Reject_FriendlyMatch(const std::string& ReqId, TextCallback result);

    // The current account's user id ("" when there is no backend object).
    static std::string OwnUserId();

private:
    engine::net::ISocketIo* Socket();
    void Send(const char* event, std::optional<engine::Json> payload, engine::net::SocketAckHandler ack = {});
    void DebugLine(std::string_view what) const;
};

}  // namespace game
