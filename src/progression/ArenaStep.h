#pragma once
// One arena block of the trophy road: the arena's name, number, cup threshold and icon, the units
// and heroes it unlocks, its reward steps (each with the league step beside it) and two fill bars,
// the player's cups and the best cups ever reached.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "progression/ArenaStepData.h"
#include "progression/NodeArenaLeagueStep.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Label;
class RectTransform;
}  // namespace engine::ui

namespace game {

class ArenaLeagueStep;
class DSOUi;
class HeroCard;
class StepRewardArena;
class UnitCard;

class ArenaStep : public engine::Behaviour {
public:
    // The block's fill for c cups, threshold N and half-distance D: 0 without cups, 1 above N + D,
    // 0 up to N - D, else the share of the climb from N - D to N + D.
    static float Fill(int32_t c, int32_t N, float D);
    // Where a flag beside a bar stands: x right of the bar's parent, y along its height h by the
    // fill (the middle exactly at a half fill).
    static engine::Vector3 FlagPosition(float flagWidth, float parentWidth, float fill, float h);

    // Draws the block for the arena.
    void Init(const ArenaStepData& _arenaData);
    // Places league step i beside reward step i, skipping empty entries.
    void Init(const std::vector<std::optional<NodeArenaLeagueStep>>& _nodeArenaLeagueStep);
    // The arena's number of reward steps.
    int32_t GetCountStep() const { return static_cast<int32_t>(arenaData.Step.size()); }
    // The player's cups lie within Different of the arena's threshold.
    bool IsCurrentStep() const;
    void SetNavbar();
    void SetNavbarMaxCup();
    void SetNavbar(float _fillAmount);
    void SetNavbarMaxCup(float _fillAmount);
    void SetDifferent(int32_t _different);
    // Puts the cup flag beside the block's head.
    void SetFlag(engine::GameObject& _flag);

    ArenaStepData arenaData;
    engine::Ref<engine::ui::Label> txtIndexArena, txtNeecCup, txtNameArena;
    engine::Ref<engine::ui::Image> iconArena, navbar, navbarMaxCup;
    engine::Ref<engine::ui::RectTransform> PreviewArena;
    engine::Ref<engine::GameObject> objUnlock, objHeroUnlock, parentUnitUnlock, parentHeroUnlock;
    engine::Prefab prfUnit, prfHero;
    std::vector<engine::Ref<UnitCard>> unitCardCollection;
    std::vector<engine::Ref<HeroCard>> heroCardCollection;
    engine::Prefab rewardArena;
    std::vector<engine::Ref<StepRewardArena>> stepRewardArenaCollection;
    engine::Ref<engine::GameObject> parentRewardArena;
    engine::Prefab ref_ArenaLeagueStep;  // the league step template
    std::vector<engine::Ref<ArenaLeagueStep>> ArenaLeagueStepCollection;
    float Different = 0;
    std::shared_ptr<DSOUi> dsoUi;  // the designer records, taken from the data hub

private:
    void DrawUnlocks();
};

// The player's cups on the top bar and the best cups ever reached; 0 without the bar or a profile.
int32_t TopBarCups();
int32_t BestCups();

}  // namespace game
