#pragma once
// Shared set-up of the segment, A/B-test and attribution tests: the shared scripted HTTP client
// (test::FakeHttp), the recording analytics, event-log and attribution stand-ins, and a scene with
// the backend client, the start-up component (the profile), the server clock, the segment and
// A/B-test handlers, the attribution handler and a screen hub whose menu root counts how often
// it is shown.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "engine/platform/DesktopAttribution.h"
#include "engine/platform/DesktopEventLog.h"
#include "engine/platform/DesktopGameAnalytics.h"
#include "support/FakeHttp.h"
#include "support/JsonText.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace game {
class ABTestHndlr;
class Authorization;
class MetrixHandler;
class OrvexBackEnd;
class UiCtrl;
class metaDataHndlr;
class profile;
}  // namespace game

namespace audience_test {

// Counts how often its object was shown.
class ShowCounter : public engine::Behaviour {
public:
    void OnEnable() override { ++shown; }
    int shown = 0;
};

// The server clock of every test: 2024-05-05 12:00:00 UTC.
constexpr int32_t kNow = 1714910400;

class AudienceFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the scene (again: preferences on disk survive, as after a restart).
    void BuildScene();
    // Steps frames so that answers that have arrived are delivered.
    void Pump(int frames = 3);
    // Parses JSON text; fails the test on a parse error.
    static engine::Json Parse(const std::string& text);
    // The bodies of every request of a server function, in order.
    std::vector<engine::Json> Sent(const std::string& function) const;
    // Adds a purchase to the profile's history, `daysAgo` days before kNow.
    void Buy(const std::string& sku, int32_t price, int32_t daysAgo = 1);
    // The number of times the menu root was shown.
    int MenuOpenings() const;

    game::profile& user();

    test::TempDir dir;
    std::unique_ptr<test::LogCapture> log;
    std::shared_ptr<test::FakeHttp> http;
    std::shared_ptr<engine::DesktopGameAnalytics> analytics;
    std::shared_ptr<engine::DesktopEventLog> eventLog;
    std::shared_ptr<engine::DesktopAttribution> attribution;
    std::unique_ptr<engine::Scene> scene;

    game::OrvexBackEnd* backend = nullptr;
    game::Authorization* auth = nullptr;
    game::metaDataHndlr* segments = nullptr;
    game::ABTestHndlr* tests = nullptr;
    game::MetrixHandler* metrix = nullptr;
    game::UiCtrl* hub = nullptr;
    ShowCounter* menu = nullptr;
};

}  // namespace audience_test
