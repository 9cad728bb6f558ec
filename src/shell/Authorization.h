#pragma once
// The start-up and login component: runs the login chain from the remote configuration through
// the version checks and the player profile to the screen hub's end of start-up, and owns the one
// player profile of the running app, reached by every other component as
// Authorization::Instance->user.
#include <optional>
#include <string>

#include "backend/Market.h"
#include "backend/profile.h"
#include "engine/Behaviour.h"
#include "engine/Http.h"
#include "engine/Instance.h"

namespace game {

class Authorization : public engine::Behaviour {
public:
    static inline Authorization* Instance = nullptr;

    void Awake() override { engine::RegisterInstance(Instance, this); }
    void OnDestroy() override { engine::ClearInstance(Instance, this); }

    // ---- The login chain ----------------------------------------------------------------------
    // The first step: "getRemoteConfig". On 200 the configuration is stored, the enemy table built,
    // the debug check and the data hub's remote stage run, then GetUserProfile. Any failure (an
    // answer that is not JSON included) shows the network message, whose OK runs this again.
    void GetRemoteConfig();
    // The second step: the version check, then "getUserProfile"; its answer fills the profile and
    // runs the rest of the chain up to UiCtrl::Init. Failures show the network message (OK: again).
    void GetUserProfile();
    // Reads "minActiveVersion" (default -1); true when the app's version is not below it. A version
    // below it opens the forced-update window. A version text that is no number passes (logged).
    bool CheckUpdate();
    // Opens the store page of the backend client's market; a market outside the table opens nothing.
    void GoToDownloadNewVersion();
    // The ban box: Yes opens the support mail, No quits; the chain stops either way.
    void ShowMsgForUserIsBan();

    // ---- Helpers --------------------------------------------------------------------------------
    // The application's version text read as one float in the invariant culture; none when the
    // text is not a plain decimal number.
    static std::optional<float> AppVersion();
    // The store page of a market, from the settings "storePageBazaar", "storePageMyket" and
    // "storePageZarinpal"; empty for a market outside the table.
    static std::string StoreAddress(Market market);
    // The network-problem box (information form, OK only) whose OK runs `retry`.
    static void ShowNetworkProblem(std::function<void()> retry);

    // The one profile of the running app; every "getUserProfile" answer fills it again.
    profile user;
    // The last "minActiveVersion" read from the remote configuration.
    float minActiveVersion = -1;

    static constexpr const char* kTitleNetwork = "msg_Title_NetworkProblem";
    static constexpr const char* kMessageNetwork = "msg_Description_NetworkProblem";

private:
    void OnRemoteConfig(const engine::HttpResponse& answer);
    void OnUserProfile(const engine::HttpResponse& answer);
    // While the match controller is in debug mode: off when "endVersion" >= the app's version or
    // when that version cannot be read.
    void CheckDebugMode();
};

}  // namespace game
