/*
 * Routes music and effects to seven audio sources and the short shot sounds to a pool. Public
 * calls pick a clip from the shared clip set and hand it to small helpers that do nothing when the
 * source is missing. Awake has to come before Start, since Start applies the saved settings to the
 * sources Awake makes. Two kinds of coroutine, the delayed music switches and the dark watcher,
 * act on the battle music source over time, so ending a battle has to stop them before it stops
 * the sources.
 */
#include "battle/actors/AUDGanerate.h"

#include <algorithm>

#include "battle/GameCTRL.h"
#include "battle/actors/NodeAUDGamePlay.h"
#include "battle/actors/ShootAudioSystem.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/PlayerPrefs.h"
#include "shell/SlideBtnController.h"

namespace game {

namespace {
engine::Ref<engine::AudioSource> MakePlayer(engine::Transform& parent, const char* name, bool loop) {
    engine::GameObject* o = engine::GameObject::Create(name, &parent);
    auto* player = o->AddComponent<engine::AudioSource>();
    player->SetLoop(loop);
    return player;
}
}  // namespace

// ---- Start-up and settings ------------------------------------------------------------------------

void AUDGanerate::Awake() {
    // Registration comes before the object check, so the singleton is set even when no sources can
    // be made.
    engine::RegisterInstance(ins, this);
    if (!gameObject()) return;
    // The slot holds a reference, so assigning through the loop's copy still fills the member
    // itself.
    struct Slot {
        engine::Ref<engine::AudioSource>& player;
        const char* name;
        bool loop;
    };
    // The music layers loop; the dark ambience and the effect players play their clips once.
    for (Slot s : {Slot{audPlayerGamePlayEffect, "GamePlayEffect", false},
                   Slot{audPlayerMenuEffect, "MenuEffect", false},
                   Slot{audPlayerMenuL1, "MenuL1", true}, Slot{audPlayerGamePlayL1, "GamePlayL1", true},
                   Slot{audPlayerGamePlayL2, "GamePlayL2", false}, Slot{audPlayerGamePlayL3, "GamePlayL3", true},
                   Slot{audGamePlay, "GamePlay", false}})
        if (!s.player) s.player = MakePlayer(transform(), s.name, s.loop);
    if (!audSource) audSource = NodeAUDGamePlay::LoadShipped();
}

// Both singletons are read once here; if the pool does not exist yet, shot sounds stay silent
// until the link is set.
void AUDGanerate::Start() {
    GameCTRL = GameCTRL::ins;
    ShootAudioSystem = ShootAudioSystem::Instance;
    SetDefult();
}

// A missing key yields the maximum (1 unless the scene changes it), so a first run is audible,
// while a stored 0 means muted. The flags must be set before SetMuteSound, which reads only them.
void AUDGanerate::SetDefult() {
    volumeMusic = engine::PlayerPrefs::GetInt(KEYSOURCEMUSIC, maxVolumeMusic);
    isMuteMusic = volumeMusic == 0;
    if (SlideBtnController* s = slideBtnControllerMusic.get()) {
        // The switch counts as slid when the music is off, so it takes the mute flag, not its
        // opposite.
        s->isSlided = isMuteMusic;
        s->SetDeffult();
    }
    volumeSound = engine::PlayerPrefs::GetInt(KEYSOURCESOUND, maxVolumeSound);
    isMuteEffect = volumeSound == 0;
    if (SlideBtnController* s = slideBtnControllerSound.get()) {
        s->isSlided = isMuteEffect;
        s->SetDeffult();
    }
    SetMuteSound();
}

// Applies the flags only: nothing is stopped or restarted, and the stored volumes are not used as
// levels, so the fades made by ChangeVolume are independent of the settings.
void AUDGanerate::SetMuteSound() {
    for (auto* p : {&audPlayerMenuL1, &audPlayerGamePlayL1, &audPlayerGamePlayL2, &audPlayerGamePlayL3})
        if (engine::AudioSource* s = p->get()) s->SetMute(isMuteMusic);
    for (auto* p : {&audPlayerMenuEffect, &audPlayerGamePlayEffect, &audGamePlay})
        if (engine::AudioSource* s = p->get()) s->SetMute(isMuteEffect);
}

// With a maximum of 1, a first tap gives isMuteMusic true and volumeMusic 0, and 0 is what gets
// saved. The volume has to change before ChangeData, which writes it.
void AUDGanerate::MuteMusic() {
    isMuteMusic = !isMuteMusic;
    volumeMusic = isMuteMusic ? 0 : maxVolumeMusic;
    ChangeBtnMuteMusic();
    ChangeData(true);
}

void AUDGanerate::MuteSound() {
    isMuteEffect = !isMuteEffect;
    volumeSound = isMuteEffect ? 0 : maxVolumeSound;
    ChangeBtnMuteSound();
    ChangeData(false);
}

void AUDGanerate::ChangeBtnMuteMusic() {
    if (SlideBtnController* s = slideBtnControllerMusic.get()) {
        s->isSlided = isMuteMusic;
        s->Refresh();
    }
}

void AUDGanerate::ChangeBtnMuteSound() {
    if (SlideBtnController* s = slideBtnControllerSound.get()) {
        s->isSlided = isMuteEffect;
        s->Refresh();
    }
}

// The argument only chooses the key to write; SetMuteSound then refreshes both groups.
void AUDGanerate::ChangeData(bool isMusic) {
    if (isMusic)
        engine::PlayerPrefs::SetInt(KEYSOURCEMUSIC, volumeMusic);
    else
        engine::PlayerPrefs::SetInt(KEYSOURCESOUND, volumeSound);
    engine::PlayerPrefs::Save();
    SetMuteSound();
}

// ---- Music ----------------------------------------------------------------------------------------

const NodeAUDGamePlay& AUDGanerate::Clips() const {
    // Static because a reference to it is returned. It lets callers read clips without first
    // checking audSource.
    static const NodeAUDGamePlay kNone;
    return audSource ? *audSource : kNone;
}

void AUDGanerate::Once(engine::AudioSource* player, const engine::AudioClipPtr& clip, float scale) {
    if (player && clip) player->PlayOneShot(clip, scale);
}

// A null clip still replaces the old one, leaving the player without a clip and without a new
// start.
void AUDGanerate::Play(engine::AudioSource* player, const engine::AudioClipPtr& clip) {
    if (!player) return;
    player->SetClip(clip);
    if (clip) player->Play();
}

void AUDGanerate::Switch(engine::AudioSource* player, const engine::AudioClipPtr& clip) {
    if (!player) return;
    player->Stop();
    Play(player, clip);
}

// Gives 0 without an intro clip, so the delayed switch then waits for no extra time.
float AUDGanerate::IntroLength() const { return Clips().IntroBoss ? Clips().IntroBoss->length() : 0; }

// Played as a one-shot, the splash leaves the menu player's clip as it was, and a following
// PlayLoading does not cut it off.
void AUDGanerate::PlaySplash() {
    if (engine::AudioSource* menu = audPlayerMenuL1.get()) {
        menu->Stop();
        Once(menu, Clips().Splash, 1);
    }
}

void AUDGanerate::PlayLoading() {
    Play(audPlayerMenuL1.get(), Clips().Loading);
    ChangeStatusPlay(audPlayerGamePlayL1.get(), false);
}

void AUDGanerate::PlayMenu() {
    Play(audPlayerMenuL1.get(), Clips().backGroundMusic);
    ChangeStatusPlay(audPlayerGamePlayL1.get(), false);
}

void AUDGanerate::PlaySearch() {
    Play(audPlayerMenuL1.get(), Clips().Search);
    ChangeStatusPlay(audPlayerGamePlayL1.get(), false);
}

// Clearing the clip also keeps EndGamePlay from restarting the menu music.
void AUDGanerate::StopMenuMusic() {
    if (engine::AudioSource* menu = audPlayerMenuL1.get()) {
        menu->Stop();
        menu->SetClip(nullptr);
    }
}

// The menu player is stopped but keeps its clip, which lets EndGamePlay bring the same music back.
void AUDGanerate::StartGamePlay() {
    TrumpetWarSound();
    ChangeStatusPlay(audPlayerMenuL1.get(), false);
}

void AUDGanerate::TrumpetWarSound() { Once(audPlayerGamePlayEffect.get(), Clips().trumpetWar); }

// With a 3 s intro, IntroBoss starts at once and BattleBgMusic replaces it at 3 s. Only the branch
// without intro stops the menu player here.
void AUDGanerate::PlayGamePlay(bool withIntro) {
    if (withIntro) {
        PlayIntroEnemy();
        Track(SwitchAfter(IntroLength(), Clips().BattleBgMusic, true));
    } else {
        ChangeStatusPlay(audPlayerMenuL1.get(), false);
        Play(audPlayerGamePlayL1.get(), Clips().BattleBgMusic);
    }
}

// Passing false swaps the clip without a Stop, so a one-shot such as PlayFailEnemy on that player
// can finish.
void AUDGanerate::PlayBossGamePlay() {
    PlayIntroEnemy();
    Track(SwitchAfter(IntroLength(), Clips().BattleBossMusic, false));
}

void AUDGanerate::PlayIntroEnemy() { Switch(audPlayerGamePlayL1.get(), Clips().IntroBoss); }

// Finished handles are dropped first so the list does not grow from wave to wave. A routine that
// has already ended when StartCoroutine returns is not stored.
void AUDGanerate::Track(engine::Routine routine) {
    std::erase_if(delayedSwitches, [this](engine::Coroutine c) { return !IsRunning(c); });
    engine::Coroutine c = StartCoroutine(std::move(routine));
    if (IsRunning(c)) delayedSwitches.push_back(c);
}

// The clip is taken by value because the coroutine outlives the call. The player is looked up
// after the wait, so the switch acts on the one linked at that moment.
engine::Routine AUDGanerate::SwitchAfter(float seconds, engine::AudioClipPtr clip, bool stopFirst) {
    co_await engine::WaitForSeconds(seconds);
    if (stopFirst)
        Switch(audPlayerGamePlayL1.get(), clip);
    else
        Play(audPlayerGamePlayL1.get(), clip);
}

// Coroutines stop first; otherwise a pending switch could start battle music again after the
// players were silenced.
void AUDGanerate::EndGamePlay() {
    StopCoroutine(darkWatcher);
    darkWatcher = {};
    for (engine::Coroutine c : delayedSwitches) StopCoroutine(c);
    delayedSwitches.clear();
    for (auto* p : {&audPlayerGamePlayL1, &audPlayerGamePlayL2, &audPlayerGamePlayL3})
        ChangeStatusPlay(p->get(), false);
    if (engine::AudioSource* menu = audPlayerMenuL1.get(); menu && menu->clip()) menu->Play();
}

void AUDGanerate::ChangeStatusPlay(engine::AudioSource* player, bool isPlay) {
    if (!player) return;
    if (isPlay)
        player->Play();
    else
        player->Stop();
}

void AUDGanerate::ChangeVolume(engine::AudioSource* player, float volume, float duration) {
    if (player && player->volume() != volume) player->FadeVolume(volume, duration);
}

// The old watcher is stopped before a new one starts, so two never compete for the music volume.
void AUDGanerate::ResetDark() {
    StopCoroutine(darkWatcher);
    PlayDark(false);
    darkWatcher = StartCoroutine(CheckDark());
}

// Switching on leaves the music volume to CheckDark, which lowers it; switching off raises it back
// to 1 itself, as the watcher may have been stopped while the music was dimmed.
void AUDGanerate::PlayDark(bool isPlay) {
    engine::AudioSource* dark = audPlayerGamePlayL2.get();
    if (isPlay) {
        Switch(dark, Clips().Dark);
        return;
    }
    ChangeVolume(audPlayerGamePlayL1.get(), 1, 0.25f);
    if (dark) {
        dark->Stop();
        dark->SetClip(nullptr);
    }
}

// Runs until it is stopped from outside. With a 10 s Dark clip the music drops to half, the
// routine waits 8 s, fades the music back over 1 s and checks again at 9 s. A clip shorter than 2
// s gives a wait of 0.
engine::Routine AUDGanerate::CheckDark() {
    co_await engine::WaitForSeconds(DelayCheckDark);
    for (;;) {
        std::optional<float> walked = firstEnemyDistance ? firstEnemyDistance() : std::nullopt;
        if (walked && *walked >= kDarkDistance) {
            ChangeVolume(audPlayerGamePlayL1.get(), 0.5f, 0.5f);
            PlayDark(true);
            float darkLength = Clips().Dark ? Clips().Dark->length() : 0;
            co_await engine::WaitForSeconds(std::max(0.0f, darkLength - 2));
            ChangeVolume(audPlayerGamePlayL1.get(), 1, 1);
            co_await engine::WaitForSeconds(1);
        } else {
            co_await engine::WaitForSeconds(DelayCheckDark);
        }
    }
}

// ---- One-shot sounds ------------------------------------------------------------------------------

void AUDGanerate::ButtonClick() {
    // Stopping first makes quick clicks restart the sound instead of piling up.
    if (engine::AudioSource* click = audPlayerMenuEffect.get()) {
        click->Stop();
        Once(click, Clips().buttonClick);
    }
}

void AUDGanerate::SoundMergeUnit() { Once(audPlayerGamePlayEffect.get(), Clips().MergeUnit); }
void AUDGanerate::SoundSpawnUnit() { Once(audPlayerGamePlayEffect.get(), Clips().DragUnit); }
void AUDGanerate::SoundCollectCoin() { Once(audPlayerGamePlayEffect.get(), Clips().CollectCoin); }
void AUDGanerate::SoundOpenChest() { Once(audPlayerGamePlayEffect.get(), Clips().ChestOpen); }
void AUDGanerate::SoundNextCardChest() { Once(audPlayerGamePlayEffect.get(), Clips().ChestNextCard); }
void AUDGanerate::SoundOpenChestFinished() { Once(audPlayerGamePlayEffect.get(), Clips().ChestFinishOpened); }
void AUDGanerate::SoundUpgradeUnitPoint() { Once(audPlayerGamePlayEffect.get(), Clips().UpgradeUnitMidPartical); }
void AUDGanerate::SoundUpgradeUnitFinish() { Once(audPlayerGamePlayEffect.get(), Clips().UpgradeUnitFinish); }
void AUDGanerate::Win() { Once(audPlayerGamePlayEffect.get(), Clips().Win); }
void AUDGanerate::Lose() { Once(audPlayerGamePlayEffect.get(), Clips().Lose); }
// On the music player this sound follows the music switch, not the effect switch, and EndGamePlay
// cuts it.
void AUDGanerate::PlayFailEnemy() { Once(audPlayerGamePlayL1.get(), Clips().FailEndEnemy); }

void AUDGanerate::SoundUpgradeMana() {
    if (engine::AudioSource* mana = audGamePlay.get()) {
        mana->Stop();
        Once(mana, Clips().UpgradeMana);
    }
}

// Shares its player with SoundUpgradeMana: a mana sound suppresses kill sounds, and a new mana
// sound cuts a kill sound.
void AUDGanerate::SoundKilledEnemy() {
    if (engine::AudioSource* kill = audGamePlay.get(); kill && !kill->isPlaying()) Once(kill, Clips().KillEnemy);
}

// ---- Shot sounds ----------------------------------------------------------------------------------

void AUDGanerate::PlayAnySound(const engine::AudioClipPtr& clip, float factor) {
    // The pool is separate from the seven players that SetMuteSound handles.
    if (game::ShootAudioSystem* pool = ShootAudioSystem.get()) pool->PlayBulletAudio(clip, factor);
}

void AUDGanerate::PlayAnySoundForce(const engine::AudioClipPtr& clip) {
    if (game::ShootAudioSystem* pool = ShootAudioSystem.get()) pool->PlayForcePlayAudio(clip);
}

void AUDGanerate::SoundFire1() { PlayAnySound(Clips().Fire1, 0.8f); }
void AUDGanerate::SoundFireArrowArash() { PlayAnySound(Clips().FireArrowArash, 0.1f); }
void AUDGanerate::SoundBoosSpin() { PlayAnySound(Clips().BossSpin, 0.7f); }

}  // namespace game
