#include "backend/OrvexBackEnd.h"

#include <atomic>
#include <cmath>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "backend/ABTestHndlr.h"
#include "backend/OrvexUser.h"
#include "backend/metaDataHndlr.h"
#include "data/EnumText.h"
#include "engine/Device.h"
#include "engine/Instance.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/platform/Platform.h"
#include "shell/Authorization.h"

namespace game {
namespace {

// Path of the service on every deployment; the scheme, host and port come from the settings.
constexpr const char* kServicePath = "/OrvexKZD/v1";
constexpr const char* kDefaultHost = "http://localhost:8000";

// The answers waiting for the main thread, shared by every instance and every request.
engine::MainThreadQueue& ExecutionQueue() {
    static engine::MainThreadQueue queue;
    return queue;
}

// Hands an answer to the main thread for the next drain, never the one running: a request sent
// from an answer handler is answered in a later frame even when it fails at once, so a handler
// that retries on failure cannot keep one drain going forever.
void PostAnswer(std::function<void()> action) { ExecutionQueue().Post(std::move(action)); }

// While the main thread drains, what it queues itself goes here and runs in the same drain;
// answers completed by workers meanwhile wait in ExecutionQueue for the next drain.
std::atomic<std::thread::id> g_drainingThread{};
std::deque<std::function<void()>>* g_sameDrain = nullptr;  // main thread only

// Bumped when logout starts and when the published backend object goes away: answers to
// requests sent before then belong to an account or objects that no longer exist and are dropped.
std::atomic<uint64_t> g_generation{1};

void RunSafely(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("OrvexBackEnd: an answer handler failed: ") + e.what());
    } catch (...) {
        engine::Log::Error("OrvexBackEnd: an answer handler failed");
    }
}

std::string WithoutTrailingSlash(std::string s) {
    while (!s.empty() && s.back() == '/') s.pop_back();
    return s;
}

std::string ServerAddressSetting() {
    std::string full = engine::Settings::GetString("server", "");
    if (!full.empty()) return WithoutTrailingSlash(full);
    return WithoutTrailingSlash(engine::Settings::GetString("serverHost", kDefaultHost)) + kServicePath;
}

// What the profile knows of the account's creation: its version (0 when unknown) and date text.
struct ProfileCreation {
    float version = 0;
    std::string date;
};
ProfileCreation ProfileCreationFacts() {
    if (!Authorization::Instance) return {};
    const MetaData& meta = Authorization::Instance->user.myMetaData;
    return {meta.CreateVersion(), meta.CreateDataTime()};
}

struct IpLookup {
    std::mutex mutex;
    bool done = false;
    engine::HttpResponse response;
};

}  // namespace

OrvexBackEnd* OrvexBackEnd::Ins = nullptr;

OrvexBackEnd::OrvexBackEnd() : CurrentUser(std::make_shared<OrvexUser>()) {}

OrvexBackEnd::~OrvexBackEnd() = default;

void OrvexBackEnd::Awake() {
    engine::RegisterInstance(Ins, this);
    ServerAddress = ServerAddressSetting();
    DebugMode = engine::Settings::GetBool("backendDebug", false);
    IpEchoAddress = engine::Settings::GetString("ipEchoUrl", "");

    auto analytics = engine::Platform::GameAnalytics();
    std::string error;
    if (!analytics->Initialize(&error))
        analytics->ErrorEvent(engine::AnalyticsSeverity::Error, "Can't GameAnalytics Initialize");

    Initialize();
    DeviceSN = engine::Device::DeviceId();
}

void OrvexBackEnd::Start() {
    ipAddress = "";
    engine::Log::Debug("MyMarket: " + EnumText::Name(mymarket));
    if (IpEchoAddress.empty()) return;
    try {
        StartCoroutine(GetIPAddress());
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("GetIPAddress: ") + e.what());
    }
}

void OrvexBackEnd::Update() { DrainQueue(); }

void OrvexBackEnd::OnDestroy() {
    if (Ins != this) return;
    engine::ClearInstance(Ins, this);
    ++g_generation;
}

void OrvexBackEnd::Initialize() {
    CurrentUser = std::make_shared<OrvexUser>();
    std::string saved = engine::PlayerPrefs::GetString(CurrentUserSavePath, "null");
    if (saved == "null") return;
    auto doc = engine::Json::Parse(saved);
    if (!doc || !doc->IsObject()) {
        // The text itself is never logged: it holds the account's token.
        engine::Log::Warning("The saved account could not be read; starting without an account");
        return;
    }
    CurrentUser->FromJson(*doc);
    CurrentUser->islogin = true;
}

void OrvexBackEnd::SaveCurrentUser() {
    engine::PlayerPrefs::SetString(CurrentUserSavePath, CurrentUser->ToJson().Dump());
    engine::PlayerPrefs::Save();
}

// ---- Main-thread delivery -----------------------------------------------------------------

void OrvexBackEnd::Enqueue(std::function<void()> action) {
    if (!action) return;
    // Only the draining (main) thread ever matches, so only it reads g_sameDrain.
    if (g_drainingThread.load() == std::this_thread::get_id() && g_sameDrain) {
        g_sameDrain->push_back(std::move(action));
        return;
    }
    ExecutionQueue().Post(std::move(action));
}

void OrvexBackEnd::DrainQueue() {
    if (g_sameDrain) return;  // already draining (an answer handler stepped the loop itself)
    std::deque<std::function<void()>> sameDrain;
    g_sameDrain = &sameDrain;
    g_drainingThread.store(std::this_thread::get_id());
    ExecutionQueue().Drain();
    while (!sameDrain.empty()) {
        std::function<void()> action = std::move(sameDrain.front());
        sameDrain.pop_front();
        RunSafely(action);
    }
    g_drainingThread.store(std::thread::id());
    g_sameDrain = nullptr;
}

// ---- Requests ------------------------------------------------------------------------------

engine::Json OrvexBackEnd::TokenForRequest() const {
    if (!CurrentUser || CurrentUser->token.empty()) return engine::Json(nullptr);
    return engine::Json(CurrentUser->token);
}

engine::Json OrvexBackEnd::SegmentsForRequest() {
    if (!metaDataHndlr::ins) return engine::Json::MakeArray();
    return metaDataHndlr::ins->Metadata.GetListOfAllSegment();
}

engine::Json OrvexBackEnd::ABTestsForRequest() {
    engine::Json list = engine::Json::MakeArray();
    if (!ABTestHndlr::ins) return list;
    for (const ABTestSavedNode& node : ABTestHndlr::ins->AllTestSavedNode) list.push_back(node.ToJson());
    return list;
}

void OrvexBackEnd::RunPublicFunctinBackground(const std::string& name, ResponseCallback callback) {
    RunPublicFunctinBackground(name, engine::Json::MakeObject(), std::move(callback));
}

void OrvexBackEnd::RunPublicFunctinBackground(const std::string& name, engine::Json body, ResponseCallback callback) {
    if (body.IsNull()) body = engine::Json::MakeObject();
    if (!body.IsObject()) {
        // A caller's mistake: nothing sensible can be sent, so the call fails as if unanswered.
        engine::Log::Error("Server function " + name + ": the body is not a JSON object; not sent");
        engine::HttpResponse failed;
        failed.error = "request body is not a JSON object";
        uint64_t generation = g_generation.load();
        PostAnswer([generation, callback = std::move(callback), failed = std::move(failed)]() {
            if (generation == g_generation.load() && callback) callback(failed);
        });
        return;
    }
    body.Set("api_token", TokenForRequest());
    body.Set("Segment", SegmentsForRequest());
    body.Set("ABTest", ABTestsForRequest());
    if (DebugMode) engine::Log::Debug("Address:" + name);
    Send(name, ServerAddress + "/" + name, body.Dump(), std::move(callback));
}

void OrvexBackEnd::PostToPath(const std::string& path, const engine::Json& body, ResponseCallback callback) {
    if (DebugMode) engine::Log::Debug("Address:" + path);
    Send(path, ServerAddress + path, body.Dump(), std::move(callback));
}

void OrvexBackEnd::Send(const std::string& what, const std::string& url, std::string body, ResponseCallback callback) {
    uint64_t generation = g_generation.load();
    double sentAt = engine::Time::realtimeSinceStartup();
    auto deliver = [generation, what, sentAt, callback = std::move(callback)](engine::HttpResponse response) mutable {
        // Worker thread (or the caller's, for a request that failed at once): only hand it over.
        PostAnswer([generation, what, sentAt, callback = std::move(callback), response = std::move(response)]() {
            if (generation != g_generation.load()) {
                engine::Log::Debug("Dropped the answer of " + what + ": it was sent before the scene was reloaded");
                return;
            }
            if (Ins && Ins->DebugMode) {
                long ms = std::lround((engine::Time::realtimeSinceStartup() - sentAt) * 1000.0);
                engine::Log::Debug(what + " StatusCode:" + std::to_string(response.status) +
                                   "   StatusDescription:" + response.statusText + "   Time:" + std::to_string(ms) +
                                   " ms");
            }
            if (callback) callback(response);
        });
    };
    engine::HttpCallback done = std::move(deliver);
    try {
        engine::Http::PostJson(url, std::move(body), done);
    } catch (const std::exception& e) {
        // The client could not take the request: the caller still gets its one answer.
        engine::Log::Error("Request " + what + " could not be started: " + e.what());
        engine::HttpResponse failed;
        failed.error = e.what();
        done(std::move(failed));
    }
}

// ---- Analytics, market, logout, IP ----------------------------------------------------------

void OrvexBackEnd::SendAnalyticEvent(Eventcategory category, const engine::Json& data, const std::string& txt) {
    engine::Json body = engine::Json::MakeObject();
    if (!DeviceSN.empty()) body.Set("imei", DeviceSN);
    body.Set("category", EnumText::Name(category));
    body.Set("txt", txt);
    body.Set("build", engine::Device::AppVersion());
    body.Set("userid", CurrentUser->UserId);
    body.Set("data", data);
    engine::Json groups = ABTestHndlr::ins ? ABTestHndlr::ins->GetListOfAllGourp() : engine::Json::MakeArray();
    if (!groups.empty()) body.Set("groups", std::move(groups));
    ProfileCreation creation = ProfileCreationFacts();
    if (creation.version != 0) body.Set("installbuild", creation.version);
    body.Set("DateTime", creation.date);
    body.Set("Segment", SegmentsForRequest());
    body.Set("ABTest", ABTestsForRequest());
    PostToPath("/SendAnalyticEvent", body, nullptr);
}

void OrvexBackEnd::SetMarket(Market market) {
    mymarket = market;
    const std::string name = EnumText::Name(market);
    auto analytics = engine::Platform::GameAnalytics();
    bool ok = false;
    try {
        ok = analytics->SetAvailableCustomDimensions(1, {"Myket", "Bazaar"}) && analytics->SetCustomDimension(1, name);
    } catch (const std::exception&) {
        ok = false;
    }
    if (ok) return;
    engine::Log::Error("Error Custom Dimension-01");
    analytics->ErrorEvent(engine::AnalyticsSeverity::Error, "Error Custom Dimension-01 Market: " + name);
}

void OrvexBackEnd::LogoutInBackground() {
    // From here on every answer to an earlier request is stale: an account answer already queued
    // would otherwise save the account again before the reload and log the player back in.
    ++g_generation;
    CurrentUser = std::make_shared<OrvexUser>();
    engine::PlayerPrefs::DeleteKey(CurrentUserSavePath);
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::Save();
    if (engine::Scene* scene = engine::Scene::Current()) scene->Reload();
}

std::string OrvexBackEnd::ParseIpAddress(const std::string& page) {
    size_t colon = page.find(':');
    if (colon == std::string::npos) return "";
    size_t end = page.find(':', colon + 1);
    std::string piece = page.substr(colon + 1, end == std::string::npos ? std::string::npos : end - colon - 1);
    if (piece.empty()) return "";
    piece.erase(0, 1);  // the blank behind the colon
    return piece.substr(0, piece.find('<'));
}

engine::Routine OrvexBackEnd::GetIPAddress() {
    auto lookup = std::make_shared<IpLookup>();
    engine::Http::GetBytes(IpEchoAddress, [lookup](engine::HttpResponse response) {
        std::lock_guard lock(lookup->mutex);
        lookup->response = std::move(response);
        lookup->done = true;
    });
    auto answered = [lookup]() {
        std::lock_guard lock(lookup->mutex);
        return lookup->done;
    };
    co_await engine::WaitUntil(answered);

    engine::HttpResponse response;
    {
        std::lock_guard lock(lookup->mutex);
        response = std::move(lookup->response);
    }
    if (response.status != 200) {
        engine::Log::Warning("GetIPAddress failed: " +
                             (response.status == 0 ? response.error : "HTTP " + std::to_string(response.status)));
        ipAddress = "";
        co_return;
    }
    ipAddress = ParseIpAddress(response.body);
}

}  // namespace game
