/*
 * Plays the end-of-match sequence as a coroutine in real time, so a slowed or paused game clock
 * does not hold it up. Init starts it, replacing a run still under way. Run passes through
 * lead-in, lightning and portal and then calls back, after 0.7 + 1.0 + 1.5 = 3.2 seconds, while
 * the lightning sounds play from a coroutine of their own.
 */
#include "battle/EndMatchAnim.h"

#include "battle/CellCTRL.h"
#include "battle/GameCTRL.h"
#include "battle/OppCTRL.h"
#include "battle/actors/AUDGanerate.h"
#include "battle/actors/CameraZoomAnim.h"
#include "battle/actors/StaticGameplayAnimCTRL.h"
#include "battle/actors/NodeAUDGamePlay.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/TweenTransform.h"
#include "shell/UiCtrl.h"

namespace game {

namespace {
// The loser's board: the opponent's after a win, the player's after a defeat.
CellCTRL* LoserBoard() {
    GameCTRL* match = GameCTRL::ins;
    if (!match) return nullptr;
    if (match->winPlayer) return match->_OppCTRL ? match->_OppCTRL->_CellCTRL.get() : nullptr;
    return match->_CellCTRL.get();
}
}  // namespace

void EndMatchAnim::Init(std::function<void()> actAfterFinish) {
    if (!AUDGanerate) AUDGanerate = game::AUDGanerate::ins;
    if (UiCtrl* hub = UiCtrl::ins)
        if (StaticGameplayAnimCTRL* decorations = hub->StaticGameplayAnim_.get()) decorations->Reverse();
    if (!camera) camera = engine::Camera::main();
    // A run stopped here never reaches its callback; the new run brings its own.
    if (running) StopCoroutine(running);
    running = StartCoroutine(Run(std::move(actAfterFinish)));
}

engine::Routine EndMatchAnim::Run(std::function<void()> actAfterFinish) {
    co_await engine::WaitForSecondsRealtime(kLeadIn);
    if (CameraZoomAnim* zoom = CameraZoomAnim::Instance) zoom->ZoomBack();
    // Three loops of 0.2 s make 0.6 s, so the shaking ends within the 1 s lightning stage.
    if (engine::Camera* cam = camera.get())
        engine::DOShakePosition(cam->transform(), 0.2f, 0.1f, 2, 90, true).SetLoops(3).SetUpdate(true);
    StartCoroutine(LightningSound());
    if (CellCTRL* board = LoserBoard()) board->EffectEndMatchLightning();
    co_await engine::WaitForSecondsRealtime(kLightning);
    // Looked up again, since the match or its board may have gone during the wait.
    if (CellCTRL* board = LoserBoard()) board->EffectEndMatchPortal();
    if (game::AUDGanerate* audio = AUDGanerate.get())
        if (audio->audSource) audio->PlayAnySoundForce(audio->audSource->EndMatchPortal);
    for (const auto& listener : EndMatchPortalAnimPlay)
        if (listener) listener();
    co_await engine::WaitForSecondsRealtime(kPortal);
    // Cleared before the callback, so an Init called from there does not try to stop the routine
    // it is running in.
    running = {};
    if (actAfterFinish) actAfterFinish();
}

engine::Routine EndMatchAnim::LightningSound() {
    // The sounds fall 0.15, 0.3, 0.45 and 0.6 s into the lightning stage, before the portal opens.
    for (int i = 0; i < 4; ++i) {
        co_await engine::WaitForSecondsRealtime(0.15f);
        if (game::AUDGanerate* audio = AUDGanerate.get())
            if (audio->audSource) audio->PlayAnySoundForce(audio->audSource->EndMatchLightning);
    }
}

}  // namespace game
