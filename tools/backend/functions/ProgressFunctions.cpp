// Progress claims: the classic tournament's fee and exit prize, the arena road's reward and league
// steps, the season league's step prizes and the season pass's prizes and bought steps. A claim
// is stored once; a repeated one gets the refusal word.
#include <algorithm>

#include "Common.h"
#include "Functions.h"

namespace standin::functions {
namespace {

// The default of -2 keeps a record without an "index" from matching a request without one, which
// reads as -1.
Json* TournamentRecord(Json& profile, int64_t index) {
    for (Json& r : profile["classicTour"])
        if (Int(r, "index", -2) == index) return &r;
    return nullptr;
}

// Both numbers must match, because step numbers may repeat from one arena or league to the next: a
// claim of (1, 2) leaves (2, 2) open.
bool HoldsPair(const Json& ledger, int64_t index, int64_t step) {
    for (const Json& pair : AsArray(ledger))
        if (Int(pair, "index", -1) == index && Int(pair, "step", -1) == step) return true;
    return false;
}

// Opens a tournament run. Payment is the last check, so no refusal costs anything, and an existing
// record blocks a second fee until ClassicTourExit removes it.
Reply ClassicTourSubescribe(Backend&, Call& call) {
    int64_t index = Int(call.body, "index", -1);
    const Json* page = TournamentPage(call.config, index);
    if (!page) return Refused("notValid");
    Json& profile = call.me().profile();
    if (TournamentRecord(profile, index)) return Refused("exists");
    // The gate turns the stored "maxAmaturePoint" into an arena index and compares that with the
    // page's "arenaLevel".
    if (rules::ArenaIndex(Int(Obj(profile, "arena"), "maxAmaturePoint"), call.config) < Int(*page, "arenaLevel"))
        return Refused("notYet");
    const Json& enter = Obj(*page, "enter");
    std::string currency = Str(enter, "currency", "Gem");
    // A currency without a wallet falls back to gems, so there is a wallet key for both the
    // payment and the refusal word.
    if (rules::WalletKey(currency).empty()) currency = "Gem";
    if (!rules::Pay(profile, currency, Int(enter, "value"))) return Refused(rules::WalletKey(currency) + "Need");
    Json record = {{"index", index}, {"win", 0}, {"loss", 0}};
    // The run starts at 0 wins and 0 losses; ClassicTourEndMatch raises the two counts.
    profile["classicTour"].push_back(record);
    call.changed = true;
    return Reply::Of(record);
}

// The prize of the win count reached, once the run has ended; the record goes with it.
Reply ClassicTourExit(Backend&, Call& call) {
    int64_t index = Int(call.body, "index", -1);
    Json& profile = call.me().profile();
    Json* record = TournamentRecord(profile, index);
    const Json* page = TournamentPage(call.config, index);
    if (!record || !page) return Refused("notRegister");
    int64_t wins = Int(*record, "win");
    // The run is over when either limit is reached; below both, the exit is refused.
    if (wins < Int(*page, "maxWin") && Int(*record, "loss") < Int(*page, "maxLose")) return Refused("notYet");
    const Json& steps = Arr(*page, "prize");
    PrizeBudget budget(call.config);
    // The win count is the position in the prize list, held to its last entry: with 6 entries, 4
    // wins take entry 4 and 9 wins take entry 5. An empty list must skip this, as it has no last
    // entry to clamp to.
    if (!steps.empty()) budget.AddBundle(steps[static_cast<size_t>(std::clamp<int64_t>(wins, 0, steps.size() - 1))]);
    Reply refusal;
    if (!GrantWithin(call, budget, Member(call.body, "prizes"), refusal)) return refusal;
    Json& tours = profile["classicTour"];
    // Comes after the grant, so a refused prize keeps the run. Once the record is gone, the same
    // tournament can be entered again.
    tours.erase(std::remove_if(tours.begin(), tours.end(), [index](const Json& r) { return Int(r, "index", -2) == index; }),
                tours.end());
    return Reply::Ok();
}

// Serves two roads with separate ledgers: league steps are stored as plain numbers in
// "takedPrizeLeague", arena steps as index and step pairs in "takedPrize". Each branch finds the
// step, checks that it was reached and not taken, grants it and then records it.
Reply TakePrizeArena(Backend&, Call& call) {
    Json& arena = call.me().profile()["arena"];
    const Json& road = call.config.Get("arenaV3");
    int64_t step = Int(call.body, "step", -1);
    PrizeBudget budget(call.config);
    Reply refusal;
    if (Bool(call.body, "isLeague")) {
        const Json* found = nullptr;
        for (const Json& s : Arr(road, "leagueSteps"))
            if (Int(s, "index", -1) == step) found = &s;
        if (!found) return Refused("notValid");
        // "leagueSteps" in the player's arena is the highest step reached, so every step up to it
        // may be claimed, in any order.
        if (step > Int(arena, "leagueSteps")) return Refused("notYet");
        if (Holds(arena["takedPrizeLeague"], step)) return Reply::Word("isTaked");
        budget.AddLines(Member(*found, "prizes"));
        if (!GrantWithin(call, budget, Member(call.body, "prizes"), refusal)) return refusal;
        arena["takedPrizeLeague"].push_back(step);
        return Reply::Ok();
    }
    int64_t index = Int(call.body, "index", -1);
    const Json* found = nullptr;
    // Steps are numbered within their arena, so the arena has to match before its steps are
    // searched.
    for (const Json& a : Arr(road, "arenaSteps"))
        if (Int(a, "index", -1) == index)
            for (const Json& s : Arr(a, "step"))
                if (Int(s, "index", -1) == step) found = &s;
    if (!found) return Refused("notValid");
    // A step that needs 300 cups is open from a "maxAmaturePoint" of exactly 300.
    if (Int(*found, "needCup") > Int(arena, "maxAmaturePoint")) return Refused("notYet");
    if (HoldsPair(arena["takedPrize"], index, step)) return Reply::Word("isTaked");
    budget.AddLines(Member(*found, "prizes"));
    if (!GrantWithin(call, budget, Member(call.body, "prizes"), refusal)) return refusal;
    // Written only after a successful grant; HoldsPair looks for this same pair on the next claim.
    arena["takedPrize"].push_back({{"index", index}, {"step", step}});
    return Reply::Ok();
}

// Works only on a player with a league record, the one that OpenLeagueV2 checks for before
// entering the season.
Reply TakePrizeLeague(Backend&, Call& call) {
    Json* record = rules::LeagueRecord(call.me(), call.config);
    if (!record) return Reply::Word("notRegister");
    int64_t league = Int(call.body, "index", -1), step = Int(call.body, "step", -1);
    const Json* found = nullptr;
    for (const Json& s : Arr(call.config.Get("leagueV2"), "steps"))
        if (Int(s, "index", -1) == step && Int(s, "league", -1) == league) found = &s;
    if (!found) return Refused("notValid");
    // Compares league first and step second. For a record at league 2, step 3, all of league 1
    // counts as reached, as does step 3 of league 2, but step 4 does not.
    bool reached = league < Int(*record, "league") || (league == Int(*record, "league") && Int(*record, "step") >= step);
    if (!reached) return Refused("notYet");
    if (HoldsPair((*record)["takedPrize"], league, step)) return Reply::Word("isTaked");
    PrizeBudget budget(call.config);
    budget.AddLines(Member(*found, "prizes"));
    Reply refusal;
    if (!GrantWithin(call, budget, Member(call.body, "prizes"), refusal)) return refusal;
    (*record)["takedPrize"].push_back({{"index", league}, {"step", step}});
    return Reply::Ok();
}

// A prize of the free or the premium track, strictly in step order up to the step reached.
Reply BattlePassTakePrize(Backend&, Call& call) {
    if (!rules::PassRunning(call.config, call.now)) return Refused("ended");
    Json& pass = rules::PassRecord(call.me(), call.config, call.now);
    int64_t step = Int(call.body, "step", -1);
    bool free = Bool(call.body, "isFree");
    const Json& design = rules::PassStep(call.config, step);
    // A step number without a design in the configuration is refused before the ledger is touched.
    if (!design.is_object()) return Refused("notValid");
    // The tracks have separate ledgers, so taking a step on one does not move the other.
    Json& taken = pass[free ? "userTakenFree" : "userTakenPremium"];
    if (!taken.is_array()) taken = Json::array();
    if (Holds(taken, step)) return Reply::Word("exists");
    // The last entry is the highest one, since steps are only added in order. After 1, 2, 3 the
    // next is 4; step 5 is refused even if "currentStep" is 8.
    int64_t next = taken.empty() ? 1 : ToInt(taken.back()) + 1;
    if (step != next || step > Int(pass, "currentStep")) return Refused("notYet");

    // The x2 flag matters only off the free track, where "x2prize" takes the place of the
    // "Premium" prize instead of adding to it.
    const Json& prize = free ? Obj(Obj(design, "prize"), "Free")
                        : Bool(pass, "isUserDoubeX2") ? Obj(design, "x2prize")
                                                       : Obj(Obj(design, "prize"), "Premium");
    PrizeBudget budget(call.config);
    budget.AddLine(prize);
    Reply refusal;
    if (!GrantWithin(call, budget, Member(call.body, "prizes"), refusal)) return refusal;
    // Keeps the ledger in ascending order, which the computation of the next step depends on.
    taken.push_back(step);
    return Reply::Ok();
}

// Buys one step with gems. The running season and the last step are checked before the payment, so
// gems are taken only when a step is gained.
Reply BattlePassOpenStep(Backend&, Call& call) {
    if (!rules::PassRunning(call.config, call.now)) return Reply::Word("ended");
    Json& pass = rules::PassRecord(call.me(), call.config, call.now);
    int64_t step = Int(pass, "currentStep");
    if (step >= rules::PassStepCount(call.config)) return Reply::Word("ended");
    Json& profile = call.me().profile();
    // A negative configured price counts as 0, so buying a step can never pay gems out.
    if (!rules::Pay(profile, "Gem", std::max<int64_t>(0, Int(call.config.Get("battlePass"), "openStepGem"))))
        return Reply::Word("gemNeed");
    pass["currentStep"] = step + 1;
    // Points collected towards the old step are dropped: step 4 with 30 points becomes step 5 with
    // 0.
    pass["point"] = 0;
    call.changed = true;
    return Reply::Of(rules::PassForClient(call.me(), call.config, call.now));
}

}  // namespace

void AddProgressFunctions(Backend& backend) {
    backend.AddFunction("classicTourSubescribe", ClassicTourSubescribe);
    backend.AddFunction("classicTourExit", ClassicTourExit);
    backend.AddFunction("takePrizeArena", TakePrizeArena);
    backend.AddFunction("takePrizeLeague", TakePrizeLeague);
    backend.AddFunction("battlePassTakePrize", BattlePassTakePrize);
    backend.AddFunction("battlePassOpenStep", BattlePassOpenStep);
}

}  // namespace standin::functions
