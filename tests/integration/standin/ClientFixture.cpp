/*
 * Builds the menu scene over an HTTP client wrapped in a counter, so a test steps frames by hand
 * and waits for answers instead of sleeping. SetUp prepares the settings, then StartClient builds
 * the scene and points the service members at its objects; calling it again acts as a restart. A
 * request leaves through the backend, its callback fills a local, and StepUntil or Settle drives
 * the scene until that has happened. The profile needs an account, so a login or a saved account
 * comes before LoadConfigAndProfile.
 */
#include "ClientFixture.h"

#include "backend/OrvexBackEnd.h"
#include "backend/OrvexUser.h"
#include "backend/RemoteConfig.h"
#include "backend/profile.h"
#include "battle/actors/HeroDataCTRL.h"
#include "data/DataController.h"
#include "data/JsonNode.h"
#include "data/UnitDataCTRL.h"
#include "engine/Device.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/platform/Platform.h"
#include "shell/Authorization.h"
#include "shell/MenuScene.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"
#include "shell/UnixTimeCtrl.h"
#include "shop/ChestCTRL.h"
#include "shop/PrizeTemplates.h"

namespace standin_test {

void ClientFixture::SetUp() {
    StandInFixture::SetUp();
    log = std::make_unique<test::LogCapture>(true);
    // The address, device id and version are in place before StartClient builds the scene; the
    // base SetUp runs even earlier because it provides the server.
    engine::Settings::Set("server", server->ServiceUrl());
    engine::Device::SetDeviceId("device-secret-0042");
    engine::Device::SetAppVersion("1.3");
    analytics = std::make_shared<engine::DesktopGameAnalytics>();
    engine::Platform::SetGameAnalytics(analytics);
    counter = std::make_shared<test::CountingHttp>(engine::MakeCurlHttpClient());
    StartClient();
}

void ClientFixture::TearDown() {
    scene.reset();
    // Joins the client's workers while the counting wrapper is still alive.
    engine::Http::SetDefault(nullptr);
    counter.reset();
    log.reset();
    StandInFixture::TearDown();
}

void ClientFixture::StartClient() {
    // Destroys the old scene before the new one is constructed; the assignment alone would build
    // the second while the first was still alive.
    scene.reset();
    scene = std::make_unique<engine::Scene>("Beta Game");
    game::MenuSetup setup;
    setup.http = counter;
    game::MenuObjects m = game::MenuScene::Build(*scene, setup);
    ASSERT_TRUE(m.ok);
    // These raw pointers own nothing and hold for the current scene only, so each restart has to
    // set them again.
    backend = m.backend.get();
    units = m.units.get();
    remote = m.remote.get();
    hub = m.hub.get();
    clock = m.clock.get();
    auth = m.auth.get();
    top = m.top.get();
    scene->Step(1.0f / 60.0f);  // Start: the unit table parses its asset
}

bool ClientFixture::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        // The count is taken before the step, so an answer that lands during the step already
        // exceeds it and the wait need not last. With 120 frames and 200 ms per wait, a condition
        // that never holds costs up to about 24 seconds.
        size_t seen = counter->Completed();
        scene->Step(1.0f / 60.0f);
        if (done()) return true;
        counter->WaitBeyond(seen, std::chrono::milliseconds(200));
    }
    return done();
}

void ClientFixture::Settle() {
    int quiet = 0;
    for (int frame = 0; frame < 300 && quiet < 3; ++frame) {
        size_t seen = counter->Completed();
        // Sampled before the step, so a request still open after this step is seen on the next
        // frame and sets quiet back to 0. With requests pending on frames 0 and 1 only, frames 2,
        // 3 and 4 bring quiet to 3 and the loop ends.
        bool pending = counter->Pending() > 0;
        scene->Step(1.0f / 60.0f);
        if (pending) counter->WaitBeyond(seen, std::chrono::milliseconds(200));
        quiet = pending ? 0 : quiet + 1;
    }
    EXPECT_EQ(counter->Pending(), 0u);
}

engine::HttpResponse ClientFixture::Run(const std::string& name, engine::Json body) {
    std::optional<engine::HttpResponse> answer;
    backend->RunPublicFunctinBackground(name, std::move(body), [&answer](const engine::HttpResponse& r) { answer = r; });
    // EXPECT and not ASSERT, which needs a function returning void.
    EXPECT_TRUE(StepUntil([&] { return answer.has_value(); })) << name << " got no answer";
    return answer.value_or(engine::HttpResponse{});
}

void ClientFixture::LoadConfigAndProfile() {
    engine::HttpResponse config = Run("getRemoteConfig");
    ASSERT_EQ(config.status, 200) << config.body;
    auto parsed = engine::Json::Parse(config.body);
    ASSERT_TRUE(parsed.has_value());
    remote->SetConfig(*parsed);
    hub->ArenaData->SetData(remote->FindConfigJson("arenaV3"));
    hub->LeagueData->SetData(remote->FindConfigJson("leagueV2"));
    hub->QuestData->SetData(remote->FindConfigJson("QuestV3"), remote->FindConfigJson("questDifficultyPrize"),
                            remote->FindConfigJson("QuestDesignV2"));

    engine::Json body = engine::Json::MakeObject();
    body.Set("notifId", "");
    body.Set("deviceSN", backend->DeviceSN);
    body.Set("convertPointToLegue", true);
    engine::HttpResponse answer = Run("getUserProfile", body);
    ASSERT_EQ(answer.status, 200) << answer.body;
    auto doc = engine::Json::Parse(answer.body);
    ASSERT_TRUE(doc.has_value());
    game::JsonNode node(*doc);
    clock->init(node["timedata"], static_cast<int32_t>(engine::Time::realtimeSinceStartup()));
    ASSERT_TRUE(user().Init(node["profile"]));
    // This number and the cups below stand beside "profile" in the answer, not inside it, so they
    // are copied separately; a value that does not read as an integer becomes 0.
    user().KZD_KillLeaderBoard = static_cast<int32_t>((*doc)["KZD_KillLeaderBoard"].AsInt64().value_or(0));
    top->SetCup(static_cast<int32_t>((*doc)["amatureTotalsPoint"].AsInt64().value_or(0)));
}

void ClientFixture::LoginAsGuest() {
    std::optional<engine::HttpResponse> answer;
    std::make_shared<game::OrvexBackEnd::OrvexUser>()->LoginAsGuestInBackground(
        [&answer](const engine::HttpResponse& r) { answer = r; });
    ASSERT_TRUE(StepUntil([&answer] { return answer.has_value(); }));
    ASSERT_EQ(answer->status, 200) << answer->body;
}

void ClientFixture::SignInAsGuest() {
    // A fatal failure inside a helper returns from that helper only; the wrapper makes this method
    // stop too, before it asks for a profile.
    ASSERT_NO_FATAL_FAILURE(LoginAsGuest());
    LoadConfigAndProfile();
}

game::MatchObjects ClientFixture::BuildMatch() {
    game::MatchSetup setup;
    setup.shareUnitTable = true;
    setup.withWaves = true;
    setup.withScreens = true;
    game::MatchObjects m = game::MatchScene::Build(*scene, setup);
    EXPECT_TRUE(m.ok);
    return m;
}

void ClientFixture::AddShopScreens() {
    scene->CreateObject("ChestCTRL")->AddComponent<game::ChestCTRL>();
    scene->CreateObject("HeroDataCTRL")->AddComponent<game::HeroDataCTRL>(game::HeroDataCTRL::ShippedTable());
    engine::ui::Canvas* canvas = engine::ui::UiFactory::CreateCanvas("CanvasPrizes");
    game::PrizeTemplates::Install(*game::UiCtrl::ins, &canvas->rectTransform()->transform());
}

void ClientFixture::ExpectSameWallet(const char* after) {
    // The server's copy is read without stepping the scene, so the caller must first settle any
    // change still in flight.
    const Json server = ProfileOf(Token());
    EXPECT_EQ(user().coin, server["coin"].get<int64_t>()) << after;
    EXPECT_EQ(user().gem, server["gem"].get<int64_t>()) << after;
    EXPECT_EQ(user().Crystal, server["crystal"].get<int64_t>()) << after;
}

std::string ClientFixture::Token() const { return backend->CurrentUser->token; }

game::profile& ClientFixture::user() { return auth->user; }

}  // namespace standin_test
