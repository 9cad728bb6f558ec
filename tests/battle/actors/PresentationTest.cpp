// The match's presentation, stepped with the engine: the boss roulette's spins, stop and scale-out,
// the damage flash, the camera zoom, the start banner, the board decorations' moves, the clouds
// and the battle background, and their calls from the match.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/actors/AUDGanerate.h"
#include "battle/actors/CameraZoomAnim.h"
#include "battle/actors/CloudMove.h"
#include "battle/actors/CloudSystem.h"
#include "battle/actors/CloudSystemData.h"
#include "battle/actors/HitScren.h"
#include "battle/actors/MapController.h"
#include "battle/actors/NodeAUDGamePlay.h"
#include "battle/actors/PresentationSetup.h"
#include "battle/actors/ShakeController.h"
#include "battle/actors/ShootAudioSystem.h"
#include "battle/actors/StartGamePlay.h"
#include "battle/actors/StaticGameplayAnim.h"
#include "battle/actors/StaticGameplayAnimCTRL.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SilentAudio.h"
#include "engine/SpriteLibrary.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "support/LogCapture.h"

using namespace game;

namespace {

// The timed checks below look about 0.05 s or more to either side of an event, ten of these 5 ms
// steps, such as 0.95 s and 1.05 s around a 1 s wait. A wait that ends a frame late therefore
// still passes.
constexpr float kFrame = 1.0f / 200.0f;

// The samples are silence, because the tests count plays by the clip's name and do not look at its
// content.
engine::AudioClipPtr Clip(const std::string& name) {
    return engine::AudioClip::FromSamples(name, std::vector<int16_t>(100, 0), 1000);
}

// Holds the scene, a silent audio device that counts plays by clip name, and a log capture that
// turns any logged error into a failure of the test. DecorationTest and CloudTest extend it and
// must run its SetUp first, since the sounds and the clean play log come from there.
class PresentationTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto clips = std::make_shared<NodeAUDGamePlay>();
        // Each entry pairs a name with a pointer to member, so a clip field is filled with a clip
        // carrying the same name that PlayCount is later asked for.
        for (const auto& [name, field] : NodeAUDGamePlay::kFields) (*clips).*field = Clip(name);
        clips->BossSpin = Clip("BossSpin");
        engine::GameObject* root = scene.CreateObject("AUDGanerate");
        root->AddComponent<ShootAudioSystem>();
        audio = root->AddComponent<AUDGanerate>();
        audio->audSource = clips;
        // One frame lets the new audio objects start. The play log is cleared after it, so
        // whatever was played while starting does not count in a test.
        scene.Step(kFrame);
        device->ClearLog();
    }
    // Runs after the tests of the derived fixtures too, as they do not override it. A test whose
    // checks all hold still fails if an error was logged on the way.
    void TearDown() override { EXPECT_EQ(log.Count(engine::Log::Level::Error), 0u) << log.Text(); }

    // Steps `seconds` of game (and real) time.
    void Run(float seconds) { scene.Run(seconds, kFrame); }

    // A roulette panel: the strip of boss pictures as its first child, the boss icon with its
    // div and tribunal children.
    ShakeController* Roulette() {
        // Builds a hidden panel, so that a test sees Init show it. The strip has to be the first
        // child, because Init takes child 0 as the object it moves. The pictures are appended to
        // the fixture's list, so a caller making a second roulette must clear that list first.
        engine::GameObject* panel = scene.CreateObject("ShakeController");
        engine::GameObject* strip = scene.CreateObject("Strip", &panel->transform());
        for (int i = 0; i < 2; ++i) {
            auto* picture = scene.CreateObject("Boss", &strip->transform())->AddComponent<engine::ui::Image>();
            // Transparent at first, so the fade-in shows as the alpha going from 0 to 1.
            picture->SetColor({1, 1, 1, 0});
            pictures.push_back(picture);
        }
        icon = scene.CreateObject("BossVectorIcon");
        div = scene.CreateObject("Div", &icon->transform());
        tribunal = scene.CreateObject("Tribunal", &icon->transform());
        auto* roulette = panel->AddComponent<ShakeController>();
        for (engine::ui::Image* p : pictures) roulette->imgAllBoss.emplace_back(p);
        roulette->bossVectorIcon = icon;
        roulette->from = {0, -100};
        roulette->DurationFinal = 0.5f;
        panel->SetActive(false);
        return roulette;
    }
    // Usable after Init: Roulette() leaves objectShaked unset, and it is Init that points it at
    // the strip.
    float StripY(const ShakeController* r) const { return r->objectShaked->transform().localPosition().y; }
    float PanelScale(const ShakeController* r) const { return r->transform().localScale().x; }

    // Members are destroyed in reverse order of declaration, so the scene and its components go
    // before the log capture and the device they may still use. The silent device is likewise in
    // place before the scene exists.
    std::shared_ptr<engine::SilentAudio> device = engine::Audio::UseSilent();
    test::LogCapture log;
    engine::Scene scene;
    AUDGanerate* audio = nullptr;
    std::vector<engine::ui::Image*> pictures;
    engine::GameObject* icon = nullptr;
    engine::GameObject* div = nullptr;
    engine::GameObject* tribunal = nullptr;
};

// ---- Boss roulette --------------------------------------------------------------------------------

TEST_F(PresentationTest, RouletteSpinsTenTimesAndStopsOnTheChosenBoss) {
    struct Case {
        EnemyType boss;
        float stop;  // the strip's final height
        // True in all three rows: the parent icon comes back whatever the kind, and the kind shows
        // in the two children alone.
        bool divShown, tribunalShown, iconShown;
    };
    const Case cases[] = {
        {EnemyType::BossDiv, 900, true, false, true},
        {EnemyType::BossTribunal, 450, false, true, true},
        // Another kind: no final move (the strip stays where its last spin ended) and no icon.
        {EnemyType::miniBoss, 700, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.boss));
        ShakeController* roulette = Roulette();
        // The device outlives the case, so without this the 11 sounds of one case would be added
        // to those of the next.
        device->ClearLog();
        roulette->Init(c.boss);
        EXPECT_TRUE(roulette->gameObject()->activeSelf());
        EXPECT_FALSE(icon->activeSelf()) << "the icon hides while the roulette runs";
        EXPECT_EQ(roulette->objectShaked.get(), roulette->transform().GetChild(0)->gameObject());
        // Nine seconds go past the whole run: the stop comes at about 4.55 s and the last fade
        // ends at about 8.05 s.
        Run(9);
        EXPECT_EQ(roulette->count, ShakeController::kSpins);
        // Ten spins and the stop make 11, also for the kind that has no final move.
        EXPECT_EQ(device->PlayCount("BossSpin"), 11) << "one sound per spin and one at the stop";
        EXPECT_NEAR(StripY(roulette), c.stop, 1e-3);
        EXPECT_NEAR(PanelScale(roulette), 0, 1e-4) << "the panel stays active at scale 0";
        EXPECT_TRUE(roulette->gameObject()->activeSelf());
        EXPECT_EQ(icon->activeSelf(), c.iconShown);
        EXPECT_EQ(div->activeSelf(), c.divShown);
        EXPECT_EQ(tribunal->activeSelf(), c.tribunalShown);
        // The strip and its pictures go with the panel and the two children with the icon. The
        // picture pointers then dangle, hence the clear, and a frame passes so that the scene can
        // finish the removal before the next case builds its own.
        scene.Destroy(roulette->gameObject());
        scene.Destroy(icon);
        pictures.clear();
        Run(kFrame);
    }
}

TEST_F(PresentationTest, RouletteFollowsItsTimeline) {
    ShakeController* roulette = Roulette();
    roulette->Init(EnemyType::BossDiv);
    Run(0.05f);
    EXPECT_FLOAT_EQ(pictures[0]->color().a, 0) << "the pictures wait 0.1 s of real time";
    Run(1.2f);  // 1.25 s
    // The fade-in is over before the first spin begins at 1.3 s, so the strip does not move while
    // its pictures are still half visible.
    EXPECT_FLOAT_EQ(pictures[0]->color().a, 1);
    EXPECT_EQ(device->PlayCount("BossSpin"), 0) << "no spin before 1.3 s";
    Run(0.1f);  // 1.35 s
    EXPECT_EQ(device->PlayCount("BossSpin"), 1);
    EXPECT_FLOAT_EQ(roulette->DurationFast, 0.1f);
    // The ten spins last 0.10, 0.15 ... 0.55 s: 3.25 s, so the stop comes at 4.55 s.
    Run(3.0f);  // 4.35 s
    // The tenth spin begins at 4.55 - 0.55 = 4.0 s and is still turning at 4.35 s, so its sound
    // has been counted and the one of the stop has not.
    EXPECT_EQ(device->PlayCount("BossSpin"), 10);
    Run(0.4f);  // 4.75 s
    EXPECT_EQ(device->PlayCount("BossSpin"), 11);
    // Raised by 0.05 after each of the ten spins: 0.1 + 10 * 0.05 = 0.6. Compared with a tolerance
    // because the ten additions gather rounding error.
    EXPECT_NEAR(roulette->DurationFast, 0.6f, 1e-4);
    Run(2.15f);  // 6.9 s
    EXPECT_FLOAT_EQ(PanelScale(roulette), 1) << "the scale-out starts about 7.05 s";
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_FLOAT_EQ(pictures[0]->color().a, 1);
    Run(0.3f);  // 7.2 s
    // The scale first swells above 1 and then falls to 0, so a value over 1.05 here means the
    // scale-out has begun, not that it overshot its end.
    EXPECT_GT(PanelScale(roulette), 1.05f);
    Run(0.2f);  // 7.4 s: shrinking, the icon shown
    EXPECT_LT(PanelScale(roulette), 1.1f);
    // The icon and its child return while the panel is still shrinking, not once it has reached 0.
    EXPECT_TRUE(div->activeSelf());
    Run(0.8f);  // 8.2 s
    // The fade runs from 4.55 + 2.5 = 7.05 s to 8.05 s, so at 8.2 s the alpha is exactly 0.
    EXPECT_FLOAT_EQ(pictures[0]->color().a, 0) << "faded out 2.5 s after the stop, over 1 s";
}

TEST_F(PresentationTest, RouletteStartedAgainLeavesNothingOfTheFirstRunning) {
    ShakeController* roulette = Roulette();
    roulette->Init(EnemyType::BossDiv);
    // Six spins have begun by now, at 1.3, 1.4, 1.55, 1.75, 2.0 and 2.3 s, and the sixth is under
    // way.
    Run(2.5f);  // spinning
    ASSERT_GT(roulette->count, 0);
    device->ClearLog();
    roulette->Init(EnemyType::BossTribunal);
    EXPECT_FLOAT_EQ(PanelScale(roulette), 1);
    Run(9);
    // Spins left over from the first run would push the count above 11, and its stop would pull
    // the strip toward 900 and show the div child. The height of 450 and the two children together
    // rule that out.
    EXPECT_EQ(device->PlayCount("BossSpin"), 11);
    EXPECT_NEAR(StripY(roulette), 450, 1e-3);
    EXPECT_TRUE(tribunal->activeSelf());
    EXPECT_FALSE(div->activeSelf());
}

// ---- Damage flash ---------------------------------------------------------------------------------

TEST_F(PresentationTest, DamageFlashFadesAndHidesAndStartsOverWhenCalledAgain) {
    auto* image = scene.CreateObject("HitScren")->AddComponent<engine::ui::Image>();
    auto* flash = image->gameObject()->AddComponent<HitScren>();
    // Hidden before the call, so the active check below shows that Init itself brings the object
    // up.
    image->gameObject()->SetActive(false);

    flash->Init();
    EXPECT_TRUE(image->gameObject()->activeSelf());
    EXPECT_NEAR(image->color().a, 140.0f / 255.0f, 1e-4);
    EXPECT_FLOAT_EQ(image->color().r, 1);
    EXPECT_FLOAT_EQ(image->color().g, 0);
    Run(0.5f);
    EXPECT_LT(image->color().a, 140.0f / 255.0f);
    flash->Init();  // a second heart lost 0.5 s in
    EXPECT_NEAR(image->color().a, 140.0f / 255.0f, 1e-4) << "again from translucent red";
    // This is 1.4 s after the first call. Had the first hide, due at 1 s, survived the second
    // call, the object would be gone by now.
    Run(0.9f);
    EXPECT_TRUE(image->gameObject()->activeSelf()) << "1 s after the second call, not the first";
    EXPECT_GT(image->color().a, 0);
    Run(0.15f);
    EXPECT_FALSE(image->gameObject()->activeSelf());
    EXPECT_FALSE(flash->colorHit);

    // A third run is cut short at 0.2 s, so Stop is what hides the image and clears colorHit, not
    // the end of the fade.
    flash->Init();
    Run(0.2f);
    flash->Stop();
    EXPECT_FALSE(image->gameObject()->activeSelf());
    EXPECT_FALSE(flash->colorHit);
    flash->Stop();  // stopping a hidden flash is harmless
}

// ---- Camera zoom ----------------------------------------------------------------------------------

TEST_F(PresentationTest, CameraZoomsInAndBackOverItsDuration) {
    engine::GameObject* camObject = scene.CreateObject("Main Camera");
    auto* camera = camObject->AddComponent<engine::Camera>();
    // The size must be set before the zoom component is added, because the component takes its
    // defaultZoomSize from the camera: 9 here, and 9 is what ZoomBack returns to.
    camera->SetOrthographicSize(9);
    auto* zoom = camObject->AddComponent<CameraZoomAnim>();
    EXPECT_EQ(CameraZoomAnim::Instance, zoom);
    EXPECT_FLOAT_EQ(zoom->defaultZoomSize, 9);
    EXPECT_FLOAT_EQ(zoom->zoomInSize, 8);
    EXPECT_FLOAT_EQ(zoom->durationToZoom, 2);

    zoom->ZoomIn();
    Run(1);
    EXPECT_GT(camera->orthographicSize(), 8);
    EXPECT_LT(camera->orthographicSize(), 9);
    Run(1.05f);
    // Compared as equal floats: the move ends on the target size itself and not merely close to
    // it. The way back starts from this settled 8.
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 8);
    zoom->ZoomBack();
    Run(2.05f);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 9);
}

// ---- Start banner ---------------------------------------------------------------------------------

TEST_F(PresentationTest, StartBannerFadesAndHidesTwoSecondsLater) {
    auto* image = scene.CreateObject("StartGamePlay")->AddComponent<engine::ui::Image>();
    auto* banner = image->gameObject()->AddComponent<StartGamePlay>();
    banner->Image = image;
    image->gameObject()->SetActive(false);

    banner->Init();
    EXPECT_TRUE(image->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(image->color().a, 1);
    // The fade and the hiding are separate events. The picture is already clear at about 1 s,
    // while the object stays active until 2 s.
    Run(1.05f);
    EXPECT_EQ(device->PlayCount("trumpetWar"), 1) << "the wave start plays the trumpet 1 s in";
    EXPECT_NEAR(image->color().a, 0, 1e-3);
    Run(0.9f);
    EXPECT_TRUE(image->gameObject()->activeSelf());
    Run(0.1f);
    EXPECT_FALSE(image->gameObject()->activeSelf());

    device->ClearLog();
    // Same look and same 2 s as Init but without the trumpet, which is why the log is cleared just
    // before.
    banner->showStarted();
    EXPECT_TRUE(image->gameObject()->activeSelf());
    Run(2.05f);
    EXPECT_FALSE(image->gameObject()->activeSelf());
    EXPECT_EQ(device->PlayCount("trumpetWar"), 0);
}

// ---- Board decorations ----------------------------------------------------------------------------

class DecorationTest : public PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        engine::GameObject* holderObject = scene.CreateObject("StaticGamePlay");
        holder = holderObject->AddComponent<StaticGameplayAnimCTRL>();
        engine::GameObject* o = scene.CreateObject("Banner", &holderObject->transform());
        // Placed before the component is added, since the component keeps its starting place in
        // defaultPos and the exit returns to that height.
        o->transform().SetPosition({0, -10, 0});
        deco = o->AddComponent<StaticGameplayAnim>();
        deco->pos1 = scene.CreateObject("pos1");
        // The two stops differ from the start and from each other in both x and y, so a position
        // read in a test tells which leg the decoration is on.
        deco->pos1->transform().SetPosition({1, -4, 0});
        deco->pos2 = scene.CreateObject("pos2");
        deco->pos2->transform().SetPosition({2, -5, 0});
        holder->ListAnims.emplace_back(deco);
    }
    engine::Vector3 At() const { return deco->transform().position(); }

    StaticGameplayAnimCTRL* holder = nullptr;
    StaticGameplayAnim* deco = nullptr;
};

TEST_F(DecorationTest, EntryReachesBothStopsAndExitRestoresOnlyTheHeight) {
    EXPECT_FLOAT_EQ(deco->defaultPos.y, -10);
    holder->InitAnims();
    Run(0.95f);
    EXPECT_FLOAT_EQ(At().y, -10) << "waits 1 s first";
    Run(1.0f);  // 1.95 s: nearly at the first stop
    EXPECT_NEAR(At().x, 1, 0.03);
    EXPECT_NEAR(At().y, -4, 0.03);
    // 2.6 s in all: the 1 s wait and both moves are over, and the tolerance can be tight because
    // nothing is moving any more.
    Run(0.65f);
    EXPECT_NEAR(At().x, 2, 1e-3);
    EXPECT_NEAR(At().y, -5, 1e-3);

    holder->Reverse();
    Run(1.7f);
    EXPECT_NEAR(At().y, -10, 1e-3);
    // The exit moves the height alone. A decoration brought in again would thus start from x = 2
    // and not from its first x of 0.
    EXPECT_NEAR(At().x, 2, 1e-3) << "x stays at the second stop's";
}

TEST_F(DecorationTest, MovesRunInRealTimeAndStopWhenTheDecorationIsHidden) {
    engine::Time::SetTimeScale(0.25f);
    holder->InitAnims();
    // If the entry followed game time, 1.95 s at a quarter speed would be about 0.49 s, still
    // inside the first wait with the height at -10.
    Run(1.95f);
    EXPECT_NEAR(At().y, -4, 0.03) << "a slow game does not slow the entry";
    // The time scale is global to the engine, so it has to be put back or later tests would run
    // slow.
    engine::Time::SetTimeScale(1);
    holder->gameObject()->SetActive(false);
    EXPECT_FALSE(deco->starter);
    Run(1);
    EXPECT_NEAR(deco->transform().localPosition().y, -10, 1e-3) << "back at its height, no second move";
    // The second move would have carried x on to 2, so x still near 1 shows that hiding ended the
    // sequence between the two stops.
    EXPECT_NEAR(At().x, 1, 0.03);
}

// ---- Clouds and the background --------------------------------------------------------------------

class CloudTest : public PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        engine::GameObject* o = scene.CreateObject("CloudSystem");
        clouds = o->AddComponent<CloudSystem>();
        clouds->pivot = scene.CreateObject("Pivot", &o->transform());
        clouds->pivot->transform().SetLocalPosition({-3, 1, 0});
        clouds->cloudSpeed = 1.2f;
        // Both values are 1, so the delay is 1 s whichever of them is used, and the start times
        // can be checked.
        clouds->spawnDelay = {1, 1};
        // Far more than the 0.6 or so that a cloud drifts in the start test, so nothing returns
        // there. The return test lowers it.
        clouds->distanceToReturn = 4;
        clouds->cloudSystemData = PresentationSetup::Clouds();
    }
    // Valid once Init has filled the list. The index is not checked, so the tests make sure of the
    // list's size or set the count themselves.
    CloudMove* Cloud(int i) const { return clouds->cloudMoveList[i].get(); }
    float X(int i) const { return Cloud(i)->transform().position().x; }

    CloudSystem* clouds = nullptr;
};

TEST_F(CloudTest, NoCloudsAreMadeForACountOfZero) {
    clouds->cloudCount = 0;
    clouds->Init();
    Run(0.1f);
    EXPECT_TRUE(clouds->cloudMoveList.empty());
    EXPECT_EQ(clouds->transform().childCount(), 1) << "only the first child stays";
}

TEST_F(CloudTest, CloudsStartOneByOneAndWaitWhileAnEarlierOneIsClose) {
    clouds->cloudCount = 2;
    clouds->Init();
    ASSERT_EQ(clouds->cloudMoveList.size(), 2u);
    // The step is fixed at Init: 1.2 * 0.005 = 0.006 for each physics step, and at 50 physics
    // steps a second that gives the 0.3 a second used below.
    EXPECT_FLOAT_EQ(X(0), -3) << "made at the pivot's local position";
    // A step per physics step of the speed times the frame time at Init: 0.3 a second here.
    EXPECT_FLOAT_EQ(Cloud(0)->x, 1.2f * kFrame);
    Run(0.95f);
    EXPECT_FALSE(Cloud(0)->play);
    Run(0.1f);
    EXPECT_TRUE(Cloud(0)->play);
    // After its own 1 s delay the second finds the first 0.3 away and looks again 1 s later,
    // when the first is 0.6 away.
    Run(1.0f);  // 2.05 s
    // The wait is judged by distance and not by time alone: 0.3 still counts as close and 0.6 no
    // longer does.
    EXPECT_FALSE(Cloud(1)->play);
    EXPECT_FLOAT_EQ(X(1), -3);
    Run(1.0f);  // 3.05 s
    EXPECT_TRUE(Cloud(1)->play);
    EXPECT_GT(X(0), -3 + 0.5f);
}

TEST_F(CloudTest, CloudStartsOverBeyondItsReturnDistanceAndHidesWithTheMapEnd) {
    clouds->cloudCount = 1;
    clouds->distanceToReturn = 0.5f;
    clouds->Init();
    Run(1.05f);
    ASSERT_TRUE(Cloud(0)->play);
    Run(1.0f);  // 0.3 on
    EXPECT_GT(X(0), -3 + 0.2f);
    Run(0.7f);  // past 0.5 at about 1.67 s of drift: back to the start, drifting again
    // The cloud has drifted for about 1.75 s. Without the return it would be 0.525 from the start,
    // but it was put back at 0.5 and has gone only a few hundredths since.
    EXPECT_LT(X(0), -3 + 0.2f);

    auto* map = scene.CreateObject("MapGame")->AddComponent<MapController>();
    // Set by hand, since this test does not call the map's Init, which would otherwise look the
    // system up.
    map->CloudSystem = clouds;
    map->End();
    EXPECT_FALSE(Cloud(0)->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(X(0), -3);
}

TEST_F(CloudTest, MapShowsArenaOnesPictureWithoutAPreviewAndStartsTheClouds) {
    clouds->cloudCount = 2;
    engine::GameObject* o = scene.CreateObject("MapGame");
    auto* renderer = o->AddComponent<engine::SpriteRenderer>();
    auto* map = o->AddComponent<MapController>();
    CoreMapGame table;
    table.MapCollection.AddData({1, 2}, "Map[Forest]");
    table.MapCollection.AddData({3}, "Map[Desert]");
    map->coreMapGame = table;
    map->Init();
    // Must hold before the comparison, because two missing pictures would compare equal and the
    // test would prove nothing.
    ASSERT_NE(renderer->sprite(), nullptr);
    EXPECT_EQ(renderer->sprite(), engine::SpriteLibrary::Resolve("Map[Forest]"));
    EXPECT_EQ(map->CloudSystem.get(), clouds) << "the cloud system from its instance";
    // Nobody called Init on the clouds here, so the two in the list come from the map's own Init.
    EXPECT_EQ(clouds->cloudMoveList.size(), 2u);
    map->SetMap(nullptr);
    EXPECT_EQ(renderer->sprite(), engine::SpriteLibrary::Resolve("Map[Forest]")) << "a missing picture keeps arena 1's";
    map->SetMap(engine::SpriteLibrary::Resolve("Map[Desert]"));
    EXPECT_EQ(renderer->sprite(), engine::SpriteLibrary::Resolve("Map[Desert]"));
}

}  // namespace
