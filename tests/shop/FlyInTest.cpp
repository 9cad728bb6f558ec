// The reward fly-in: the credit when a task starts, the queue of an inactive layer, the icons
// that spring up and fly into the top bar, the counter that counts up once from what it shows,
// and the fly-ins that stop or end early.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "backend/ProfileTestSupport.h"
#include "backend/profile.h"
#include "battle/actors/AUDGanerate.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/SilentAudio.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"
#include "shop/Collecting.h"
#include "shop/CollectionController.h"
#include "shop/FlyInTemplates.h"
#include "shop/NodeInstantiateCollecting.h"
#include "shop/ObjectTakeParticle.h"

using namespace game;

namespace {

// One step is a sixtieth of a second. Icons appear one per frame, so the timings in these tests
// depend on this value.
constexpr float kFrame = 1.0f / 60.0f;

// Builds by hand the top bar parts that fly-ins aim at, and starts every test from 100 coins, 10
// gems, 30 experience and level 2. Time moves only through Run and Pump, so a test can stop
// between an icon's appearance and its landing.
class FlyInTest : public profile_test::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        // The silent device logs the sounds it is asked to play, which lets the tests count
        // landings by their collect sound.
        audio = engine::Audio::UseSilent();
        BuildScene(profile_test::kSmallUnitTable);
        aud = scene->CreateObject("AUDGanerate")->AddComponent<AUDGanerate>();
        top->imgCoin = Icon("imgCoin", {900, 1800});
        top->imgGem = Icon("imgGem", {600, 1800});
        top->imgXP = Icon("imgXP", {200, 1800});
        // Crystals aim at a plain object, while the other kinds aim at an Image of the top bar.
        top->posCrystal = scene->CreateObject("posCrystal");
        top->posCrystal->transform().SetPosition({700, 1700, 0});
        top->txtCoin = Text("txtCoin");
        top->txtGem = Text("txtGem");
        top->txtCup = Text("txtCup");
        top->TxtCrystal = Text("TxtCrystal");
        top->txtXP = Text("txtXP");
        start = scene->CreateObject("DefultPositionStart");
        start->transform().SetPosition({540, 900, 0});
        // Used as the starting point when a task brings no StartPos of its own.
        flyIn->DefultPositionStart = start;
        ASSERT_TRUE(Read(R"({"coin": 100, "gem": 10, "xp": 30})"));
        // The level picks the experience goal in the XP counter; at level 2 it reads "/200".
        user().userLevel = 2;
        Pump();
        // Seeded last, so random draws made while the scene is being set up do not shift the
        // sequence the tests get.
        engine::Random::InitState(3);
    }
    engine::ui::Image* Icon(const char* name, engine::Vector3 at) {
        engine::GameObject* o = scene->CreateObject(name);
        o->transform().SetPosition(at);
        return o->AddComponent<engine::ui::Image>();
    }
    engine::ui::Label* Text(const char* name) {
        return scene->CreateObject(name)->AddComponent<engine::ui::Label>();
    }
    void Run(float seconds) {
        // Steps whole frames until the summed time reaches `seconds`, so it can run slightly over
        // but not stop short by a frame.
        for (float t = 0; t < seconds; t += kFrame) scene->Step(kFrame);
    }
    // Live icon objects of a kind in the scene.
    int LiveIcons(TypeParticle kind) const {
        int n = 0;
        // Icons are recognised by object name, so an instance has to carry the name IconName
        // gives. Objects waiting to be destroyed are still listed by the scene and must be left
        // out, or an icon that has landed would be counted.
        for (const auto& o : scene->AllObjects())
            n += o->name() == FlyInTemplates::IconName(kind) && !o->destroyPending();
        return n;
    }
    Collecting* Running(size_t i = 0) const {
        // Returns null when fewer fly-ins are running, so callers assert on it before use. Index 0
        // is the one started earliest.
        return i < flyIn->collectingCollection.size() ? flyIn->collectingCollection[i].get() : nullptr;
    }

    std::shared_ptr<engine::SilentAudio> audio;
    AUDGanerate* aud = nullptr;
    engine::GameObject* start = nullptr;
};

// Up to 10 each unit gets its own icon; above that the count goes by bands: 12 up to 5000, 15 up
// to 100000, then 20. Zero and negative amounts give none. The cases sit on both sides of each
// limit.
TEST_F(FlyInTest, TheIconCountFollowsTheAmountWon) {
    struct Case {
        int32_t amount;
        int32_t icons;
    };
    const Case cases[] = {{1, 1},     {7, 7},       {10, 10},     {11, 12},    {5000, 12},
                          {5001, 15}, {100000, 15}, {100001, 20}, {0, 0},      {-4, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(Collecting::GetCountIcon(c.amount), c.icons) << c.amount;
        // Without icons there is no running fly-in to inspect.
        if (c.icons == 0) continue;
        // Crystals are used because the layer does not credit them, so the profile stays the same
        // through the loop.
        flyIn->AddTask(NodeInstantiateCollecting(TypeParticle::Crystal, c.amount));
        Run(0.4f);  // every icon is out; none has landed
        // Even 20 icons are out after 20 frames, about 0.33 s, while a single icon needs about 1.1
        // s to land. At 0.4 s the list is therefore complete for every amount.
        ASSERT_NE(Running(), nullptr);
        EXPECT_EQ(Running()->coins.size(), static_cast<size_t>(c.icons)) << c.amount;
        EXPECT_EQ(LiveIcons(TypeParticle::Crystal), c.icons) << c.amount;
        // Ends this fly-in so that Running() and LiveIcons see only the next case's.
        flyIn->Kill();
        Pump(1);
    }
}

// The profile is credited in full when the task starts, and the label catches up only when icons
// land. Twelve icons land, yet the label rises by 50 in total, so later landings must not start
// the count again.
TEST_F(FlyInTest, CoinsAreCreditedAtTheStartAndTheCounterCountsUpOnceFromWhatItShows) {
    struct Case {
        const char* shown;
        const char* counted;
    };
    // The label, not the profile, is where the count starts; a label without a number starts at 0.
    const Case cases[] = {{"1,000", "1,050"}, {"12 345", "12,395"}, {"", "50"}, {"سکه", "50"}};
    // The expected balance grows by 50 per case, from 150 to 300, whatever the label was made to
    // say.
    int32_t coins = user().coin;
    for (const Case& c : cases) {
        top->txtCoin->SetText(c.shown);
        // Cleared per case; otherwise the twelve landings of earlier cases would add to the count.
        audio->ClearLog();
        flyIn->AddTask(NodeInstantiateCollecting(TypeParticle::Coin, 50));
        coins += 50;
        // Separators are skipped when the label is read: "12 345" counts as 12345 and ends as
        // "12,395", now with a comma.
        EXPECT_EQ(user().coin, coins) << "credited before any icon moves";
        EXPECT_EQ(top->txtCoin->text(), c.shown) << "the label waits for the icons";
        ASSERT_NE(Running(), nullptr);
        EXPECT_EQ(Running()->spawnLocation, engine::Vector3(540, 900, 0)) << "the layer's default start";

        Run(1.4f);  // 12 icons: the first lands at about 1.3 s
        EXPECT_TRUE(Running()->IsAnimText);
        // The other eleven icons land 0.1 s apart, the last at about 2.4 s. That leaves roughly
        // 1.5 s for the counter to finish.
        Run(2.5f);
        EXPECT_EQ(top->txtCoin->text(), c.counted) << c.shown;
        EXPECT_EQ(audio->PlayCount("CollectCoin"), 12) << "one collect sound per landing";
        EXPECT_TRUE(flyIn->collectingCollection.empty()) << "the last landing ends the fly-in";
        EXPECT_EQ(LiveIcons(TypeParticle::Coin), 0);
        // Landing must not credit a second time.
        EXPECT_EQ(user().coin, coins);
    }
}

// Icons are launched from the end of the list to its beginning, so `icons[4]` goes first and
// `icons[0]` last.
TEST_F(FlyInTest, TheIconsFlyFromTheLastOneBackIntoTheTopBarIcon) {
    flyIn->AddTask(NodeInstantiateCollecting(TypeParticle::Coin, 5, engine::Vector3(100, 100, 0)));
    Collecting* fly = Running();
    ASSERT_NE(fly, nullptr);
    Run(0.1f);
    // A copy, because the fly-in and its own list go away with the last landing. A Ref to a
    // destroyed object tests false, which is how the landings are seen below.
    const std::vector<engine::Ref<engine::GameObject>> icons = fly->coins;
    ASSERT_EQ(icons.size(), 5u);
    for (const auto& icon : icons) {
        const engine::Vector3 at = icon->transform().position();
        EXPECT_GE(at.x, 100 + fly->minX - 1e-3f);
        EXPECT_LE(at.x, 100 + fly->maxX + 1e-3f);
        // The vertical bounds are 30 wider than the scatter because the appearance punch moves an
        // icon up and down but not sideways.
        EXPECT_GE(at.y, 100 + fly->minY - 30 - 1e-3f) << "within the scatter and the punch";
        EXPECT_LE(at.y, 100 + fly->maxY + 30 + 1e-3f);
    }
    // Flights start after the appearance (a frame per icon) and the 0.1 s delay, 0.1 s apart, and
    // last 1 s: the last icon lands at about 1.2 s, the one before it 0.1 s later.
    Run(1.15f);
    // About 1.25 s have passed: icon 4 landed at about 1.18 s and icon 3 is due at about 1.28 s.
    EXPECT_FALSE(icons[4]) << "the last icon flew first";
    EXPECT_TRUE(icons[0]);
    Run(0.1f);
    // Now at about 1.35 s, after icon 3 and before icon 2, due at about 1.38 s.
    EXPECT_FALSE(icons[3]);
    EXPECT_TRUE(icons[0]);
    Run(0.5f);
    // Icon 0 lands at about 1.58 s, well inside the 1.85 s run so far.
    EXPECT_FALSE(icons[0]);
    EXPECT_TRUE(flyIn->collectingCollection.empty());
}

// While the layer is inactive a task is only stored: neither the profile nor the list of running
// fly-ins changes. Activation starts them in the order they were added.
TEST_F(FlyInTest, AnInactiveLayerQueuesTasksAndCreditsThemInOrderWhenActivated) {
    flyIn->ChangeActive(false);
    flyIn->AddTask(NodeInstantiateCollecting(TypeParticle::Coin, 5));
    flyIn->AddTask(NodeInstantiateCollecting(TypeParticle::Gem, 3));
    flyIn->AddTask(NodeInstantiateCollecting(TypeParticle::Xp, 20));
    EXPECT_EQ(flyIn->TaskCollection.size(), 3u);
    EXPECT_EQ(user().coin, 100);
    EXPECT_EQ(user().gem, 10);
    EXPECT_EQ(user().xp, 30);

    flyIn->ChangeActive(true);
    // Checked without stepping the scene, so the queue has to be emptied inside ChangeActive
    // itself.
    EXPECT_TRUE(flyIn->TaskCollection.empty());
    EXPECT_EQ(user().coin, 105);
    EXPECT_EQ(user().gem, 13);
    EXPECT_EQ(user().xp, 50);
    ASSERT_EQ(flyIn->collectingCollection.size(), 3u);
    EXPECT_EQ(Running(0)->typeParticle, TypeParticle::Coin);
    EXPECT_EQ(Running(1)->typeParticle, TypeParticle::Gem);
    EXPECT_EQ(Running(2)->typeParticle, TypeParticle::Xp);
    flyIn->ChangeActive(true);
    EXPECT_EQ(flyIn->collectingCollection.size(), 3u) << "activating an active layer runs nothing again";
}

// Unlike the coin counter, which trusts its label, these two take their numbers from the profile.
TEST_F(FlyInTest, GemAndExperienceCountersShowTheProfile) {
    top->txtGem->SetText("999");  // stale: refreshed from the profile when the task starts
    flyIn->AddTask(NodeInstantiateCollecting(TypeParticle::Gem, 3));
    // The label shows the 10 gems from before the credit although the profile already holds 13, so
    // the counter still has something to count up.
    EXPECT_EQ(top->txtGem->text(), "10");
    EXPECT_EQ(user().gem, 13);
    top->txtXP->SetText("30/200");
    flyIn->AddTask(NodeInstantiateCollecting(TypeParticle::Xp, 20));
    EXPECT_EQ(user().xp, 50);
    // Twenty experience points make 12 icons, the last landing at about 2.4 s, so 4 s covers the
    // flight and the count.
    Run(4);
    EXPECT_EQ(top->txtGem->text(), "13");
    // The experience of level 2 in "UserLevelsXp" [100, 200, ...].
    EXPECT_EQ(top->txtXP->text(), "50/200");
    EXPECT_TRUE(flyIn->collectingCollection.empty());
}

// Kill removes the icons but does not take back the credit, so the profile is ahead of the label
// afterwards: 140 coins against "100".
TEST_F(FlyInTest, KillStopsEveryFlyInAndKeepsWhatWasCredited) {
    top->txtCoin->SetText("100");
    flyIn->AddTask(NodeInstantiateCollecting(TypeParticle::Coin, 40));
    flyIn->AddTask(NodeInstantiateCollecting(TypeParticle::Gem, 2));
    // Stopped while the icons are out, before the earliest landing at about 1.1 s.
    Run(0.5f);
    EXPECT_EQ(flyIn->collectingCollection.size(), 2u);
    flyIn->Kill();
    EXPECT_TRUE(flyIn->collectingCollection.empty());
    // Long enough for every flight to have ended had it gone on, so a leftover landing would show
    // up in the checks below.
    Run(3);
    EXPECT_EQ(LiveIcons(TypeParticle::Coin), 0);
    EXPECT_EQ(LiveIcons(TypeParticle::Gem), 0);
    EXPECT_EQ(user().coin, 140);
    EXPECT_EQ(user().gem, 12);
    EXPECT_EQ(top->txtCoin->text(), "100") << "no icon landed, so the counter never started";
    EXPECT_EQ(audio->PlayCount("CollectCoin"), 0);
}

// A fly-in that has nothing to show or nowhere to land must end by itself; otherwise it would stay
// in collectingCollection. The credit comes first and does not depend on the icons.
TEST_F(FlyInTest, FlyInsThatCannotShowOrLandEndAndKeepTheirCredit) {
    // A template whose icon list has no coin.
    auto gemsOnly = std::make_shared<ObjectTakeParticle>();
    gemsOnly->objects.emplace_back(TypeParticle::Gem, FlyInTemplates::Icon(TypeParticle::Gem));
    // The lambda holds the shared list by value, which keeps it alive as long as the prefab can
    // still be instantiated.
    const engine::Prefab noCoin("NoCoinCollecting", [gemsOnly](engine::GameObject& root) {
        root.AddComponent<Collecting>()->objManager = gemsOnly;
    });
    struct Case {
        TypeParticle kind;
        int32_t amount;
        bool noCoinTemplate;
        int32_t coins, gems;
        const char* why;
    };
    const Case cases[] = {
        {TypeParticle::Coin, 0, false, 100, 10, "nothing won: no icon"},
        {TypeParticle::Coin, -30, false, 70, 10, "a negative amount: no icon"},
        {TypeParticle::Gem, 2, false, 100, 12, "the top bar has no gem icon to land on"},
        {TypeParticle::Coin, 25, true, 125, 10, "the kind has no icon template"},
    };
    for (const Case& c : cases) {
        // Puts the balance back to 100 coins and 10 gems, so each expected value stands alone: -30
        // gives 70, for example.
        ASSERT_TRUE(Read(R"({"coin": 100, "gem": 10})"));
        Pump(1);
        // Must happen before the task is built, since the task picks up its target from the top
        // bar in its constructor.
        if (c.kind == TypeParticle::Gem) top->imgGem = nullptr;
        // Set for every case, so the template without a coin does not carry over.
        flyIn->prefab = c.noCoinTemplate ? noCoin : FlyInTemplates::Collecting();
        flyIn->AddTask(NodeInstantiateCollecting(c.kind, c.amount));
        EXPECT_EQ(user().coin, c.coins) << c.why;
        EXPECT_EQ(user().gem, c.gems) << c.why;
        // Shorter than the 1 s flight, so an empty list means the fly-in gave up and not that it
        // landed.
        Run(0.6f);
        EXPECT_TRUE(flyIn->collectingCollection.empty()) << c.why;
        EXPECT_EQ(LiveIcons(c.kind), 0) << c.why;
        EXPECT_EQ(audio->PlayCount("CollectCoin"), 0) << c.why;
    }
    EXPECT_TRUE(log->Contains("Can't Find Object Coin\nPlease Add Object To ObjManager"));
    EXPECT_TRUE(log->Contains("Collecting: no end to fly Gem to"));
}

// The constructor chooses the target object and counter label from the kind. A caller may replace
// the label and the start point, but the end point still follows the kind.
TEST_F(FlyInTest, ATaskFliesToTheTopBarTargetOfItsKind) {
    struct Case {
        TypeParticle kind;
        engine::GameObject* end;
        engine::ui::Label* label;
    };
    // The fixture makes no cup icon, so the cup case needs this one before the table below reads
    // it.
    top->imgCup = Icon("imgCup", {400, 1800});
    const Case cases[] = {
        {TypeParticle::Coin, top->imgCoin->gameObject(), top->txtCoin.get()},
        {TypeParticle::Gem, top->imgGem->gameObject(), top->txtGem.get()},
        {TypeParticle::Cup, top->imgCup->gameObject(), top->txtCup.get()},
        {TypeParticle::Crystal, top->posCrystal.get(), top->TxtCrystal.get()},
        {TypeParticle::Xp, top->imgXP->gameObject(), top->txtXP.get()},
    };
    engine::ui::Label* own = Text("txtOwn");
    for (const Case& c : cases) {
        const NodeInstantiateCollecting task(c.kind, 1);
        EXPECT_EQ(task.endPos.get(), c.end) << static_cast<int>(c.kind);
        EXPECT_EQ(task.TextTarget.get(), c.label) << static_cast<int>(c.kind);
        // An empty StartPos leaves the choice of start to the layer.
        EXPECT_FALSE(task.StartPos.has_value());
        const NodeInstantiateCollecting given(c.kind, 1, engine::Vector3(1, 2, 0), own);
        EXPECT_EQ(given.endPos.get(), c.end);
        EXPECT_EQ(given.TextTarget.get(), own);
        EXPECT_EQ(given.StartPos, std::optional<engine::Vector3>(engine::Vector3(1, 2, 0)));
    }
    // Cups and crystals fly without a credit from the layer.
    flyIn->AddTask(NodeInstantiateCollecting(TypeParticle::Crystal, 4));
    EXPECT_EQ(user().Crystal, 0);
}

// An icon can be reached in two ways, through the list held by the Collecting component and
// through the prefab registry by name. Both must produce an object with a sprite for every kind.
TEST_F(FlyInTest, TheFlyInTemplatesBuild) {
    // Emptied first, so whatever Find returns comes from the Register call below.
    engine::Prefab::ClearRegistry();
    FlyInTemplates::Register();
    const engine::Prefab* collecting = engine::Prefab::Find(FlyInTemplates::kCollecting);
    ASSERT_NE(collecting, nullptr);
    engine::GameObject* fly = collecting->Instantiate(&flyIn->transform());
    ASSERT_NE(fly, nullptr);
    Collecting* c = fly->GetComponent<Collecting>();
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->coinParent);
    EXPECT_EQ(c->coinParent->name(), FlyInTemplates::kCoinParent);
    // The scatter ranges must not be empty or reversed, since icon positions are checked against
    // them as minimum and maximum.
    EXPECT_LT(c->minX, c->maxX);
    EXPECT_LT(c->minY, c->maxY);
    ASSERT_NE(c->objManager, nullptr);
    for (TypeParticle kind : {TypeParticle::Coin, TypeParticle::Gem, TypeParticle::Cup, TypeParticle::Crystal,
                              TypeParticle::Xp}) {
        const engine::Prefab* listed = c->objManager->GetObject(kind);
        ASSERT_NE(listed, nullptr);
        const engine::Prefab* registered = engine::Prefab::Find(FlyInTemplates::IconName(kind));
        ASSERT_NE(registered, nullptr);
        for (const engine::Prefab* icon : {listed, registered}) {
            // Icons are built under coinParent of the instance made above, so that object has to
            // exist before this loop.
            engine::GameObject* o = icon->Instantiate(&c->coinParent->transform());
            ASSERT_NE(o, nullptr);
            auto* image = o->GetComponent<engine::ui::Image>();
            ASSERT_NE(image, nullptr);
            ASSERT_NE(image->sprite(), nullptr);
        }
    }
}

}  // namespace
