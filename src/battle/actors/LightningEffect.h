#pragma once
// The scene-placed chain lightning: a line jumping along up to three enemies, the first taking
// the full damage, the second 70 % (twice when the chain goes on to a third) and the third 30 %.
// An enemy that dies during the chain drops out of it.
#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class LineRenderer;
}

namespace game {

class Enemy;

class LightningEffect : public engine::Behaviour {
public:
    void Init(const std::vector<Enemy*>& chain, int32_t damage);
    engine::Routine HitWithDelay();
    // Draws the segment from chain entry i to entry j every frame while it lasts.
    engine::Routine SetPosition(int i, int j);

    engine::Ref<engine::LineRenderer> lineRenderer;
    std::vector<engine::Ref<Enemy>> enemieCollection;
    int32_t lightningDmg = 0;
    bool isActive = false;

private:
    bool Exists(int i) const;
    // A hit of `amount` on entry i when it is alive.
    void HitAt(int i, int32_t amount);
    void BeginSegment(int i, int j);
    void EndSegment();
    void Withdraw();
    engine::Routine SecondToThird();

    engine::Coroutine segment_;
    std::vector<engine::Ref<Enemy>> ends_;
};

}  // namespace game
