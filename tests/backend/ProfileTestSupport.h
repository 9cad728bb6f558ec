#pragma once
// Shared set-up of the profile tests: the scripted HTTP client that answers each server function as
// the test says (or holds the answers until released), and the menu scene (MenuScene) with the
// services the profile talks to: backend client, unit table, remote configuration, data hub,
// server clock, start-up component with the profile, screen hub with top bar, message box, fly-in
// layer, upgrade page, level-up notice, end-of-season popup, trophy road, card details, quest page
// and new-card marks.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "engine/platform/DesktopGameAnalytics.h"
#include "support/FakeHttp.h"
#include "support/JsonText.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace game {
class Authorization;
class CollectionController;
class DataController;
class DetailsCardCtrl;
class EndLeague;
class GaveNewCardUntilFirstClick;
class MsgCTRL;
class OrvexBackEnd;
class QuestController;
class RemoteConfig;
class RoadTrophy;
class TopMenu;
class UiCtrl;
class UnitDataCTRL;
class UnixTimeCtrl;
class UpgradeController;
class WindowLevelUP;
class profile;
}  // namespace game

namespace profile_test {

// The unit rows the profile tests rely on: first card levels 1 (archer, coldMage, fireMage,
// lightningMage, poisoner), 3 (engineer, rare), 6 (Hex, epic) and 9 (Piestess, Legendary).
extern const char* kSmallUnitTable;

// Reads a fixture file of tests/backend/fixtures.
std::string Fixture(const std::string& name);
// Parses JSON text; fails the test on a parse error.
using test::Parse;

class ProfileFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The scene; `unitTable` is the unit table JSON (the shipped one when empty).
    void BuildScene(const std::string& unitTable);
    // Steps frames so that answers that have arrived are delivered.
    void Pump(int frames = 3);
    // Reads a profile object (JSON text) into the one profile.
    bool Read(const std::string& profileJson);
    // The server clock at a unix time.
    void SetNow(int32_t unix);

    game::profile& user();
    // Whether a screen is shown: its object (or the component's object) active itself.
    static bool Shown(const engine::GameObject* o) { return o && o->activeSelf(); }
    template <class T>
    static bool Shown(const engine::Ref<T>& c) {
        return c && c->gameObject()->activeSelf();
    }

    test::TempDir dir;
    std::unique_ptr<test::LogCapture> log;
    std::shared_ptr<test::FakeHttp> http;  // answers by server function, on a worker
    std::shared_ptr<engine::DesktopGameAnalytics> analytics;
    std::unique_ptr<engine::Scene> scene;

    game::OrvexBackEnd* backend = nullptr;
    game::UnitDataCTRL* units = nullptr;
    game::RemoteConfig* remote = nullptr;
    game::DataController* hub = nullptr;
    game::UnixTimeCtrl* clock = nullptr;
    game::Authorization* auth = nullptr;
    game::UiCtrl* ui = nullptr;
    game::TopMenu* top = nullptr;
    game::MsgCTRL* msg = nullptr;
    engine::GameObject* msgPanel = nullptr;
    engine::GameObject* loading = nullptr;
    game::CollectionController* flyIn = nullptr;
    game::UpgradeController* upgrade = nullptr;
    game::WindowLevelUP* levelUp = nullptr;
    game::EndLeague* endLeague = nullptr;
    game::RoadTrophy* road = nullptr;
    game::DetailsCardCtrl* details = nullptr;
    game::QuestController* quests = nullptr;
    game::GaveNewCardUntilFirstClick* newCards = nullptr;
};

}  // namespace profile_test
