#pragma once
// One leaderboard row: rank, name and score of a player, the rank medal behind it and, on the
// league board and for players in the league's top 50, the crown of their league rank. A tap opens
// the player's profile. The simulated board and the previous period's ranking reuse it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "backend/Achievement.h"
#include "backend/OrvexLeaderBoardRank.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class DSOUi;
class UiCtrl;

// The icon in front of a row's score.
enum class LeaderBoardNodePrefix : int32_t { League = 0, Arena = 1, Kill = 2 };

class NodeLeaderBord : public engine::Behaviour {
public:
    using Rank = OrvexBackEnd::OrvexLeaderBoardRank;

    static constexpr const char* KEY_LEAGUEPREFIXSCORE = "<size=80%><sprite=9></size>";
    static constexpr const char* KEY_ARENAPREFIXSCORE = "<size=100%><sprite=3></size>";
    static constexpr const char* KEY_KILLPREFIXSCORE = "<size=100%><sprite=11></size>";
    static constexpr const char* kAtlas = "NodeLeaderBord";

    // Background defaults to the row's own image, BackgroundRank to its first child's.
    void Awake() override;

    // isLeague and the score prefix of that icon.
    void SetDefult(LeaderBoardNodePrefix prefix);
    // Keeps the record and shows it (numeric form, shown).
    void Init(const Rank& row);
    void Init(int32_t rank, int32_t score, const std::string& userName) { Init(rank, score, userName, true); }
    void Init(int32_t rank, int32_t score, const std::string& userName, bool isActive);
    // The text form: "-" for a missing rank or score.
    void Init(const std::string& rank, const std::string& score, const std::string& userName) {
        Init(rank, score, userName, true);
    }
    void Init(const std::string& rank, const std::string& _score, const std::string& userName, bool isActive);
    // Shows the kept record in the critical-damage form ("{0}%"); the crown is left as it is.
    void InitCritDmg(bool isShow);
    // The crown of a league rank: 1 to 3 their own, 4 to 20 and 21 to 50 shared, none above 50.
    void SetTaj(int32_t rank);
    // The badge of a league rank: None for -1 and above 50, else the crown of SetTaj.
    static Achievement GetAchievement(int32_t rank);
    // The row's tap: opens the player's profile, with the crown badge of the player's league rank.
    void ShowProfile();
    // Shows or hides the row (only when that changes).
    void IsShow(bool show);
    void ChangeStateCanLookProfile(bool can) { canLookProfile = can; }
    int32_t GetScore() const { return score; }

    // The score text: below 1000 the prefix and the number, from 1000 on the prefix and the
    // thousands with two decimals and group separators, then a small "k".
    static std::string ScoreText(const std::string& prefix, int32_t score);
    // The name as text a label shows literally (tags in a player's name stay text).
    static std::string SafeName(const std::string& name);

    engine::Ref<engine::ui::Label> txtName, txtScore, txtRank;
    engine::Ref<engine::ui::Image> Background, BackgroundRank, Taj;
    int32_t score = 0;
    int32_t rank = 0;
    Achievement tmpAchievement = Achievement::None;
    std::optional<Rank> orvexLeaderBoardRank;  // none for rows that are no player's
    bool canLookProfile = true;
    std::string PrefixScore = KEY_ARENAPREFIXSCORE;
    bool isLeague = false;
    std::shared_ptr<DSOUi> dataUI;  // taken from the data hub on first use
    engine::Ref<UiCtrl> uiCtrl;

private:
    // Asks for the row atlas; on arrival, while the row is shown, sets the row and medal sprites.
    void LoadBackgrounds();
    void SetRankText(int32_t value);
    uint64_t atlasRequest_ = 0;
};

}  // namespace game
