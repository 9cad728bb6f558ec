// Sound players over the silent device, the clip library and the tone and WAV helpers.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "engine/Audio.h"
#include "engine/AudioClipLibrary.h"
#include "engine/AudioSource.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ToneSynth.h"
#include "engine/WavFile.h"

using namespace engine;

namespace {

// At 1000 samples per second a clip has one sample per millisecond: 0.25 s gives 250 silent
// samples.
AudioClipPtr Clip(const char* name, float seconds) {
    return AudioClip::FromSamples(name, std::vector<int16_t>(static_cast<size_t>(seconds * 1000), 0), 1000);
}

// Every test gets a fresh silent device, so its list of played clips starts empty and its count
// covers this test's sounds only.
struct Players {
    Scene scene;
    std::shared_ptr<SilentAudio> device = Audio::UseSilent();
    AudioSource* Player(const char* name) { return scene.CreateObject(name)->AddComponent<AudioSource>(); }
};

}  // namespace

TEST(AudioSourceTest, PlayRunsForTheClipsLengthInRealTime) {
    Players p;
    AudioSource* menu = p.Player("audPlayerMenuL1");
    menu->SetClip(Clip("Splash", 0.5f));
    menu->Play();
    EXPECT_TRUE(menu->isPlaying());
    // 0.375 s is still inside the 0.5 s clip.
    p.scene.Run(0.375f, 0.125f);
    EXPECT_TRUE(menu->isPlaying());
    Time::SetTimeScale(0);  // a paused game does not pause the sound
    // The total is now 0.625 s, past the clip's end, though game time has stood still since the
    // pause.
    p.scene.Run(0.25f, 0.125f);
    Time::SetTimeScale(1);
    EXPECT_FALSE(menu->isPlaying());
    EXPECT_EQ(p.device->PlayedClips(), (std::vector<std::string>{"Splash"}));
}

TEST(AudioSourceTest, LayersPlayTogetherAndOneShotsOverlap) {
    Players p;
    AudioSource* music = p.Player("audPlayerGamePlayL1");
    AudioSource* dark = p.Player("audPlayerGamePlayL2");
    AudioSource* effects = p.Player("audPlayerGamePlayEffect");
    music->SetClip(Clip("BattleBgMusic", 2));
    music->SetLoop(true);
    music->Play();
    dark->SetClip(Clip("Dark", 3));
    dark->Play();
    effects->PlayOneShot(Clip("MergeUnit", 0.25f));
    effects->PlayOneShot(Clip("DragUnit", 0.5f), 0.5f);
    // One voice each for the music and the dark layer, plus two one-shots on the same player.
    EXPECT_EQ(p.device->playingCount(), 4);
    // At 0.375 s the 0.25 s one-shot is over and the 0.5 s one is not, so the player counts as
    // playing while any of its voices sounds.
    p.scene.Run(0.375f, 0.125f);
    EXPECT_TRUE(effects->isPlaying()) << "the longer one-shot still sounds";
    p.scene.Run(0.25f, 0.125f);
    EXPECT_FALSE(effects->isPlaying());
    // Well past the 3 s of "Dark" and more than two rounds of the 2 s music.
    p.scene.Run(5, 0.125f);
    EXPECT_TRUE(music->isPlaying()) << "a looping clip plays until stopped";
    EXPECT_FALSE(dark->isPlaying());
    music->Play();  // restarts: the old voice stops
    EXPECT_EQ(p.device->playingCount(), 1);
    music->Stop();
    EXPECT_FALSE(music->isPlaying());
}

TEST(AudioSourceTest, StopEndsOneShotsAndPlayReplacesOnlyTheClip) {
    Players p;
    AudioSource* a = p.Player("audGamePlay");
    a->PlayOneShot(Clip("KillEnemy", 1));
    a->SetClip(Clip("UpgradeMana", 1));
    a->Play();
    EXPECT_EQ(p.device->playingCount(), 2);
    // Replaces the clip's own voice only: a third voice would mean the old one was left running,
    // and a count of one that the one-shot was cut.
    a->Play();
    EXPECT_EQ(p.device->playingCount(), 2) << "the one-shot goes on";
    // Stop, unlike Play, ends the one-shots as well.
    a->Stop();
    EXPECT_EQ(p.device->playingCount(), 0);
    EXPECT_FALSE(a->isPlaying());
}

TEST(AudioSourceTest, VolumeMuteAndFades) {
    Players p;
    AudioSource* a = p.Player("audPlayerGamePlayL1");
    a->SetClip(Clip("BattleBossMusic", 10));
    a->Play();
    a->PlayOneShot(Clip("FailEndEnemy", 10), 0.5f);
    const auto& log = p.device->entries();
    // Entries are in playing order, so the clip comes first and the one-shot second.
    IAudio::Voice music = log[0].voice, shot = log[1].voice;
    a->SetVolume(0.8f);
    EXPECT_FLOAT_EQ(p.device->VolumeOf(music), 0.8f);
    // A one-shot's own volume is multiplied by the player's: 0.5 * 0.8 = 0.4. Changing the
    // player's volume also reaches voices that are already sounding.
    EXPECT_FLOAT_EQ(p.device->VolumeOf(shot), 0.4f);
    a->SetMute(true);
    EXPECT_EQ(p.device->VolumeOf(music), 0);
    EXPECT_EQ(p.device->VolumeOf(shot), 0);
    EXPECT_TRUE(a->isPlaying()) << "muted players keep playing silently";
    a->SetMute(false);

    // The fade starts from the current 0.8. Halfway through its 0.5 s the volume is 0.8 - 0.3 / 2
    // = 0.65.
    a->FadeVolume(0.5f, 0.5f);  // the dark ambience lowers the battle music
    p.scene.Run(0.25f, 0.125f);
    EXPECT_NEAR(a->volume(), 0.65f, 1e-5f);
    EXPECT_TRUE(a->isFading());
    // Runs past the end of the fade, which has to stop on the target and not overshoot it.
    p.scene.Run(0.375f, 0.125f);
    EXPECT_FLOAT_EQ(a->volume(), 0.5f);
    EXPECT_FALSE(a->isFading());
    EXPECT_FLOAT_EQ(p.device->VolumeOf(music), 0.5f);

    a->FadeVolume(1, 1);
    p.scene.Run(0.25f, 0.125f);
    a->SetVolume(0.2f);  // a set volume ends the fade
    // Had the fade gone on, this second would have carried the volume up toward 1.
    p.scene.Run(1, 0.125f);
    EXPECT_FLOAT_EQ(a->volume(), 0.2f);
    // Values above the range are clamped to 1, not refused.
    a->SetVolume(7);
    EXPECT_EQ(a->volume(), 1);

    // A malformed volume (NaN from a bad setting) is ignored rather than stored.
    a->SetVolume(0.3f);
    a->SetVolume(std::numeric_limits<float>::quiet_NaN());
    // A fade toward NaN must not start either, since every value on the way would be NaN.
    a->FadeVolume(std::numeric_limits<float>::quiet_NaN(), 1);
    p.scene.Run(1, 0.125f);
    EXPECT_FLOAT_EQ(a->volume(), 0.3f);
    EXPECT_FLOAT_EQ(p.device->VolumeOf(music), 0.3f);
    a->SetVolume(0);
    // Zero times infinity is NaN, so the product of the two volumes needs its own guard before it
    // reaches the device.
    a->PlayOneShot(Clip("Hit", 10), std::numeric_limits<float>::infinity());
    EXPECT_EQ(p.device->VolumeOf(p.device->entries().back().voice), 0);
}

TEST(AudioSourceTest, ADisabledPlayerPlaysNothingAndDisablingStopsIt) {
    Players p;
    AudioSource* shot = p.Player("ShootAudio");
    // Both ways of playing are tried while the object is inactive, and neither may reach the
    // device.
    shot->gameObject()->SetActive(false);
    shot->SetClip(Clip("Fire1", 1));
    shot->Play();
    shot->PlayOneShot(Clip("Fire1", 1));
    EXPECT_TRUE(p.device->entries().empty());
    shot->gameObject()->SetActive(true);
    shot->Play();
    EXPECT_TRUE(shot->isPlaying());
    shot->gameObject()->SetActive(false);
    EXPECT_FALSE(shot->isPlaying());
    EXPECT_EQ(p.device->playingCount(), 0);
    AudioSource* copy = Instantiate(*p.Player("Template")->gameObject())->GetComponent<AudioSource>();
    EXPECT_FALSE(copy->isPlaying());
}

TEST(AudioClipLibraryTest, FilesThenTonesThenAPlaceholder) {
    test::TempDir dir;
    Paths::SetAssetsFolder(dir.path());
    // Clips cached by an earlier test would hide the files written here.
    AudioClipLibrary::ClearCache();
    // 11025 samples at 22050 per second last 0.5 s.
    dir.Write("audio/Win.wav", WavFile::EncodeMono16(std::vector<int16_t>(11025, 100), 22050));
    dir.Write("audio/Broken.wav", "RIFF....WAVEjunk");
    // "Broken" exists both as an unusable file and as a tone, to test the fallback. "Bad" names an
    // unknown wave, so it ends as a placeholder.
    dir.Write("audio/tones.json", R"({"buttonClick": {"frequency": 880, "seconds": 0.25},
                                      "Broken": {"notes": [[440, 0.5]]},
                                      "Bad": {"wave": "organ", "frequency": 1, "seconds": 1}})");
    test::LogCapture log;

    AudioClipPtr win = AudioClipLibrary::Get("Win");
    EXPECT_FLOAT_EQ(win->length(), 0.5f);
    EXPECT_FALSE(win->path().empty());
    AudioClipPtr click = AudioClipLibrary::Get("buttonClick");
    EXPECT_NEAR(click->length(), 0.25f, 1e-3f);
    ASSERT_TRUE(click->samples());
    EXPECT_TRUE(AudioClipLibrary::Has("buttonClick"));
    AudioClipPtr broken = AudioClipLibrary::Get("Broken");
    EXPECT_NEAR(broken->length(), 0.5f, 1e-3f) << "an unusable file falls back to its tone";
    AudioClipPtr missing = AudioClipLibrary::Get("trumpetWar");
    EXPECT_TRUE(missing->placeholder());
    EXPECT_GT(missing->length(), 0);
    // The placeholder is cached as well: the same clip comes back and no second warning is logged.
    EXPECT_EQ(AudioClipLibrary::Get("trumpetWar"), missing);
    // A name that leads out of the audio folder gets the placeholder beep, not an error.
    EXPECT_TRUE(AudioClipLibrary::Get("../secret")->placeholder());
    EXPECT_TRUE(AudioClipLibrary::Get("Bad")->placeholder());
    EXPECT_FALSE(AudioClipLibrary::Has("Lose"));
    EXPECT_EQ(log.Count(Log::Level::Warning), 6u) << log.Text();  // broken file; trumpetWar; unsafe name (+ its beep); bad tone (+ its beep)
}

TEST(ToneSynthTest, RendersTheTonesLengthWithinRange) {
    auto j = Json::Parse(R"({"wave": "square", "volume": 1, "notes": [[440, 0.1], [0, 0.05], [880, 0.1]]})");
    auto tone = ToneSynth::FromJson(*j);
    ASSERT_TRUE(tone);
    auto samples = ToneSynth::Render(*tone, 8000);
    // The notes last 0.1 + 0.05 + 0.1 = 0.25 s, which at 8000 samples per second is 2000 samples.
    EXPECT_EQ(samples.size(), 2000u);
    int16_t peak = 0;
    for (int16_t s : samples) peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(s)));
    EXPECT_GT(peak, 10000);
    // Frequency 0 is a rest. It begins after 0.1 * 8000 = 800 samples and lasts 0.05 * 8000 = 400.
    for (size_t i = 800; i < 1200; ++i) EXPECT_EQ(samples[i], 0) << "the rest is silent";
    EXPECT_EQ(ToneSynth::Render(*tone, 8000), samples) << "the same tone gives the same samples";
    // Covers empty or incomplete notes, a missing or zero length, a volume of 3 and a negative
    // frequency; only 0 counts as a rest.
    for (const char* bad : {R"({"notes": []})", R"({"notes": [[440]]})", R"({"frequency": 440})", R"({"volume": 3, "frequency": 1, "seconds": 1})",
                            R"({"frequency": 440, "seconds": 0})", R"({"notes": [[-5, 1]]})", R"([1])"}) {
        auto b = Json::Parse(bad);
        ASSERT_TRUE(b) << bad;
        EXPECT_FALSE(ToneSynth::FromJson(*b)) << bad;
    }
}

TEST(WavFileTest, ReadsTheFormatAndLength) {
    std::string wav = WavFile::EncodeMono16(std::vector<int16_t>(4410, 7), 44100);
    auto info = WavFile::Parse(wav);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->channels, 1);
    EXPECT_EQ(info->sampleRate, 44100);
    EXPECT_EQ(info->bitsPerSample, 16);
    EXPECT_FLOAT_EQ(info->seconds(), 0.1f);
    // The header takes 44 bytes, so 56 bytes of data remain: 28 samples, or about 0.0006 s, though
    // the header still promises 0.1 s.
    std::string truncated = wav.substr(0, 100);
    ASSERT_TRUE(WavFile::Parse(truncated));
    EXPECT_LT(WavFile::Parse(truncated)->seconds(), 0.01f) << "a cut file counts only the data it has";
    std::string badRate = wav;
    // The sample rate is stored low byte first from offset 24. The top byte of 44100 is already 0,
    // so clearing these three makes the rate 0, which the length could not be divided by.
    badRate[24] = 0;
    badRate[25] = 0;
    badRate[26] = 0;
    // The third case overwrites the data chunk's name at offset 36, leaving a file with a format
    // but no data.
    for (const std::string& bad : {std::string(), std::string("RIFF1234WAVE"), wav.substr(0, 40).replace(36, 4, "junk"), badRate})
        EXPECT_FALSE(WavFile::Parse(bad));
}
