/*
 * Sends friend and chat requests as named events with a JSON payload, and hands events pushed by
 * the server to the callback fields. Emitting goes through Send, which borrows the connection of
 * OrvexRealTimeClient, so that object has to exist first. The friend list goes over HTTP instead:
 * its answer is queued from the worker thread, Update drains the queue, and a coroutine on the
 * chat object runs the callback.
 */
#include "social/OrvexChat.h"

#include <memory>

#include "backend/OrvexBackEnd.h"
#include "backend/OrvexUser.h"
#include "data/JsonNode.h"
#include "engine/Instance.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "social/OrvexRealTimeClient.h"

namespace game {
namespace {

using engine::Json;
using engine::net::SocketEvent;

Json Payload(std::initializer_list<std::pair<const char*, Json>> members) {
    Json o = Json::MakeObject();
    for (const auto& [k, v] : members) o.Set(k, v);
    return o;
}

// Returns a reference, so the null value is static and outlives the call. Anything but a filled
// array reads as JSON null.
const Json& FirstOf(const Json& args) {
    static const Json kNull;
    return args.IsArray() && !args.values().empty() ? args.values().front() : kNull;
}

// The text value of the first acknowledgement argument ("" for an object, an array or none).
engine::net::SocketAckHandler FirstText(OrvexChat::TextCallback result) {
    // No callback has to give no handler: a wrapper around an empty std::function would throw when
    // the answer comes.
    if (!result) return {};
    return [result = std::move(result)](const Json& args) { result(std::string(JsonNode(FirstOf(args)).Text())); };
}

// The JSON text of the first acknowledgement argument.
engine::net::SocketAckHandler FirstJson(OrvexChat::TextCallback result) {
    if (!result) return {};
    return [result = std::move(result)](const Json& args) { result(FirstOf(args).Dump()); };
}

// The parameter is taken by value so that the coroutine frame owns the action; a reference could
// dangle by the time the body runs.
engine::Routine RunOnce(std::function<void()> action) {
    action();
    co_return;
}

}  // namespace

OrvexChat* OrvexChat::ins = nullptr;
// Static, so work queued while no chat object exists waits for the first one that updates.
OrvexChat::ExecutionQueue OrvexChat::_executionQueue;

void OrvexChat::Awake() {
    engine::RegisterInstance(ins, this);
    // An address set beforehand wins over the setting.
    if (ServerAddress.empty()) ServerAddress = engine::Settings::GetString("chatServer");
}

void OrvexChat::Start() {
    // The client sets soket in its own Awake, so a lookup as early as this class's Awake might
    // find none.
    OrvexRealTimeClient* realtime = OrvexRealTimeClient::ins;
    if (!realtime || !realtime->soket) {
        engine::Log::Warning("OrvexChat: there is no real-time client to listen on");
        return;
    }
    struct Listened {
        const char* event;
        EventCallback OrvexChat::*field;
    };
    static const Listened kEvents[] = {
        {"listener_RequestFriend", &OrvexChat::listener_RequestFriend},
        {"listener_AcceptFriend", &OrvexChat::listener_AcceptFriend},
        {"listener_RejectRequest", &OrvexChat::listener_RejectRequest},
        {"listener_ResiveMsg", &OrvexChat::listener_ResiveMsg},
        {"listener_RemoveFriend", &OrvexChat::listener_RemoveFriend},
    };
    engine::Ref<OrvexChat> self(this);
    for (const Listened& l : kEvents) {
        // The field is read when the event arrives, so a callback may be set or replaced after
        // Start. The Ref lets the handler notice that the chat object is gone.
        realtime->soket->Socket().On(l.event, [self, l](const SocketEvent& e) {
            OrvexChat* chat = self.get();
            if (!chat) return;
            if (chat->DebugMode) engine::Log::Debug(std::string("OrvexChat: ") + l.event);
            if (const EventCallback& callback = chat->*l.field) callback(e);
        });
    }
}

void OrvexChat::OnDestroy() {
    engine::ClearInstance(ins, this);
}

void OrvexChat::Update() {
    std::deque<std::function<void()>> batch;
    {
        // The whole batch is taken under the lock and run outside it, so an action may call
        // Enqueue without a deadlock; what it adds waits for the next frame.
        std::lock_guard guard(_executionQueue.lock);
        batch.swap(_executionQueue.actions);
    }
    for (auto& action : batch) action();
}

void OrvexChat::Enqueue(std::function<void()> action) {
    if (!action) return;
    Enqueue(RunOnce(std::move(action)));
}

void OrvexChat::Enqueue(engine::Routine routine) {
    // std::function needs a copyable action: the routine travels in a shared holder.
    auto holder = std::make_shared<engine::Routine>(std::move(routine));
    std::lock_guard guard(_executionQueue.lock);
    _executionQueue.actions.push_back([holder] {
        // Starts on the chat object registered at drain time, which need not be the one that
        // existed when the work was queued. The move empties the holder, so this action is good
        // for one run.
        if (OrvexChat* chat = ins) chat->StartCoroutine(std::move(*holder));
    });
}

void OrvexChat::Send(const char* event, Json payload, engine::net::SocketAckHandler ack) {
    if (DebugMode) engine::Log::Debug(std::string("OrvexChat: ") + event);
    OrvexRealTimeClient* realtime = OrvexRealTimeClient::ins;
    // Without a client the event is dropped together with its acknowledgement handler, so the
    // caller's result is not called.
    if (!realtime || !realtime->soket) {
        engine::Log::Warning(std::string("OrvexChat: \"") + event + "\" not sent: there is no real-time client");
        return;
    }
    realtime->soket->Socket().Emit(event, std::move(payload), std::move(ack));
}

// --- friends and chat ---

void OrvexChat::FriendRequest(const std::string& friend_userid, TextCallback result) {
    engine::net::SocketAckHandler ack;
    // The arguments are ignored: the empty text only tells the caller that the server acknowledged
    // the request.
    if (result) ack = [result = std::move(result)](const Json&) { result(""); };
    Send("FriendRequest", Payload({{"userid", OrvexRealTimeClient::OwnUserId()}, {"friend_userid", friend_userid}}),
         std::move(ack));
}

void OrvexChat::GetFriendRequest(TextCallback result) {
    Send("GetFriendRequest", Payload({{"userid", OrvexRealTimeClient::OwnUserId()}}), FirstText(std::move(result)));
}

void OrvexChat::GetFriendlyMatchList(TextCallback result) {
    Send("FriendlyMatchList", Payload({{"userid", OrvexRealTimeClient::OwnUserId()}}), FirstJson(std::move(result)));
}

void OrvexChat::AcceptFriend(const std::string& id, TextCallback result) {
    Send("AcceptFriend", Payload({{"userid", OrvexRealTimeClient::OwnUserId()}, {"id", id}}), FirstText(std::move(result)));
}

void OrvexChat::RejectRequest(const std::string& rel_id, TextCallback result) {
    Send("RejectRequest", Payload({{"rel_id", rel_id}}), FirstText(std::move(result)));
}

void OrvexChat::RemoveFriend(const std::string& rel_id, const std::string& friend_userid, TextCallback result) {
    Send("RemoveFriend", Payload({{"rel_id", rel_id}, {"friend_userid", friend_userid}}), FirstText(std::move(result)));
}

void OrvexChat::SendMsg(const std::string& rel_id, const std::string& msg, const std::string& friend_userId, int chat_unit,
                        TextCallback result) {
    // The key is friend_userId here but friend_userid in FriendRequest and RemoveFriend. JSON keys
    // are case-sensitive, so the spelling is part of the protocol.
    Send("SendMsg",
         Payload({{"sender", OrvexRealTimeClient::OwnUserId()},
                 {"rel_id", rel_id},
                 {"msg", msg},
                 {"friend_userId", friend_userId},
                 {"chat_unit", chat_unit}}),
         FirstText(std::move(result)));
}

void OrvexChat::ChatHistory(const std::string& rel_id, TextCallback result) {
    Send("ChatHistory", Payload({{"rel_id", rel_id}}), FirstText(std::move(result)));
}

void OrvexChat::IsVIPChat(const std::string& userid, TextCallback result) {
    Send("IsVIPChat", Payload({{"userid", userid}}), FirstJson(std::move(result)));
}

void OrvexChat::MyRequest(TextCallback result) {
    Send("MyRequest", Payload({{"userid", OrvexRealTimeClient::OwnUserId()}}), FirstText(std::move(result)));
}

// --- the friend list over REST ---

void OrvexChat::GetFriendList(ResponseCallback result) {
    if (DebugMode) engine::Log::Debug("OrvexChat: GetFriendList");
    // Trailing slashes are cut before the path is joined: "host/v1//" gives
    // "host/v1/GetFriendList", with a single slash.
    std::string base = ServerAddress;
    while (!base.empty() && base.back() == '/') base.pop_back();
    engine::HttpRequest request;
    request.url = base + "/GetFriendList";
    request.body = Payload({{"userid", OrvexRealTimeClient::OwnUserId()}}).Dump();
    request.headers = {{"Content-Type", "application/json"}};
    OrvexBackEnd* backend = OrvexBackEnd::Ins;
    // Without a signed-in account or a token the request still goes out, just without this header.
    if (backend && backend->CurrentUser && !backend->CurrentUser->token.empty())
        request.headers.emplace_back("Authorization", "Bearer " + backend->CurrentUser->token);
    // The handler captures result but not this, so the chat object may be destroyed while the
    // request runs. The inner action takes its own copy of result and the moved response, since
    // both must last until the coroutine runs in a later drain.
    engine::Http::Default()->Send(std::move(request), [result = std::move(result)](engine::HttpResponse response) {
        // On the HTTP worker: only the queue is touched here.
        Enqueue([result, response = std::move(response)] {
            if (result) result(response);
        });
    });
}

}  // namespace game
