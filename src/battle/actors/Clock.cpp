/*
 * Runs a move and a scaling pulse side by side on one transform, while a coroutine keeps the time
 * and delivers the sleep. With time 2, duration is 1: the clock grows for one second, shrinks for
 * one, and then the unit sleeps.
 */
#include "battle/actors/Clock.h"

#include "battle/Unit.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "engine/TweenTransform.h"

namespace game {

void Clock::init(float time, Unit* target) {
    if (!gameObject()) return;
    gameObject()->SetActive(true);
    if (target) engine::DOMove(transform(), target->transform().position(), time).SetEase(engine::Ease::InOutQuad);
    duration = time * 0.5f;
    // The routine holds a Ref, not a raw pointer, because the unit can be gone before the clock
    // lands.
    StartCoroutine(Fly(engine::Ref<Unit>(target)));
}

engine::Routine Clock::Fly(engine::Ref<Unit> target) {
    transform().SetLocalScale({1, 1, 1});
    engine::DOScale(transform(), 1.2f, duration).SetEase(engine::Ease::OutQuad);
    co_await engine::WaitForSeconds(duration);
    engine::DOScale(transform(), 1.0f, duration).SetEase(engine::Ease::InQuad);
    co_await engine::WaitForSeconds(duration);
    SleepUnit(target.get());
    // Ends tweens still on this transform, so none moves the hidden clock or disturbs its next
    // flight.
    engine::Tweens::Kill(engine::TweenTarget(transform()));
    gameObject()->SetActive(false);
}

void Clock::SleepUnit(Unit* unit) {
    if (unit && !unit->IsDestroy) unit->SetSleeped(true);
}

}  // namespace game
