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
#include "engine/Routine.h"
#include "progression/League.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class ContentSizeFitter;
class Label;
class RectTransform;
}

namespace game {

class ArenaLeagueStep;
class ArenaStep;
class LeagueContent;
class LeagueStatus;
class LeagueStep;
class ScrollToTarget;

class RoadTrophy : public engine::Behaviour {
public:
    static constexpr const char* KEY_ENDSHOWLEAGUESTATE = "StepEndLeague";
    static constexpr const char* KEY_ISSHOWLEAGUE = "IsFirstShowLeague";

    // Builds the page. The arena road: one block per arena of the road, in order, each bound to
    // its arena and given its share of the arena league steps; the league road: one block per
    // league of the season. A position without a block gets one from its template, and blocks are
    // reused by every later build, never removed. Then the flags, the league status and the
    // badges. `isScroll` is true when the page is opened from the menu: it is shown and, once
    // visible, scrolled to the cup flag unless the league flag starts walking.
    void Init(bool isScroll);
    void Init() { Init(false); }
    void Refresh() { Init(false); }
    // Closes the page: hides it, shows the safe-area frame again and refreshes the menu's bar.
    void DeActive();

    // The league button: scrolls to the first claimable step, else walks the league flag when its
    // place changed, else scrolls to the league status (no step yet) or the active league step.
    void ClickLeague();
    void ScrollOnArena();
    void ScrollOnLeague();
    // Runs the click handlers of the arena (true) or league (false) scroll button.
    void Scroll(bool isScrollOnArena);
    void Scroll(engine::GameObject* obj);
    void Scroll(engine::GameObject* obj, int incDistance);
    void Scroll(engine::GameObject* obj, float duration);
    void ScrollInTop(engine::GameObject* obj);

    // The league-flag check: with a saved place that differs from the season's, starts the walk
    // from it and saves the new place (true); without one only saves the place (false).
    bool ShowLeagueStep();
    // Saves the season's place ((1, 1) without a season) once the arena league steps are done.
    void SaveStepLeague();

    // A league with its table entry and every step of it, in table order.
    static League GetLeague(int32_t league);
    // The arena block or reward step the cup flag stands on; none when nothing matches.
    engine::GameObject* GetCurrentItem() const;
    LeagueStep* GetLeagueStep(int32_t league, int32_t step) const;
    LeagueStep* GetLeagueStep(int32_t step) const;
    ArenaLeagueStep* GetArenaLeagueStep(int32_t step) const;
    bool IsVisibleToUI(const engine::Transform& item);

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
    static int64_t GetTimeNextSeasion();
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
    // The league blocks, one per league of the season.
    std::vector<engine::Ref<LeagueContent>> leagueStepCollection;
    engine::Prefab ref_LeagueContent;
    engine::Ref<engine::GameObject> parentLeague;

    engine::Ref<engine::ui::ContentSizeFitter> ContentSizeFitter;
    engine::Ref<engine::ui::RectTransform> Content;
    engine::Ref<game::ScrollToTarget> ScrollToTarget;
    engine::Ref<engine::GameObject> AlarmLeague, AlarmArena;
    engine::Ref<game::LeagueStatus> LeagueStatus;  // the league status item inside the list
    engine::Ref<engine::GameObject> infoLeague;  // the league info page (its Page)
    engine::Ref<engine::ui::Button> btnScrollArena, btnScrollLeague;
    engine::Ref<engine::GameObject> flagCup, flagLeague;
    engine::Ref<engine::ui::Label> txtFlagCup;
    std::optional<float> IncValueBottom;  // the bottom bar's share of the screen height, taken once

    bool isFirst = true;
    engine::Coroutine animtionCup;

private:
    // Outside the running season and before the next one, a player who finished the arena league
    // steps stands on league 1, step 1.
    void HandelOutTimeSeasion();
    void LayoutPass();
    bool Visible() const;
    engine::Routine Delay();
    engine::Routine AnimationCupLeague(int32_t step);
};

}  // namespace game
