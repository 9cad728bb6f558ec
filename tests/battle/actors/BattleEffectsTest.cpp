// The battle's visual effects: cell effects from the effect table, the mana text that merges
// quick gains, the decoration pool front, bursts, ghosts, lightning flashes and the sword gauge.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "battle/Cell.h"
#include "battle/ObjectPooler.h"
#include "battle/actors/EffectEnemyGhost.h"
#include "battle/actors/EffectGamePlay.h"
#include "battle/actors/EffectLight.h"
#include "battle/actors/EffectParticalController.h"
#include "battle/actors/EffectTemplates.h"
#include "battle/actors/EffectTextTween.h"
#include "battle/actors/EffectTimeHideController.h"
#include "battle/actors/FaildController.h"
#include "battle/actors/FaildControllerAnim.h"
#include "battle/actors/HomanaCtrlSword.h"
#include "battle/actors/ObjectGamePlayController.h"
#include "battle/actors/ParticleController.h"
#include "data/EnumText.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Prefab.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/WorldText.h"
#include "shell/ColorCtrl.h"
#include "support/LogCapture.h"

using namespace game;

namespace {

// Frame step for scene.Run. The 0.05 s margins in the tests below are three such frames, enough to
// see an end that falls between two frames.
constexpr float kFrame = 1.0f / 60.0f;

// Puts one cell, the effect table, the pooler and the pool front into a fresh scene for each test.
// The scene owns every object, so the raw pointers are only borrowed. The log is declared before
// the scene and so is destroyed after it.
class BattleEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.CreateObject("Effects")->AddComponent<ParticleController>()->particle = EffectTemplates::EffectTable();
        pooler = scene.CreateObject("Pools")->AddComponent<ObjectPooler>();
        front = scene.CreateObject("Front")->AddComponent<ObjectGamePlayController>();
        front->parametrCollection = EffectTemplates::DecorationPairs();
        // An unusual place, so that a copy found at this position can only have got it from the
        // front.
        front->transform().SetPosition({0, 9, 0});
        engine::GameObject* cellObject = scene.CreateObject("5");
        // The mana text heights expected below build on this y of 2: a rise starts at 2.1 and ends
        // at 2.6.
        cellObject->transform().SetPosition({1, 2, 0});
        cell = cellObject->AddComponent<Cell>();
        // Make finds its templates by name, so they have to be registered before a test body runs.
        EffectTemplates::Register();
    }
    void TearDown() override {
        // An error in the log fails any test of this fixture, so the cases with a missing row or
        // pair also have to pass without logging one.
        EXPECT_EQ(log.Count(engine::Log::Level::Error), 0u) << log.Text();
    }

    // Uses find rather than the index operator, so asking for a kind never adds an empty entry to
    // the cell. The entry stays after its effect hides: null means that no copy is held, not that
    // nothing is visible.
    EffectGamePlay* Shown(EffectOnCell kind) {
        auto it = cell->effectCollection.find(kind);
        return it == cell->effectCollection.end() ? nullptr : it->second.get();
    }
    // False both for a missing copy and for a hidden one. Where the difference matters, the tests
    // check Shown as well.
    bool Shows(EffectOnCell kind) {
        EffectGamePlay* e = Shown(kind);
        return e && e->gameObject()->activeSelf();
    }
    // A copy of a registered template, at the origin.
    engine::GameObject* Make(const char* name) {
        // Gives null for a name that is not registered, so callers assert the result before using
        // it.
        const engine::Prefab* p = engine::Prefab::Find(name);
        return p ? p->Instantiate() : nullptr;
    }

    test::LogCapture log;
    engine::Scene scene;
    ObjectPooler* pooler = nullptr;
    ObjectGamePlayController* front = nullptr;
    Cell* cell = nullptr;
};

TEST_F(BattleEffectsTest, SwitchedKindsStayUntilSwitchedOffAndPlayedKindsHideByThemselves) {
    // The flag is true for a kind that stays until OffEffect and false for one that ends by
    // itself. All of them are shown together on one cell, so no kind may replace or hide another.
    const std::pair<EffectOnCell, bool> kinds[] = {
        {EffectOnCell::SentryDmgInc, false},     {EffectOnCell::HexInSide, true},
        {EffectOnCell::ManaPowerUp, false},      {EffectOnCell::DestroyUnit, false},
        {EffectOnCell::AttackSpeedReduction, true}, {EffectOnCell::AttackSpeedInc, true},
        {EffectOnCell::ShamanPetOnUnit, true},   {EffectOnCell::DecUnitWithShaman, false},
        {EffectOnCell::StunUnit, true},          {EffectOnCell::Sleep, true},
        {EffectOnCell::IncMana, false},          {EffectOnCell::PlantingUnit, false},
        {EffectOnCell::SpawnUnit, false},        {EffectOnCell::MonkManaUp, true},
        {EffectOnCell::Merge, false}};
    for (auto [kind, switched] : kinds) cell->EffectController(kind, 3);
    for (auto [kind, switched] : kinds) {
        ASSERT_NE(Shown(kind), nullptr) << EnumText::Name(kind);
        EXPECT_TRUE(Shows(kind)) << EnumText::Name(kind);
        EXPECT_EQ(Shown(kind)->cell.get(), cell);
        EXPECT_EQ(Shown(kind)->effectOnCell, kind);
    }
    // Long enough for every self-hiding kind to end. The comparison with the flag then checks both
    // directions: played kinds are gone and switched kinds are still there.
    scene.Run(3, kFrame);
    for (auto [kind, switched] : kinds) EXPECT_EQ(Shows(kind), switched) << EnumText::Name(kind);
    // This also reaches the kinds that have already hidden themselves, so switching off a hidden
    // effect has to be harmless.
    for (auto [kind, switched] : kinds) cell->OffEffect(kind);
    for (auto [kind, switched] : kinds) EXPECT_FALSE(Shows(kind)) << EnumText::Name(kind);

    // A second show reuses the cell's copy.
    EffectGamePlay* merge = Shown(EffectOnCell::Merge);
    cell->EffectController(EffectOnCell::Merge);
    EXPECT_EQ(Shown(EffectOnCell::Merge), merge);
    EXPECT_TRUE(Shows(EffectOnCell::Merge));
}

TEST_F(BattleEffectsTest, AParticleEffectStartedAloneShowsAgainAfterItHidItself) {
    cell->EffectController(EffectOnCell::Merge);
    // The cell holds its effects by their base type. The cast reaches the particle system and also
    // proves which class the Merge row makes.
    auto* burst = dynamic_cast<EffectParticalController*>(Shown(EffectOnCell::Merge));
    ASSERT_NE(burst, nullptr);
    scene.Run(1.5f, kFrame);
    ASSERT_FALSE(burst->gameObject()->activeSelf());
    // Started directly, without the cell. Init has to activate the object again, restart the
    // particles and begin a new hide time; the last check fails if the old time is simply left
    // spent.
    burst->Init();
    EXPECT_TRUE(burst->gameObject()->activeSelf());
    EXPECT_TRUE(burst->particleSystem->isPlaying());
    scene.Run(1.5f, kFrame);
    EXPECT_FALSE(burst->gameObject()->activeSelf());
}

TEST_F(BattleEffectsTest, ManaGainsWithinTheRealTimeWindowMergeIntoOneText) {
    struct Case {
        const char* what;
        float gapReal;    // real seconds between the two gains of 5 and 7
        float timeScale;  // the rise runs in game time, the window in real time
        const char* text;
        bool merged;
    };
    // The last two rows swap the same two numbers between the clocks. Real gaps of 0.1 and 0.15 s
    // merge while 0.3 and 0.5 s do not, so a window measured in game time would get both of those
    // rows wrong.
    const Case cases[] = {
        {"0.1 s apart", 0.1f, 1, "12", true},
        {"0.5 s apart", 0.5f, 1, "7", false},
        {"0.3 s real, 0.15 s game", 0.3f, 0.5f, "7", false},
        {"0.15 s real, 0.3 s game", 0.15f, 2, "12", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Time::SetTimeScale(c.timeScale);
        scene.Run(1, kFrame);  // well past the window of the case before
        cell->EffectController(EffectOnCell::IncMana, 5);
        auto* text = dynamic_cast<EffectTextTween*>(Shown(EffectOnCell::IncMana));
        ASSERT_NE(text, nullptr);
        // Run takes real seconds: at scale 0.5, a gap of 0.3 moves game time by only 0.15.
        scene.Run(c.gapReal, kFrame);
        cell->EffectController(EffectOnCell::IncMana, 7);
        // A merged text shows the sum, 5 + 7 = 12, and a separate one only the new 7. PlainText
        // drops the sprite and size tags but keeps the space between them.
        EXPECT_EQ(text->txtMana->text(), std::string("<sprite=5> <size=150%>") + c.text);
        EXPECT_EQ(text->txtMana->PlainText(), std::string(" ") + c.text);
        EXPECT_NEAR(text->transform().position().y, 2.1f, 1e-4) << "the second rise starts from the cell";
        EXPECT_FLOAT_EQ(text->transform().position().x, 1);

        // One second of game time after the first gain: only a merged text still rises.
        float gapGame = c.gapReal * c.timeScale;
        // Ends 1.05 s of game time after the first gain. With a gap of 0.5 at scale 1 this runs
        // 0.55 s: the first rise ends and hides the text although the second began later. With a
        // merged gap of 0.1 it runs 0.95 s, and the text is still up because the merge replaced
        // the first end.
        scene.Run((1.0f - gapGame + 0.05f) / c.timeScale, kFrame);
        EXPECT_EQ(text->gameObject()->activeSelf(), c.merged);
        // Brings the time since the second gain to 1.1 s in each case. The text has then reached
        // its full height, even where it was hidden on the way.
        scene.Run((gapGame + 0.05f) / c.timeScale, kFrame);
        EXPECT_FALSE(text->gameObject()->activeSelf());
        EXPECT_NEAR(text->transform().position().y, 2.6f, 1e-4);
    }
}

TEST_F(BattleEffectsTest, APooledManaTextRisesFromTheGivenHeight) {
    engine::GameObject* copy = front->GetObject(TypeObject::IncMana, 10, true);
    ASSERT_NE(copy, nullptr);
    copy->transform().SetPosition({-2, 0, 0});
    auto* text = copy->GetComponent<EffectTextTween>();
    ASSERT_NE(text, nullptr);
    // Only the y of the given point is used: the rise goes from 1.1 to 1.6 while x stays at -2,
    // not 4.
    text->Init(25, {4, 1});
    EXPECT_EQ(text->txtMana->PlainText(), " 25");
    scene.Run(0.5f, kFrame);
    EXPECT_FLOAT_EQ(copy->transform().position().x, -2) << "x is not touched";
    EXPECT_GT(copy->transform().position().y, 1.1f);
    scene.Run(0.55f, kFrame);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_NEAR(copy->transform().position().y, 1.6f, 1e-4);
}

TEST_F(BattleEffectsTest, ThePoolFrontMakesEachKindsPoolOnceAndSetsTheActiveState) {
    engine::GameObject* marker = front->GetObject(TypeObject::EffectDestroyUnit);
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_EQ(marker->transform().position(), (engine::Vector3{0, 9, 0})) << "at the pool front";
    // Marks the first copy as in use; the next request still has to give a copy. The ring has five
    // places, the size used when none is passed.
    marker->SetActive(true);
    ASSERT_NE(front->GetObject(TypeObject::EffectDestroyUnit), nullptr);
    EXPECT_EQ(pooler->Ring("EffectDestroyUnit").size(), 5u);
    front->GetObject(TypeObject::EffectDestroyUnit, 20);
    EXPECT_EQ(pooler->Ring("EffectDestroyUnit").size(), 5u) << "a later size is ignored";

    engine::GameObject* text = front->GetObject(TypeObject::IncMana, 10, true);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->activeSelf());
    EXPECT_EQ(pooler->Ring("incmana").size(), 10u);
    // Without the third argument the copy comes back inactive. It must also differ from the active
    // text, which is still in use.
    engine::GameObject* idle = front->GetObject(TypeObject::IncMana);
    ASSERT_NE(idle, nullptr);
    EXPECT_FALSE(idle->activeSelf());
    EXPECT_NE(idle, text);

    // A kind without a pair gives nothing and makes no pool; the first pair of a kind counts.
    front->parametrCollection = {
        {TypeObject::EffectSleep, std::make_shared<const engine::Prefab>(EffectTemplates::SleepMark())},
        {TypeObject::EffectSleep, std::make_shared<const engine::Prefab>(EffectTemplates::Ghost())}};
    EXPECT_EQ(front->GetObject(TypeObject::EffectEnemyGhost), nullptr);
    EXPECT_FALSE(pooler->IsHasKey("EffectEnemyGhost"));
    // No pool for this kind exists yet, so the replaced pairs decide what it is filled with. The
    // second pair's template would carry an EffectEnemyGhost, so its absence shows that the first
    // pair won.
    engine::GameObject* sleep = front->GetObject(TypeObject::EffectSleep);
    ASSERT_NE(sleep, nullptr);
    EXPECT_EQ(sleep->GetComponent<EffectEnemyGhost>(), nullptr);
}

TEST_F(BattleEffectsTest, TheFirstRowOfAKindGivesItsTemplate) {
    NodeParticleObject table;
    // The build functions are empty because the two templates are only told apart by name and are
    // never instantiated.
    table.effectCollectio.emplace_back(EffectOnCell::Sleep, engine::Prefab("first", [](engine::GameObject&) {}));
    table.effectCollectio.emplace_back(EffectOnCell::Sleep, engine::Prefab("second", [](engine::GameObject&) {}));
    ASSERT_NE(table.GetEffect(EffectOnCell::Sleep), nullptr);
    EXPECT_EQ(table.GetEffect(EffectOnCell::Sleep)->name(), "first");
    EXPECT_EQ(table.GetEffect(EffectOnCell::StunUnit), nullptr);
    EXPECT_EQ(EffectTemplates::EffectTable().GetEffect(EffectOnCell::AddCharge), nullptr);
    cell->EffectController(EffectOnCell::AddCharge);  // no row: nothing shows, nothing breaks
    EXPECT_EQ(Shown(EffectOnCell::AddCharge), nullptr);
}

TEST_F(BattleEffectsTest, ATimedHideStartsItsTimeAgainAndZeroNeverHides) {
    auto* timed = scene.CreateObject("Timed")->AddComponent<EffectTimeHideController>(0.5f);
    auto* forever = scene.CreateObject("Forever")->AddComponent<EffectTimeHideController>(0.0f);
    // Calls the effect directly instead of through the cell's table. The kind passed here has no
    // influence on the hide time, which comes from the constructor argument.
    auto show = [this](EffectGamePlay* e) { e->Init(EffectOnCell::SentryDmgInc, cell, 0); };
    show(timed);
    show(forever);
    scene.Run(0.3f, kFrame);
    // The second show comes at 0.3 s. At 0.6 s the first 0.5 s would be over, so being visible
    // then proves the restart; at 0.85 s the second time is over too.
    show(timed);
    scene.Run(0.3f, kFrame);
    EXPECT_TRUE(timed->gameObject()->activeSelf()) << "0.3 s after the second show";
    scene.Run(0.25f, kFrame);
    EXPECT_FALSE(timed->gameObject()->activeSelf());
    scene.Run(5, kFrame);
    EXPECT_TRUE(forever->gameObject()->activeSelf());
}

TEST_F(BattleEffectsTest, BurstsShowAndHideInGameTime) {
    engine::Time::SetTimeScale(0.5f);
    engine::GameObject* miss = Make(EffectTemplates::kFaild);
    engine::GameObject* bare = scene.CreateObject("Bare");  // no particle system: still on time
    // Hidden before the component is added, so it starts in the same state as the template's copy
    // and Init has to show it.
    bare->SetActive(false);
    auto* bareBurst = bare->AddComponent<FaildController>();
    ASSERT_NE(miss, nullptr);
    ASSERT_FALSE(miss->activeSelf());
    miss->GetComponent<FaildController>()->Init();
    bareBurst->Init();
    EXPECT_TRUE(miss->activeSelf());
    EXPECT_TRUE(bare->activeSelf());
    EXPECT_TRUE(miss->GetComponent<FaildController>()->particleSystem->isPlaying());
    // A burst lasts 1 s of game time, which is 2 s here. One that counted real time would already
    // be gone.
    scene.Run(1.9f, kFrame);  // 0.95 s of game time
    EXPECT_TRUE(miss->activeSelf());
    EXPECT_TRUE(bare->activeSelf());
    scene.Run(0.15f, kFrame);
    EXPECT_FALSE(miss->activeSelf());
    EXPECT_FALSE(bare->activeSelf());

    engine::Time::SetTimeScale(1);
    engine::GameObject* shield = Make(EffectTemplates::kShieldBreak);
    ASSERT_NE(shield, nullptr);
    auto* anim = shield->GetComponent<FaildControllerAnim>();
    anim->Init();
    scene.Step(kFrame);
    ASSERT_NE(anim->animator.get(), nullptr);
    EXPECT_TRUE(anim->animator->IsInState("break"));
    // The length is read from the component, so the test follows the template's value. At scale 1
    // it is also the real time to wait.
    scene.Run(anim->duration - 0.1f, kFrame);
    EXPECT_TRUE(shield->activeSelf());
    scene.Run(0.15f, kFrame);
    EXPECT_FALSE(shield->activeSelf());
}

TEST_F(BattleEffectsTest, AGhostTurnsToItsTargetSwellsAndFliesThereInTwoSeconds) {
    engine::GameObject* copy = front->GetObject(TypeObject::EffectEnemyGhost, 5);
    ASSERT_NE(copy, nullptr);
    copy->transform().SetPosition({1, 1, 0});
    auto* ghost = copy->GetComponent<EffectEnemyGhost>();
    // The target is straight above, hence 90 degrees. The swell peaks at scale 1.1 after 0.5 s and
    // is back at 1 after 1 s; the flight takes the second second.
    ghost->Init({1, 4, 0});
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_NEAR(copy->transform().eulerAngles().z, 90, 1e-3);
    scene.Run(0.5f, kFrame);
    EXPECT_NEAR(copy->transform().localScale().x, 1.1f, 1e-3);
    scene.Run(0.5f, kFrame);
    EXPECT_NEAR(copy->transform().localScale().x, 1.0f, 1e-3);
    EXPECT_NEAR(copy->transform().position().y, 1, 1e-3) << "it swells in place first";
    scene.Run(0.95f, kFrame);
    EXPECT_TRUE(copy->activeSelf());
    scene.Run(0.1f, kFrame);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_NEAR(copy->transform().position().y, 4, 1e-4);

    ghost->transform().SetPosition({0, 0, 0});
    ghost->targetPos = {-1, -1, 0};
    ghost->RotateToTarget();
    // The direction to (-1, -1) is -135 degrees, or 225. Adding 360 and taking the remainder
    // accepts either form.
    EXPECT_NEAR(std::fmod(copy->transform().eulerAngles().z + 360, 360), 225, 1e-3);
}

TEST_F(BattleEffectsTest, ALightningFlashTakesItsKindsColourAndHidesADurationAfterItsFirstShow) {
    auto colours = std::make_shared<Data_Color>();
    colours->data = {{"effectlight_TESLA", {10, 20, 30, 255}}};
    scene.CreateObject("Colours")->AddComponent<ColorCtrl>()->data = colours;
    engine::GameObject* copy = Make(EffectTemplates::kEffectLight);
    ASSERT_NE(copy, nullptr);
    auto* light = copy->GetComponent<EffectLight>();
    ASSERT_NE(light->Background.get(), nullptr);
    light->Duration = 0.4f;
    EXPECT_TRUE(light->CanEffect);

    light->Init(EffectType::Tesla);
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_FALSE(light->CanEffect);
    EXPECT_EQ(light->Background->color(), (Color32{10, 20, 30, 255}).ToColor()) << "keys match in any case";
    EXPECT_NEAR(copy->transform().localScale().x, EffectLight::kStartScale, 1e-4);
    EXPECT_NEAR(std::fmod(copy->transform().eulerAngles().z + 360, 360), 340, 1e-3) << "twisted at once";
    // The second show comes at 0.2 s and changes the kind and colour but not the end. The flash is
    // still visible at 0.38 s and gone at 0.42 s, whereas a restarted time would have kept it
    // until 0.6 s.
    scene.Run(0.2f, kFrame);
    light->Init(EffectType::LightningMage);  // no entry: white
    EXPECT_EQ(light->EffectType, EffectType::LightningMage);
    EXPECT_EQ(light->Background->color(), engine::Color::white());
    scene.Run(0.18f, kFrame);
    EXPECT_TRUE(copy->activeSelf());
    scene.Run(0.04f, kFrame);
    EXPECT_FALSE(copy->activeSelf()) << "Duration after the first show";
    EXPECT_TRUE(light->CanEffect);
}

TEST_F(BattleEffectsTest, TheSwordGaugeTravelsInProportionToTheAmountWithinItsRange) {
    engine::GameObject* sword = Make(EffectTemplates::kHomanaSword);
    ASSERT_NE(sword, nullptr);
    auto* gauge = sword->GetComponentInChildren<HomanaCtrlSword>();
    ASSERT_NE(gauge, nullptr);
    gauge->max = 0.4f;
    // The x is minus the amount, limited to 0..1, times max: 0.5 * 0.4 gives -0.2, and 2400 / 2000
    // = 1.2 is cut to 1. The order matters: the NaN row follows a full gauge, so reaching 0 takes
    // a real move and cannot be a call that was ignored.
    const std::pair<float, float> cases[] = {{0.5f, -0.2f},
                                             {1.5f, -0.4f},
                                             {-1, 0},
                                             {1, -0.4f},
                                             {std::numeric_limits<float>::quiet_NaN(), 0},
                                             {2400.0f / 2000, -0.4f}};
    for (auto [amount, x] : cases) {
        gauge->SetHomana(amount);
        scene.Run(gauge->duration + 0.05f, kFrame);
        EXPECT_NEAR(gauge->transform().localPosition().x, x, 1e-4) << amount;
    }
    // The last case left the gauge at -0.4, so this return to 0 is a real move as well.
    gauge->Defult();
    scene.Run(0.1f, kFrame);
    EXPECT_NEAR(gauge->transform().localPosition().x, 0, 1e-4);
}

}  // namespace
