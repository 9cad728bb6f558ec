#include "backend/AudienceFixture.h"

#include "backend/ABTestHndlr.h"
#include "backend/MetrixHandler.h"
#include "backend/OrvexBackEnd.h"
#include "backend/OrvexUser.h"
#include "backend/metaDataHndlr.h"
#include "backend/profile.h"
#include "data/JsonNode.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/PlayerPrefs.h"
#include "engine/Settings.h"
#include "engine/platform/Platform.h"
#include "shell/Authorization.h"
#include "shell/UiCtrl.h"
#include "shell/UnixTimeCtrl.h"

namespace audience_test {

void AudienceFixture::SetUp() {
    log = std::make_unique<test::LogCapture>(true);
    engine::Settings::Set("server", "http://backend.test/OrvexKZD/v1");
    engine::Device::SetAppVersion("1.5");
    analytics = std::make_shared<engine::DesktopGameAnalytics>();
    eventLog = std::make_shared<engine::DesktopEventLog>();
    attribution = std::make_shared<engine::DesktopAttribution>();
    engine::Platform::SetGameAnalytics(analytics);
    engine::Platform::SetEventLog(eventLog);
    engine::Platform::SetAttribution(attribution);
    http = std::make_shared<test::FakeHttp>();
    engine::Http::SetDefault(http);
    BuildScene();
}

void AudienceFixture::TearDown() {
    // The scene goes first, so lines logged while its components are destroyed still reach the
    // capture.
    scene.reset();
    log.reset();
}

void AudienceFixture::BuildScene() {
    // Assigning a new scene directly would construct it while the old one was still alive; the
    // reset ends the old components first.
    scene.reset();
    engine::PlayerPrefs::Reset();  // read again from the file, as a new run does
    scene = std::make_unique<engine::Scene>("Beta Game");
    auto make = [this](const char* name) { return scene->CreateObject(name); };
    backend = make("OrvexBackEnd")->AddComponent<game::OrvexBackEnd>();
    backend->CurrentUser->islogin = true;
    // The remainder is the second of the day: 1714910400 % 86400 = 43200, which is noon.
    make("UnixTimeCtrl")->AddComponent<game::UnixTimeCtrl>()->init(kNow, kNow % 86400, 0);
    auth = make("Authorization")->AddComponent<game::Authorization>();
    const engine::Json meta = Parse(R"({"play": 4})");
    auth->user.myMetaData = game::MetaData(game::JsonNode(meta));  // a player who has played: menu path
    segments = make("metaDataHndlr")->AddComponent<game::metaDataHndlr>();
    tests = make("ABTestHndlr")->AddComponent<game::ABTestHndlr>();
    metrix = make("MetrixHandler")->AddComponent<game::MetrixHandler>();
    hub = make("UiCtrl")->AddComponent<game::UiCtrl>();
    engine::GameObject* ui = make("ui");
    menu = ui->AddComponent<ShowCounter>();
    // Adding the counter to an active object can already count as a showing, so the object is
    // hidden and the count then set to zero.
    ui->SetActive(false);
    menu->shown = 0;
    hub->ui = ui;
    scene->Step(1.0f / 60.0f);  // Start: the attribution handler registers its listeners
}

void AudienceFixture::Pump(int frames) {
    for (int i = 0; i < frames; ++i) scene->Step(1.0f / 60.0f);
}

engine::Json AudienceFixture::Parse(const std::string& text) { return test::Parse(text); }

std::vector<engine::Json> AudienceFixture::Sent(const std::string& function) const {
    std::vector<engine::Json> bodies;
    for (const auto& request : http->Requests(function)) bodies.push_back(request.body);
    return bodies;
}

void AudienceFixture::Buy(const std::string& sku, int32_t price, int32_t daysAgo) {
    game::IAPData purchase;
    purchase.Sku = sku;
    purchase.Price = price;
    // With the default of one day this gives 1714910400 - 86400 = 1714824000.
    purchase.Time = kNow - daysAgo * 86400;
    user().buy_goods.push_back(purchase);
}

int AudienceFixture::MenuOpenings() const { return menu->shown; }

game::profile& AudienceFixture::user() { return auth->user; }

}  // namespace audience_test
