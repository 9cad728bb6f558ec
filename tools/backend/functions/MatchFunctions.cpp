// Matches: an opponent near the player's cups, the results of normal and tournament matches,
// and entering the league season.
#include <algorithm>
#include <cstdlib>

#include "../AuthoredData.h"
#include "Common.h"
#include "Functions.h"

namespace standin::functions {
namespace {

// Upper limit for the kill count a single match may report.
constexpr int64_t kMostKills = 100000;

// The level picks the entry of the configured list; a profile without a level counts as level 1.
int64_t WinCoins(Call& call) {
    return ConfigView::PickIndex(call.config.IntList("endMatchWinCoin"), Int(call.me().profile(), "level", 1));
}

// The counters every finished match moves.
void CountMatch(Call& call, bool win) {
    Json& profile = call.me().profile();
    Json& meta = profile["meta"];
    meta["play"] = Int(meta, "play") + 1;
    // A loss moves only the play counter and the quests; coins and the win counter need a win.
    if (win) {
        meta["win"] = Int(meta, "win") + 1;
        profile["coin"] = Int(profile, "coin") + WinCoins(call);
    }
    rules::ApplyQuestDeltas(call.me(), Member(call.body, "questIdList"));
    call.changed = true;
}

// One of the three authored players whose cups are nearest the player's.
Reply FindOpp(Backend& backend, Call& call) {
    // The cups to match come from the body, not from the stored profile.
    int64_t mmr = Int(call.body, "mmr");
    std::vector<const Json*> players;
    for (const Json& p : authored::Players()) players.push_back(&p);
    // Sorts pointers, so the authored list keeps its order. The sort is stable: for an mmr of 100,
    // players with 90 and 110 cups stay in authored order.
    std::stable_sort(players.begin(), players.end(), [mmr](const Json* a, const Json* b) {
        return std::llabs(Int(*a, "cups") - mmr) < std::llabs(Int(*b, "cups") - mmr);
    });
    // Fewer than three players narrow the draw. At least one must exist, because the upper bound
    // is choices - 1 on an unsigned type.
    size_t choices = std::min<size_t>(3, players.size());
    const Json& opponent = *players[std::uniform_int_distribution<size_t>(0, choices - 1)(backend.random())];
    return Reply::Of({{"userid", Str(opponent, "userid")},
                      {"nam", Str(opponent, "nam")},
                      {"level", Int(opponent, "level")},
                      {"score", Int(opponent, "cups")},
                      {"meta", Obj(opponent, "meta")},
                      {"myUnits", Arr(opponent, "myUnits")},
                      {"myDeck", Arr(opponent, "myDeck")},
                      {"activeDeckIndex", Int(opponent, "activeDeckIndex")},
                      {"deckSticker", Arr(opponent, "deckSticker")}});
}

// Applies the result to counters, cups, kills, league and pass in turn and builds the answer last,
// so that it shows the values after the match.
Reply EndMatchV3(Backend& backend, Call& call) {
    Player me = call.me();
    // Any "heart" other than 0 is a win.
    bool win = Int(call.body, "heart") != 0;
    CountMatch(call, win);
    rules::AddCups(me, win ? authored::kCupsWin : -authored::kCupsLoss, call.now, call.config);
    Json& server = me.server();
    // Keeps the best single match, not a sum: with 40 stored, a report of 25 changes nothing and
    // one of 60 stores 60. The kill leaderboard ranks this value.
    server["kills"] = std::max(Int(server, "kills"), std::clamp<int64_t>(Int(call.body, "killCount"), 0, kMostKills));
    rules::LeagueMatch(me, win, call.config, call.now);
    if (win) rules::AddPassPoints(me, call.config.Int("endMatchWinBattlePoint", 0), call.config, call.now);

    Json answer = {{"KZD_AmatureTotal", rules::Cups(me)},
                   {"KZD_AmatureDay", rules::DayCups(me, rules::DayKey(call.now))},
                   {"arena", me.profile()["arena"]},
                   {"lastbattlePass", rules::PassForClient(me, call.config, call.now)}};
    // A null season is left out of the answer altogether.
    Json season = rules::SeasonForClient(me, backend.store(), call.config, call.now);
    if (!season.is_null()) answer["seasion"] = season;
    return Reply::Of(answer);
}

Reply ClassicTourEndMatch(Backend&, Call& call) {
    int64_t index = Int(call.body, "index", -1);
    // A missing "index" reads as -1 in the body and -2 in a record, so two missing values never
    // match.
    Json* record = nullptr;
    for (Json& r : call.me().profile()["classicTour"])
        if (Int(r, "index", -2) == index) record = &r;
    if (!record) return Refused("notRegister");
    const Json* page = TournamentPage(call.config, index);
    int64_t wins = Int(*record, "win"), losses = Int(*record, "loss");
    // Either limit ends the run: with "maxWin" 5 and "maxLose" 3, a record at 5 wins or 3 losses
    // takes no more matches. If the page is not configured, no limit applies.
    if (page && (wins >= Int(*page, "maxWin") || losses >= Int(*page, "maxLose"))) return Refused("ended");
    bool win = Bool(call.body, "iswin");
    (*record)[win ? "win" : "loss"] = (win ? wins : losses) + 1;
    CountMatch(call, win);
    return Reply::Of(*record);
}

// Needs the arena's league steps finished and a running season. An existing league record stops a
// second entry from going through EnterLeague again.
Reply OpenLeagueV2(Backend& backend, Call& call) {
    Player me = call.me();
    if (!Bool(Obj(me.profile(), "arena"), "isEndLeagueSteps") || !rules::SeasonRunning(call.config, call.now))
        return Reply::Word("notYet");
    if (rules::LeagueRecord(me, call.config)) return Reply::Word("isLeagueStarted");
    rules::EnterLeague(me, call.config, call.now);
    call.changed = true;
    return Reply::Of({{"dataSeasion", rules::SeasonForClient(me, backend.store(), call.config, call.now)}});
}

}  // namespace

void AddMatchFunctions(Backend& backend) {
    backend.AddFunction("findOpp", FindOpp);
    backend.AddFunction("endMatchV3", EndMatchV3);
    backend.AddFunction("classicTourEndMatch", ClassicTourEndMatch);
    backend.AddFunction("openLeagueV2", OpenLeagueV2);
}

}  // namespace standin::functions
