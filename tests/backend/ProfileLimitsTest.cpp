// Counters the server may send at the 32-bit limits: the profile's card, level, experience and
// chest sums stop at the limits instead of overflowing, and the win rate stays an integer.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "backend/MetaData.h"
#include "backend/ProfileTestSupport.h"
#include "backend/SeasionProfile.h"
#include "backend/profile.h"
#include "data/JsonNode.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "shell/TopMenu.h"
#include "shop/CollectionController.h"

using namespace game;

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

class ProfileLimitsTest : public profile_test::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        BuildScene(profile_test::kSmallUnitTable);
        ASSERT_TRUE(Read(R"({"level":2,"xp":2147483647,"coin":2147483647,"crystal":-2147483648,
            "myHero":[{"hero":"Trainer","lvl":2147483647,"card":2147483647}],
            "myUnits":[{"unit":"archer","lvl":2147483647,"card":2147483647},
                       {"unit":"coldMage","lvl":1,"card":-2147483648}],
            "meta":{"creationDate":"1600000000000","login":9,"takedChest":2147483647}})"));
        Pump();
    }
    const myUnit& Unit(UnitName kind) { return *user().GetUnit(kind); }
};

TEST_F(ProfileLimitsTest, CardAndLevelSumsStopAtTheLimits) {
    profile& p = user();
    p.AddCardToUnit(UnitName::archer, 1);
    EXPECT_EQ(Unit(UnitName::archer).card, kMax);
    p.AddCardToUnit(UnitName::coldMage, -1);
    EXPECT_EQ(Unit(UnitName::coldMage).card, kMin);
    p.AddUnit(UnitName::fireMage, kMin);  // the first card unlocks the unit
    EXPECT_EQ(Unit(UnitName::fireMage).card, kMin);

    p.AddCardToHero(HeroType::Trainer, 1);
    p.HeroLevelUp(HeroType::Trainer, 1);
    EXPECT_EQ(p.GetHeroData(HeroType::Trainer)->card, kMax);
    EXPECT_EQ(p.GetHeroLvl(HeroType::Trainer), kMax);

    p.LvlUpUnit(UnitName::archer, kMin);
    EXPECT_EQ(Unit(UnitName::archer).lvl, kMax);
    EXPECT_EQ(Unit(UnitName::archer).card, kMax);
    p.LvlUpUnit(UnitName::coldMage, 1);
    EXPECT_EQ(Unit(UnitName::coldMage).card, kMin);

    p.AddChest(Chest(0, 1, ChestType::Wood, 1, 600));
    EXPECT_EQ(p.myMetaData.TakedChest(), kMax);

    engine::Json season = profile_test::Parse(R"({"league":3,"step":2147483647})");
    SeasionProfile last{JsonNode(season)};
    last.AddStep();
    EXPECT_EQ(last.Step, kMax);
}

TEST_F(ProfileLimitsTest, WithoutABarOrFlyInTheProfilesOwnSumsStayWithinTheLimits) {
    engine::Destroy(flyIn->gameObject());
    engine::Destroy(top->gameObject());
    Pump(1);
    ASSERT_EQ(CollectionController::instance, nullptr);
    user().AddXP(1);
    EXPECT_EQ(user().xp, kMax);

    // A legendary upgrade answer spends crystals and coins straight from the profile: a balance at
    // the lowest integer refuses the spend, and a cost at the lowest integer is no wrap-around.
    user().AddUnit(UnitName::Piestess, 1);
    user().coin = 5;
    user().DataLvlUpUnit(nullptr, UnitName::Piestess, 0, kMin, nullptr);
    Pump();
    EXPECT_EQ(http->Requests("lvlUpUnit").at(0).body["crystalAmount"].AsInt64(), 5);
    EXPECT_EQ(user().Crystal, kMin);
    EXPECT_EQ(user().coin, kMax);
}

TEST_F(ProfileLimitsTest, AnUpgradeAtTheTopLevelAsksForTheTopLevelsExperience) {
    user().DataLvlUpUnit(nullptr, UnitName::archer, 1, 0, nullptr);
    auto sent = http->Requests("lvlUpUnit");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body["xpAdded"].AsInt64(), 4);  // the last row's sword 0.04, not the first's
}

TEST(MetaDataWinRate, StaysAnIntegerForEveryCount) {
    struct Case {
        const char* json;
        int32_t rate;
    };
    const Case cases[] = {
        {R"({"win":3,"play":7})", 42},
        {R"({"win":0,"play":7})", 0},
        {R"({"win":5,"play":0})", 0},
        {R"({"win":2147483647,"play":1})", kMax},
        {R"({"win":-2147483648,"play":1})", kMin},
        {R"({"win":2147483647,"play":-1})", kMin},
        {R"({"win":1,"play":2147483647})", 0},
    };
    for (const Case& c : cases) {
        engine::Json doc = profile_test::Parse(c.json);
        EXPECT_EQ(MetaData(JsonNode(doc)).WinRate(), c.rate) << c.json;
    }
}

}  // namespace
