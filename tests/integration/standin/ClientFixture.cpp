#include "ClientFixture.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "backend/OrvexBackEnd.h"
#include "backend/RemoteConfig.h"
#include "backend/profile.h"
#include "cards/DetailsCardCtrl.h"
#include "cards/GaveNewCardUntilFirstClick.h"
#include "cards/UpgradeController.h"
#include "cards/WindowLevelUP.h"
#include "data/DataController.h"
#include "data/JsonNode.h"
#include "data/UnitDataCTRL.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Label.h"
#include "progression/EndLeague.h"
#include "progression/QuestController.h"
#include "progression/RoadTrophy.h"
#include "shell/Authorization.h"
#include "shell/MsgCTRL.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"
#include "shell/UnixTimeCtrl.h"
#include "shop/CollectionController.h"

namespace standin_test {

class AnswerCounter : public engine::IHttpClient {
public:
    explicit AnswerCounter(std::shared_ptr<engine::IHttpClient> inner) : inner_(std::move(inner)) {}
    // Lets the inner client finish (its workers call back into this object) first.
    ~AnswerCounter() override { inner_.reset(); }

    void Send(engine::HttpRequest request, engine::HttpCallback done) override {
        {
            std::lock_guard lock(mutex_);
            ++sent_;
        }
        inner_->Send(std::move(request), [this, done = std::move(done)](engine::HttpResponse response) {
            done(std::move(response));
            {
                std::lock_guard lock(mutex_);
                ++completed_;
            }
            cv_.notify_all();
        });
    }
    size_t Completed() const {
        std::lock_guard lock(mutex_);
        return completed_;
    }
    size_t Pending() const {
        std::lock_guard lock(mutex_);
        return sent_ - completed_;
    }
    // Waits until more than `seen` answers completed; false after `timeout`.
    bool WaitBeyond(size_t seen, std::chrono::milliseconds timeout) const {
        std::unique_lock lock(mutex_);
        return cv_.wait_for(lock, timeout, [&] { return completed_ > seen; });
    }

private:
    std::shared_ptr<engine::IHttpClient> inner_;
    mutable std::mutex mutex_;
    mutable std::condition_variable cv_;
    size_t sent_ = 0;
    size_t completed_ = 0;
};

void ClientFixture::SetUp() {
    StandInFixture::SetUp();
    log = std::make_unique<test::LogCapture>(true);
    engine::Settings::Reset();
    engine::Settings::Set("server", server->ServiceUrl());
    engine::Device::SetDeviceId("device-secret-0042");
    engine::Device::SetAppVersion("1.3");
    engine::Platform::ResetAll();
    analytics = std::make_shared<engine::DesktopGameAnalytics>();
    engine::Platform::SetGameAnalytics(analytics);
    counter = std::make_shared<AnswerCounter>(engine::MakeCurlHttpClient());
    engine::Http::SetDefault(counter);
    StartClient();
}

void ClientFixture::TearDown() {
    scene.reset();
    engine::Http::SetDefault(nullptr);
    counter.reset();
    engine::Platform::ResetAll();
    engine::PlayerPrefs::Reset();
    engine::Device::Reset();
    engine::Settings::Reset();
    log.reset();
    StandInFixture::TearDown();
}

void ClientFixture::StartClient() {
    scene.reset();
    scene = std::make_unique<engine::Scene>("Beta Game");
    auto make = [this](const char* name) { return scene->CreateObject(name); };
    backend = make("OrvexBackEnd")->AddComponent<game::OrvexBackEnd>();
    units = make("Units")->AddComponent<game::UnitDataCTRL>();
    ASSERT_TRUE(units->LoadShippedAssets());
    remote = make("RemoteConfig")->AddComponent<game::RemoteConfig>();
    hub = make("DataController")->AddComponent<game::DataController>();
    clock = make("UnixTimeCtrl")->AddComponent<game::UnixTimeCtrl>();
    auth = make("Authorization")->AddComponent<game::Authorization>();
    auto* newCards = make("NewCards")->AddComponent<game::GaveNewCardUntilFirstClick>();
    auto* ui = make("UiCtrl")->AddComponent<game::UiCtrl>();
    top = make("TopMenu")->AddComponent<game::TopMenu>();
    ui->topMenu = top;

    engine::GameObject* msgObject = make("MsgCTRL");
    auto* msg = msgObject->AddComponent<game::MsgCTRL>();
    engine::GameObject* panel = scene->CreateObject("bg", &msgObject->transform());
    panel->SetActive(false);
    msg->bg = panel;
    msg->title = scene->CreateObject("title", &panel->transform())->AddComponent<engine::ui::Label>();
    msg->msg = scene->CreateObject("msg", &panel->transform())->AddComponent<engine::ui::Label>();
    ui->msgCTRL = msg;
    engine::GameObject* loading = make("Loading");
    loading->SetActive(false);
    ui->loading = loading;
    ui->txtUserName = make("txtUserName")->AddComponent<engine::ui::Label>();
    ui->collectionController = make("CollectionController")->AddComponent<game::CollectionController>();

    engine::GameObject* upgradeObject = make("UpgradeController");
    ui->upgradeController = upgradeObject->AddComponent<game::UpgradeController>();
    upgradeObject->SetActive(false);
    engine::GameObject* levelUpObject = make("WindowLevelUP");
    auto* levelUp = levelUpObject->AddComponent<game::WindowLevelUP>();
    levelUp->txtLvl = scene->CreateObject("txtLvl", &levelUpObject->transform())->AddComponent<engine::ui::Label>();
    levelUp->txtPrize = scene->CreateObject("txtPrize", &levelUpObject->transform())->AddComponent<engine::ui::Label>();
    levelUpObject->SetActive(false);
    ui->windowLevelUP = levelUp;
    engine::GameObject* endObject = make("EndLeague");
    auto* endLeague = endObject->AddComponent<game::EndLeague>();
    endLeague->txtSeasionID = scene->CreateObject("txtSeasionID", &endObject->transform())->AddComponent<engine::ui::Label>();
    endObject->SetActive(false);
    ui->endLeague = endLeague;
    ui->roadTrophy = make("RoadTrophy")->AddComponent<game::RoadTrophy>();
    ui->detailsCardCtrl = make("DetailsCardCtrl")->AddComponent<game::DetailsCardCtrl>();
    ui->questController = make("QuestController")->AddComponent<game::QuestController>();
    newCards->Init();
    scene->Step(1.0f / 60.0f);  // Start: the unit table parses its asset
}

bool ClientFixture::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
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
    user().KZD_KillLeaderBoard = static_cast<int32_t>((*doc)["KZD_KillLeaderBoard"].AsInt64().value_or(0));
    top->SetCup(static_cast<int32_t>((*doc)["amatureTotalsPoint"].AsInt64().value_or(0)));
}

game::profile& ClientFixture::user() { return auth->user; }

}  // namespace standin_test
