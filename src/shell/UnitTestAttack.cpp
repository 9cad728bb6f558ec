/*
 * Drives a unit in a test scene. A coroutine begun in Start counts attacks on a timer, while shots
 * are counted separately through a registered method name, so the two counters need not agree.
 */
#include "shell/UnitTestAttack.h"

#include "battle/ObjectPooler.h"
#include "engine/Keyboard.h"
#include "engine/Log.h"

namespace game {

void UnitTestAttack::Awake() {
    UnitAttack::Awake();
    RegisterMethod("ShootBullets", [this] { ShootBullets(); });
}

void UnitTestAttack::Start() {
    if (bullet.valid() && ObjectPooler::ins) ObjectPooler::CreateObjectPool(bullet.name(), bullet);
    else engine::Log::Warning("UnitTestAttack: no bullet template or no pools; shots are only counted");
    StartCoroutine(AttackLoop());
}

void UnitTestAttack::Update() {
    if (engine::Keyboard::GetKeyDown(' ')) SetAnimFloat("speed", SpeedAnim);
}

engine::Routine UnitTestAttack::AttackLoop() {
    // A zero or negative interval would spin: one attack a frame at most.
    while (true) {
        if (AttackInterval > 0) co_await engine::WaitForSeconds(AttackInterval);
        else co_await engine::NextFrame();
        ++CountAttack;
        // The target is looked up again on each pass, so losing it stops the turning but not the
        // count.
        if (engine::GameObject* target = targetAtk.get()) RotateToTarget(target->transform().position());
    }
}

}  // namespace game
