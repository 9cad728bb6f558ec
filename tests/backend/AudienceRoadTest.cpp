// Segments, A/B tests and attribution over real HTTP to a scripted server on 127.0.0.1 that
// answers as the backend does: a player joins a test and keeps the group after a restart (saved,
// reported as "ABTest", prefixing configuration keys), and the segment and attribution reports
// reach the server.
#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <string>

#include "backend/ABTestHndlr.h"
#include "backend/BackendTestSupport.h"
#include "backend/MetrixHandler.h"
#include "backend/OrvexUser.h"
#include "backend/RemoteConfig.h"
#include "backend/metaDataHndlr.h"
#include "data/JsonNode.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "engine/platform/DesktopAttribution.h"
#include "engine/platform/Platform.h"
#include "shell/Authorization.h"
#include "shell/UiCtrl.h"
#include "shell/UnixTimeCtrl.h"
#include "support/JsonText.h"

using namespace game;
using backend_test::BodyOf;

namespace {

constexpr const char* kConfig = R"({
    "ABTestList": [{"testName": "shopPrice", "groupCount": 2, "max": 100}],
    "SegmentConditions": [{"index": 0, "segname": "nonPayer", "ifs": [{"key": "Frequency", "operation": "==", "value": 0}]}],
    "packPrice": 10, "nonPayer_packPrice": 15, "shopPrice_B_packPrice": 20})";

class AudienceRoadTest : public backend_test::BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        engine::Settings::Set("attributionAppId", "abcdefghijklmno");
        attribution = std::make_shared<engine::DesktopAttribution>();
        engine::Platform::SetAttribution(attribution);
        // The server gives each new player of a test the next group and keeps it.
        server.Post(Path("/Set_ABTestGroup"), [this](const test::LoopbackRequest&) {
            std::lock_guard lock(mutex);
            ++joined;
            return test::LoopbackReply{200, R"({"testGroup": "B"})"};
        });
        server.Post(Path("/Update_Seg_DB"), 200, "ok", "text/plain");
        server.Post(Path("/SetAcquisitionChanell"), 200, "ok", "text/plain");
        Populate();
    }
    // The scene's services of a start: the account is logged in, the configuration is in.
    void Populate() {
        backend->CurrentUser->token = "tok-ab-1";
        backend->CurrentUser->islogin = true;
        scene->CreateObject("UnixTimeCtrl")->AddComponent<UnixTimeCtrl>()->init(1714910400, 43200, 0);
        auth = scene->CreateObject("Authorization")->AddComponent<Authorization>();
        const engine::Json meta = test::Parse(R"({"play": 3})");
        auth->user.myMetaData = MetaData(JsonNode(meta));  // a player who has played: the menu path
        remote = scene->CreateObject("RemoteConfig")->AddComponent<RemoteConfig>();
        segments = scene->CreateObject("metaDataHndlr")->AddComponent<metaDataHndlr>();
        tests = scene->CreateObject("ABTestHndlr")->AddComponent<ABTestHndlr>();
        metrix = scene->CreateObject("MetrixHandler")->AddComponent<MetrixHandler>();
        hub = scene->CreateObject("UiCtrl")->AddComponent<UiCtrl>();
        menu = scene->CreateObject("ui");
        menu->SetActive(false);
        hub->ui = menu;
        scene->Step(1.0f / 60.0f);
        remote->SetConfig(test::Parse(kConfig));
    }
    // The profile step of start-up: segments, then A/B tests; the menu opens when they are done.
    void LoadProfileStep() {
        segments->Metadata.fullSegment(remote->FindConfigJson("SegmentConditions"));
        if (!tests->fullTest(remote->FindConfigJson("ABTestList"))) hub->Init();
        metrix->Check();
    }
    void Restart() {
        StopApp();
        StartScene();
        Populate();
    }
    int Joined() {
        std::lock_guard lock(mutex);
        return joined;
    }

    std::shared_ptr<engine::DesktopAttribution> attribution;
    std::mutex mutex;
    int joined = 0;
    Authorization* auth = nullptr;
    RemoteConfig* remote = nullptr;
    metaDataHndlr* segments = nullptr;
    ABTestHndlr* tests = nullptr;
    MetrixHandler* metrix = nullptr;
    UiCtrl* hub = nullptr;
    engine::GameObject* menu = nullptr;
};

TEST_F(AudienceRoadTest, APlayerJoinsATestAndKeepsTheGroupAfterARestart) {
    EXPECT_EQ(remote->FindConfigInt("packPrice"), 10);
    LoadProfileStep();
    ASSERT_TRUE(StepUntil([&] { return menu->activeSelf(); }));
    EXPECT_EQ(Joined(), 1);
    auto join = server.RequestsTo(Path("/Set_ABTestGroup"));
    ASSERT_EQ(join.size(), 1u);
    EXPECT_EQ(BodyOf(join[0])["testName"].Text(), "shopPrice");
    EXPECT_EQ(BodyOf(join[0])["groupCount"].AsInt64(), 2);
    EXPECT_EQ(BodyOf(join[0])["max"].AsInt64(), 100);
    EXPECT_EQ(BodyOf(join[0])["api_token"].Text(), "tok-ab-1");
    EXPECT_EQ(BodyOf(join[0])["Segment"], test::Parse(R"(["nonPayer"])"));
    EXPECT_EQ(remote->FindConfigInt("packPrice"), 20);
    ASSERT_TRUE(StepUntil([&] { return server.RequestsTo(Path("/SetAcquisitionChanell")).size() == 1; }));

    Restart();
    EXPECT_EQ(remote->FindConfigInt("packPrice"), 10) << "before the profile step only plain keys are found";
    LoadProfileStep();
    ASSERT_TRUE(StepUntil([&] { return menu->activeSelf(); }));
    EXPECT_EQ(Joined(), 1) << "the saved group is not asked for again";
    EXPECT_EQ(tests->GetActiveTestGroup(), "shopPrice_B");
    EXPECT_EQ(remote->FindConfigInt("packPrice"), 20);

    ASSERT_TRUE(StepUntil([&] { return server.RequestsTo(Path("/SetAcquisitionChanell")).size() == 2; }));
    auto reports = server.RequestsTo(Path("/SetAcquisitionChanell"));
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(BodyOf(reports[1])["ABTest"],
              test::Parse(R"([{"testName": "shopPrice", "myTestGroup": "B"}])"));
}

TEST_F(AudienceRoadTest, SegmentAndAttributionReportsReachTheServer) {
    LoadProfileStep();
    ASSERT_TRUE(StepUntil([&] { return auth->user.metrixUserId.empty() && menu->activeSelf(); }));
    attribution->RaiseUserId("install-42");
    attribution->RaiseAttribution({"ATTRIBUTED", "campaign-7"});
    ASSERT_TRUE(StepUntil([&] { return auth->user.metrixUserId == "install-42"; }));

    auto segs = server.RequestsTo(Path("/Update_Seg_DB"));
    ASSERT_EQ(segs.size(), 1u);
    EXPECT_EQ(BodyOf(segs[0])["all_seg"], test::Parse(R"(["nonPayer"])"));
    EXPECT_EQ(segments->currentServerSegmentCollection, (std::vector<std::string>{"nonPayer"}));

    ASSERT_TRUE(StepUntil([&] { return server.RequestsTo(Path("/SetAcquisitionChanell")).size() == 3; }));
    // Each request has a connection of its own, so they may arrive in any order.
    std::multiset<std::string> reports;
    for (const auto& request : server.RequestsTo(Path("/SetAcquisitionChanell"))) {
        engine::Json body = BodyOf(request);
        EXPECT_EQ(body["api_token"].Text(), "tok-ab-1");
        reports.insert(body["metrixUserId"].Text() + "|" + body["acquisitionAd"].Text());
    }
    // The start-up check with nothing known yet, the install id, then the id with the advertisement.
    EXPECT_EQ(reports, (std::multiset<std::string>{"|", "install-42|", "install-42|campaign-7"}));
}

}  // namespace
