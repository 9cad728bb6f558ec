#pragma once
// The audio manager: plays all music and sound of the game. Music runs in layers on fixed players
// (the menu music, and in battle the battle music, the dark ambience and a spare); one-shot sounds
// go to three effect players, and short frequent sounds through the throttled shot pool. The music
// and sound switches of the settings page are kept in preferences ("AudioSourceMusic",
// "AudioSourceSound": 0 is muted) and applied by muting the players.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Behaviour.h"
#include "engine/Instance.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class AudioSource;
namespace ui {
class Label;
}
}  // namespace engine

namespace game {

class GameCTRL;
class NodeAUDGamePlay;
class ShootAudioSystem;
class SlideBtnController;

class AUDGanerate : public engine::Behaviour {
public:
    static inline AUDGanerate* ins = nullptr;
    static constexpr const char* KEYSOURCEMUSIC = "AudioSourceMusic";
    static constexpr const char* KEYSOURCESOUND = "AudioSourceSound";
    // The dark-ambience watcher's polling period, seconds.
    static constexpr float DelayCheckDark = 1.0f;
    // Route units the first enemy of the player's route walks before the dark ambience starts.
    static constexpr float kDarkDistance = 10;

    // Sets the singleton; makes the players the scene gives none of, and takes the shipped clips
    // when the scene gives none.
    void Awake() override;
    // Links the match controller and the shot pool, then reads the settings (SetDefult).
    void Start() override;
    void OnDestroy() override { engine::ClearInstance(ins, this); }

    // ---- Settings ----------------------------------------------------------------------------------
    // Reads both settings (default: the scene maxima), shows them on the switches and mutes.
    void SetDefult();
    // Mutes the four music players and the three effect players as the settings say.
    void SetMuteSound();
    // The settings page's switches: flip the setting, refresh the switch and save at once.
    void MuteMusic();
    void MuteSound();
    void ChangeBtnMuteMusic();
    void ChangeBtnMuteSound();
    // Stores the music (or sound) setting, saves the preferences and mutes.
    void ChangeData(bool isMusic);

    // ---- Music -------------------------------------------------------------------------------------
    void PlaySplash();
    void PlayLoading();
    void PlayMenu();
    void NextMusicMenu() { PlayMenu(); }
    void NextMusicGamePlay() { PlayGamePlay(true); }
    void PlaySearch();
    // Stops the menu player and clears its clip.
    void StopMenuMusic();
    // The pre-match screen: the war trumpet, and the menu music stops.
    void StartGamePlay();
    void TrumpetWarSound();
    // A wave starts: the intro, then the battle music.
    void PlayGamePlay() { PlayGamePlay(true); }
    // With intro: the intro clip, then after its length the battle music. Without (the tutorial's
    // start): the menu music stops and the battle music starts at once.
    void PlayGamePlay(bool withIntro);
    // The boss phase: the intro clip, then after its length the boss music.
    void PlayBossGamePlay();
    void PlayIntroEnemy();
    // The battle screens close: stops the dark watcher, the pending music switches and the battle
    // players, and restarts the menu player with its clip, if it has one.
    void EndGamePlay();
    void ChangeStatusPlay(engine::AudioSource* player, bool isPlay);
    // Fades the player's volume to `volume` over `duration` s, when it is not there already.
    void ChangeVolume(engine::AudioSource* player, float volume, float duration);
    // Restarts the dark-ambience watcher (with the ambience off).
    void ResetDark();
    void PlayDark(bool isPlay);

    // ---- One-shot sounds ---------------------------------------------------------------------------
    void ButtonClick();
    void SoundMergeUnit();
    void SoundSpawnUnit();
    void SoundCollectCoin();
    void SoundOpenChest();
    void SoundNextCardChest();
    void SoundOpenChestFinished();
    void SoundUpgradeUnitPoint();
    void SoundUpgradeUnitFinish();
    void Win();
    void Lose();
    // Over the battle music, on its player.
    void PlayFailEnemy();
    // Cuts a mana sound still playing.
    void SoundUpgradeMana();
    // Dropped while a sound plays on its player.
    void SoundKilledEnemy();

    // ---- Shot sounds (the pool) --------------------------------------------------------------------
    void PlayAnySound(const engine::AudioClipPtr& clip, float factor);
    void PlayAnySoundForce(const engine::AudioClipPtr& clip);
    void SoundFire1();
    void SoundFireArrowArash();
    void SoundBoosSpin();

    std::shared_ptr<const NodeAUDGamePlay> audSource;
    engine::Ref<engine::AudioSource> audPlayerGamePlayEffect;
    engine::Ref<engine::AudioSource> audPlayerMenuEffect;
    engine::Ref<engine::AudioSource> audPlayerMenuL1;
    engine::Ref<engine::AudioSource> audPlayerGamePlayL1;
    engine::Ref<engine::AudioSource> audPlayerGamePlayL2;
    engine::Ref<engine::AudioSource> audPlayerGamePlayL3;
    engine::Ref<engine::AudioSource> audGamePlay;
    int32_t volumeMusic = 1;
    int32_t volumeSound = 1;
    bool isMuteMusic = false;
    bool isMuteEffect = false;
    int32_t maxVolumeSound = 1;
    int32_t maxVolumeMusic = 1;
    engine::Ref<SlideBtnController> slideBtnControllerMusic;
    engine::Ref<SlideBtnController> slideBtnControllerSound;
    engine::Ref<game::ShootAudioSystem> ShootAudioSystem;
    engine::Ref<game::GameCTRL> GameCTRL;
    // The delayed music switches still pending (PlayGamePlay, PlayBossGamePlay).
    std::vector<engine::Coroutine> delayedSwitches;
    int32_t indexMusic = 0;
    engine::Ref<engine::ui::Label> txtMusicMenu;
    std::vector<engine::AudioClipPtr> AudioMusicMenuCollection;
    int32_t indexMusicGamePlay = 0;
    engine::Ref<engine::ui::Label> txtMusicGamePlay;
    std::vector<engine::AudioClipPtr> AudioMusicGamePlayCollection;
    engine::Coroutine darkWatcher;
    // The distance walked by the first enemy of the player's route, or nothing when the route is
    // empty; the scene binds it to the player's enemy registry. Unbound, the route reads as empty.
    std::function<std::optional<float>()> firstEnemyDistance;

private:
    // Plays `clip` once on `player` (nothing when either is missing).
    static void Once(engine::AudioSource* player, const engine::AudioClipPtr& clip, float scale = 1);
    // Gives `player` the clip and plays it from the start (one-shots playing there go on).
    static void Play(engine::AudioSource* player, const engine::AudioClipPtr& clip);
    // The same after stopping everything the player plays.
    static void Switch(engine::AudioSource* player, const engine::AudioClipPtr& clip);
    const NodeAUDGamePlay& Clips() const;
    float IntroLength() const;
    void Track(engine::Routine routine);
    // The tracked delayed switch of the battle music player to `clip`.
    engine::Routine SwitchAfter(float seconds, engine::AudioClipPtr clip, bool stopFirst);
    engine::Routine CheckDark();
};

}  // namespace game
