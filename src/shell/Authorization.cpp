/*
 * Takes the player from the remote configuration through the version check and the profile to
 * UiCtrl::Init, with each answer handler starting the next step. The configuration has to be
 * stored first, because the debug check, the version check, the segments and the A/B tests read
 * from it. An unusable answer stops the chain behind a message box whose OK repeats the failed
 * step. An app that is too old, a ban or an absent backend client ends it without a retry. Other
 * components are reached through static instances and tested for null before use.
 */
#include "shell/Authorization.h"

#include <charconv>
#include <optional>

#include "backend/ABTestHndlr.h"
#include "backend/MetrixHandler.h"
#include "backend/OrvexBackEnd.h"
#include "backend/RemoteConfig.h"
#include "backend/metaDataHndlr.h"
#include "battle/GameCTRL.h"
#include "battle/actors/EnemyDataCTRL.h"
#include "data/DataController.h"
#include "data/JsonNode.h"
#include "engine/Application.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/platform/IEventLog.h"
#include "engine/platform/IStoreIntents.h"
#include "engine/platform/Platform.h"
#include "progression/RoadTrophy.h"
#include "shell/ForceUpdate.h"
#include "shell/MsgCTRL.h"
#include "shell/Setting.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"
#include "shell/UnixTimeCtrl.h"

namespace game {

namespace {
// Prefers the hub's box and falls back to the static instance, which may be null too, so callers
// check the result.
MsgCTRL* Box() {
    if (UiCtrl::ins && UiCtrl::ins->msgCTRL) return UiCtrl::ins->msgCTRL.get();
    return MsgCTRL::ins;
}

// Valid JSON that is not an object, such as [] or 3, gives none as well, so callers can read
// fields by name from any result.
std::optional<engine::Json> ParseObject(const std::string& body) {
    std::optional<engine::Json> doc = engine::Json::Parse(body);
    if (!doc || !doc->IsObject()) return std::nullopt;
    return doc;
}
}  // namespace

// ---- Helpers --------------------------------------------------------------------------------------

std::optional<float> Authorization::AppVersion() {
    const std::string text = engine::Device::AppVersion();
    float value = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that does not fit, so "1.25" gives 1.25, while "1.2.3"
    // stops after 1.2 with `p` short of the end and gives none.
    auto [p, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (text.empty() || ec != std::errc() || p != end) return std::nullopt;
    return value;
}

std::string Authorization::StoreAddress(Market market) {
    switch (market) {
        case Market::Bazaar:
            return engine::Settings::GetString("storePageBazaar", "https://cafebazaar.ir/app/com.orvex.mergedefence");
        case Market::Myket:
            return engine::Settings::GetString("storePageMyket", "https://myket.ir/app/com.orvex.mergedefence");
        case Market::Zarinpal:
            return engine::Settings::GetString("storePageZarinpal", "https://myket.ir/app/com.orvex.mergedefence");
    }
    // Reached for a value with no case above; GoToDownloadNewVersion takes the empty text as
    // nothing to open.
    return {};
}

void Authorization::ShowNetworkProblem(std::function<void()> retry) {
    MsgCTRL* box = Box();
    if (!box) {
        engine::Log::Warning("Authorization: no message box for the network problem");
        return;
    }
    // The callback ignores its flag, so whatever answer the box reports runs `retry`, which is
    // moved into the closure to outlive this call.
    box->Init(kTitleNetwork, kMessageNetwork, MsgType::info, [retry = std::move(retry)](bool) {
        if (retry) retry();
    });
}

// ---- Remote configuration ---------------------------------------------------------------------------

void Authorization::GetRemoteConfig() {
    // Runs again on every retry, since the network box calls this whole method.
    user.InitNewCard();
    OrvexBackEnd* backend = OrvexBackEnd::Ins;
    if (!backend) {
        engine::Log::Warning("Authorization: no backend client; the login chain cannot start");
        return;
    }
    // The answer comes after this call has returned, so the closure holds a Ref and drops the
    // answer when the component is gone.
    backend->RunPublicFunctinBackground("getRemoteConfig", [self = engine::Ref<Authorization>(this)](
                                                               const engine::HttpResponse& answer) {
        if (Authorization* auth = self.get()) auth->OnRemoteConfig(answer);
    });
}

void Authorization::OnRemoteConfig(const engine::HttpResponse& answer) {
    auto retry = [self = engine::Ref<Authorization>(this)] {
        if (Authorization* auth = self.get()) auth->GetRemoteConfig();
    };
    // Stays empty for a status other than 200 and for an unreadable body, so the one test below
    // covers both failures.
    std::optional<engine::Json> doc;
    if (answer.status == 200) {
        doc = ParseObject(answer.body);
        if (!doc) engine::Log::Warning("Authorization: the remote configuration is not a JSON object");
    }
    if (!doc) {
        ShowNetworkProblem(retry);
        return;
    }
    // Must come before CheckDebugMode and GetUserProfile, which look up "endVersion" and
    // "minActiveVersion" in the stored configuration.
    if (RemoteConfig* remote = RemoteConfig::ins) remote->SetConfig(*doc);
    if (EnemyDataCTRL* enemies = EnemyDataCTRL::ins) enemies->init();
    CheckDebugMode();
    if (DataController* hub = DataController::instance) hub->SetAfterInitRemote();
    GetUserProfile();
}

void Authorization::CheckDebugMode() {
    GameCTRL* match = GameCTRL::ins;
    if (!match || !match->isDebugMode()) return;
    const float endVersion = RemoteConfig::ins ? RemoteConfig::ins->FindConfigFloat("endVersion", -1.0f) : -1.0f;
    const std::optional<float> version = AppVersion();
    engine::Log::Debug("Check Debug Mode...");
    // With "endVersion" 1.5, versions 1.4 and 1.5 leave debug mode and 1.6 keeps it; the default
    // of -1 keeps it for any version from 0 up.
    if (!version || endVersion >= *version) match->setDebugMode(false);
}

// ---- Version check and profile ----------------------------------------------------------------------

bool Authorization::CheckUpdate() {
    minActiveVersion = RemoteConfig::ins ? RemoteConfig::ins->FindConfigFloat("minActiveVersion", -1.0f) : -1.0f;
    const std::optional<float> version = AppVersion();
    if (!version) {
        engine::Log::Error("Authorization: the application version \"" + engine::Device::AppVersion() +
                           "\" is not a number; the version check passes");
        return true;
    }
    // The limit itself passes: with 1.5 configured, 1.5 goes on and 1.4 is stopped. The default of
    // -1 stops no version from 0 up.
    if (*version >= minActiveVersion) return true;
    ForceUpdate* window = nullptr;
    if (UiCtrl::ins && UiCtrl::ins->ForceUpdate) window = UiCtrl::ins->ForceUpdate->GetComponent<ForceUpdate>();
    if (window) window->Init();
    else engine::Log::Warning("Authorization: no forced-update window");
    // False even when there is no window to show, so an app that is too old still does not ask for
    // the profile.
    return false;
}

void Authorization::GetUserProfile() {
    // Sits inside the step that is retried, so the version is checked again before each profile
    // request.
    if (!CheckUpdate()) return;
    OrvexBackEnd* backend = OrvexBackEnd::Ins;
    if (!backend) {
        engine::Log::Warning("Authorization: no backend client; the profile cannot be asked");
        return;
    }
    engine::Json body = engine::Json::MakeObject();
    body.Set("notifId", "");
    body.Set("deviceSN", backend->DeviceSN);
    body.Set("convertPointToLegue", true);
    backend->RunPublicFunctinBackground("getUserProfile", std::move(body), [self = engine::Ref<Authorization>(this)](
                                                                                const engine::HttpResponse& answer) {
        if (Authorization* auth = self.get()) auth->OnUserProfile(answer);
    });
}

void Authorization::OnUserProfile(const engine::HttpResponse& answer) {
    auto retry = [self = engine::Ref<Authorization>(this)] {
        if (Authorization* auth = self.get()) auth->GetUserProfile();
    };
    std::optional<engine::Json> doc;
    if (answer.status == 200) {
        doc = ParseObject(answer.body);
        if (!doc) engine::Log::Warning("Authorization: the profile answer is not a JSON object");
    }
    if (!doc) {
        ShowNetworkProblem(retry);
        return;
    }
    const engine::Json& tree = *doc;
    const JsonNode node(tree);
    // The clock takes the answer's "timedata" together with the uptime cut to whole seconds, so
    // 12.9 is passed as 12.
    if (UnixTimeCtrl* clock = UnixTimeCtrl::ins)
        clock->init(node["timedata"], static_cast<int32_t>(engine::Time::realtimeSinceStartup()));
    // A readable answer is not enough: a profile that Init refuses gets the same box and retry as
    // a failed request.
    if (!user.Init(node["profile"])) {
        engine::Log::Warning("Authorization: the profile in the answer could not be read");
        ShowNetworkProblem(retry);
        return;
    }
    // Stands beside "profile" in the answer, not within it, so it is set apart from user.Init; a
    // value that is no integer counts as 0.
    user.KZD_KillLeaderBoard = static_cast<int32_t>(tree["KZD_KillLeaderBoard"].AsInt64().value_or(0));
    // Tested as soon as the profile is filled, so for a banned player the segments, tests, cup,
    // season and UiCtrl::Init are not reached.
    if (user.isban) {
        ShowMsgForUserIsBan();
        return;
    }
    if (RemoteConfig* remote = RemoteConfig::ins; remote && metaDataHndlr::ins)
        metaDataHndlr::ins->Metadata.fullSegment(remote->FindConfigJson("SegmentConditions"));
    // Carries the result of fullTest to the end of this method, where it decides who finishes the
    // start-up: this chain or the test service.
    bool pendingTest = false;
    if (ABTestHndlr* tests = ABTestHndlr::ins) {
        pendingTest = tests->fullTest(RemoteConfig::ins ? RemoteConfig::ins->FindConfigJson("ABTestList") : JsonNode());
        tests->SetLevelDimension();
    }
    UiCtrl* hub = UiCtrl::ins;
    if (hub && hub->topMenu)
        hub->topMenu->SetCup(static_cast<int32_t>(tree["amatureTotalsPoint"].AsInt64().value_or(0)));
    if (RoadTrophy* road = hub ? hub->roadTrophy.get() : nullptr) {
        const engine::Json& season = tree["seasion"];
        // Null and empty text both mean that there is no season to show, so the league is opened
        // instead.
        if (season.IsNull() || (season.IsString() && season.Text().empty())) road->OpenLeague();
        else road->SetSeasion(JsonNode(season));
    }
    if (DataController* data = DataController::instance) data->SetAfterInitUser();
    if (MetrixHandler* metrix = MetrixHandler::ins) {
        // An exception from the attribution check is logged and goes no further, so it cannot keep
        // the player from the end of the start-up.
        try {
            metrix->Check();
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("Authorization: attribution check failed: ") + e.what());
            engine::Platform::EventLog()->LogError("Metrix", "Check Metrix In Method:getUserProfile", "Check");
        }
    }
    if (pendingTest) {
        // The A/B-test service ends the start-up itself when its group request is answered.
        engine::Log::Warning("ABTest");
        return;
    }
    // Comes last, when the profile, cup and season have been handed out.
    if (hub) hub->Init();
}

// ---- Forced update and ban --------------------------------------------------------------------------

void Authorization::GoToDownloadNewVersion() {
    OrvexBackEnd* backend = OrvexBackEnd::Ins;
    // Without a backend client the market falls back to Myket.
    const Market market = backend ? backend->mymarket : Market::Myket;
    const int index = static_cast<int>(market);
    // Lets 0 to 2 through; a value such as 3 returns before an address is looked up.
    if (index < 0 || index > 2) return;
    const std::string address = StoreAddress(market);
    if (address.empty()) return;
    std::string error;
    if (!engine::Platform::StoreIntents()->OpenUrl(address, &error))
        engine::Log::Warning("Authorization: the store page could not be opened: " + error);
}

void Authorization::ShowMsgForUserIsBan() {
    MsgCTRL* box = Box();
    if (!box) {
        engine::Log::Warning("Authorization: no message box for the ban");
        return;
    }
    // The Persian button labels read "support" and "exit", in line with the yes and no branches.
    box->Init("Title_IsBan", "Description_IsBan", MsgType::question, [](bool yes) {
        if (yes) {
            Setting* page = nullptr;
            if (UiCtrl::ins && UiCtrl::ins->setting) page = UiCtrl::ins->setting->GetComponent<Setting>();
            // With no settings page in the hub, the static function still opens the support mail.
            if (page) page->Support();
            else Setting::OpenSupportMail();
        } else {
            engine::Application::Quit();
        }
    }, false, std::nullopt, std::string("پشتیبانی"), std::string("خروج"));
}

}  // namespace game
