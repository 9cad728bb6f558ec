#pragma once
// Makes socket.io connections: the real client by default, or what a test installs.
#include <functional>
#include <memory>
#include <string>

#include "engine/net/ISocketIo.h"

namespace engine::net::SocketIo {

using Factory = std::function<std::shared_ptr<ISocketIo>(const std::string& url, const SocketIoOptions& options)>;

// A new, unopened connection to `url` ("http", "https", "ws" or "wss"; a path names the namespace).
// Thread-safe.
std::shared_ptr<ISocketIo> Make(const std::string& url, const SocketIoOptions& options = {});
// Installs a factory for later Make() calls; an empty one goes back to the real client.
void SetFactory(Factory factory);

}  // namespace engine::net::SocketIo
