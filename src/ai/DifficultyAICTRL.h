#pragma once
// The bot-difficulty bag, kept in preferences under "difficultyAI": once the player's first
// matches (the remote configuration's "DifficultyBot" list) are played, each match draws its
// difficulty from the bag without replacement. An empty bag is refilled with the mix of the arena
// ("difficultyArena") or, for a player who finished the league road while a season runs, of the
// league ("difficultyLeagueV2") the player is in at that moment; the choice of table holds for the
// whole run of the app. An empty table leaves nothing to refill from: the draw gives normal.
#include <vector>

#include "ai/Difficulty.h"
#include "ai/DifficultyAI.h"
#include "data/PlayerPrefCTRL.h"

namespace game {

class DifficultyAICTRL : public PlayerPrefCTRL<Difficulty> {
public:
    static constexpr const char* KEY_DIFFICULTY_AI_CTRL = "difficultyAI";
    static constexpr const char* KEY_ARENA = "difficultyArena";
    static constexpr const char* KEY_LEAGUE = "difficultyLeagueV2";

    // Sets the key, chooses and reads the table and builds the refill list from the current row.
    DifficultyAICTRL();

    // Chooses the table (league or arena) and reads its rows.
    void SetDefultList();
    // The refill list from the row of the player's arena or league (clamped to the table; the last
    // row when that row is empty).
    void SetDefultData();
    // Rebuilds the refill list when the bag is empty; else nothing.
    void CheckSetDefultData();

    std::vector<DifficultyAI> difficultyCollection;
    bool isArena = true;
    std::vector<Difficulty> defDiffuculty;

private:
    // The player has finished the league road and the server time lies within the season.
    static bool IsLeagueSeason();
    // The player's arena number (from 1) and league of the current season (0 without a season).
    static int CurrentArena();
    static int CurrentLeague();
};

}  // namespace game
