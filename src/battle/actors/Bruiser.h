#pragma once
// The Bruiser: when its side's route gets crowded it may fly into a rage for 15 s (faster attacks,
// exploding shots), after which it is tired and does not attack for a while. During a boss phase
// it rages for the whole phase and comes out of it without tiredness.
#include <cstdint>

#include "battle/UnitVisualHandler.h"
#include "battle/actors/UnitAttack.h"
#include "engine/Prefab.h"

namespace game {

class Bruiser : public UnitAttack {
public:
    static constexpr const char* KEY_ANIM_TIRED = "tired";
    static constexpr const char* KEY_ANIM_BOOLTIRED = "isTired";
    static constexpr const char* kEnrageAttack = "enrageAttack";
    static constexpr float kEnrageSeconds = 15;

    // Clears a leftover rage, the common initialisation, then the match's boss phase if one runs.
    void Init(game::UnitCreator* creator, const UnitData& record, bool isPlayer, Cell* cell, int32_t lvlCard,
              int32_t lvlMana, int32_t lvlMerge) override;
    using UnitAttack::Init;
    void SetDefult() override;
    // The boss phase: both timers stop, tiredness ends at once, and the rage follows the phase.
    void WaveTimeBoss(bool on) override;
    // Rolls the rage chance when the side has enough enemies and the Bruiser is free to rage.
    void CheckCountEnemyActive(int32_t count) override;
    void OnSpawnEnemy(int32_t count) override { CheckCountEnemyActive(count); }
    // Raging: AtkInr / (1 + AtkSpeedInc); else AtkInr.
    float GetAtkInterval() override;
    // Raging: an exploding bullet whose direct and area damage are Dmg + DmgInc.
    void ShootBulletAtk() override;
    // Raging: the "enrageAttack" clip.
    void PlayAnimAttack() override;

    void ShotTemplates(std::vector<const engine::Prefab*>& out) const override {
        UnitAttack::ShotTemplates(out);
        out.push_back(&BulletExplosion);
    }
    engine::Prefab BulletExplosion;
    engine::Ref<game::UnitVisualHandler> UnitVisualHandler;
    engine::Coroutine enrageCoro;
    engine::Coroutine tiredCoro;

private:
    void Enrage();
    void StopTimers();
    void SetTired(bool on);
    void ShowLook();
    engine::Routine EndEnrage();
    engine::Routine EndTired();
};

}  // namespace game
