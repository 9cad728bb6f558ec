#pragma once
// One side's hero: a portrait with a morale bar that fills by a fixed amount every second of game
// time. A full bar lets the hero's skill be used once (the player taps the portrait, the bot sends
// a record), which empties the bar and starts it again. The Trainer lays a trap that holds the
// enemies of the side's route, Hadi rains dumbbells on all of them, Arash shoots volleys of arrows
// at random ones. The skill runs on by itself while the bar fills again.
#include <cstdint>
#include <optional>

#include "battle/actors/HeroData.h"
#include "battle/actors/HeroType.h"
#include "engine/Behaviour.h"
#include "engine/Instance.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
}

namespace game {

class EnemyCollectionHandler;
class HeroArash;
class HeroDataCTRL;
class HeroHadi;
class TrapCTRL;

class Hero : public engine::Behaviour {
public:
    // The last hero created (either side's; nothing relies on it).
    static inline Hero* ins = nullptr;

    void Awake() override { engine::RegisterInstance(ins, this); }
    void OnDestroy() override { engine::ClearInstance(ins, this); }

    // ---- Initialisation (every match start) -----------------------------------------------------
    // The opponent's hero: a copy of the table record of the player's selected hero, at the
    // player's level of that hero. Restarts the fill routine with `moralePerSecond`.
    void Init(bool isPlayer, float moralePerSecond);
    // The player's hero with `record` (the selected hero's; without one the bar needs 800 and the
    // Trainer's skill is used), at the player's level of that hero. Restarts the fill routine.
    void Init(bool isPlayer, float moralePerSecond, const HeroData* record);

    // ---- The bar --------------------------------------------------------------------------------
    bool isActive() const { return IsFullPower(); }
    bool IsFullPower() const { return currentMorale >= needMorale; }
    // Shows the current morale: a full bar at once, else the fill animates to it over `duration`.
    void SetMorale(float duration);
    void SetMorale(float morale, float duration);
    void AddMorale(float morale);
    // Pauses (false) or resumes (true) the filling.
    void CanAdd(bool add) { isAdd = add; }
    void SetFull();
    void Active();
    // The full-bar look on the player's side: the glow and the lit portrait.
    void ActiveClick();
    // Morale 0, empty bar, no glow, filling on; the player's portrait unlit, the opponent's lit.
    void SetDefult();

    // ---- The skill ------------------------------------------------------------------------------
    // With a full bar: counts the use, runs the kind's skill and starts the bar again from 0.
    // Nothing otherwise.
    void Click();
    void TrainerSkill();
    void HadiSkill();
    void ArashSkill();

    // The kind in use (Trainer without a record).
    HeroType Kind() const { return heroData ? heroData->_hero : HeroType::Trainer; }
    // The live enemies of a side's route (the match controller's or the opponent side's registry);
    // null while that side is missing.
    static EnemyCollectionHandler* SideEnemies(bool isPlayer);

    std::optional<HeroData> heroData;
    engine::Ref<engine::ui::Image> imgHero;
    engine::Ref<TrapCTRL> trap;
    float currentMorale = 0;
    engine::Ref<engine::ui::Image> imgFil;
    engine::Ref<engine::GameObject> fire;
    engine::Ref<HeroHadi> heroHadi;
    engine::Ref<HeroArash> heroArash;
    engine::Ref<HeroDataCTRL> _HeroDataCTRL;
    int32_t heroLvl = 1;
    bool isPlayer = false;
    float needMorale = 800;
    float valueIncMorale = 0;
    bool isAdd = false;
    // Skill uses in the current match (read for the quests).
    int32_t CountUse = 0;
    // Real time when the bar last started filling or the skill was last used (debug timing).
    float TimerCheck = 0;

    static constexpr float kDefaultNeedMorale = 800;
    static constexpr float kDefaultTrapDuration = 4;

private:
    void StartFilling(float moralePerSecond);
    engine::Routine FillMorale();
    HeroDataCTRL* Table();
    engine::Coroutine fillRoutine_;
};

}  // namespace game
