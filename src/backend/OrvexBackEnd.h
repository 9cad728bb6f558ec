#pragma once
// The client of the game's backend service. Every named server function goes through
// RunPublicFunctinBackground, which adds the account token, the player's segments and A/B-test
// assignments to the body, posts it and hands the answer to the caller on the main thread. The
// component also owns the current account, the device identity, the store market of the build,
// the external IP address, the backend analytics event and logout.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "backend/Eventcategory.h"
#include "backend/Market.h"
#include "engine/Behaviour.h"
#include "engine/Http.h"
#include "engine/Json.h"

namespace game {

class OrvexBackEnd : public engine::Behaviour {
public:
    class OrvexUser;
    class OrvexLeaderBoard;
    class OrvexLeaderBoardRank;
    class OrvexLeaderBoardResponse;

    // Receives the HTTP answer as the client reported it (status 0 when no answer arrived).
    using ResponseCallback = std::function<void(const engine::HttpResponse&)>;

    static OrvexBackEnd* Ins;

    OrvexBackEnd();
    ~OrvexBackEnd() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Posts the server function `name` with `body` (an object; null is sent as an empty object)
    // after setting "api_token", "Segment" and "ABTest" on it. Returns at once; `callback` runs
    // once, on the main thread, in the first frame after the answer (or the failure) arrived.
    void RunPublicFunctinBackground(const std::string& name, engine::Json body, ResponseCallback callback);
    void RunPublicFunctinBackground(const std::string& name, ResponseCallback callback);

    // Posts `body` unchanged to the fixed resource `path` ("/Login") of the backend; the answer is
    // delivered like a server function's. Used by the account and leaderboard requests.
    void PostToPath(const std::string& path, const engine::Json& body, ResponseCallback callback);

    // Fire and forget: posts one analytics record to "/SendAnalyticEvent".
    void SendAnalyticEvent(Eventcategory category, const engine::Json& data, const std::string& txt);

    // Records the store of the build and tells the game analytics service (custom dimension 01).
    void SetMarket(Market market);

    // Forgets the account and every preference and loads the game scene afresh.
    void LogoutInBackground();

    // Hands work to the main thread: it runs in the next drain of the queue (a drain runs once per
    // frame in Update), or later in the current drain when called from the main thread during one.
    // Thread-safe.
    static void Enqueue(std::function<void()> action);
    // Runs every queued action in order; actions queued by them from the main thread run too.
    static void DrainQueue();

    // Writes the current user's saved form under CurrentUserSavePath and flushes the preferences.
    void SaveCurrentUser();

    // Reads the external IP address out of an IP echo page: the text after the first ':' without
    // its first character, up to the next '<'; "" for a page without a colon.
    static std::string ParseIpAddress(const std::string& page);

    // The token as the road sends it: a JSON string, or null when the current user has none.
    engine::Json TokenForRequest() const;
    // The player's segment names and saved A/B assignments as the road sends them.
    static engine::Json SegmentsForRequest();
    static engine::Json ABTestsForRequest();

    // Base address of the service: the "server" setting, else the "serverHost" setting (scheme,
    // host and port; "http://localhost:8000" by default) followed by "/OrvexKZD/v1".
    std::string ServerAddress;
    std::string CurrentUserSavePath = "CurrentUser";
    std::shared_ptr<OrvexUser> CurrentUser;
    std::string DeviceSN;
    std::string ipAddress;
    Market mymarket = Market::Myket;  // the store of the build (SetMarket)
    // True in the run in which a new guest account was created; set by the start-up chain.
    bool IsFirstSession = false;
    // Request logging (the "backendDebug" setting): names, statuses and times, never bodies.
    bool DebugMode = false;
    // Address of the IP echo page (the "ipEchoUrl" setting); no lookup when empty.
    std::string IpEchoAddress;

private:
    void Initialize();
    engine::Routine GetIPAddress();
    // Sends `body` to `url` and delivers the answer through the queue with optional debug lines.
    void Send(const std::string& what, const std::string& url, std::string body, ResponseCallback callback);
};

}  // namespace game
