/*
 * Prepares a complete menu scene around one profile, with HTTP, analytics and log replaced by test
 * versions. SetUp creates the services that outlive a scene, and BuildScene then hands the fake
 * HTTP client and small configuration documents to the menu builder and keeps plain pointers to
 * what it built. A test has to call BuildScene before Read, Pump, SetNow or user, since these go
 * through those pointers. After that the usual path is to read a profile, pump frames for the
 * answers and look at the profile or the screens.
 */
#include "backend/ProfileTestSupport.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "backend/profile.h"
#include "data/JsonNode.h"
#include "engine/Device.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/platform/Platform.h"
#include "shell/Authorization.h"
#include "shell/MenuScene.h"
#include "shell/UnixTimeCtrl.h"

namespace profile_test {

// ---- Data ------------------------------------------------------------------------------------

const char* kSmallUnitTable = R"([
 {"unit": "archer", "unitType": "Damage", "target": "first", "rarity": "common", "grouping": "Past",
  "lvlData": [{"cardLvl": 1, "sword": 0.01}, {"cardLvl": 2, "sword": 0.02}, {"cardLvl": 3, "sword": 0.03},
              {"cardLvl": 4, "sword": 0.04}]},
 {"unit": "coldMage", "unitType": "Debuff", "target": "first", "rarity": "common", "grouping": "Present",
  "lvlData": [{"cardLvl": 1, "sword": 0.1}, {"cardLvl": 2, "sword": 0.125}, {"cardLvl": 3, "sword": 0.135},
              {"cardLvl": 4, "sword": 0.145}]},
 {"unit": "fireMage", "unitType": "Damage", "target": "first", "rarity": "common", "grouping": "Past",
  "lvlData": [{"cardLvl": 1, "sword": 0.01}, {"cardLvl": 2, "sword": 0.02}]},
 {"unit": "lightningMage", "unitType": "Damage", "target": "first", "rarity": "common", "grouping": "Future",
  "lvlData": [{"cardLvl": 1, "sword": 0.01}, {"cardLvl": 2, "sword": 0.02}]},
 {"unit": "poisoner", "unitType": "Damage", "target": "first", "rarity": "common", "grouping": "Past",
  "lvlData": [{"cardLvl": 1, "sword": 0.01}, {"cardLvl": 2, "sword": 0.02}]},
 {"unit": "engineer", "unitType": "Support", "target": "none", "rarity": "rare", "grouping": "Future",
  "lvlData": [{"cardLvl": 3, "sword": 0.03}, {"cardLvl": 4, "sword": 0.04}, {"cardLvl": 5, "sword": 0.05}]},
 {"unit": "Hex", "unitType": "Debuff", "target": "rnd", "rarity": "epic", "grouping": "None",
  "lvlData": [{"cardLvl": 6, "sword": 0.06}, {"cardLvl": 7, "sword": 0.08}, {"cardLvl": 8, "sword": 0.1}]},
 {"unit": "Piestess", "unitType": "Support", "target": "none", "rarity": "Legendary", "grouping": "Myth",
  "lvlData": [{"cardLvl": 9, "sword": 0.12}, {"cardLvl": 10, "sword": 0.15}, {"cardLvl": 11, "sword": 0.2}]}
])";

// The path starts at the source directory fixed at build time, so the working directory of the
// test run does not matter. A missing file marks the test as failed but does not stop it: the
// caller goes on with empty text.
std::string Fixture(const std::string& name) {
    std::filesystem::path path = std::filesystem::path(MD_SOURCE_DIR) / "tests" / "backend" / "fixtures" / name;
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << "missing fixture " << path;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// ---- ProfileFixture --------------------------------------------------------------------------

void ProfileFixture::SetUp() {
    // Capturing starts first, so messages from the rest of the set-up and from building the scene
    // are recorded too.
    log = std::make_unique<test::LogCapture>(true);
    engine::Settings::Set("server", "http://backend.test/OrvexKZD/v1");
    engine::Device::SetDeviceId("device-secret-0042");
    analytics = std::make_shared<engine::DesktopGameAnalytics>();
    engine::Platform::SetGameAnalytics(analytics);
    // No scene exists yet after this. The client is shared with each scene built later, so answers
    // can be scripted before or after BuildScene.
    http = std::make_shared<test::FakeHttp>();
}

void ProfileFixture::TearDown() {
    // The scene goes while the log capture still exists, so messages written during its
    // destruction are still captured.
    scene.reset();
    log.reset();
}

void ProfileFixture::BuildScene(const std::string& unitTable) {
    // The old scene is destroyed before the new one is constructed. Assigning the new one directly
    // would keep two scenes alive for a moment, because make_unique runs before the old object is
    // released.
    scene.reset();
    scene = std::make_unique<engine::Scene>("Beta Game");
    game::MenuSetup setup;
    setup.http = http;
    setup.unitTable = unitTable;
    // Level-up limits and crystal needs are kept to a few small numbers, so that tests can work
    // out results by hand.
    setup.remoteConfig = Parse(R"({"UserLevelsXp": [100, 200, 400, 700, 1100], "baceCriticalDamage": 0,
                                   "unitLvlCrystalNeed_Legendary": [5, 10, 20]})");
    // Three arenas begin at 0, 400 and 3000 cups. Only the third has steps inside it, at 3200 and
    // 3500 cups, one giving 500 coins and the other a Gold chest.
    setup.arenaData = Parse(
        R"({"arenaSteps": [{"index": 1, "needCup": 0}, {"index": 2, "needCup": 400},
                           {"index": 3, "needCup": 3000, "step": [
                               {"index": 1, "needCup": 3200, "prizes": [{"index": 0, "type": "coin", "count": [500]}]},
                               {"index": 2, "needCup": 3500,
                                "prizes": [{"index": 0, "type": "Chest", "data": "Gold"}]}]}]})");
    game::MenuObjects m = game::MenuScene::Build(*scene, setup);
    // A failed build ends here, before the pointers are taken. ASSERT_TRUE leaves only this
    // function, so code that called it directly runs on.
    ASSERT_TRUE(m.ok);
    // These pointers do not own anything: the objects belong to the scene and are gone after the
    // next BuildScene or TearDown.
    backend = m.backend.get();
    units = m.units.get();
    remote = m.remote.get();
    hub = m.hub.get();
    clock = m.clock.get();
    auth = m.auth.get();
    newCards = m.newCards.get();
    ui = m.ui.get();
    top = m.top.get();
    msg = m.msg.get();
    msgPanel = m.msgPanel.get();
    loading = m.loading.get();
    flyIn = m.flyIn.get();
    upgrade = m.upgrade.get();
    levelUp = m.levelUp.get();
    endLeague = m.endLeague.get();
    road = m.road.get();
    details = m.details.get();
    quests = m.quests.get();

    scene->Step(1.0f / 60.0f);  // Start: the unit table parses its asset
    SetNow(1714910400);         // 2024-05-05 12:00:00 UTC
}

void ProfileFixture::Pump(int frames) {
    // The step is fixed at a sixtieth of a second, so the default three frames move the scene by
    // only 0.05 s.
    for (int i = 0; i < frames; ++i) scene->Step(1.0f / 60.0f);
}

bool ProfileFixture::Read(const std::string& profileJson) {
    engine::Json doc = Parse(profileJson);
    // Returns what Init reports without stepping a frame; a test that needs the answers to
    // requests sent by the reading calls Pump afterwards.
    return user().Init(game::JsonNode(doc));
}

void ProfileFixture::SetNow(int32_t unix) {
    // The second argument is the number of seconds since midnight UTC: 1714910400 % 86400 = 43200,
    // which is noon. The third ties the given time to the present moment of the run, so the clock
    // counts on from here and not from start-up.
    clock->init(unix, unix % 86400, static_cast<int32_t>(engine::Time::realtimeSinceStartup()));
}

// Valid only after BuildScene, which sets auth; the reference dies with that scene.
game::profile& ProfileFixture::user() { return auth->user; }

}  // namespace profile_test
