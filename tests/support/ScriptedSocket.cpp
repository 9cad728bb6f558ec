// The scripted socket.io connection and its factory.
#include "ScriptedSocket.h"

#include <gtest/gtest.h>

namespace test {

void ScriptedSocket::Disconnect() {
    ++disconnectCalls;
    // Only queues the event: Connected() stays true until Poll handles it. Without a connection
    // the call is counted but no event follows.
    if (connected_) queue_.push_back({Pending::Kind::Disconnect, "io client disconnect", {}});
}

void ScriptedSocket::On(std::string event, engine::net::SocketEventHandler handler) {
    // Empty handlers are dropped here, so Dispatch can call what it finds without checking.
    if (handler) handlers_.emplace_back(std::move(event), std::move(handler));
}

void ScriptedSocket::Off(std::string_view event) {
    std::erase_if(handlers_, [&](const auto& h) { return h.first == event; });
}

void ScriptedSocket::Emit(std::string event, std::optional<engine::Json> arg, engine::net::SocketAckHandler ack) {
    // The size is read before the push, so the first emit gets index 0. Whether an ack is wanted
    // must also be read here, before the next line moves ack away.
    emits_.push_back({std::move(event), std::move(arg), static_cast<bool>(ack), emits_.size()});
    // Pushed even when empty, so that an index into emits_ fits acks_ too.
    acks_.push_back(std::move(ack));
}

void ScriptedSocket::ServerConnect(std::string socketId) { queue_.push_back({Pending::Kind::Connect, std::move(socketId), {}}); }

void ScriptedSocket::ServerDisconnect(std::string reason) {
    queue_.push_back({Pending::Kind::Disconnect, std::move(reason), {}});
}

void ScriptedSocket::Receive(std::string event, engine::Json data) {
    queue_.push_back({Pending::Kind::Event, std::move(event), engine::Json::MakeArray({std::move(data)})});
}

void ScriptedSocket::ReceiveArgs(std::string event, engine::Json args) {
    // Anything but an array is replaced by an empty argument list.
    queue_.push_back({Pending::Kind::Event, std::move(event), args.IsArray() ? std::move(args) : engine::Json::MakeArray()});
}

void ScriptedSocket::Ack(size_t index, engine::Json args) {
    // A failed ASSERT returns from this function, so a bad index is never queued and Poll can
    // index acks_ without a check.
    ASSERT_LT(index, emits_.size()) << "no emit number " << index;
    ASSERT_TRUE(emits_[index].wantsAck) << "emit \"" << emits_[index].name << "\" asked for no acknowledgement";
    queue_.push_back({Pending::Kind::Ack, "", std::move(args), index});
}

void ScriptedSocket::AckLast(std::string_view event, engine::Json args) {
    // Counts down without going below zero in an unsigned type: three emits are visited as 2, 1,
    // 0, and with none the loop body never runs.
    for (size_t i = emits_.size(); i-- > 0;) {
        if (emits_[i].name == event) {
            Ack(i, std::move(args));
            return;
        }
    }
    ADD_FAILURE() << "nothing was emitted as \"" << event << "\"";
}

std::vector<ScriptedSocket::Sent> ScriptedSocket::Emitted(std::string_view name) const {
    std::vector<Sent> out;
    for (const auto& e : emits_)
        if (e.name == name) out.push_back(e);
    return out;
}

size_t ScriptedSocket::HandlerCount(std::string_view event) const {
    size_t n = 0;
    for (const auto& h : handlers_) n += h.first == event;
    return n;
}

void ScriptedSocket::Dispatch(const std::string& name, const engine::Json& args) {
    const engine::net::SocketEvent event{name, args};
    // Handlers see the list as it was when the event began: one added meanwhile waits for the next
    // event, and one removed meanwhile still gets this one.
    const auto handlers = handlers_;  // a handler may register more
    for (const auto& [n, h] : handlers)
        if (n == name) h(event);
}

void ScriptedSocket::Poll() {
    std::vector<Pending> batch;
    // Whatever handlers queue during this call lands in the emptied queue_ and waits for the next
    // Poll.
    batch.swap(queue_);
    for (auto& p : batch) {
        switch (p.kind) {
            case Pending::Kind::Connect:
                // The state changes before the handlers run, so they already see the new
                // Connected() and Id().
                connected_ = true;
                id_ = p.name;
                Dispatch("connect", engine::Json::MakeArray());
                break;
            case Pending::Kind::Disconnect:
                connected_ = false;
                id_.clear();
                Dispatch("disconnect", engine::Json::MakeArray({engine::Json(p.name)}));
                break;
            case Pending::Kind::Event:
                Dispatch(p.name, p.args);
                break;
            case Pending::Kind::Ack:
                // Moving the callback out first makes it run once at most, so a second Ack for the
                // same emit does nothing. It also keeps the callback valid if it emits again,
                // which can reallocate acks_.
                if (auto ack = std::move(acks_[p.index])) {
                    acks_[p.index] = nullptr;
                    ack(p.args);
                }
                break;
        }
    }
}

ScriptedSocketFactory::ScriptedSocketFactory() : made_(std::make_shared<std::vector<std::shared_ptr<ScriptedSocket>>>()) {
    // The factory function shares the list rather than holding this, so the list lives as long as
    // either side needs it.
    engine::net::SocketIo::SetFactory([made = made_](const std::string& url, const engine::net::SocketIoOptions& options) {
        auto socket = std::make_shared<ScriptedSocket>(url, options);
        made->push_back(socket);
        return std::static_pointer_cast<engine::net::ISocketIo>(socket);
    });
}

ScriptedSocketFactory::~ScriptedSocketFactory() { engine::net::SocketIo::SetFactory({}); }

}  // namespace test
