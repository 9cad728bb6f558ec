#pragma once
// Hadi's skill on a side: dumbbells rain on the side's route for `heroActiveTimer` seconds with
// their sounds at random pauses, and once, at a random moment of the rain, every enemy then on
// the route is hit with the damage of the hero's level.
#include <cstdint>

#include "battle/actors/HeroData.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class AUDGanerate;
class Hero;

class HeroHadi : public engine::Behaviour {
public:
    // Starts the rain for the hero's side: its particles, the rain sounds, the stop of the
    // particles after heroActiveTimer and the one damage pass after 0.3 s to heroActiveTimer.
    void Init(Hero& user);

    engine::Ref<engine::ParticleSystem> psDumbbleRainPlayer;
    engine::Ref<engine::ParticleSystem> psDumbbleRainOpp;
    HeroData heroData;
    engine::Ref<Hero> hero;
    engine::Ref<game::AUDGanerate> AUDGanerate;
    bool isPlayer = false;
    // The least and the greatest pause between two rain sounds, seconds.
    engine::Vector2 range{0.12f, 0.3f};
    // Seconds the rain lasts.
    float heroActiveTimer = 2.5f;
    // Real time of the last rain sound.
    float timeCounter = 0;

    static constexpr float kLeastDamageDelay = 0.3f;

private:
    engine::Routine RainSound(float endTime);
    engine::Routine StopRain(engine::Ref<engine::ParticleSystem> rain);
    engine::Routine Damage(bool side, float delay, int32_t damage);
};

}  // namespace game
