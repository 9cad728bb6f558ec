/*
 * Entry and exit are each a short wait followed by two chained moves, the second started by the
 * first one's completion. Both directions share anim1 and anim2, so those handles refer to the
 * latest moves, while `starter` tracks the entry coroutine alone.
 */
#include "battle/actors/StaticGameplayAnim.h"

#include "engine/GameObject.h"
#include "engine/TweenTransform.h"

namespace game {

namespace {
// A missing stop yields the fallback, which callers set to the current position: that leg then
// takes its full time without moving.
engine::Vector3 At(const engine::Ref<engine::GameObject>& stop, engine::Vector3 otherwise) {
    engine::GameObject* o = stop.get();
    return o ? o->transform().position() : otherwise;
}
}  // namespace

void StaticGameplayAnim::Awake() {
    const engine::Vector3 p = transform().position();
    defaultPos = {p.x, p.y};
}

void StaticGameplayAnim::StartAnim() {
    // A second start during the wait replaces the first, so two entries do not run together.
    if (starter) StopCoroutine(starter);
    starter = StartCoroutine(StarterAnim());
}

void StaticGameplayAnim::Reverse() { StartCoroutine(ReverseAnim()); }

engine::Routine StaticGameplayAnim::StarterAnim() {
    co_await engine::WaitForSecondsRealtime(kEntryWait);
    anim1 = engine::DOMove(transform(), At(pos1, transform().position()), kFirstMove)
                .SetEase(ease1)
                .SetUpdate(true)
                .OnComplete([self = engine::Ref<StaticGameplayAnim>(this)] {
                    if (StaticGameplayAnim* s = self.get())
                        s->anim2 = engine::DOMove(s->transform(), At(s->pos2, s->transform().position()), kSecondMove)
                                       .SetEase(s->ease2)
                                       .SetUpdate(true);
                });
}

engine::Routine StaticGameplayAnim::ReverseAnim() {
    co_await engine::WaitForSecondsRealtime(kExitWait);
    anim1 = engine::DOMove(transform(), At(pos2, transform().position()), kSecondMove)
                .SetEase(ease1)
                .SetUpdate(true)
                .OnComplete([self = engine::Ref<StaticGameplayAnim>(this)] {
                    // The way out restores the height alone: a decoration made at (2, -5) with
                    // pos2 at (0, 1) ends at (0, -5).
                    if (StaticGameplayAnim* s = self.get())
                        s->anim2 = engine::DOMoveY(s->transform(), s->defaultPos.y, kFirstMove).SetEase(s->ease2).SetUpdate(true);
                });
}

void StaticGameplayAnim::StopAnim() {
    engine::DOLocalMoveY(transform(), defaultPos.y, 0.01f);
    if (starter) {
        StopCoroutine(starter);
        starter = {};
    }
    // Killed before it completes, anim1 does not run its callback, so the second move is not
    // started afterwards.
    anim1.Kill();
    anim2.Kill();
}

}  // namespace game
