// The factory of socket.io connections.
#include "engine/net/SocketIo.h"

#include <mutex>

#include "engine/net/SocketIoClient.h"

namespace engine::net::SocketIo {
namespace {

// Guards g_factory, which SetFactory may replace while another thread is in Make.
std::mutex g_mutex;
Factory g_factory;

}  // namespace

std::shared_ptr<ISocketIo> Make(const std::string& url, const SocketIoOptions& options) {
    Factory factory;
    {
        // Only the copy is made under the lock; a factory may therefore call Make or SetFactory
        // itself without a deadlock.
        std::lock_guard lock(g_mutex);
        factory = g_factory;
    }
    if (factory) return factory(url, options);
    return std::make_shared<SocketIoClient>(url, options);
}

void SetFactory(Factory factory) {
    std::lock_guard lock(g_mutex);
    g_factory = std::move(factory);
}

}  // namespace engine::net::SocketIo
