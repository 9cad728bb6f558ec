// The hero table (records read from its JSON, the service that holds them) and the profile's list
// of unlocked heroes, which checks each owned hero's spare cards against the table's needUnlock.
#include <gtest/gtest.h>

#include <vector>

#include "backend/ProfileTestSupport.h"
#include "backend/profile.h"
#include "battle/actors/HeroData.h"
#include "battle/actors/HeroDataCTRL.h"
#include "data/DataError.h"
#include "data/JsonNode.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "support/LogCapture.h"

using namespace game;

namespace {

// Follows hero data from JSON text to HeroData records, then to the HeroDataCTRL service and on to
// the profile's list of unlocked heroes. The service reads its table when it is created and is
// reached through the static pointer ins, which is null again once its object is destroyed.
// GetHeroUnlocked combines the profile's owned heroes with that table, so the profile tests create
// the service first. Tests address the rows by position: 0 is Trainer, 1 is Hadi and 2 is Arash,
// with needUnlock 0, 5 and 20.
const char* kHeroTable = R"([
    {"hero": "Trainer", "rarity": "common", "needMorale": 800, "needUnlock": 0, "description": "Traps",
     "data": [{"cardLvl": 1, "trapDur": 3.5}, {"cardLvl": 2, "trapDur": 4}]},
    {"hero": "Hadi", "rarity": "epic", "needMorale": 900, "needUnlock": 5, "description": "Dumbbells",
     "data": [{"cardLvl": 1, "dmg": 120}]},
    {"hero": "Arash", "rarity": "Legendary", "needMorale": 1000, "needUnlock": 20,
     "data": [{"cardLvl": 1, "dmg": 40}]}
])";

// Reduces the heroes to their kinds in the same order, so one comparison checks both which heroes
// are listed and where they stand.
std::vector<HeroType> Kinds(const std::vector<MyHero>& heroes) {
    std::vector<HeroType> out;
    for (const auto& h : heroes) out.push_back(h.hero);
    return out;
}

TEST(HeroDataReadingTest, ReadsEveryFieldAndItsLevelsInOrder) {
    engine::Json js = profile_test::Parse(kHeroTable);
    HeroData trainer{JsonNode(js)[0]};
    EXPECT_EQ(trainer._hero, HeroType::Trainer);
    EXPECT_EQ(trainer._heroRarity, Rarity::common);
    EXPECT_EQ(trainer.morale, 800);
    EXPECT_EQ(trainer.needUnlock, 0);
    EXPECT_EQ(trainer.description, "Traps");
    ASSERT_EQ(trainer.data.size(), 2u);
    // Compared as text, so the value has to come through exactly as 3.5.
    EXPECT_EQ(trainer.data[0].TrapDur().ToString(), "3.5");
    EXPECT_EQ(trainer.data[1].CardLvl(), 2);

    // Only the kind and rarity are needed; the numbers read 0 and there are no levels.
    HeroData bare{JsonNode(profile_test::Parse(R"({"hero": "Hadi", "rarity": "rare"})"))};
    EXPECT_EQ(bare.morale, 0);
    EXPECT_EQ(bare.needUnlock, 0);
    EXPECT_EQ(bare.description, "");
    EXPECT_TRUE(bare.data.empty());
}

TEST(HeroDataReadingTest, AMissingOrUnknownKindOrRarityIsAnError) {
    // In turn: no kind, an unknown kind, no rarity, an unknown rarity.
    for (const char* text : {R"({"rarity": "rare"})", R"({"hero": "Rostam", "rarity": "rare"})",
                             R"({"hero": "Hadi"})", R"({"hero": "Hadi", "rarity": "mythic"})"}) {
        engine::Json js = profile_test::Parse(text);
        EXPECT_THROW(HeroData{JsonNode(js)}, DataError) << text;
    }
}

TEST(HeroDataReadingTest, CloneTakesTheOtherRecordsFieldsAndLevels) {
    engine::Json js = profile_test::Parse(kHeroTable);
    HeroData hadi{JsonNode(js)[1]};
    // The target starts as the Trainer with two levels, so anything Clone failed to overwrite
    // would show below.
    HeroData copy{JsonNode(js)[0]};
    copy.Clone(hadi);
    EXPECT_EQ(copy._hero, HeroType::Hadi);
    EXPECT_EQ(copy._heroRarity, Rarity::epic);
    EXPECT_EQ(copy.morale, 900);
    EXPECT_EQ(copy.needUnlock, 5);
    EXPECT_EQ(copy.description, "Dumbbells");
    ASSERT_EQ(copy.data.size(), 1u);  // the Trainer's two levels are replaced
    EXPECT_EQ(copy.data[0].Dmg(), 120);
    // The copy is its own: changing it leaves the original alone.
    copy.data.clear();
    EXPECT_EQ(hadi.data.size(), 1u);
    HeroData empty;
    EXPECT_TRUE(empty.data.empty());
    EXPECT_EQ(empty._hero, HeroType::None);
}

class HeroDataCtrlTest : public ::testing::Test {
protected:
    engine::Scene scene;
};

TEST_F(HeroDataCtrlTest, TheServiceReadsTheTableWhenCreated) {
    auto* ctrl = scene.CreateObject("HeroData")->AddComponent<HeroDataCTRL>(kHeroTable);
    EXPECT_EQ(HeroDataCTRL::ins, ctrl);
    ASSERT_EQ(ctrl->heroData->data.size(), 3u);
    // An assertion rather than an expectation, because the next line dereferences the result.
    ASSERT_NE(ctrl->GetData(HeroType::Arash), nullptr);
    EXPECT_EQ(ctrl->GetData(HeroType::Arash)->needUnlock, 20);
    // A kind without a row gives null, so callers have to check before they read.
    EXPECT_EQ(ctrl->GetData(HeroType::None), nullptr);
    engine::Destroy(ctrl->gameObject());
    // The step lets the destruction take effect before ins is checked.
    scene.Step(0.02f);
    EXPECT_EQ(HeroDataCTRL::ins, nullptr);
}

TEST_F(HeroDataCtrlTest, ABadRecordStopsTheLoadAndMalformedTextGivesAnEmptyTable) {
    test::LogCapture log;
    // The second record has an unknown kind. The Trainer read before it stays, and Hadi after it
    // is never reached, which leaves one row.
    auto* stopped = scene.CreateObject("Stopped")->AddComponent<HeroDataCTRL>(
        R"([{"hero": "Trainer", "rarity": "common"}, {"hero": "Rostam", "rarity": "rare"},
            {"hero": "Hadi", "rarity": "epic"}])");
    ASSERT_EQ(stopped->heroData->data.size(), 1u);
    EXPECT_EQ(stopped->GetData(HeroType::Hadi), nullptr);
    EXPECT_TRUE(log.Contains("hero table")) << log.Text();

    // Empty text, text that does not parse, and a single object where an array is expected.
    for (const char* text : {"", "{not json", R"({"hero": "Hadi"})"}) {
        auto* broken = scene.CreateObject("Broken")->AddComponent<HeroDataCTRL>(text);
        EXPECT_TRUE(broken->heroData->data.empty()) << text;
        // The lookup goes through the component just created, because several services exist in
        // this scene and ins names only one.
        EXPECT_EQ(broken->GetData(HeroType::Trainer), nullptr);
    }
    // At least one error for the bad record and one for each of the three broken texts: 1 + 3 = 4.
    EXPECT_GE(log.Count(engine::Log::Level::Error), 4u) << log.Text();
}

class ProfileHeroesTest : public profile_test::ProfileFixture {
protected:
    // The order matters: the base set-up and the scene come first, because the hero service is
    // added to an object of that scene.
    void SetUp() override {
        ProfileFixture::SetUp();
        BuildScene(profile_test::kSmallUnitTable);
        heroes = scene->CreateObject("HeroData")->AddComponent<HeroDataCTRL>(kHeroTable);
    }
    HeroDataCTRL* heroes = nullptr;
};

TEST_F(ProfileHeroesTest, AGrantedHeroIsUnlockedOnceItsCardsReachNeedUnlock) {
    ASSERT_TRUE(Read(R"({"myHero":[{"hero":"Trainer","lvl":1}]})"));
    Pump();
    // Hadi needs 5 cards: 5 granted cards unlock it.
    user().AddCardToHero(HeroType::Hadi, 5);
    EXPECT_EQ(Kinds(user().GetHeroUnlocked()), (std::vector<HeroType>{HeroType::Trainer, HeroType::Hadi}));
    // With 6 needed, the same 5 cards do not.
    heroes->heroData->data[1].needUnlock = 6;
    // The changed number counts at once, so the table is consulted on each call and the unlocked
    // state is not remembered: 5 cards were enough before and are too few for 6.
    EXPECT_EQ(Kinds(user().GetHeroUnlocked()), (std::vector<HeroType>{HeroType::Trainer}));
    // 5 + 1 = 6 cards reach the raised need exactly.
    user().AddCardToHero(HeroType::Hadi, 1);
    EXPECT_EQ(Kinds(user().GetHeroUnlocked()), (std::vector<HeroType>{HeroType::Trainer, HeroType::Hadi}));
}

TEST_F(ProfileHeroesTest, UnlockedHeroesKeepProfileOrderAndALevelAboveZeroAlwaysCounts) {
    ASSERT_TRUE(Read(R"({"myHero":[{"hero":"Arash","lvl":0,"card":19},{"hero":"Hadi","lvl":2,"card":0},
                                   {"hero":"Trainer","lvl":0,"card":0}]})"));
    Pump();
    // Arash: 19 of 20 cards at level 0, locked; Hadi: level 2 whatever its cards; Trainer: needs none.
    std::vector<MyHero> unlocked = user().GetHeroUnlocked();
    EXPECT_EQ(Kinds(unlocked), (std::vector<HeroType>{HeroType::Hadi, HeroType::Trainer}));
    ASSERT_EQ(unlocked.size(), 2u);
    // The list hands out the owned record with its level, not just the kind.
    EXPECT_EQ(unlocked[0].lvl, 2);
    // 19 + 1 = 20 meets the need. Arash then appears first, where the profile has him, and not at
    // the end as the latest to be unlocked.
    user().AddCardToHero(HeroType::Arash, 1);
    EXPECT_EQ(Kinds(user().GetHeroUnlocked()),
              (std::vector<HeroType>{HeroType::Arash, HeroType::Hadi, HeroType::Trainer}));
}

TEST_F(ProfileHeroesTest, WithoutTheHeroTableOnlyTheLevelCounts) {
    // Hadi has ten times the cards the table asks for, but at level 0 he depends on the table to
    // count as unlocked.
    ASSERT_TRUE(Read(R"({"myHero":[{"hero":"Hadi","lvl":0,"card":50},{"hero":"Trainer","lvl":1}]})"));
    Pump();
    engine::Destroy(heroes->gameObject());
    scene->Step(0.02f);
    // The rest means nothing while a table is still reachable, so the test stops here if the
    // service survived.
    ASSERT_EQ(HeroDataCTRL::ins, nullptr);
    EXPECT_EQ(Kinds(user().GetHeroUnlocked()), (std::vector<HeroType>{HeroType::Trainer}));
}

}  // namespace
