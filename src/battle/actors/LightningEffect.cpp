/*
 * Steps a list of enemies through timed hits while a second coroutine draws the line between two
 * of them. HitWithDelay is the main sequence; BeginSegment and EndSegment start and stop the
 * drawing in SetPosition. While a segment runs, its two enemies carry a death callback that
 * empties their list entry, and Exists lets the sequence notice this before each step. Entries are
 * emptied and not removed, so the indices stay valid throughout.
 */
#include "battle/actors/LightningEffect.h"

#include <algorithm>

#include "battle/actors/Enemy.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"

namespace game {

namespace {
// Multiplies in 64 bits so that large damage cannot overflow, and drops the fraction: 25 at 7
// tenths gives 17.
int32_t Share(int32_t damage, int tenths) { return static_cast<int32_t>(static_cast<int64_t>(damage) * tenths / 10); }
}  // namespace

void LightningEffect::Init(const std::vector<Enemy*>& chain, int32_t damage) {
    enemieCollection.assign(chain.begin(), chain.end());
    lightningDmg = damage;
    if (!lineRenderer) lineRenderer = gameObject()->GetComponent<engine::LineRenderer>();
    if (engine::LineRenderer* line = lineRenderer.get()) line->SetPositionCount(0);
    isActive = true;
    gameObject()->SetActive(true);
    StartCoroutine(HitWithDelay());
}

bool LightningEffect::Exists(int i) const {
    return i >= 0 && i < static_cast<int>(enemieCollection.size()) && enemieCollection[i];
}

void LightningEffect::HitAt(int i, int32_t amount) {
    if (!Exists(i)) return;
    Enemy* enemy = enemieCollection[i].get();
    if (!enemy->IsDead) enemy->Hit(amount);
}

// The second enemy takes its 70 % again here when the chain came from the first: damage 100 gives
// hits of 100, 70, 70 and 30.
engine::Routine LightningEffect::SecondToThird() {
    HitAt(1, Share(lightningDmg, 7));
    co_await engine::NextFrame();
    BeginSegment(1, 2);
    HitAt(2, Share(lightningDmg, 3));
    co_await engine::WaitForSeconds(0.1f);
    EndSegment();
    co_await engine::NextFrame();
}

engine::Routine LightningEffect::HitWithDelay() {
    co_await engine::NextFrame();
    const int n = static_cast<int>(enemieCollection.size());
    if (n >= 2) {
        if (engine::LineRenderer* line = lineRenderer.get()) line->SetPositionCount(2);
        if (Exists(0) && Exists(1)) {
            HitAt(0, lightningDmg);
            BeginSegment(0, 1);
            co_await engine::NextFrame();
            HitAt(1, Share(lightningDmg, 7));
            co_await engine::WaitForSeconds(0.03f);
            EndSegment();
            // Checked again after the waits: if the second enemy has dropped out by now, the chain
            // ends here and the third is not hit.
            if (n == 3 && Exists(1) && Exists(2)) co_await SecondToThird();
        } else if (n == 3 && Exists(0) && Exists(2)) {
            HitAt(0, lightningDmg);
            co_await engine::NextFrame();
            BeginSegment(0, 2);
            HitAt(2, Share(lightningDmg, 3));
            co_await engine::WaitForSeconds(0.03f);
            EndSegment();
        } else if (n == 3 && Exists(1) && Exists(2)) {
            co_await SecondToThird();
        }
    } else {
        // A chain of one has no line to draw; its enemy takes the full damage two frames later.
        if (engine::LineRenderer* line = lineRenderer.get()) line->SetPositionCount(0);
        co_await engine::NextFrame();
        co_await engine::NextFrame();
        HitAt(0, lightningDmg);
    }
    EndSegment();
    gameObject()->SetActive(false);
}

void LightningEffect::BeginSegment(int i, int j) {
    EndSegment();
    segment_ = StartCoroutine(SetPosition(i, j));
}

// A stopped coroutine never reaches the Withdraw at its own end, so the callbacks are taken back
// here. Calling this with no segment running is harmless.
void LightningEffect::EndSegment() {
    isActive = false;
    if (segment_) {
        StopCoroutine(segment_);
        segment_ = {};
    }
    Withdraw();
}

void LightningEffect::Withdraw() {
    // Goes by `ends_` and not by the chain, since an entry may have been emptied meanwhile.
    // Removing by owner leaves other listeners of the enemy in place.
    for (const engine::Ref<Enemy>& end : ends_)
        if (Enemy* e = end.get())
            std::erase_if(e->DeadCallback, [this](const Enemy::Listener& l) { return l.owner == this; });
    ends_.clear();
}

engine::Routine LightningEffect::SetPosition(int i, int j) {
    isActive = true;
    for (int k : {i, j}) {
        if (!Exists(k)) continue;
        Enemy* e = enemieCollection[k].get();
        // The callback may outlast the effect or meet a newer, shorter chain, hence the Ref and
        // the size check.
        e->DeadCallback.push_back({this, [self = engine::Ref<LightningEffect>(this), k] {
                                       if (LightningEffect* l = self.get())
                                           if (k < static_cast<int>(l->enemieCollection.size())) l->enemieCollection[k] = {};
                                   }});
        ends_.emplace_back(e);
    }
    // The line follows both enemies as they move and stops when either entry empties or EndSegment
    // clears the flag.
    while (isActive && Exists(i) && Exists(j)) {
        if (engine::LineRenderer* line = lineRenderer.get()) {
            line->SetPosition(0, enemieCollection[i]->transform().position());
            line->SetPosition(1, enemieCollection[j]->transform().position());
        }
        co_await engine::NextFrame();
    }
    Withdraw();
}

}  // namespace game
