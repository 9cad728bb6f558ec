#pragma once
// The trophy road page. Holds the player's current league season record, whose season-pass
// state the profile passes through, and docks a copy of the league status in the bottom bar
// while the list's own league status is scrolled out of view. It also gives the season times.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "backend/SeasionProfile.h"
#include "data/JsonNode.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Prefab.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class RectTransform;
}

namespace game {

class ArenaStep;
class LeagueStatus;

class RoadTrophy : public engine::Behaviour {
public:
    // Builds the page. The arena road: one block per arena of the road, in order, each bound to
    // its arena; a position without a block gets one from ref_ArenaStep under parentArenaStep
    // (the page itself when unset), and blocks are reused by every later build, never removed.
    // `isScroll` is true when the page is opened from the menu.
    void Init(bool isScroll);
    void Init() { Init(false); }
    void Refresh() { Init(false); }

    // Called by the scroll component while the content moves: shows the docked league status
    // when the list's league status has gone below the bottom bar, hides it otherwise (only when
    // that changes), and fills it with the season's points each time it is shown.
    void ChangeScroll();
    // Season-pass points from a quest prize answer ("battlepassRes"): creates the season record
    // when there is none; a season that has a pass record takes only the new "point" and
    // "currentStep", one without it takes the whole new record.
    void SetBattlePassPoint(const JsonNode& json);
    // A whole season-pass record (a step bought with gems, a won match's "lastbattlePass"):
    // creates the season record and its pass record when missing, then copies the new record into
    // the existing one (BattelePassUser::Clone), so every holder of it sees the change. A node that
    // is no object (the text "ended") leaves the record as it is.
    void SetBattlePass(const JsonNode& json);

    // Stores a season answer: a missing value, an empty text or object and "notRegister" are
    // ignored; the record is made when missing and filled; a player on the last arena league step
    // with no step yet starts on league 1, step 1.
    void SetSeasion(const JsonNode& json);
    // When the season has started and the player has finished the arena league steps: asks the
    // server to enter the league ("openLeagueV2") and stores the season it answers.
    void OpenLeague();
    // The server time has reached the season's start.
    bool IsStartSeasion();
    // The player has finished the arena league steps.
    static bool CanOpen();

    // The running season's start (unix seconds) and its end, start + length in days x 86400, from
    // the season settings ("seasion").
    static int64_t GetTimeStartSeasion();
    static int64_t GetEndTimeSeasion();
    // Forgets the league place at which the league flag was last shown ("StepEndLeague").
    static void ResetLeague();

    // The current season; none until the first season answer.
    std::shared_ptr<SeasionProfile> Seasion;

    engine::Ref<engine::ui::RectTransform> statusLeague;  // the league status item inside the list
    engine::Ref<engine::GameObject> statuLeagueOnDownPage;  // the docked panel in the bottom bar
    engine::Ref<game::LeagueStatus> LeagueStatusOnDownPage;
    engine::Ref<engine::ui::RectTransform> DownPage;  // the bottom bar
    std::optional<float> valueLeague;                 // the league status item's height, taken once

    // The arena blocks, one per arena position.
    std::vector<engine::Ref<ArenaStep>> arenaStepCollection;
    engine::Prefab ref_ArenaStep;  // the arena block template
    engine::Ref<engine::GameObject> parentArenaStep;
};

}  // namespace game
