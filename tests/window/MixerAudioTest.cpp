// The SDL2_mixer audio device, on SDL's dummy audio driver in CI.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Audio.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Scene.h"
#include "engine/ToneSynth.h"
#include "engine/sdl/MixerAudio.h"

using namespace engine;

namespace {
// Renders a single note to samples and wraps them as a clip. The same rate goes to the synthesizer
// and to the clip; if they differed, the clip would no longer last `seconds`. The tests ask for 5
// seconds so that no voice runs out by itself during the checks.
AudioClipPtr Tone(const char* name, float seconds) {
    ToneSynth::Tone t;
    t.notes = {{440, seconds}};
    return AudioClip::FromSamples(name, ToneSynth::Render(t, 22050), 22050);
}

std::shared_ptr<MixerAudio> OpenMixer() {
    // The last argument, 0, keeps a driver already set in the environment. This must come before
    // Open, because SDL reads the variable when audio starts up.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string error;
    return MixerAudio::Open(&error);
}
}  // namespace

TEST(MixerAudioTest, PlaysStopsAndTracksVoices) {
    auto mixer = OpenMixer();
    if (!mixer) GTEST_SKIP() << "no audio device";
    AudioClipPtr music = Tone("BattleBgMusic", 5), click = Tone("buttonClick", 5);
    IAudio::Voice a = mixer->Play(music, 0.5f, true);
    IAudio::Voice b = mixer->Play(click, 1, false);
    // 0 is the voice number for "nothing started", as the null clip shows at the end.
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_NE(a, b);
    EXPECT_TRUE(mixer->IsPlaying(a));
    EXPECT_TRUE(mixer->IsPlaying(b));
    mixer->SetVolume(a, 0.1f);
    mixer->Stop(a);
    EXPECT_FALSE(mixer->IsPlaying(a));
    EXPECT_TRUE(mixer->IsPlaying(b));
    EXPECT_FALSE(mixer->IsPlaying(0));
    EXPECT_FALSE(mixer->IsPlaying(12345));
    // Stopping a voice number that was never handed out must be harmless.
    mixer->Stop(12345);
    mixer->StopAll();
    EXPECT_FALSE(mixer->IsPlaying(b));
    EXPECT_EQ(mixer->Play(nullptr, 1, false), 0u);
}

TEST(MixerAudioTest, MoreVoicesThanChannelsGrowThePool) {
    auto mixer = OpenMixer();
    if (!mixer) GTEST_SKIP() << "no audio device";
    AudioClipPtr shot = Tone("Fire1", 5);
    int started = 0;
    // Each non-zero voice adds 1, so the sum equals the loop count only if no Play was refused.
    for (int i = 0; i < MixerAudio::kInitialChannels + 8; ++i) started += mixer->Play(shot, 1, false) != 0;
    EXPECT_EQ(started, MixerAudio::kInitialChannels + 8);
    EXPECT_GT(mixer->channelCount(), MixerAudio::kInitialChannels);
    mixer->StopAll();
}

TEST(MixerAudioTest, PlayersPlayThroughTheInstalledMixer) {
    auto mixer = OpenMixer();
    if (!mixer) GTEST_SKIP() << "no audio device";
    Audio::SetDevice(mixer);
    {
        // The inner scope destroys the scene and its source while the mixer is still installed.
        Scene scene;
        auto* player = scene.CreateObject("audPlayerMenuL1")->AddComponent<AudioSource>();
        player->SetClip(Tone("backGroundMusic", 5));
        player->SetLoop(true);
        player->Play();
        EXPECT_TRUE(player->isPlaying());
        // Muting silences the voice but keeps it playing, unlike deactivating the object below.
        player->SetMute(true);
        EXPECT_TRUE(player->isPlaying());
        player->gameObject()->SetActive(false);
        EXPECT_FALSE(player->isPlaying());
    }
    Audio::SetDevice(nullptr);
}
