#pragma once
// HTTP for the game: JSON POST and byte GET that complete on a worker thread. The callback runs
// on that worker thread; callers hand the result to the main thread (see MainThreadQueue).
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// One request to send: method, address, body, extra headers and time limits.
struct HttpRequest {
    std::string method = "POST";  // "POST" or "GET"
    std::string url;
    std::string body;             // POST body
    // Extra request headers; a name or value holding a line break fails the request.
    std::vector<std::pair<std::string, std::string>> headers;
    double timeoutSeconds = 30.0;         // whole transfer; 0 or less: no limit
    double connectTimeoutSeconds = 10.0;  // connection set-up; 0 or less: libcurl's default
};

// The answer as the client got it; status 0 and `error` when no answer arrived.
struct HttpResponse {
    long status = 0;              // 0 when no answer arrived
    std::string body;             // body as text
    std::vector<unsigned char> bytes;  // body as raw bytes
    std::string statusText;       // the status line's description, e.g. "Not Found"
    std::string error;            // transport error message when status is 0
};

using HttpCallback = std::function<void(HttpResponse)>;

// Sends requests asynchronously; the libcurl client and test fakes implement it.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;
    // Sends the request; `done` runs exactly once, on a worker thread (or inline for fakes).
    virtual void Send(HttpRequest request, HttpCallback done) = 0;
};

// The libcurl client (CurlHttpClient): verifies certificates on https, a small pool of worker
// threads. GET follows up to 5 redirects (http and https only); POST does not follow redirects.
std::shared_ptr<IHttpClient> MakeCurlHttpClient();

namespace Http {
// The client the game uses (the libcurl one unless a test installs another). Thread-safe.
std::shared_ptr<IHttpClient> Default();
// Installs a client; nullptr goes back to a libcurl client made on the next Default().
void SetDefault(std::shared_ptr<IHttpClient> client);

// POST with "Content-Type: application/json" through Default().
void PostJson(const std::string& url, std::string jsonBody, HttpCallback done, double timeoutSeconds = 30.0);
// GET through Default(); the answer's `bytes` hold the body exactly as received.
void GetBytes(const std::string& url, HttpCallback done, double timeoutSeconds = 30.0);
}  // namespace Http

}  // namespace engine
