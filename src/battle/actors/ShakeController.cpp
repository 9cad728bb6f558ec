/*
 * Runs the boss roulette as a chain of timed steps: Init resets everything and schedules
 * AnimShake, Shake repeats itself through tween completions, AnimFinal stops on the chosen boss,
 * and the panel then grows briefly and shrinks away as the boss icon appears. The chosen type is
 * stored at the start and only read at the end, so the spins look alike for every boss.
 */
#include "battle/actors/ShakeController.h"

#include "battle/actors/AUDGanerate.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Show.h"
#include "engine/TweenTransform.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"

namespace game {

namespace {
using engine::Show;
void Play(const engine::Ref<engine::ParticleSystem>& particles) {
    if (engine::ParticleSystem* p = particles.get()) p->Play();
}
// Null when the parent is missing or has too few children; Show and the callers' references then
// simply have nothing to act on.
engine::GameObject* Child(const engine::Ref<engine::GameObject>& parent, int i) {
    engine::GameObject* p = parent.get();
    if (!p || p->transform().childCount() <= i) return nullptr;
    return p->transform().GetChild(i)->gameObject();
}
}  // namespace

void ShakeController::Awake() {
    RegisterMethod("AnimShake", [this] { AnimShake(); });
    RegisterMethod("AnimScaleUp", [this] { AnimScaleUp(); });
}

engine::Transform* ShakeController::Strip() const {
    engine::GameObject* strip = objectShaked.get();
    return strip ? &strip->transform() : nullptr;
}

void ShakeController::Init(EnemyType type) {
    if (!objectShaked && transform().childCount() > 0) objectShaked = transform().GetChild(0)->gameObject();
    if (!AUDGanerate) AUDGanerate = game::AUDGanerate::ins;
    // A roulette restarted while one runs leaves nothing of the old one going.
    if (engine::Transform* strip = Strip()) engine::Tweens::Kill(*strip);
    engine::Tweens::Kill(transform());
    CancelInvoke();
    // Turning it on, off and on again passes the object through a fresh enable even if it was
    // already active.
    gameObject()->SetActive(true);
    gameObject()->SetActive(false);
    gameObject()->SetActive(true);
    bossDiv = Child(bossVectorIcon, 0);
    bossTribunal = Child(bossVectorIcon, 1);
    enemyType = type;
    BossVectorReset();
    Play(particleStartRandom);
    // The previous run left the panel at scale 0.
    transform().SetLocalScale({1, 1, 1});
    Invoke("AnimShake", kOpenTime);
    StartCoroutine(AnimColor(0.1f, true));
}

void ShakeController::AnimShake() {
    DurationFast = 0.1f;
    Play(particleStartSearch);
    count = 0;
    Shake();
}

void ShakeController::Shake() {
    if (game::AUDGanerate* audio = AUDGanerate.get()) audio->SoundBoosSpin();
    // The count is checked before it is raised, so exactly kSpins spins run before the final one.
    if (count == kSpins) {
        AnimFinal();
        return;
    }
    ++count;
    engine::Transform* strip = Strip();
    if (!strip) return;
    // Each spin jumps back to the start and rises again, which makes a short strip look endless.
    // The duration grows by kSpinStep per spin, so the roulette slows down.
    engine::DOLocalMove(*strip, {0, kSpinHeight, 0}, DurationFast)
        .From(engine::Vector3{from.x, from.y, 0})
        .SetEase(engine::Ease::Linear)
        .OnComplete([self = engine::Ref<ShakeController>(this)] {
            if (ShakeController* s = self.get()) {
                s->DurationFast += kSpinStep;
                s->Shake();
            }
        });
}

void ShakeController::AnimFinal() {
    Play(particleFinishChoosedBoss);
    // Scheduled before the stop is chosen, so the panel still closes for a kind without one.
    Invoke("AnimScaleUp", kHoldTime);
    StartCoroutine(AnimColor(kHoldTime, false));
    float height = 0;
    if (enemyType == EnemyType::BossDiv) height = kStopDiv;
    else if (enemyType == EnemyType::BossTribunal) height = kStopTribunal;
    else return;  // no stop for another kind
    // Raising the strip by 450 brings the picture placed at -450 to the window's centre.
    if (engine::Transform* strip = Strip())
        engine::DOLocalMove(*strip, {0, height, 0}, DurationFinal).From(engine::Vector3{from.x, from.y, 0}).SetEase(endEase);
}

void ShakeController::AnimScaleUp() {
    engine::DOScale(transform(), 1.1f, 0.25f)
        .SetEase(engine::Ease::OutQuart)
        .OnComplete([self = engine::Ref<ShakeController>(this)] {
            if (ShakeController* s = self.get()) s->AnimScaleDown();
        });
}

void ShakeController::AnimScaleDown() {
    // The panel is only scaled to nothing, not deactivated, and the icon appears while it is still
    // shrinking.
    engine::DOScale(transform(), 0.0f, 0.65f).SetEase(engine::Ease::OutQuart);
    BossVectorShow(enemyType);
}

void ShakeController::BossVectorReset() {
    Show(bossVectorIcon, false);
    Show(bossDiv, false);
    Show(bossTribunal, false);
}

void ShakeController::BossVectorShow(EnemyType type) {
    Show(bossVectorIcon, true);
    if (type == EnemyType::BossTribunal) Show(bossTribunal, true);
    else if (type == EnemyType::BossDiv) Show(bossDiv, true);
}

engine::Routine ShakeController::AnimColor(float time, bool value) {
    // Waits in real time, so a changed time scale does not delay the fade. The pictures then take
    // one second to appear or vanish.
    co_await engine::WaitForSecondsRealtime(time);
    for (const engine::Ref<engine::ui::Image>& picture : imgAllBoss)
        if (engine::ui::Image* image = picture.get())
            engine::Tweens::FadeMember(image, &engine::ui::Image::color, &engine::ui::Image::SetColor, value ? 1.0f : 0.0f, 1.0f);
}

}  // namespace game
