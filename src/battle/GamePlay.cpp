/*
 * Drives the screens from the opponent search to the first wave. Search toggles the search screen,
 * SetPreMatch fills the versus window, and GoToPreMatch opens it and starts the HandOver routine,
 * which later starts the bot and then the waves. The routine is kept in wave, so that a new
 * hand-over or the end of the match can stop it.
 */
#include "battle/GamePlay.h"

#include "battle/GameCTRL.h"
#include "battle/OppCTRL.h"
#include "battle/PreMatch.h"
#include "battle/SearchPlayer.h"
#include "battle/WaveCTRL.h"
#include "battle/actors/AUDGanerate.h"
#include "battle/actors/CameraZoomAnim.h"
#include "battle/actors/StartGamePlay.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/Show.h"

namespace game {

namespace {
using engine::Show;
}  // namespace

void GamePlay::Awake() { engine::RegisterInstance(Instance, this); }
void GamePlay::OnDestroy() { engine::ClearInstance(Instance, this); }

void GamePlay::Link() {
    if (!aUDGanerate) aUDGanerate = AUDGanerate::ins;
    if (!gameCTRL) gameCTRL = GameCTRL::ins;
    // The member WaveCTRL hides the class of the same name here, hence the game:: prefix.
    if (!WaveCTRL) WaveCTRL = game::WaveCTRL::instance;
    if (!animCloud && Clouds) animCloud = Clouds->GetComponent<engine::Animator>();
}

void GamePlay::Search(bool isShow) {
    // Done for hiding as well: GoToGame calls Search(false) right before GoToPreMatch, which
    // starts a routine on this object.
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    SearchPlayer* screen = searchPlayer.get();
    if (!screen) return;
    if (isShow) screen->Init();
    else screen->DeActive();
}

void GamePlay::SetPreMatch(const NodePreMatch& nodePlayer, const NodePreMatch& nodeOPP) {
    if (PreMatch* window = preMatch.get()) window->SetData(nodePlayer, nodeOPP);
}

void GamePlay::GoToPreMatch() {
    Link();
    if (engine::Animator* anim = animCloud.get()) {
        anim->setEnabled(false);
        anim->setEnabled(true);
    }
    Show(Clouds, true);
    Show(iconBoss, false);
    Show(staticGamePlay, true);
    if (PreMatch* window = preMatch.get()) {
        window->Init();
        window->StartAnim();
    }
    if (AUDGanerate* audio = aUDGanerate.get()) audio->StartGamePlay();
    if (game::WaveCTRL* waves = WaveCTRL.get()) waves->SetEnemyWaveIsFirstWave();
    // Two hand-overs running side by side would start the bot and the waves twice.
    if (wave) StopCoroutine(wave);
    wave = StartCoroutine(HandOver(kHandOver));
}

engine::Routine GamePlay::HandOver(float duration) {
    co_await engine::WaitForSeconds(kCloudsTime);
    Show(Clouds, false);
    // With 3.5 this waits 2.5 s, so the bot starts at 2.5 + 2.5 = 5 s and the waves at 6 s. The
    // duration must be at least 1.
    co_await engine::WaitForSeconds(duration - 1);
    if (PreMatch* window = preMatch.get()) window->DeActive();
    if (OppCTRL* opp = OppCTRL::ins) opp->StartGamePlay();
    co_await engine::WaitForSeconds(1);
    // Cleared before StartWave, so an EndGame from there on does not stop a routine that is
    // already finishing.
    wave = {};
    if (CameraZoomAnim* zoom = CameraZoomAnim::Instance) zoom->ZoomIn();
    GameCTRL* match = gameCTRL.get();
    if (match && !match->isEndGamePlay) {
        match->StartWave();
        if (StartGamePlay* banner = startGamePlay.get()) banner->Init();
    }
}

void GamePlay::EndGame(bool isLeave) {
    if (isLeave) return;
    Link();
    if (AUDGanerate* audio = aUDGanerate.get()) audio->EndGamePlay();
    Show(Clouds, false);
    if (PreMatch* window = preMatch.get())
        if (window->gameObject()->activeSelf()) window->gameObject()->SetActive(false);
    if (wave) {
        StopCoroutine(wave);
        wave = {};
    }
}

}  // namespace game
