#pragma once
// The client's side against the stand-in: the menu scene (MenuScene) with the backend client (real
// libcurl HTTP to the in-process stand-in) and the services the player profile reads and changes
// itself with, stepped frame by frame until an answer has been handled.
#include <functional>
#include <memory>
#include <string>

#include "StandInFixture.h"
#include "battle/MatchScene.h"
#include "engine/Http.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "engine/platform/DesktopGameAnalytics.h"
#include "support/CountingHttp.h"
#include "support/LogCapture.h"

namespace game {
class Authorization;
class DataController;
class OrvexBackEnd;
class RemoteConfig;
class TopMenu;
class UnitDataCTRL;
class UnixTimeCtrl;
class profile;
}  // namespace game

namespace standin_test {

class ClientFixture : public StandInFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new scene, as at start-up (the preferences, and with them a saved account, stay).
    void StartClient();
    // Steps frames until `done` holds; false when it still does not after a bounded number.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 120);
    // Steps until every request the client sent has been answered and handled, also those that
    // answers send in turn.
    void Settle();
    // Sends a server function through the client's road and steps until its answer is handled.
    engine::HttpResponse Run(const std::string& name, engine::Json body = engine::Json::MakeObject());
    // The start-up chain's server half: the configuration into RemoteConfig and the arena road,
    // the league table and the quest designs into the data hub, then the profile answer into the
    // clock, the profile and the top bar.
    void LoadConfigAndProfile();
    // A new guest logs in through the client: steps until the login is answered, which must be 200.
    void LoginAsGuest();
    // A new guest's start-up: the login, then the configuration and the profile.
    void SignInAsGuest();
    // The battle scene beside the menu, as a match from the menu builds it: with its waves and
    // screens, sharing the menu's unit table.
    game::MatchObjects BuildMatch();
    // The shop's side of the scene: the chest service, the hero table and the prize screens built
    // from their templates.
    void AddShopScreens();
    // The client's wallet (coins, gems, crystals) equals the profile the server keeps; `after` names
    // the step checked.
    void ExpectSameWallet(const char* after);
    // The signed-in player's token, to reach the player's record on the stand-in.
    std::string Token() const;

    game::profile& user();

    std::unique_ptr<test::LogCapture> log;
    std::shared_ptr<test::CountingHttp> counter;  // the real client, counted: tests wait for answers, not time
    std::shared_ptr<engine::DesktopGameAnalytics> analytics;
    std::unique_ptr<engine::Scene> scene;
    game::OrvexBackEnd* backend = nullptr;
    game::RemoteConfig* remote = nullptr;
    game::DataController* hub = nullptr;
    game::UnixTimeCtrl* clock = nullptr;
    game::Authorization* auth = nullptr;
    game::TopMenu* top = nullptr;
    game::UnitDataCTRL* units = nullptr;
};

}  // namespace standin_test
