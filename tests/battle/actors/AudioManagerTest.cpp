// The audio manager: settings kept in preferences, music layers with their delayed switches, the
// one-shot events on their players, the dark ambience and the throttled shot pool, over the silent
// device and the engine's stepped clocks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/actors/AUDGanerate.h"
#include "battle/actors/NodeAUDGamePlay.h"
#include "battle/actors/ShootAudio.h"
#include "battle/actors/ShootAudioSystem.h"
#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/SilentAudio.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "shell/SlideBtnController.h"
#include "shell/UiCtrl.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace game;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Makes a clip of zero samples at 1000 per second, so its length is exact: 0.5 s becomes 500
// samples. Tests can then reason about when a sound ends.
engine::AudioClipPtr Clip(const std::string& name, float seconds) {
    return engine::AudioClip::FromSamples(name, std::vector<int16_t>(static_cast<size_t>(seconds * 1000), 0), 1000);
}

// The silent device is installed before the scene is built and released after it is gone, since
// members are built in order of declaration and destroyed in reverse.
class AudioManagerTest : public ::testing::Test {
protected:
    // Every clip gets 0.5 s first, then the ones whose length a test counts on get their own. The
    // two maxima differ, 3 and 2, so that mixing up music and sound would show. All of this must
    // happen before `Start`, where the manager reads its settings.
    void SetUp() override {
        auto clips = std::make_shared<NodeAUDGamePlay>();
        // Goes through the table of names and member pointers, so a clip added to that table is
        // filled here without another line.
        for (const auto& [name, field] : NodeAUDGamePlay::kFields) (*clips).*field = Clip(name, 0.5f);
        clips->Fire1 = Clip("Fire1", 1);
        clips->FireArrowArash = Clip("FireArrowArash", 0.5f);
        clips->BossSpin = Clip("BossSpin", 0.2f);
        clips->IntroBoss = Clip("IntroBoss", 2);
        clips->Dark = Clip("Dark", 5);
        engine::GameObject* root = scene.CreateObject("AUDGanerate");
        pool = root->AddComponent<ShootAudioSystem>();
        aud = root->AddComponent<AUDGanerate>();
        aud->audSource = clips;
        aud->maxVolumeMusic = 3;
        aud->maxVolumeSound = 2;
    }
    // Runs the scene's start (the manager reads its settings there).
    void Start() { scene.Step(kFrame); }
    // The players that the music switch mutes: the menu's and the three layers of the battle.
    // Together with `EffectPlayers` they make up the seven players checked in these tests.
    std::vector<engine::AudioSource*> MusicPlayers() const {
        return {aud->audPlayerMenuL1.get(), aud->audPlayerGamePlayL1.get(), aud->audPlayerGamePlayL2.get(),
                aud->audPlayerGamePlayL3.get()};
    }
    std::vector<engine::AudioSource*> EffectPlayers() const {
        return {aud->audPlayerMenuEffect.get(), aud->audPlayerGamePlayEffect.get(), aud->audGamePlay.get()};
    }
    // A stopped player can still hold its clip, so the name counts only while it plays. The result
    // is empty when the first battle layer is silent.
    std::string MusicClip() const {
        engine::AudioSource* l1 = aud->audPlayerGamePlayL1.get();
        return l1->isPlaying() && l1->clip() ? l1->clip()->name() : "";
    }
    // A switch of the settings page: a background image with a knob image as its first child.
    SlideBtnController* Switch(const char* name) {
        engine::GameObject* o = scene.CreateObject(name);
        o->AddComponent<engine::ui::Image>();
        engine::GameObject::Create("Knob", &o->transform())->AddComponent<engine::ui::Image>();
        return o->AddComponent<SlideBtnController>();
    }

    // The preferences file is written into this directory; a test reads it back as prefs.json.
    test::TempDir prefs;
    test::LogCapture log;
    std::shared_ptr<engine::SilentAudio> device = engine::Audio::UseSilent();
    engine::Scene scene;
    ShootAudioSystem* pool = nullptr;
    AUDGanerate* aud = nullptr;
};

// Uses the shipped asset without the fixture, whose generated clips would hide a missing sound.
// Each clip must carry the name of its own field, so two swapped clips fail too.
TEST(ShippedSoundsTest, EveryClipOfTheAssetHasASoundOfItsOwn) {
    auto clips = NodeAUDGamePlay::LoadShipped();
    for (const auto& [name, field] : NodeAUDGamePlay::kFields) {
        const engine::AudioClipPtr& clip = (*clips).*field;
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->name(), name);
        EXPECT_FALSE(clip->placeholder()) << name;
        EXPECT_GT(clip->length(), 0) << name;
    }
}

// ---- Settings ---------------------------------------------------------------------------------------

TEST_F(AudioManagerTest, SettingsDefaultToTheMaximaAndAStoredZeroMutes) {
    struct Case {
        const char* what;
        // An absent value and a stored 0 mean different things: absent falls back to the maximum,
        // 0 mutes.
        std::optional<int> music, sound;  // stored values; nullopt: absent
        int volumeMusic, volumeSound;
        bool muteMusic, muteSound;
    };
    // The stored 7 in the last case lies above the maximum of 3 and is kept, so the maximum serves
    // as the default and not as an upper limit.
    const Case cases[] = {{"both absent", std::nullopt, std::nullopt, 3, 2, false, false},
                          {"music 0", 0, std::nullopt, 0, 2, true, false},
                          {"sound 0, music 7", 7, 0, 7, 0, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the case before stored; otherwise an absent value would still be found.
        engine::PlayerPrefs::DeleteAll();
        if (c.music) engine::PlayerPrefs::SetInt(AUDGanerate::KEYSOURCEMUSIC, *c.music);
        if (c.sound) engine::PlayerPrefs::SetInt(AUDGanerate::KEYSOURCESOUND, *c.sound);
        SlideBtnController* music = Switch("Music");
        SlideBtnController* sound = Switch("Sound");
        // Each case gets new switches, linked before the settings are read because that reading
        // also sets their position.
        aud->slideBtnControllerMusic = music;
        aud->slideBtnControllerSound = sound;
        // Called directly instead of through the scene's start, so the settings can be read again
        // for every case.
        aud->SetDefult();
        EXPECT_EQ(aud->volumeMusic, c.volumeMusic);
        EXPECT_EQ(aud->volumeSound, c.volumeSound);
        EXPECT_EQ(aud->isMuteMusic, c.muteMusic);
        EXPECT_EQ(aud->isMuteEffect, c.muteSound);
        EXPECT_EQ(music->isSlided, c.muteMusic);
        EXPECT_EQ(sound->isSlided, c.muteSound);
        // The knob stands at -30 when muted and at 30 when on. No frame has run since the settings
        // were read, so it cannot have got there by sliding.
        EXPECT_FLOAT_EQ(music->slid->transform().localPosition().x, c.muteMusic ? -30 : 30) << "shown at once";
        for (engine::AudioSource* p : MusicPlayers()) EXPECT_EQ(p->mute(), c.muteMusic);
        for (engine::AudioSource* p : EffectPlayers()) EXPECT_EQ(p->mute(), c.muteSound);
    }
}

TEST_F(AudioManagerTest, SwitchingMusicOffAndOnStoresZeroThenTheMaximumAndSavesAtOnce) {
    SlideBtnController* music = Switch("Music");
    aud->slideBtnControllerMusic = music;
    Start();
    // The call toggles. The first one mutes and stores 0, the second one further down unmutes and
    // stores the maximum, 3.
    aud->MuteMusic();
    EXPECT_TRUE(aud->isMuteMusic);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AUDGanerate::KEYSOURCEMUSIC, -1), 0);
    // Looks into the file itself, with no frame stepped and no explicit save in between.
    EXPECT_NE(prefs.Read("prefs.json").find("AudioSourceMusic"), std::string::npos) << "saved at once";
    for (engine::AudioSource* p : MusicPlayers()) EXPECT_TRUE(p->mute());
    for (engine::AudioSource* p : EffectPlayers()) EXPECT_FALSE(p->mute());
    EXPECT_TRUE(music->isSlided);
    // After the start a switch moves over time, unlike when settings are read, so the knob needs
    // some frames before its place is checked.
    scene.Run(0.25f, kFrame);
    EXPECT_FLOAT_EQ(music->slid->transform().localPosition().x, -30) << "the switch slides over";

    aud->MuteMusic();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AUDGanerate::KEYSOURCEMUSIC, -1), 3);
    for (engine::AudioSource* p : MusicPlayers()) EXPECT_FALSE(p->mute());

    // Sound has its own switch and key, so muting it must reach the effect players while the music
    // stays on.
    aud->MuteSound();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AUDGanerate::KEYSOURCESOUND, -1), 0);
    for (engine::AudioSource* p : EffectPlayers()) EXPECT_TRUE(p->mute());
    aud->SoundMergeUnit();  // a muted side still runs its operations, silently
    // Keeps the calls to `back()` below from reading an empty list.
    ASSERT_FALSE(device->entries().empty());
    EXPECT_EQ(device->entries().back().clip, "MergeUnit");
    // The play still reaches the device, with volume 0. Muting a player therefore does not skip
    // the request.
    EXPECT_EQ(device->entries().back().volume, 0);
}

// ---- Music ------------------------------------------------------------------------------------------

TEST_F(AudioManagerTest, EachWaveAndTheBossPhaseStartWithTheIntroThenTheirMusic) {
    Start();
    aud->PlayGamePlay();
    EXPECT_EQ(MusicClip(), "IntroBoss");
    // The intro lasts 2 s. At 1.9 s it must still be playing, and at 2.1 s the delayed switch must
    // have changed the clip.
    scene.Run(1.9f, kFrame);
    EXPECT_EQ(MusicClip(), "IntroBoss");
    scene.Run(0.2f, kFrame);
    EXPECT_EQ(MusicClip(), "BattleBgMusic");
    aud->PlayFailEnemy();  // a heart lost: over the battle music, on its player
    EXPECT_EQ(MusicClip(), "BattleBgMusic");
    // The fail sound shares the player with the battle music yet does not replace its clip, so it
    // is looked up in the device's log instead.
    EXPECT_EQ(device->PlayCount("FailEndEnemy"), 1);

    aud->PlayBossGamePlay();
    EXPECT_EQ(MusicClip(), "IntroBoss");
    scene.Run(2.1f, kFrame);
    EXPECT_EQ(MusicClip(), "BattleBossMusic");

    aud->PlayGamePlay();  // the next wave replaces the boss music with the intro
    EXPECT_EQ(MusicClip(), "IntroBoss");
    scene.Run(2.1f, kFrame);
    EXPECT_EQ(MusicClip(), "BattleBgMusic");

    aud->PlayBossGamePlay();
    // Stops halfway through the 2 s intro, while the switch to the boss music is still waiting.
    scene.Run(1, kFrame);
    aud->EndGamePlay();  // the battle screens close during the boss intro
    EXPECT_TRUE(aud->delayedSwitches.empty());
    scene.Run(3, kFrame);
    // The 3 s run goes well past the moment of the switch. The one play counted comes from the
    // boss phase earlier in this test.
    EXPECT_EQ(device->PlayCount("BattleBossMusic"), 1) << "the pending switch never happens";
    for (auto* p : {aud->audPlayerGamePlayL1.get(), aud->audPlayerGamePlayL2.get(), aud->audPlayerGamePlayL3.get()})
        EXPECT_FALSE(p->isPlaying());

    // With false the battle music starts in the same call, without a delayed switch.
    aud->PlayGamePlay(false);  // the tutorial: no intro
    EXPECT_EQ(MusicClip(), "BattleBgMusic");
}

TEST_F(AudioManagerTest, TheMenuPlayerFollowsTheScreensFromSplashToTheNextMatch) {
    Start();
    engine::AudioSource* menu = aud->audPlayerMenuL1.get();
    // Works like `MusicClip` for the menu player: empty when it is stopped, even if it still holds
    // a clip.
    auto menuClip = [menu]() -> std::string { return menu->isPlaying() && menu->clip() ? menu->clip()->name() : ""; };
    aud->PlaySplash();
    EXPECT_TRUE(menu->isPlaying());
    EXPECT_EQ(device->PlayedClips().back(), "Splash");
    aud->PlayLoading();
    EXPECT_EQ(menuClip(), "Loading");
    aud->PlayMenu();
    EXPECT_EQ(menuClip(), "backGroundMusic");
    aud->PlaySearch();
    EXPECT_EQ(menuClip(), "Search");
    aud->StartGamePlay();
    EXPECT_FALSE(menu->isPlaying());
    // Starting the match silences the menu player and sounds the trumpet on the battle effect
    // player, so the two never compete for one player.
    EXPECT_EQ(device->PlayedClips().back(), "trumpetWar");
    EXPECT_TRUE(aud->audPlayerGamePlayEffect->isPlaying());

    aud->PlayGamePlay();
    // `StartGamePlay` stopped the menu player but left its clip, Search, in place. That is why
    // `EndGamePlay` has something to restart here.
    aud->EndGamePlay();  // the search screen closing restarts the menu player's clip
    EXPECT_EQ(menuClip(), "Search");
    aud->StopMenuMusic();  // the match end
    // Here the clip itself is cleared, not just stopped. The next `EndGamePlay` therefore finds
    // nothing and the menu player stays silent.
    EXPECT_EQ(menu->clip(), nullptr);
    aud->EndGamePlay();
    EXPECT_FALSE(menu->isPlaying()) << "nothing to restart";
    aud->PlayMenu();
    EXPECT_EQ(menuClip(), "backGroundMusic");
    EXPECT_FALSE(aud->audPlayerGamePlayL1->isPlaying());
}

TEST_F(AudioManagerTest, TheDarkAmbienceFollowsTheFirstEnemyOfThePlayersRoute) {
    Start();
    float walked = 4;
    bool any = true;
    // The manager asks this function how far the first enemy has walked; no value means there is
    // no enemy. The captures are by reference, so changing `walked` and `any` below changes the
    // answer between runs.
    aud->firstEnemyDistance = [&]() -> std::optional<float> {
        if (!any) return std::nullopt;
        return walked;
    };
    aud->PlayGamePlay(false);
    engine::AudioSource* music = aud->audPlayerGamePlayL1.get();
    engine::AudioSource* dark = aud->audPlayerGamePlayL2.get();
    aud->ResetDark();
    scene.Run(2.5f, kFrame);
    EXPECT_FALSE(dark->isPlaying()) << "the first enemy is still near the start";
    walked = 10;
    // A distance of 10 must be noticed within this second, whereas 4 was not enough during the 2.5
    // s before.
    scene.Run(1, kFrame);
    EXPECT_TRUE(dark->isPlaying());
    EXPECT_EQ(dark->clip()->name(), "Dark");
    scene.Run(0.6f, kFrame);
    EXPECT_FLOAT_EQ(music->volume(), 0.5f) << "the battle music steps back";
    // Without an enemy the ambience cannot start again, so the checks below see one single run of
    // it.
    any = false;
    scene.Run(3.0f, kFrame);  // Dark (5 s) - 2 s after it started, the music comes back over 1 s
    // Dark began at most 1 s after the distance rose, so the return starts by 4 s and is over by 5
    // s. The runs add up to 1 + 0.6 + 3 + 1.1 = 5.7 s, which leaves room for frame steps.
    scene.Run(1.1f, kFrame);
    EXPECT_FLOAT_EQ(music->volume(), 1);
    EXPECT_EQ(device->PlayCount("Dark"), 1);
    // The enemy is back and far along, which would start the ambience again if it were still being
    // watched for.
    walked = 20;
    any = true;
    aud->EndGamePlay();
    scene.Run(3, kFrame);
    EXPECT_EQ(device->PlayCount("Dark"), 1) << "the watcher stopped with the battle";

    // The volume is lowered by hand so that its return to 1 is visible. Turning the ambience off
    // also takes the clip from its player.
    music->SetVolume(0.5f);
    aud->PlayDark(false);
    scene.Run(0.3f, kFrame);
    EXPECT_FLOAT_EQ(music->volume(), 1);
    EXPECT_EQ(dark->clip(), nullptr);
}

// ---- One-shot sounds --------------------------------------------------------------------------------

TEST_F(AudioManagerTest, EveryEventPlaysItsClipOnItsPlayer) {
    Start();
    using Op = void (AUDGanerate::*)();
    struct Case {
        const char* event;
        Op op;
        // Points to a member of the manager and not to a player, so the table can be written
        // without an instance; the loop resolves it on `aud`.
        engine::Ref<engine::AudioSource> AUDGanerate::*player;
        const char* clip;
    };
    const Case cases[] = {
        {"ButtonClick", &AUDGanerate::ButtonClick, &AUDGanerate::audPlayerMenuEffect, "buttonClick"},
        {"SoundMergeUnit", &AUDGanerate::SoundMergeUnit, &AUDGanerate::audPlayerGamePlayEffect, "MergeUnit"},
        {"SoundSpawnUnit", &AUDGanerate::SoundSpawnUnit, &AUDGanerate::audPlayerGamePlayEffect, "DragUnit"},
        {"SoundCollectCoin", &AUDGanerate::SoundCollectCoin, &AUDGanerate::audPlayerGamePlayEffect, "CollectCoin"},
        {"SoundOpenChest", &AUDGanerate::SoundOpenChest, &AUDGanerate::audPlayerGamePlayEffect, "ChestOpen"},
        {"SoundNextCardChest", &AUDGanerate::SoundNextCardChest, &AUDGanerate::audPlayerGamePlayEffect,
         "ChestNextCard"},
        {"SoundOpenChestFinished", &AUDGanerate::SoundOpenChestFinished, &AUDGanerate::audPlayerGamePlayEffect,
         "ChestFinishOpened"},
        {"SoundUpgradeUnitPoint", &AUDGanerate::SoundUpgradeUnitPoint, &AUDGanerate::audPlayerGamePlayEffect,
         "UpgradeUnitMidPartical"},
        {"SoundUpgradeUnitFinish", &AUDGanerate::SoundUpgradeUnitFinish, &AUDGanerate::audPlayerGamePlayEffect,
         "UpgradeUnitFinish"},
        {"Win", &AUDGanerate::Win, &AUDGanerate::audPlayerGamePlayEffect, "Win"},
        {"Lose", &AUDGanerate::Lose, &AUDGanerate::audPlayerGamePlayEffect, "Lose"},
        {"TrumpetWarSound", &AUDGanerate::TrumpetWarSound, &AUDGanerate::audPlayerGamePlayEffect, "trumpetWar"},
        {"PlayFailEnemy", &AUDGanerate::PlayFailEnemy, &AUDGanerate::audPlayerGamePlayL1, "FailEndEnemy"},
        {"SoundUpgradeMana", &AUDGanerate::SoundUpgradeMana, &AUDGanerate::audGamePlay, "UpgradeMana"},
        {"SoundKilledEnemy", &AUDGanerate::SoundKilledEnemy, &AUDGanerate::audGamePlay, "KillEnemy"},
        {"PlayIntroEnemy", &AUDGanerate::PlayIntroEnemy, &AUDGanerate::audPlayerGamePlayL1, "IntroBoss"},
    };
    std::vector<engine::AudioSource*> all = MusicPlayers();
    for (engine::AudioSource* p : EffectPlayers()) all.push_back(p);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // All players are stopped before the log is cleared, so the stops leave no entries behind.
        // It also frees the shared players: a kill sound would be dropped if the mana sound from
        // the row before were still playing.
        for (engine::AudioSource* p : all) p->Stop();
        device->ClearLog();
        AUDGanerate& audio = *aud;
        (audio.*c.op)();
        // Compares the whole list, so an event that plays a second clip fails as well.
        EXPECT_EQ(device->PlayedClips(), (std::vector<std::string>{c.clip}));
        engine::AudioSource* expected = (audio.*c.player).get();
        // The expected player must be busy and each of the others idle, which catches a sound
        // started on the wrong player.
        for (engine::AudioSource* p : all) EXPECT_EQ(p->isPlaying(), p == expected) << p->gameObject()->name();
    }
}

// Kill and mana sounds share one player but treat a busy one differently: a kill sound gives way
// to whatever plays, a mana sound cuts it off. A click cuts off the click before it.
TEST_F(AudioManagerTest, BusyPlayersDropAKillSoundButCutAManaSoundAndAClick) {
    Start();
    aud->SoundKilledEnemy();
    aud->SoundKilledEnemy();
    EXPECT_EQ(device->PlayCount("KillEnemy"), 1) << "dropped while the first still plays";
    aud->SoundUpgradeMana();
    EXPECT_EQ(device->entries().back().kind, engine::SilentAudio::Entry::Kind::Play);
    // The entry before the last one belongs to the kill sound, so its stop was logged before the
    // mana sound began.
    EXPECT_EQ(device->entries()[device->entries().size() - 2].clip, "KillEnemy") << "cut before the mana sound";
    aud->SoundUpgradeMana();
    EXPECT_EQ(device->PlayCount("UpgradeMana"), 2);
    // Two mana sounds were started but one is left playing, because the second cut the first.
    EXPECT_EQ(device->playingCount(), 1);
    // Dropped once more, this time because of the mana sound; the count stays at 1.
    aud->SoundKilledEnemy();
    EXPECT_EQ(device->PlayCount("KillEnemy"), 1);
    // Slightly longer than the 0.5 s clip, so the player is free and the next kill sound is heard.
    scene.Run(0.55f, kFrame);
    aud->SoundKilledEnemy();
    EXPECT_EQ(device->PlayCount("KillEnemy"), 2);

    device->ClearLog();
    aud->ButtonClick();
    aud->ButtonClick();
    using Kind = engine::SilentAudio::Entry::Kind;
    std::vector<Kind> kinds;
    // Keeps just the click's entries, so stops of other clips cannot disturb the expected order.
    for (const auto& e : device->entries())
        if (e.clip == "buttonClick") kinds.push_back(e.kind);
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Play, Kind::Stop, Kind::Play})) << "one click at a time";
}

// ---- Shot sounds ------------------------------------------------------------------------------------

TEST_F(AudioManagerTest, ShotSoundsShareOneThrottleOnRealTime) {
    Start();
    // At a quarter of the speed, 0.8 s of game time would take 3.2 s of real time. The request at
    // 0.85 would then be refused, so the steps below hold only if real time is used.
    engine::Time::SetTimeScale(0.25f);  // the throttle does not follow the game's time scale
    using Request = std::function<void()>;
    // A shot that plays closes the throttle for its clip's length times a factor: 1 s x 0.8 gives
    // 0.8 s. The comments at the line ends give both numbers for each request.
    const Request fire = [this] { aud->SoundFire1(); };                       // 1 s x 0.8
    const Request arrow = [this] { aud->SoundFireArrowArash(); };             // 0.5 s x 0.1
    const Request spin = [this] { aud->SoundBoosSpin(); };                    // 0.2 s x 0.7
    const Request ninja = [this] { aud->PlayAnySound(aud->audSource->NinjaBullet, 0.3f); };  // 0.5 s x 0.3
    // The forced request takes no factor and plays even while the throttle is closed.
    const Request force = [this] { aud->PlayAnySoundForce(aud->audSource->TrapperBulletDrop); };
    struct Step {
        float at;  // real seconds after the first request
        const Request* request;
        const char* clip;
        bool plays;
    };
    // A refused request does not extend the wait. If the one at 0.1 did, the throttle would stay
    // closed until 0.9 and the arrow at 0.85 would fail. The windows follow from the factors: 0.85
    // + 0.05 = 0.9, 0.95 + 0.14 = 1.09 and 1.15 + 0.15 = 1.3.
    const Step steps[] = {
        {0.0f, &fire, "Fire1", true},                  // throttled until 0.8
        {0.1f, &fire, "Fire1", false},
        {0.2f, &arrow, "FireArrowArash", false},       // whatever its clip
        {0.3f, &force, "TrapperBulletDrop", true},     // not throttled
        {0.85f, &arrow, "FireArrowArash", true},       // until 0.9
        {0.88f, &spin, "BossSpin", false},
        {0.95f, &spin, "BossSpin", true},              // until 1.09
        {1.05f, &ninja, "NinjaBullet", false},
        {1.15f, &ninja, "NinjaBullet", true},          // until 1.3
        {1.25f, &fire, "Fire1", false},
        {1.35f, &fire, "Fire1", true},
    };
    // Step times count from here, since the start has already moved the clock. The loop's slack of
    // 0.0001 s keeps rounding from adding a frame.
    double start = engine::Time::realtimeSinceStartup();
    for (const Step& s : steps) {
        while (engine::Time::realtimeSinceStartup() - start < s.at - 1e-4) scene.Step(0.01f);
        // Several clips are requested more than once, so each step looks at the change in the
        // count and not at the total.
        int before = device->PlayCount(s.clip);
        (*s.request)();
        EXPECT_EQ(device->PlayCount(s.clip) - before, s.plays ? 1 : 0) << s.clip << " at " << s.at;
    }
    // Six requests play, but at most three overlap: around 0.95 s the first Fire1, the arrow and
    // the spin are all still sounding.
    EXPECT_LE(pool->clipList.size(), 3u) << "idle players are reused";
}

TEST_F(AudioManagerTest, PoolPlayersGoIdleWhenTheirSoundEndsAndAreReused) {
    Start();
    // Three forced sounds in the same frame cannot share a player, so the pool has to grow to
    // three.
    for (int i = 0; i < 3; ++i) aud->PlayAnySoundForce(aud->audSource->AlchemistBulletDrop);
    ASSERT_EQ(pool->clipList.size(), 3u);
    for (const auto& p : pool->clipList) EXPECT_TRUE(p->gameObject()->activeSelf());
    // The clip lasts 0.5 s. At 0.45 s all three objects are still active, and at 0.55 s all have
    // been switched off.
    scene.Run(0.45f, kFrame);
    for (const auto& p : pool->clipList) EXPECT_TRUE(p->gameObject()->activeSelf());
    scene.Run(0.1f, kFrame);
    for (const auto& p : pool->clipList) EXPECT_FALSE(p->gameObject()->activeSelf()) << "idle after the sound";
    aud->PlayAnySoundForce(aud->audSource->Dumbbell);
    aud->PlayAnySoundForce(aud->audSource->Dumbbell);
    // Two new sounds fit into the three idle players, so nothing is added; the first of them goes
    // to the front of the list.
    EXPECT_EQ(pool->clipList.size(), 3u);
    EXPECT_EQ(device->PlayCount("Dumbbell"), 2);
    EXPECT_EQ(pool->clipList[0]->clip->name(), "Dumbbell");
}

TEST_F(AudioManagerTest, MutedOrBehindTheMenuFramePoolSoundsStaySilentAndTheThrottleStillMoves) {
    engine::GameObject* frame = scene.CreateObject("SafeArea");
    // The pool looks at this frame to tell whether the menu covers the battle. An active frame
    // silences shot sounds even when the effects are not muted.
    scene.CreateObject("UiCtrl")->AddComponent<UiCtrl>()->safeArea = frame;
    Start();
    struct Case {
        const char* what;
        bool muted, menuShown;
    };
    const Case cases[] = {{"muted", true, false}, {"menu frame shown", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // `MuteSound` toggles, so it is called only when the state differs: the first case mutes
        // and the second unmutes again.
        if (aud->isMuteEffect != c.muted) aud->MuteSound();
        frame->SetActive(c.menuShown);
        // Long enough for the 0.8 s window of the case before to pass, so each case starts with an
        // open throttle.
        scene.Run(2, kFrame);
        device->ClearLog();
        double now = engine::Time::realtimeSinceStartup();
        aud->SoundFire1();
        aud->PlayAnySoundForce(aud->audSource->Dumbbell);
        EXPECT_TRUE(device->entries().empty());
        // The field holds the real time at which the throttle opens again: now plus 1 s x 0.8. The
        // forced request after it leaves that value alone.
        EXPECT_NEAR(pool->delayDuration, now + 0.8, 1e-6) << "a silent request still moves the throttle";
        for (const auto& p : pool->clipList) EXPECT_FALSE(p->gameObject()->activeSelf()) << "players stay idle";
    }
    frame->SetActive(false);
    ASSERT_FALSE(aud->isMuteEffect);
    aud->SoundFire1();
    // Sound is on and the frame is hidden, but no time has passed since the last silent request,
    // so its 0.8 s still hold this shot back.
    EXPECT_EQ(device->PlayCount("Fire1"), 0) << "still within the window of the silent shot";
    // 0.85 s is just beyond the window, and the same request is now heard.
    scene.Run(0.85f, kFrame);
    aud->SoundFire1();
    EXPECT_EQ(device->PlayCount("Fire1"), 1);
}

}  // namespace
