// The game's default HTTP client and the two request shapes it sends.
#include "engine/Http.h"

#include <mutex>

namespace engine::Http {
namespace {

// The installed default client and its lock.
struct Slot {
    std::mutex mutex;
    std::shared_ptr<IHttpClient> client;
};

// Function-local, so it is made during the run and torn down at exit before the namespace-scope
// statics (the log sink among them) that the client's last callbacks may still use.
Slot& TheSlot() {
    static Slot slot;
    return slot;
}

}  // namespace

std::shared_ptr<IHttpClient> Default() {
    Slot& slot = TheSlot();
    std::lock_guard lock(slot.mutex);
    if (!slot.client) slot.client = MakeCurlHttpClient();
    return slot.client;
}

void SetDefault(std::shared_ptr<IHttpClient> client) {
    Slot& slot = TheSlot();
    std::shared_ptr<IHttpClient> old;
    {
        std::lock_guard lock(slot.mutex);
        old = std::move(slot.client);
        slot.client = std::move(client);
    }
    // `old` is released here, outside the lock: destroying a client joins its workers, whose
    // last callbacks may call Default() themselves.
}

void PostJson(const std::string& url, std::string jsonBody, HttpCallback done, double timeoutSeconds) {
    HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.body = std::move(jsonBody);
    request.headers.emplace_back("Content-Type", "application/json");
    request.timeoutSeconds = timeoutSeconds;
    Default()->Send(std::move(request), std::move(done));
}

void GetBytes(const std::string& url, HttpCallback done, double timeoutSeconds) {
    HttpRequest request;
    request.method = "GET";
    request.url = url;
    request.timeoutSeconds = timeoutSeconds;
    Default()->Send(std::move(request), std::move(done));
}

}  // namespace engine::Http
