#pragma once
// A scene component that owns one socket.io connection: it makes the connection from its address
// and options on first use, delivers what the connection received to its handlers in the frame
// update, and closes it when destroyed.
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/net/ISocketIo.h"

namespace engine::net {

// Owns the connection of one server for the objects of the scene.
class SocketIOComponent : public Behaviour {
public:
    SocketIOComponent() = default;
    // A copy (a template's clone) makes its own connection.
    SocketIOComponent(const SocketIOComponent& o) : Behaviour(o), serverUrl(o.serverUrl), options(o.options) {}

    // Set before the first Socket() call; later changes apply to no existing connection.
    std::string serverUrl;
    SocketIoOptions options;

    // The connection (made through SocketIo::Make on first use; it opens on Connect()).
    ISocketIo& Socket();
    const std::shared_ptr<ISocketIo>& SocketPtr();

    void Update() override;
    void OnDestroy() override;

private:
    std::shared_ptr<ISocketIo> socket_;
};

}  // namespace engine::net
