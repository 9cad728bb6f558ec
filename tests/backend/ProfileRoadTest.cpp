// The profile's requests over real HTTP to a scripted server on 127.0.0.1: the reading's hero
// repair and critical-damage report go through the request road with the account token, and the
// answer changes the profile on the main thread.
#include <gtest/gtest.h>

#include <optional>

#include "backend/BackendTestSupport.h"
#include "backend/OrvexUser.h"
#include "backend/ProfileTestSupport.h"
#include "backend/profile.h"
#include "data/JsonNode.h"
#include "data/UnitDataCTRL.h"
#include "shell/Authorization.h"
#include "shell/UnixTimeCtrl.h"

using namespace game;
using backend_test::BodyOf;
using backend_test::KeysOf;

namespace {

// Sets up the scene the profile needs on top of the HTTP fixture: a unit table, a server clock and
// the component that holds the profile.
class ProfileRoadTest : public backend_test::BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        // The table text must be in place before the step below, because the table parses it on
        // its first frame.
        auto* units = scene->CreateObject("Units")->AddComponent<UnitDataCTRL>();
        units->data_Unit = profile_test::kSmallUnitTable;
        units->data_AnimAttack = "{}";
        scene->CreateObject("UnixTimeCtrl")->AddComponent<UnixTimeCtrl>()->init(1714910400, 43200, 0);
        auth = scene->CreateObject("Authorization")->AddComponent<Authorization>();
        scene->Step(1.0f / 60.0f);
        // Requests carry this value as api_token, which the first test checks in the body.
        backend->CurrentUser->token = "tok-road-7";
    }
    Authorization* auth = nullptr;
};

TEST_F(ProfileRoadTest, ReadingRequestsTravelTheRoadAndTheirAnswersApply) {
    // Both answers are scripted before Init, since reading the profile is what sends the requests.
    server.Post(Path("/addHero"), 200, "{}");
    server.Post(Path("/updateSwordCup"), 200, "ok");
    // The profile owns archer at level 3 and no hero at all, so the reading has to ask for
    // Trainer.
    engine::Json doc = profile_test::Parse(R"({"_id":"u-1","myUnits":[{"unit":"archer","lvl":3}],
        "meta":{"creationDate":"1600000000000","login":5},
        "quest":{"current":[{"id":1,"questVar":"WinGame","targetMax":2}],"startTime":1714903200}})");
    ASSERT_TRUE(auth->user.Init(JsonNode(doc)));
    // Init returning true does not mean the hero is there yet; it appears once the answer is
    // delivered during a frame.
    ASSERT_TRUE(StepUntil([&] { return auth->user.HasHero(HeroType::Trainer); }));

    auto add = server.RequestsTo(Path("/addHero"));
    ASSERT_EQ(add.size(), 1u);
    engine::Json body = BodyOf(add[0]);
    EXPECT_EQ(KeysOf(body), "heroId,api_token,Segment,ABTest");
    EXPECT_EQ(body["heroId"].Text(), "Trainer");
    EXPECT_EQ(body["api_token"].Text(), "tok-road-7");

    // The hero only proves that the first request was answered, so the second one is waited for
    // separately.
    ASSERT_TRUE(server.WaitForRequests(2));
    auto sword = server.RequestsTo(Path("/updateSwordCup"));
    ASSERT_EQ(sword.size(), 1u);
    // The 6 matches archer's sword values up to level 3: 0.01 + 0.02 + 0.03 = 0.06, counted in
    // hundredths.
    EXPECT_EQ(BodyOf(sword[0])["sword"].AsInt64(), 6);
    EXPECT_EQ(auth->user.GetHeroLvl(HeroType::Trainer), 1);
}

TEST_F(ProfileRoadTest, RefusedDeckChangeKeepsTheIndex) {
    server.Post(Path("/changeActiveDeck"), 403, "notAllowed");
    // An empty optional means no answer yet, which a plain bool could not tell from a refusal.
    std::optional<bool> outcome;
    auth->user.DataChangeActiveDeck(2, [&](bool ok) { outcome = ok; });
    ASSERT_TRUE(StepUntil([&] { return outcome.has_value(); }));
    EXPECT_FALSE(*outcome);
    EXPECT_EQ(auth->user.activeDeckIndex, 0);
    // The request did carry index 2, so the index above stayed 0 because of the refusal and not
    // because nothing was sent.
    EXPECT_EQ(BodyOf(server.RequestsTo(Path("/changeActiveDeck")).at(0))["indexDeck"].AsInt64(), 2);
}

}  // namespace
