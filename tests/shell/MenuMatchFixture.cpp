/*
 * Puts the menu and then a match into the same scene and scripts the server's answers, so
 * BuildMenu has to run before BuildMatch, which uses the hub and the fake server made there.
 */
#include "shell/MenuMatchFixture.h"

#include <optional>
#include <string>

#include "backend/ProfileTestSupport.h"
#include "battle/GameCTRL.h"
#include "data/DataController.h"
#include "data/JsonNode.h"
#include "engine/Assets.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "shell/Authorization.h"

namespace menu_match_test {

void MenuMatchFixture::BuildMenu(uint64_t seed) {
    engine::Random::InitState(seed);
    http = std::make_shared<test::FakeHttp>(test::FakeHttp::Delivery::Inline);
    engine::Settings::Set("server", "http://backend.test/OrvexKZD/v1");
    std::string error;
    std::optional<engine::Json> config = engine::Assets::LoadJson("config/RemoteConfig.json", &error);
    ASSERT_TRUE(config) << error;
    // Changed in the loaded copy before the menu is built from it; the shipped file stays as it
    // is.
    config->Set("ActiveAISticker", engine::Json(false));
    game::MenuSetup menuSetup;
    menuSetup.http = http;
    menuSetup.remoteConfig = *config;
    menu = game::MenuScene::Build(scene, menuSetup);
    ASSERT_TRUE(menu.ok);
    scene.Step(kFrame);  // the unit table is read
    std::optional<engine::Json> profile = engine::Json::Parse(profile_test::Fixture("profile_full.json"));
    ASSERT_TRUE(profile);
    ASSERT_TRUE(menu.auth->user.Init(game::JsonNode(*profile)));
}

void MenuMatchFixture::BuildMatch(const char* opponent, bool withPresentation) {
    game::MatchSetup setup;
    setup.shareUnitTable = true;
    setup.withWaves = true;
    setup.withScreens = true;
    setup.withPresentation = withPresentation;
    m = game::MatchScene::Build(scene, setup);
    ASSERT_TRUE(m.ok);
    match = m.match.get();
    // Equal lower and upper bounds leave no spread in the search time.
    match->minTimeSerch = match->MaxTimeSeach = 1.5f;
    // The hub's two stages run only after the match has been built, configuration first and user
    // second, so the match's objects already exist when they fire.
    menu.hub->SetAfterInitRemote();
    menu.hub->SetAfterInitUser();
    scene.Step(kFrame);
    http->Answer("findOpp", 200, opponent);
    http->Answer("endMatchV3", 200, R"({"KZD_AmatureTotal": 130, "KZD_AmatureDay": 25})");
}

}  // namespace menu_match_test
