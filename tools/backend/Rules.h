#pragma once
// The server's own rules over a player's records: cups and the days and weeks they count in, the
// arena road's league-step counter, the league season, the season pass, quest progress and the
// grant of rolled prize lines. The remote configuration gives the tables; the amounts it does not
// hold are the authored ones (AuthoredData.h).
#include <cstdint>
#include <string>

#include "ConfigView.h"
#include "PlayerStore.h"

namespace standin::rules {

// ---- Days and cups ----------------------------------------------------------------------------
int64_t DayKey(int64_t now);   // UTC days since 1970
int64_t WeekKey(int64_t now);  // weeks since 1970, starting on Mondays
int64_t Cups(Player player);
int64_t DayCups(Player player, int64_t dayKey);
int64_t WeekCups(Player player, int64_t weekKey);
// Adds (or, negative, takes away, never below 0) cups to the total, the day and the week, and
// raises the best cup count and the arena road's counters.
void AddCups(Player player, int64_t delta, int64_t now, const ConfigView& config);

// ---- Arena road -------------------------------------------------------------------------------
// The arena of a cup count: the last arena of "arenaV3" whose "needCup" it reaches; 1 for none.
int64_t ArenaIndex(int64_t maxCup, const ConfigView& config);
// The amount of a designed line's "count" for a player with that best cup count, as the client
// resolves it: the one value; with several, the last once the road's last arena is reached
// exactly, else the value of the current arena (clamped to the list).
int64_t AmountAt(const Json& count, int64_t maxCup, const ConfigView& config);
// League steps are reached beside the reward steps: the counter is the number of reward steps of
// the whole road that the best cup count reaches, up to the number of league steps; the league
// road ends when every league step is reached.
void UpdateArenaCounters(Player player, const ConfigView& config);

// ---- League season ----------------------------------------------------------------------------
// True while the configuration's "seasion" runs: from "startUnix" to "startUnix" + "lenDay" days.
bool SeasonRunning(const ConfigView& config, int64_t now);
// The player's record of the configured season, or nullptr when the player has not entered it. A
// record of an earlier season moves to the profile's "lastSeasion" first.
Json* LeagueRecord(Player player, const ConfigView& config);
// A new record of the configured season at league 1, before its first step; league 1's entry
// prize is granted with it.
Json& EnterLeague(Player player, const ConfigView& config, int64_t now);
// A match in the league: a win moves one step up the "leagueV2" table and adds points, a loss
// takes points away. Each league the step moves into grants its entry prize.
void LeagueMatch(Player player, bool win, const ConfigView& config, int64_t now);
// Grants the "enterPrize" of a league of "leagueV2" once: the lines as the client would roll them
// (RollDesigned), recorded in the season record's "takedPrize" as (league, 0). Nothing for a
// league without an entry prize or one already recorded.
void GrantEntryPrize(Player player, Json& record, int64_t league, const ConfigView& config, int64_t now);
// The season record as the client reads it, with the rank among the season's players and the
// season pass ("lastbattlePass").
Json SeasonForClient(Player player, PlayerStore& store, const ConfigView& config, int64_t now);
// The rank (1-based) of a league record among the stored players of the same season.
int64_t LeagueRank(const Json& record, PlayerStore& store);

// ---- Season pass ------------------------------------------------------------------------------
bool PassRunning(const ConfigView& config, int64_t now);
// The number of steps of "battlePass" and the 1-based day that holds step n (-1 for none).
int64_t PassStepCount(const ConfigView& config);
int64_t PassStepDay(const ConfigView& config, int64_t step);
// The step object numbered n (steps are numbered over all days from 1), or null.
const Json& PassStep(const ConfigView& config, int64_t step);
// The player's record of the configured pass season, made fresh for a new season.
Json& PassRecord(Player player, const ConfigView& config, int64_t now);
// The record as the client reads it, or the word "ended" outside the season.
Json PassForClient(Player player, const ConfigView& config, int64_t now);
// Points towards the next step: leaving step k needs the "point" of step k, and a step opens only
// once its day has come.
void AddPassPoints(Player player, int64_t points, const ConfigView& config, int64_t now);

// ---- Quests and prizes ------------------------------------------------------------------------
// Applies a "questIdList" of {"id", "added"} to the current quests (progress stops at the target).
void ApplyQuestDeltas(Player player, const Json& questIdList);
// Designed prize lines rolled on the server, as the client's roll would: amounts at the player's
// arena, the cards of a rarity all to the player's first unit of it (the first unit of it when the
// player owns none), a hero line to one card of its hero (Trainer when it names none), chest lines
// dropped.
Json RollDesigned(Player player, const Json& lines, const ConfigView& config);
// Grants rolled prize lines (already checked) to the profile, and pass points to the season pass.
void Grant(Player player, const Json& rolled, const ConfigView& config, int64_t now);
// Adds cards of a unit: an owned unit gets them as spare cards, a new one joins at level 1.
void AddUnitCards(Json& profile, const std::string& unit, int64_t cards);

// ---- Wallet -----------------------------------------------------------------------------------
// The wallet key of a currency name ("Gem" -> "gem", "Coin" -> "coin", "Crystal" -> "crystal");
// "" for a currency the stand-in does not hold (Rial: a store purchase).
std::string WalletKey(const std::string& currency);
// Takes `amount` of the currency when the player holds it; false (nothing taken) otherwise.
bool Pay(Json& profile, const std::string& currency, int64_t amount);

}  // namespace standin::rules
