#pragma once
// The profile popup of any player: name, level, the deck in use with its levels, units found,
// critical damage, kills, wins and win rate, daily and weekly wins, cups, and the current, best
// and last league seasons, asked from the server by user id.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/Achievement.h"
#include "backend/Deck.h"
#include "backend/MetaData.h"
#include "backend/myUnit.h"
#include "engine/Http.h"
#include "engine/Instance.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "shell/Page.h"
#include "social/BaseProfile.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
class LayoutGroup;
}  // namespace engine::ui

namespace game {

class ItemAchievement;
class ItemSeasionLeague;
class MenuDeckCTRL;

class ProfileController : public Page {
public:
    using Action = std::function<void(bool)>;
    using AnswerCallback = std::function<void(const engine::HttpResponse&)>;

    // Attempts of one request in all; between two a pause of kRetryPause seconds.
    static constexpr int kAttempts = 3;
    static constexpr float kRetryPause = 1.0f;
    static constexpr const char* CupBoard = "KZD_AmatureTotal";

    // Shows the loading overlay and asks for that player's profile. The `action` set before this
    // call belongs to this request: it runs once, with true, when this profile is shown.
    void Init(const std::string& _userId);
    // The player's own profile.
    void Init() override;
    // Sends "GetOtherUserProfile" {"id"} and hands the raw answer on.
    static void GetProfile(const std::string& _userId, AnswerCallback callback);
    // Fills the page from a profile.
    void SetProfile(const BaseProfile& profile);
    // A badge for the shown player (while one may be shown).
    void SetTemporary(Achievement achievement);

    // ---- Steps of SetProfile --------------------------------------------------------------------
    // 200 plus each unit's critical-damage share at its level; then units found of the table's.
    void ShowCritDmg(const std::vector<myUnit>& units);
    void ShowCountFindUnit(int count);
    void SetCountKill(int32_t count);
    // Gives each slot the profile's level of its unit (the unit's base level when it has none).
    void ShowDeck(Deck deck, const std::vector<myUnit>& units);
    void ShowLvl(int32_t level);
    void ShowNam(const std::string& name);
    void SetLeague(const std::optional<SeasionProfile>& current, const std::optional<SeasionProfile>& best,
                   const std::optional<SeasionProfile>& last);
    void Clear();
    void SetStateBestAndLastSeasion(bool show);
    // The player's cups: their own row of the total cup board.
    void ShowCup();
    void ShowAchivement(const std::vector<Achievement>& list);
    void SetAchievementStatus(bool show);
    void ShowWinRateAndCountWinDailyAndWeekly(const MetaData& meta);
    void ShowDailyWinner(int32_t count);
    void ShowWeeklyWinner(int32_t count);
    void SetEndFixed();
    // Wins x 100 / matches, exact and cut toward zero; 0 without wins or without matches.
    static int32_t WinRate(int32_t wins, int32_t plays);

    engine::Ref<engine::ui::Label> txtNam, txtLvl, txtCup, txtCritDmg, txtCountKill, txtCountFindUnit, txtWinRate,
        txtTotalPlayCount, txtDailyWinnder, txtWeekWinner, txtRankDaily;
    engine::Ref<MenuDeckCTRL> menuDeck;
    engine::Ref<ItemSeasionLeague> CurrentSeasion, BestSeasion, LastSeasion;
    engine::Prefab prf_ItemSeasionLeague;
    engine::Ref<engine::GameObject> pivotSeason, seasionStateBestAndLast;
    bool hasLeague = false;
    engine::Ref<engine::GameObject> title;
    engine::Prefab prf_Achievement;
    engine::Ref<ItemAchievement> achievementCollection;
    engine::Ref<engine::GameObject> previxAchievement;
    bool canShowTempraryAchievement = false;
    engine::Ref<engine::GameObject> rootContent;
    engine::Ref<engine::ui::LayoutGroup> verticalLayoutGroupContent;

    std::string userId;  // the id asked last
    Action action;       // taken by the next Init

private:
    void Send(uint64_t request, int attempt);
    void GiveUp();

    uint64_t request_ = 0;  // serial of the request asked last; answers of older ones are dropped
    Action requestAction_;  // the action of that request, run once
};

}  // namespace game
