#pragma once
// Friends and chat: friend requests and chat messages over the real-time client's socket.io
// connection, and the friend list from the chat REST server (the "chatServer" setting), whose
// answer reaches the main thread through this class's locked queue, drained every frame.
#include <deque>
#include <functional>
#include <mutex>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Http.h"
#include "engine/Routine.h"
#include "engine/net/ISocketIo.h"

namespace game {

class OrvexChat : public engine::Behaviour {
public:
    using EventCallback = std::function<void(const engine::net::SocketEvent&)>;
    using TextCallback = std::function<void(const std::string&)>;
    using ResponseCallback = std::function<void(const engine::HttpResponse&)>;

    static OrvexChat* ins;

    bool DebugMode = false;
    // Callbacks of the listened events, each named after its event (an unset one drops it).
    EventCallback listener_RequestFriend, listener_AcceptFriend, listener_RejectRequest, listener_ResiveMsg,
        listener_RemoveFriend;
    // Base address of the chat REST server ("http://host:230/word/v1"; https when it says so).
    std::string ServerAddress;

    void Awake() override;
    void Start() override;   // registers the five handlers on the real-time client's connection
    void Update() override;  // runs the queued actions
    void OnDestroy() override;

    // --- friends and chat; each emitted with an acknowledgement, `result` as the table says ---
    void FriendRequest(const std::string& friend_userid, TextCallback result);  // result: always ""
    void GetFriendRequest(TextCallback result);                                 // first text
    void GetFriendlyMatchList(TextCallback result);                             // first argument's JSON
    void AcceptFriend(const std::string& id, TextCallback result);              // first text
    void RejectRequest(const std::string& rel_id, TextCallback result);         // first text
    void RemoveFriend(const std::string& rel_id, const std::string& friend_userid, TextCallback result);
    void SendMsg(const std::string& rel_id, const std::string& msg, const std::string& friend_userId, int chat_unit,
                 TextCallback result);
    void ChatHistory(const std::string& rel_id, TextCallback result);           // first text
    void IsVIPChat(const std::string& userid, TextCallback result);             // first argument's JSON
    void MyRequest(TextCallback result);                                        // first text

    // POSTs {"userid": own id} to ServerAddress + "/GetFriendList" with the account's token
    // ("Authorization: Bearer"); the raw answer reaches `result` on the main thread (a network
    // failure as a status other than 200).
    void GetFriendList(ResponseCallback result);

    // Hands work to the main thread: it runs in the next frame's drain. Thread-safe.
    static void Enqueue(std::function<void()> action);
    // Queues the start of `routine` on the chat object.
    static void Enqueue(engine::Routine routine);

private:
    struct ExecutionQueue {
        std::mutex lock;
        std::deque<std::function<void()>> actions;
    };
    static ExecutionQueue _executionQueue;

    void Send(const char* event, engine::Json payload, engine::net::SocketAckHandler ack);
};

}  // namespace game
