#pragma once
// The main menu's trophy road bar. It decides which arena the player is in by the top bar's
// cups (CurrentArena, read by matchmaking and the prize roll) and previews either that arena's
// progress, cut into segments at its reward steps, with the next card prize of a unit the player
// lacks, or, once the arena road is done and a season runs, the steps of the player's league. Its
// badge shows when something on the trophy road can be claimed or the league flag has to walk.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Sprite.h"
#include "progression/ArenaStepData.h"
#include "progression/NodeLeagueStep.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class LocalizeStringEvent;
class RectTransform;
}  // namespace engine::ui

namespace game {

class ArenaStepPreview;
class PrizeHandler;

class RoadTrophyPreview : public engine::Behaviour {
public:
    static constexpr const char* KEY_ENDSHOWLEAGUESTATE = "StepEndLeague";

    RoadTrophyPreview();
    ~RoadTrophyPreview() override;

    // Refreshes the bar: chooses the data, draws the league or the arena bar, sets the badge.
    void Init();

    // Chooses the mode and the current arena: league mode when the best cups ever reached equal
    // the last reward step of the last arena and the season has not ended. Walking the arena road
    // from the last arena back, the first whose NeedCup is at most the top bar's cups (the first
    // arena when the cups are below all of them). TotalNeedCup, the cups at which the bar is full,
    // is the next arena's NeedCup, or for the last arena the NeedCup of its last reward step (its
    // own NeedCup when it has none). Without an arena road the arena stays as it was.
    void SetBaseData();

    // Some league step of the trophy road can be claimed.
    bool HasPrizeLeague() const;
    // Some arena reward step of the trophy road can be claimed.
    bool HasPrizeArena() const;

    bool isLeague = false;
    ArenaStepData baseData;
    int32_t CurrentArena = 0;
    float TotalNeedCup = 0;
    std::vector<NodeLeagueStep> baseDataLeague;
    int32_t CurrentLeague = 0;

    engine::Prefab arenaStepPreview;  // the segment template
    std::vector<engine::Ref<ArenaStepPreview>> arenaStepPreviewCollection;
    engine::Ref<engine::ui::RectTransform> navbar;  // the bar; the segments share its width
    engine::Ref<engine::ui::Image> icon, imgCup;
    engine::Ref<engine::ui::LocalizeStringEvent> txtNameArena;
    engine::SpritePtr cupArena, cupLeague;
    engine::Ref<engine::GameObject> prizePivot;
    engine::Ref<engine::GameObject> alarmNewPeize;

private:
    void ShowLeague();
    void ShowArena();
    void ShowPrize();
    void CheckAlarm();
    bool CanAnim() const;
    // Keeps exactly `count` segments live: all go when fewer are needed, missing ones are made.
    void Segments(size_t count);
    float BarWidth() const;
    void SetLabel(const char* entry, const std::string& iconPath);

    std::unique_ptr<PrizeHandler> prizeHandler;
};

}  // namespace game
