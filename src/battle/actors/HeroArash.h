#pragma once
// Arash's skill on a side: after a 1 s draw, volleys every 0.09 s for about `heroActiveTimer`
// seconds; each volley shoots one arrow from the side's pivot at each of up to 5 different random
// enemies of the side's route, with the damage of the hero's level. Arrows come from a pool.
#include <cstdint>

#include "battle/actors/HeroData.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

class AUDGanerate;
class Hero;
class ObjectPooler;

class HeroArash : public engine::Behaviour {
public:
    // Starts the shooting for the hero's side.
    void Init(Hero& user);

    HeroData heroData;
    engine::Ref<Hero> hero;
    engine::Ref<engine::GameObject> pivotPlayer;
    engine::Ref<engine::GameObject> pivotOpp;
    // The arrow bullet template; its pool is named after it.
    engine::Prefab arrow;
    engine::Ref<game::AUDGanerate> AUDGanerate;
    engine::Ref<game::ObjectPooler> objectPooler;
    bool isPlayer = false;
    // Seconds of shooting after the draw.
    float heroActiveTimer = 2;
    // Real time when the last wait between volleys began.
    float timeCounter = 0;

    static constexpr float kDraw = 1;
    static constexpr float kVolleyPause = 0.09f;
    static constexpr int kArrowsPerVolley = 5;
    static constexpr int32_t kArrowPoolSize = 25;

private:
    engine::Routine Shoot(bool side, int32_t damage);
    // One volley now; the number of arrows shot.
    int Volley(bool side, int32_t damage);
};

}  // namespace game
