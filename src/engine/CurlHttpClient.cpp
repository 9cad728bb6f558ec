// libcurl transfers on a pool of worker threads, with prompt cancellation when the client is destroyed.
#include "engine/CurlHttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/Log.h"

namespace engine {
namespace {

// Shared by the three places that cancel: a request sent after the stop, one still queued, and one
// cut off in mid-transfer. The callback sees the same text whichever stage it had reached.
constexpr const char* kCancelledError = "request cancelled: the HTTP client was shut down";

// libcurl's global set-up has to come before its other calls, and the once-flag lets several
// clients share one initialisation even when they are built on different threads.
void GlobalInitOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Rounds up so that a tiny positive limit does not become 0, which libcurl takes as "no limit" for
// the whole transfer: 0.0004 s is 0.4 ms and gives 1.
long ToMilliseconds(double seconds) {
    // Written as a negated comparison so that NaN gives 0 as well as zero and negative values.
    if (!(seconds > 0)) return 0;
    const double ms = std::ceil(seconds * 1000.0);
    // Converting a double that does not fit in a long is undefined, so huge and infinite values
    // are capped before the cast.
    return ms >= static_cast<double>(LONG_MAX) ? LONG_MAX : static_cast<long>(ms);
}

// A CR or LF inside a name or value would end the header line early and turn the rest into another
// header, so Perform refuses such requests.
bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// The reason phrase for answers whose status line has none (HTTP/2 sends no phrase).
const char* StandardReason(long status) {
    switch (status) {
        case 200: return "OK";
        case 201: return "Created";
        case 202: return "Accepted";
        case 204: return "No Content";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 304: return "Not Modified";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 408: return "Request Timeout";
        case 409: return "Conflict";
        case 413: return "Payload Too Large";
        case 429: return "Too Many Requests";
        case 500: return "Internal Server Error";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        case 504: return "Gateway Timeout";
        default: return "";
    }
}

// libcurl calls this once per chunk, and the data has no terminating zero. Returning a number
// other than the bytes received would make it abort the transfer.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* bytes = static_cast<std::vector<unsigned char>*>(user);
    bytes->insert(bytes->end(), data, data + size * count);
    return size * count;
}

// Keeps the description of the last status line ("HTTP/1.1 404 Not Found" -> "Not Found"); a
// redirect or an interim answer is followed by another status line, which replaces it.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    const size_t n = size * count;
    std::string_view line(data, n);
    if (line.substr(0, 5) == "HTTP/") {
        auto* text = static_cast<std::string*>(user);
        // Cleared before parsing, so a final status line without a phrase does not keep the phrase
        // of the redirect before it. Perform then fills the gap from StandardReason.
        text->clear();
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
        const size_t codeStart = line.find(' ');
        if (codeStart != std::string_view::npos) {
            // In "HTTP/1.1 404 Not Found" the spaces are at 8 and 12, so the phrase starts at 13.
            // "HTTP/2 200" has no second space and leaves the text empty.
            const size_t reasonStart = line.find(' ', codeStart + 1);
            if (reasonStart != std::string_view::npos) *text = std::string(line.substr(reasonStart + 1));
        }
    }
    return n;
}

HttpResponse Failure(std::string error) {
    HttpResponse r;
    r.error = std::move(error);
    return r;
}

// Exceptions stop here because one that left a worker's thread function would end the process.
// With an empty callback the response is dropped.
void Deliver(const HttpCallback& done, HttpResponse response) {
    if (!done) return;
    try {
        done(std::move(response));
    } catch (const std::exception& e) {
        Log::Error(std::string("Http: a response callback failed: ") + e.what());
    } catch (...) {
        Log::Error("Http: a response callback failed with an unknown error");
    }
}

}  // namespace

// What the client and its workers share: the queue, the stop flag and one multi handle per worker.
struct CurlHttpClient::Shared {
    // A queued request and the callback that gets its answer.
    struct Job {
        HttpRequest request;
        HttpCallback done;
    };

    // Guards the queue and the setting of the stop flag. The multi handles need no lock: the list
    // is complete before the first worker starts and is not changed afterwards.
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> queue;
    // Atomic because Perform reads it during a transfer without holding the mutex.
    std::atomic<bool> stop{false};
    std::vector<CURLM*> multis;  // one per worker; curl_multi_wakeup interrupts its wait

    // The handles belong here rather than to the workers because the client's destructor wakes
    // them from another thread, so they must outlive each worker's loop.
    ~Shared() {
        for (CURLM* m : multis) {
            if (m) curl_multi_cleanup(m);
        }
    }

    HttpResponse Perform(CURLM* multi, CURL* easy, const HttpRequest& req);
    void Run(size_t index);
};

// Runs one request to its end on the calling worker and reports failures in the response's error
// text. A multi handle drives the single transfer because its wait can be interrupted from another
// thread, which a blocking curl_easy_perform does not offer.
HttpResponse CurlHttpClient::Shared::Perform(CURLM* multi, CURL* easy, const HttpRequest& req) {
    if (!multi || !easy) return Failure("cannot initialise libcurl");
    const bool isPost = req.method == "POST";
    if (!isPost && req.method != "GET") return Failure("unsupported HTTP method \"" + req.method + "\"");
    for (const auto& [name, value] : req.headers) {
        if (name.empty() || HasLineBreak(name) || HasLineBreak(value)) {
            return Failure("invalid request header \"" + name + "\"");
        }
    }

    HttpResponse resp;
    char errbuf[CURL_ERROR_SIZE] = {};
    // The handle is reused from job to job, so options of the previous request, such as a POST
    // body pointer, must go first.
    curl_easy_reset(easy);
    curl_easy_setopt(easy, CURLOPT_URL, req.url.c_str());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errbuf);
    // Keeps libcurl from using signals for timeouts, since signals affect the whole process and
    // not just this thread.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, ToMilliseconds(req.timeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, ToMilliseconds(req.connectTimeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &resp.bytes);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &resp.statusText);
    if (isPost) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // libcurl keeps this pointer without copying the body, so the request must stay alive
        // until the transfer ends; Run holds the job that long. The explicit size lets bodies
        // contain zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, req.body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(req.body.size()));
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        // Redirects are followed for GET only; a POST answered with a 3xx status hands that answer
        // to the callback as it is.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    }

    curl_slist* headers = nullptr;
    for (const auto& [name, value] : req.headers) headers = curl_slist_append(headers, (name + ": " + value).c_str());
    // No "Expect: 100-continue" round trip before larger bodies.
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);

    CURLcode result = CURLE_OK;
    bool cancelled = false;
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
        curl_slist_free_all(headers);
        return Failure("cannot start the transfer");
    }
    for (;;) {
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        // The transfer's outcome arrives only as a message, which must be read before the handle
        // is removed, because removal discards it.
        if (running == 0) {
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
                if (msg->msg == CURLMSG_DONE && msg->easy_handle == easy) result = msg->data.result;
            }
            break;
        }
        if (stop.load()) {
            cancelled = true;
            break;
        }
        // Returns early on socket activity, on libcurl's own timers or on curl_multi_wakeup. A
        // wakeup sent just before this call is remembered, so a stop set after the check above
        // does not wait out the full second.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        if (stop.load()) {
            cancelled = true;
            break;
        }
    }
    // The order matters: the transfer is detached, then the handle lets go of the header list, and
    // only then is the list freed.
    curl_multi_remove_handle(multi, easy);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, nullptr);
    curl_slist_free_all(headers);

    // Tested before the result, which is still CURLE_OK after a cancellation; otherwise a partial
    // body would pass for a complete answer.
    if (cancelled) return Failure(kCancelledError);
    if (result != CURLE_OK) {
        std::string error = curl_easy_strerror(result);
        if (errbuf[0] != '\0') error += std::string(": ") + errbuf;
        return Failure(std::move(error));
    }
    // A 404 or 500 also gets here, since to libcurl it is a completed transfer; callers tell it
    // apart by the status.
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &resp.status);
    if (resp.statusText.empty()) resp.statusText = StandardReason(resp.status);
    resp.body.assign(resp.bytes.begin(), resp.bytes.end());
    return resp;
}

void CurlHttpClient::Shared::Run(size_t index) {
    CURL* easy = curl_easy_init();
    CURLM* multi = multis[index];
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [&] { return stop.load() || !queue.empty(); });
            if (queue.empty()) break;  // stopping and nothing left to answer
            job = std::move(queue.front());
            queue.pop_front();
        }
        // After a stop the remaining jobs are still taken one by one, so their callbacks hear of
        // the cancellation. The mutex is free by now, which lets a callback call Send without
        // deadlock.
        HttpResponse response = stop.load() ? Failure(kCancelledError) : Perform(multi, easy, job.request);
        Deliver(job.done, std::move(response));
    }
    if (easy) curl_easy_cleanup(easy);
}

CurlHttpClient::CurlHttpClient(int workers) : shared_(std::make_shared<Shared>()) {
    GlobalInitOnce();
    const size_t count = workers < 1 ? 1 : static_cast<size_t>(workers);
    // All handles are added before any thread starts, because Run indexes the list without a lock
    // and a later push_back could move its elements.
    for (size_t i = 0; i < count; ++i) shared_->multis.push_back(curl_multi_init());
    workers_.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        // Each worker keeps the shared state alive itself, so a worker that outlives the client
        // (see the destructor) still has it.
        workers_.emplace_back([shared = shared_, i] { shared->Run(i); });
    }
}

CurlHttpClient::~CurlHttpClient() {
    {
        // Setting the flag under the mutex keeps a worker from testing the condition, missing the
        // notification and then sleeping for good.
        std::lock_guard lock(shared_->mutex);
        shared_->stop.store(true);
    }
    shared_->wake.notify_all();
    for (CURLM* m : shared_->multis) {
        if (m) curl_multi_wakeup(m);
    }
    for (auto& worker : workers_) {
        // A callback that drops the last reference destroys the client on its own worker, which
        // cannot join itself: it finishes the queue and ends on its own.
        if (worker.get_id() == std::this_thread::get_id()) {
            worker.detach();
        } else {
            worker.join();
        }
    }
}

void CurlHttpClient::Send(HttpRequest request, HttpCallback done) {
    {
        std::lock_guard lock(shared_->mutex);
        // Checked under the same lock as the destructor's store, so a request is either queued in
        // time to be drained or refused below.
        if (!shared_->stop.load()) {
            shared_->queue.push_back({std::move(request), std::move(done)});
            shared_->wake.notify_one();
            return;
        }
    }
    // Runs on the caller's own thread, after the lock is released. The callback is still intact,
    // as it is moved from only on the path that returns above.
    Deliver(done, Failure(kCancelledError));
}

std::shared_ptr<IHttpClient> MakeCurlHttpClient() { return std::make_shared<CurlHttpClient>(); }

}  // namespace engine
