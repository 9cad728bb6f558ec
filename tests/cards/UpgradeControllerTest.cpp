// The card level-up screen built from its declaration in the menu scene, stepped on game time:
// the sequence's timeline with and without cards left, the skip and close taps, the rows of each
// unit in the screen's order and sign style, the critical-damage row and the closing with and
// without a queued page.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "backend/ProfileTestSupport.h"
#include "backend/RemoteConfig.h"
#include "backend/profile.h"
#include "battle/actors/AUDGanerate.h"
#include "cards/DetailsCardCtrl.h"
#include "cards/UnitCard.h"
#include "cards/UpgradeAbilityNode.h"
#include "cards/UpgradeController.h"
#include "data/EnumText.h"
#include "data/UnitDataCTRL.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/SilentAudio.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/AlarmController.h"
#include "shell/ButtonClickController.h"
#include "shell/UiCtrl.h"

namespace upgrade_test {

using namespace game;

const std::string S = UpgradeController::SHORT_CUT_TIME;

constexpr const char* kUnits = R"([
 {"unit": "archer", "unitType": "Damage", "target": "first", "rarity": "common", "grouping": "Past",
  "lvlData": [{"cardLvl": 1, "dmg": 10, "atkInr": 1.5, "sword": 0.01},
              {"cardLvl": 2, "dmg": 5, "atkInr": -0.25, "sword": 0.015},
              {"cardLvl": 3, "dmg": 5, "sword": 0.025}]},
 {"unit": "fireMage", "unitType": "Damage", "target": "rnd", "rarity": "common", "grouping": "Past",
  "lvlData": [{"cardLvl": 1, "dmg": 8, "sword": 0.01}, {"cardLvl": 2, "dmg": 4, "sword": 0.02}]},
 {"unit": "Trapper", "unitType": "Debuff", "target": "first", "rarity": "rare", "grouping": "Present",
  "lvlData": [{"cardLvl": 1, "maxSlow": 0.5, "slowTarget": 0.15, "trapDur": 3},
              {"cardLvl": 2, "slowTarget": 0.05, "trapDur": 0.5, "dmgIncWithPowerUp": 0.1}]},
 {"unit": "Stasis", "unitType": "Special", "target": "rnd", "rarity": "epic", "grouping": "Future",
  "lvlData": [{"cardLvl": 1, "trapDur": 1.75, "stunDur": 1.125}, {"cardLvl": 2, "trapDur": 0.25}]},
 {"unit": "Daryad", "unitType": "Debuff", "target": "first", "rarity": "epic", "grouping": "Myth",
  "lvlData": [{"cardLvl": 1, "atkSpeedReduction": 0.2, "negativeEffectDur": 2},
              {"cardLvl": 2, "atkSpeedReduction": 0.05, "negativeEffectDur": 0.5}]},
 {"unit": "Demonologist", "unitType": "summon", "target": "first", "rarity": "epic", "grouping": "Myth",
  "lvlData": [{"cardLvl": 1, "generateMana": 0.5, "monsterHealth": 0.30}, {"cardLvl": 2, "monsterHealth": 0.05}]}
])";

constexpr const char* kCosts = R"({"baceCriticalDamage": 0,
    "unitLvlCardNeed_common": [2, 4, 10], "unitLvlCoin_common": [5, 20, 50],
    "unitLvlCardNeed_rare": [1, 2], "unitLvlCoin_rare": [1, 2],
    "unitLvlCardNeed_epic": [1, 2], "unitLvlCoin_epic": [1, 2]})";

constexpr float kFrame = 1.0f / 60.0f;

// One shown row: title, value and change label.
using Row = std::tuple<std::string, std::string, std::string>;

class UpgradeControllerTest : public profile_test::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        audio = engine::Audio::UseSilent();
        BuildScene(kUnits);
        remote->SetConfig(profile_test::Parse(kCosts));
        scene->CreateObject("AUDGanerate")->AddComponent<AUDGanerate>();
        ASSERT_TRUE(Read(R"({"level":1,"xp":0,"coin":1000,"gem":0,"crystal":0,
            "myUnits":[{"unit":"archer","lvl":1,"card":6},{"unit":"fireMage","lvl":1,"card":2},
                       {"unit":"Trapper","lvl":1,"card":3},{"unit":"Stasis","lvl":1,"card":1},
                       {"unit":"Daryad","lvl":1,"card":1},{"unit":"Demonologist","lvl":1,"card":1}]})"));
        Pump();
        user().CritDmg = 37;
        ASSERT_TRUE(upgrade && upgrade->UnitCard && upgrade->CriticalDmgAbility);
    }

    // Opens the screen as the level-up request does; the clock restarts at 0.
    void Start(UnitName unit) {
        frames = 0;
        audio->ClearLog();
        ui->ShowUpgradeUnit(unit);
    }
    // Steps game time to `seconds` after Start.
    void RunTo(float seconds) {
        const int target = static_cast<int>(std::lround(seconds / kFrame));
        for (; frames < target; ++frames) scene->Step(kFrame);
    }
    int Points() const { return audio->PlayCount("UpgradeUnitMidPartical"); }
    int Finishes() const { return audio->PlayCount("UpgradeUnitFinish"); }
    static bool Shown(const engine::GameObject* o) { return o && o->activeSelf(); }

    // The statistic rows in sight (shown and grown past nothing: a row whose icon arrived early is
    // shown at scale 0), then the critical-damage row when in sight.
    std::vector<Row> Rows() const {
        std::vector<Row> rows;
        auto add = [&rows](const UpgradeAbilityNode* r) {
            if (!r || !Shown(r->gameObject()) || r->transform().localScale().x <= 0.0f) return;
            rows.emplace_back(r->title->text(), r->description->text(), r->plusDescription->text());
        };
        for (const auto& r : upgrade->upgradeAbilityNodeCollection) add(r.get());
        add(upgrade->CriticalDmgAbility.get());
        return rows;
    }
    int RowsShown() const { return static_cast<int>(Rows().size()); }
    std::string Counter() const { return upgrade->txtCurrentCard->text(); }
    std::string Level() const { return upgrade->UnitCard->txtLvl->text(); }
    float Bar() const { return upgrade->UnitCard->navbarCard->fillAmount(); }
    bool SafeAreaShown() const { return Shown(ui->safeArea.get()); }

    std::shared_ptr<engine::SilentAudio> audio;
    int frames = 0;
};

TEST_F(UpgradeControllerTest, SequenceWithoutTapsFollowsItsTimeline) {
    Start(UnitName::archer);  // 6 cards held, 2 needed: 4 left, and 4 needed at level 2
    EXPECT_TRUE(Shown(upgrade->gameObject()));
    EXPECT_FALSE(SafeAreaShown());
    EXPECT_EQ(upgrade->txtNeedCard->text(), "2");
    const std::string oldLevel = Level();

    struct Moment {
        float t;
        const char* counter;  // "" while it scrambles
        bool newLevel;
        int points, finishes, rows;
        int sides, magic;  // whether the side bursts and the big burst play; -1: not looked at
        bool end;
    };
    const Moment moments[] = {
        {0.10f, "6", false, 0, 0, 0, 0, 0, false},
        {0.35f, "", false, 0, 0, 0, 1, 0, false},
        {2.05f, "", false, 0, 0, 0, -1, 0, false},
        {2.15f, "4", true, 0, 0, 0, -1, 0, false},
        {2.30f, "4", true, 1, 0, 0, -1, 0, false},
        {3.20f, "4", true, 4, 0, 0, -1, 0, false},
        {3.40f, "4", true, 4, 0, 0, -1, 0, false},
        {3.50f, "4", true, 5, 0, 0, -1, 1, false},
        {3.80f, "4", true, 5, 0, 0, -1, -1, false},
        {3.90f, "4", true, 6, 1, 1, -1, -1, false},
        {4.40f, "4", true, 6, 1, 2, -1, -1, false},
        {4.80f, "4", true, 6, 1, 2, -1, -1, false},
        {4.90f, "4", true, 6, 1, 3, -1, -1, false},
        {5.20f, "4", true, 6, 1, 3, -1, -1, false},
        {5.30f, "4", true, 6, 1, 3, -1, -1, true},
    };
    for (const Moment& m : moments) {
        RunTo(m.t);
        SCOPED_TRACE(::testing::Message() << "t = " << m.t);
        if (*m.counter) EXPECT_EQ(Counter(), m.counter);
        EXPECT_EQ(Level() != oldLevel, m.newLevel) << Level();
        EXPECT_EQ(Points(), m.points);
        EXPECT_EQ(Finishes(), m.finishes);
        EXPECT_EQ(RowsShown(), m.rows);
        if (m.sides >= 0) EXPECT_EQ(upgrade->CardParticleLeft->isPlaying(), m.sides == 1);
        if (m.magic >= 0) EXPECT_EQ(upgrade->MagicalCardPartical->isPlaying(), m.magic == 1);
        EXPECT_EQ(upgrade->isEnd, m.end);
    }
    EXPECT_EQ(upgrade->txtNeedCard->text(), "4");
    // The bar ran empty by 1.75, then refilled towards 4 of 4 from 2.35 to 3.85.
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
    // The first row's change label punched in when the row landed at 4.25.
    EXPECT_EQ(upgrade->upgradeAbilityNodeCollection[0]->plusDescription->transform().localScale().x, 1.0f);
}

TEST_F(UpgradeControllerTest, WithNoCardsLeftTheBarStaysEmptyAndTheRowsComeEarlier) {
    Start(UnitName::fireMage);  // 2 cards, 2 needed
    RunTo(2.15f);
    EXPECT_EQ(Counter(), "0");
    RunTo(2.30f);
    EXPECT_EQ(Finishes(), 0);
    EXPECT_EQ(RowsShown(), 0);
    RunTo(2.40f);
    EXPECT_FLOAT_EQ(Bar(), 0.0f);
    EXPECT_EQ(Finishes(), 1);
    EXPECT_EQ(RowsShown(), 1);
    // Damage at index 0 and critical damage at index 1: the end follows 0.4 s after the rows start.
    RunTo(2.70f);
    EXPECT_FALSE(upgrade->isEnd);
    RunTo(2.80f);
    EXPECT_TRUE(upgrade->isEnd);
    RunTo(3.40f);  // the critical row pops in from 2.85, after the end
    EXPECT_EQ(Rows(), (std::vector<Row>{{"abilityUnit_Damage", "8", "+4"}, {"آسیب بحرانی", "37%", "+3%"}}));
    EXPECT_FLOAT_EQ(Bar(), 0.0f);
}

TEST_F(UpgradeControllerTest, ATapDuringTheCounterEndsAtOnceAndTheNextTapCloses) {
    Start(UnitName::archer);
    RunTo(1.0f);
    upgrade->CheckToDeActive();
    EXPECT_EQ(Counter(), "4");
    EXPECT_NE(Level().find("2"), std::string::npos) << Level();
    EXPECT_EQ(upgrade->txtNeedCard->text(), "4");
    EXPECT_TRUE(upgrade->isEnd);
    const std::vector<Row> rows = Rows();
    EXPECT_EQ(rows, (std::vector<Row>{{"abilityUnit_Damage", "10", "+5"},
                                      {"abilityUnit_AttackInterval", "1.5" + S, " -0.25" + S},
                                      {"آسیب بحرانی", "37%", "+2%"}}));
    // No animation: every row at full size with its label shown.
    for (const auto& r : upgrade->upgradeAbilityNodeCollection) {
        if (!Shown(r->gameObject())) continue;
        EXPECT_EQ(r->transform().localScale().x, 1.0f);
        EXPECT_TRUE(Shown(r->plusDescription->gameObject()));
    }
    // The bar finishes on its own; the rows are not built twice.
    RunTo(4.0f);
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
    EXPECT_EQ(Rows(), rows);
    EXPECT_EQ(Finishes(), 1);

    upgrade->CheckToDeActive();
    EXPECT_FALSE(Shown(upgrade->gameObject()));
    EXPECT_TRUE(SafeAreaShown());
}

TEST_F(UpgradeControllerTest, ATapAfterTheRowsBeganCompletesThem) {
    Start(UnitName::archer);
    RunTo(4.0f);  // the first row is popping in, the second and the critical row wait
    ASSERT_EQ(RowsShown(), 1);
    upgrade->CheckToDeActive();
    EXPECT_TRUE(upgrade->isEnd);
    EXPECT_EQ(RowsShown(), 3);
    for (const auto* r : {upgrade->upgradeAbilityNodeCollection[0].get(), upgrade->upgradeAbilityNodeCollection[1].get(),
                          upgrade->CriticalDmgAbility.get()}) {
        EXPECT_EQ(r->transform().localScale().x, 1.0f);
        EXPECT_TRUE(Shown(r->plusDescription->gameObject()));
        EXPECT_EQ(r->plusDescription->transform().localScale().x, 1.0f);
    }
    upgrade->CheckToDeActive();
    EXPECT_FALSE(Shown(upgrade->gameObject()));
}

TEST_F(UpgradeControllerTest, RowsFollowTheScreensOrderAndSignStyle) {
    struct Case {
        UnitName unit;
        std::vector<Row> rows;
        std::vector<std::string> icons;
    };
    const Case cases[] = {
        // The Trapper's trap duration second in the list; a statistic rising from 0 shows its 0.
        {UnitName::Trapper,
         {{"abilityUnit_TrapperBuffDuration", "3" + S, "+0.5" + S},
          {"abilityUnit_DmgIncWithPowerUp", "0%", "+10.0%"},
          {"abilityUnit_SlowTarget", "15%", "+5%"}},
         {"Detail_Unit_TrapperBuffDuration", "Detail_Unit_dmgIncWithPowerUp", "Detail_Unit_SlowTarget"}},
        // The Stasis's at its own place with its own icon.
        {UnitName::Stasis, {{"abilityUnit_TrapDuration", "1.75" + S, "+0.25" + S}}, {"Detail_Unit_TrapDur_Statis"}},
        {UnitName::Daryad,
         {{"abilityUnit_AtkSpeedReduction", "20%", " -5%"}, {"abilityUnit_NegativeEffectDur", "2" + S, " - 0.5" + S}},
         {"Detail_Unit_AtkSpeedReduction", "Detail_Unit_NegativeEffectDur"}},
        {UnitName::Demonologist, {{"abilityUnit_MonsterHealth", "30.00%", "+5.00%"}}, {"Detail_Unit_MonsterHealth"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumText::Name(c.unit));
        Start(c.unit);
        upgrade->CheckToDeActive();
        Pump();  // the icons arrive
        std::vector<Row> rows = Rows();
        ASSERT_EQ(rows.size(), c.rows.size() + 1);
        EXPECT_EQ(std::get<0>(rows.back()), "آسیب بحرانی");
        rows.pop_back();
        EXPECT_EQ(rows, c.rows);
        for (size_t i = 0; i < c.icons.size(); ++i) {
            const engine::SpritePtr& sprite = upgrade->upgradeAbilityNodeCollection[i]->icon->sprite();
            ASSERT_TRUE(sprite);
            EXPECT_EQ(sprite->address, "Unit/Detail_Unit[" + c.icons[i] + "]");
        }
        upgrade->CheckToDeActive();
    }
}

TEST_F(UpgradeControllerTest, TheCriticalRowShowsTheSummedSwordAndTheEndWaitsForItsIndex) {
    Start(UnitName::Trapper);  // 2 cards left; three statistic rows: the critical row is at index 3
    // 0.4 s plus 3 / 2 = 1 whole second after the rows start at 3.85.
    RunTo(3.85f + 1.35f);
    EXPECT_FALSE(upgrade->isEnd);
    RunTo(3.85f + 1.45f);
    EXPECT_TRUE(upgrade->isEnd);
    RunTo(3.85f + 1.6f);  // the critical row pops in from 3.85 + 3 x 0.5
    EXPECT_EQ(upgrade->CriticalDamage, 0);  // the Trapper's levels carry no sword
    EXPECT_EQ(Rows().back(), (Row{"آسیب بحرانی", "37%", "+0%"}));

    // archer: 0.01 + 0.015 at level 2 is 2.5, truncated to 2.
    Start(UnitName::archer);
    upgrade->CheckToDeActive();
    EXPECT_EQ(upgrade->CriticalDamage, 2);
}

TEST_F(UpgradeControllerTest, ClosingRunsTheQueuedPagesOrBringsTheCollectionBack) {
    // The cards tab badge, left showing a stale count: the close recounts it (a tab of no kind: off).
    engine::GameObject* tab = scene->CreateObject("TabCard");
    auto* button = tab->AddComponent<ButtonClickController>();
    auto* badge = tab->AddComponent<AlarmController>();
    badge->objAlarm = scene->CreateObject("Badge", &tab->transform());
    badge->txtNumber = scene->CreateObject("Number", &tab->transform())->AddComponent<engine::ui::Label>();
    button->alarmController = badge;
    button->typeNumber = ButtonClickController::TypeNumber::None;
    badge->Init(true, 99);
    ui->TabCardDetail = button;

    details->Init(*units->NodeUnitData->GetData(UnitName::archer), false, 1, false);
    Pump();
    ASSERT_TRUE(Shown(details->gameObject()));

    // With a queued page: it runs, the safe area stays hidden and the popup stays open.
    Start(UnitName::archer);
    std::vector<int> ran;
    ui->SetNextShowUpgrade([&ran] { ran.push_back(1); });
    ui->SetNextShowUpgrade([&ran] { ran.push_back(2); });
    EXPECT_TRUE(ran.empty());
    upgrade->CheckToDeActive();
    upgrade->CheckToDeActive();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_TRUE(upgrade->NextPage.empty());
    EXPECT_FALSE(SafeAreaShown());
    EXPECT_TRUE(Shown(details->gameObject()));
    EXPECT_FALSE(Shown(badge->objAlarm.get()));
    ui->SetNextShowUpgrade([&ran] { ran.push_back(3); });  // closed: runs at once
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));

    // Without: the safe area is back and the popup hidden.
    Start(UnitName::archer);
    upgrade->CheckToDeActive();
    upgrade->CheckToDeActive();
    EXPECT_TRUE(SafeAreaShown());
    Pump();
    EXPECT_FALSE(Shown(details->gameObject()));
}

TEST_F(UpgradeControllerTest, StartingAgainLeavesNothingOfTheLastSequence) {
    Start(UnitName::archer);
    RunTo(4.0f);
    Start(UnitName::fireMage);  // the archer's end and rows must not leak into this one
    EXPECT_FALSE(upgrade->isEnd);
    EXPECT_EQ(RowsShown(), 0);
    RunTo(1.6f);  // past the archer's pending end
    EXPECT_FALSE(upgrade->isEnd);
    EXPECT_EQ(RowsShown(), 0);
    RunTo(2.9f);
    EXPECT_TRUE(upgrade->isEnd);
    EXPECT_EQ(std::get<0>(Rows().front()), "abilityUnit_Damage");
}

}  // namespace upgrade_test
