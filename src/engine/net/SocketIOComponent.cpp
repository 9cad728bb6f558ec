// The component that owns a socket.io connection and polls it every frame.
#include "engine/net/SocketIOComponent.h"

#include "engine/net/SocketIo.h"

namespace engine::net {

const std::shared_ptr<ISocketIo>& SocketIOComponent::SocketPtr() {
    if (!socket_) socket_ = SocketIo::Make(serverUrl, options);
    return socket_;
}

ISocketIo& SocketIOComponent::Socket() { return *SocketPtr(); }

void SocketIOComponent::Update() {
    if (socket_) socket_->Poll();
}

void SocketIOComponent::OnDestroy() {
    if (!socket_) return;
    socket_->Disconnect();
    socket_.reset();
}

}  // namespace engine::net
