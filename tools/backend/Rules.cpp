/*
 * Applies the game's rules to a player's JSON record in place: cups, arena road, league season,
 * season pass, quests, prizes and payment. The functions keep no state of their own; settings come
 * from the configuration, time comes in as unix seconds, and saving is left to the caller.
 * Counters and season records carry the key of their period and are replaced when they are next
 * used after that key has changed. The parts feed one another: cups move the arena counters,
 * league progress grants prizes, and a granted prize can advance the season pass.
 */
#include "Rules.h"

#include <algorithm>

#include "AuthoredData.h"
#include "GameNames.h"

namespace standin::rules {
namespace {

constexpr int64_t kDay = 86400;

// Gives the counter for the wanted period, starting again at 0 when the stored key differs;
// `previous` then receives the old counter if there was one. The reference stays usable while
// AddCups adds other members, because nlohmann's default object is a std::map.
Json& Counter(Json& server, const char* key, int64_t wanted, Json* previous = nullptr) {
    Json& c = server[key];
    if (!c.is_object() || Int(c, "key", -1) != wanted) {
        if (previous && c.is_object()) *previous = c;
        c = Json{{"key", wanted}, {"value", 0}};
    }
    return c;
}

const Json& SeasonConfig(const ConfigView& config) {
    static const Json empty = Json::object();
    const Json& s = config.Get("seasion");
    // The shared empty object lets callers read defaults and keeps the returned reference valid.
    return s.is_object() ? s : empty;
}

const Json& PassConfig(const ConfigView& config) {
    static const Json empty = Json::object();
    const Json& p = config.Get("battlePass");
    return p.is_object() ? p : empty;
}

}  // namespace

// ---- Days and cups ----------------------------------------------------------------------------

int64_t DayKey(int64_t now) { return now >= 0 ? now / kDay : (now - kDay + 1) / kDay; }

// 1970-01-01 was a Thursday: three days on, weeks start on Mondays.
int64_t WeekKey(int64_t now) { return (DayKey(now) + 3) / 7; }

int64_t Cups(Player player) { return Int(player.server(), "cups"); }

int64_t DayCups(Player player, int64_t dayKey) {
    // Only two days are kept, and each is recognised by its key. If the last matches were on days
    // 19998 and 20000, asking for 19999 finds neither and gives 0.
    for (const char* key : {"cupsDay", "cupsPrevDay"}) {
        const Json& c = Member(player.server(), key);
        if (Int(c, "key", -1) == dayKey) return Int(c, "value");
    }
    return 0;
}

int64_t WeekCups(Player player, int64_t weekKey) {
    const Json& c = Member(player.server(), "cupsWeek");
    return Int(c, "key", -1) == weekKey ? Int(c, "value") : 0;
}

void AddCups(Player player, int64_t delta, int64_t now, const ConfigView& config) {
    Json& server = player.server();
    // The total and the day and week counters each stop at zero on their own, so a loss may take
    // less from one than from another.
    server["cups"] = std::max<int64_t>(0, Cups(player) + delta);
    Json previous;
    Json& day = Counter(server, "cupsDay", DayKey(now), &previous);
    if (previous.is_object()) server["cupsPrevDay"] = previous;
    day["value"] = std::max<int64_t>(0, Int(day, "value") + delta);
    Json& week = Counter(server, "cupsWeek", WeekKey(now));
    week["value"] = std::max<int64_t>(0, Int(week, "value") + delta);

    Json& arena = player.profile()["arena"];
    if (!arena.is_object()) arena = Json::object();
    // This is the highest total ever reached and does not fall with a loss. It is set after
    // "cups", which Cups reads back, and before UpdateArenaCounters, which reads it.
    arena["maxAmaturePoint"] = std::max(Int(arena, "maxAmaturePoint"), Cups(player));
    UpdateArenaCounters(player, config);
}

// ---- Arena road -------------------------------------------------------------------------------

int64_t ArenaIndex(int64_t maxCup, const ConfigView& config) {
    // Searching from the end finds the highest arena reached, provided the list rises by
    // "needCup". With needs of 0, 100 and 300, 150 cups give the second arena.
    const Json& list = Arr(config.Get("arenaV3"), "arenaSteps");
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (Int(*it, "needCup") <= maxCup) return Int(*it, "index");
    return 1;
}

int64_t AmountAt(const Json& count, int64_t maxCup, const ConfigView& config) {
    if (!count.is_array()) return ToInt(count);
    if (count.empty()) return 0;
    if (count.size() == 1) return ToInt(count[0]);
    const Json& arenas = Arr(config.Get("arenaV3"), "arenaSteps");
    // Standing exactly at the last arena's need takes the last amount, even when the list and the
    // road differ in length.
    if (!arenas.empty() && Int(arenas.back(), "needCup") == maxCup) return ToInt(count.back());
    // Arena indexes start at 1 and are held within the list: arena 5 with three amounts takes the
    // third.
    const int64_t index = std::clamp<int64_t>(ArenaIndex(maxCup, config), 1, static_cast<int64_t>(count.size()));
    return ToInt(count[static_cast<size_t>(index - 1)]);
}

void UpdateArenaCounters(Player player, const ConfigView& config) {
    const Json& road = config.Get("arenaV3");
    Json& arena = player.profile()["arena"];
    int64_t maxCup = Int(arena, "maxAmaturePoint");
    // Steps are counted across all arenas and then capped: 12 reached with 10 league steps gives
    // 10 and sets the end flag.
    int64_t reached = 0;
    for (const Json& a : Arr(road, "arenaSteps"))
        for (const Json& step : Arr(a, "step"))
            if (Int(step, "needCup") <= maxCup) ++reached;
    int64_t leagueSteps = static_cast<int64_t>(Arr(road, "leagueSteps").size());
    int64_t counter = std::min(reached, leagueSteps);
    // The stored counter never drops, even if a changed configuration would now give fewer steps.
    arena["leagueSteps"] = std::max(Int(arena, "leagueSteps"), counter);
    if (leagueSteps > 0 && counter >= leagueSteps) arena["isEndLeagueSteps"] = true;
}

// ---- League season ----------------------------------------------------------------------------

bool SeasonRunning(const ConfigView& config, int64_t now) {
    const Json& s = SeasonConfig(config);
    if (Int(s, "id") <= 0) return false;
    int64_t start = Int(s, "startUnix");
    // Both ends are included: a start of 1000 and a length of 2 days run through second 173800.
    return now >= start && now <= start + Int(s, "lenDay") * kDay;
}

// Returns nullptr when the player has not entered the configured season. Calling it also has an
// effect: a record of another season is moved to the profile as the last season before it is
// cleared.
Json* LeagueRecord(Player player, const ConfigView& config) {
    Json& server = player.server();
    Json& record = server["seasion"];
    if (!record.is_object()) return nullptr;
    if (Int(record, "seasionId") == Int(SeasonConfig(config), "id")) return &record;

    // An earlier season: it becomes the last season, and the best one when it went further.
    Json last = {{"seasionId", Int(record, "seasionId")}, {"league", Int(record, "league")},
                 {"step", Int(record, "step")},          {"point", Int(record, "point")},
                 {"rank", Int(record, "rank")},          {"takedPrize", Arr(record, "takedPrize")}};
    player.profile()["lastSeasion"] = last;
    // A higher league wins, and within the same league more points do; on a tie the earlier best
    // stays.
    const Json& best = Member(server, "bestSeasion");
    if (!best.is_object() || Int(last, "league") > Int(best, "league") ||
        (Int(last, "league") == Int(best, "league") && Int(last, "point") > Int(best, "point")))
        server["bestSeasion"] = last;
    // Null is not an object, so the next call returns at the top and does not archive the season
    // twice.
    record = nullptr;
    return nullptr;
}

Json& EnterLeague(Player player, const ConfigView& config, int64_t now) {
    Json& record = player.server()["seasion"];
    // Overwrites whatever is stored, so LeagueRecord has to run first for an earlier season to be
    // archived.
    record = Json{{"seasionId", Int(SeasonConfig(config), "id")},
                  {"league", 1},
                  {"step", 0},
                  {"point", 0},
                  {"rank", 0},
                  {"takedPrize", Json::array()}};
    player.profile()["arena"]["isLeagueStart"] = true;
    GrantEntryPrize(player, record, 1, config, now);
    return record;
}

void GrantEntryPrize(Player player, Json& record, int64_t league, const ConfigView& config, int64_t now) {
    const Json* entry = nullptr;
    for (const Json& l : Arr(config.Get("leagueV2"), "league"))
        if (Int(l, "index", -1) == league) {
            entry = &l;
            break;
        }
    if (!entry || Arr(*entry, "enterPrize").empty()) return;
    Json& taken = record["takedPrize"];
    if (!taken.is_array()) taken = Json::array();
    // A "takedPrize" pair with step 0 marks the entry prize of a league. Finding it here keeps the
    // prize from being granted twice in one season.
    for (const Json& pair : taken)
        if (Int(pair, "index", -1) == league && Int(pair, "step", -1) == 0) return;
    Grant(player, RollDesigned(player, Arr(*entry, "enterPrize"), config), config, now);
    taken.push_back({{"index", league}, {"step", 0}});
}

void LeagueMatch(Player player, bool win, const ConfigView& config, int64_t now) {
    Json* record = LeagueRecord(player, config);
    if (!record) return;
    int64_t point = Int(*record, "point");
    // A loss takes points, down to zero at the least, but leaves step and league as they are.
    if (!win) {
        (*record)["point"] = std::max<int64_t>(0, point - authored::kLeaguePointsLoss);
        return;
    }
    (*record)["point"] = point + authored::kLeaguePointsWin;
    int64_t step = Int(*record, "step"), league = Int(*record, "league");
    for (const Json& s : Arr(config.Get("leagueV2"), "steps")) {
        // A win moves to the first listed step above the current one, so one step per win if the
        // list is in rising order. After the last step only the points grow.
        if (Int(s, "index") > step) {
            (*record)["step"] = Int(s, "index");
            (*record)["league"] = Int(s, "league");
            break;
        }
    }
    // Each league passed on the way gets its entry prize: going from league 2 to 4 grants those of
    // 3 and 4.
    for (int64_t entered = league + 1; entered <= Int(*record, "league"); ++entered)
        GrantEntryPrize(player, *record, entered, config, now);
}

int64_t LeagueRank(const Json& record, PlayerStore& store) {
    // The rank is one more than the number of players in the same season with more points, so
    // equals share it: 30, 20, 20 and 10 points rank 1, 2, 2 and 4.
    int64_t id = Int(record, "seasionId"), point = Int(record, "point"), rank = 1;
    for (Player other : store.Players()) {
        const Json& r = Member(other.server(), "seasion");
        if (r.is_object() && &r != &record && Int(r, "seasionId") == id && Int(r, "point") > point) ++rank;
    }
    return rank;
}

Json SeasonForClient(Player player, PlayerStore& store, const ConfigView& config, int64_t now) {
    Json* record = LeagueRecord(player, config);
    // The client gets JSON null when there is no current record. Otherwise the rank is written to
    // the stored record, not just the copy, so that LeagueRecord can carry it into "lastSeasion"
    // later.
    if (!record) return nullptr;
    (*record)["rank"] = LeagueRank(*record, store);
    Json out = *record;
    out["lastbattlePass"] = PassForClient(player, config, now);
    return out;
}

// ---- Season pass ------------------------------------------------------------------------------

bool PassRunning(const ConfigView& config, int64_t now) {
    const Json& p = PassConfig(config);
    return PassStepCount(config) > 0 && now >= Int(p, "startTimeUnix") && now <= Int(p, "endTimeUnix");
}

int64_t PassStepCount(const ConfigView& config) {
    int64_t n = 0;
    for (const Json& day : Arr(PassConfig(config), "days"))
        if (day.is_array()) n += static_cast<int64_t>(day.size());
    return n;
}

int64_t PassStepDay(const ConfigView& config, int64_t step) {
    int64_t n = 0, dayIndex = 0;
    for (const Json& day : Arr(PassConfig(config), "days")) {
        // Counted before the array check, so an unusable day still keeps its place in the
        // calendar. With days of 3 and 2 steps, step 4 lies on day 2; step 0 or 6 gives -1.
        ++dayIndex;
        if (!day.is_array()) continue;
        n += static_cast<int64_t>(day.size());
        if (step >= 1 && step <= n) return dayIndex;
    }
    return -1;
}

const Json& PassStep(const ConfigView& config, int64_t step) {
    static const Json null;
    int64_t n = 0;
    for (const Json& day : Arr(PassConfig(config), "days")) {
        if (!day.is_array()) continue;
        // Steps are numbered from 1 straight through all days, in step with PassStepDay.
        for (const Json& s : day)
            if (++n == step) return s;
    }
    return null;
}

Json& PassRecord(Player player, const ConfigView& config, int64_t now) {
    Json& record = player.server()["battlePass"];
    int64_t season = Int(PassConfig(config), "index", 1);
    bool running = PassRunning(config, now);
    // A new pass index starts a fresh record, dropping points, steps and taken prizes of the
    // earlier pass.
    if (!record.is_object() || Int(record, "season", -1) != season)
        record = Json{{"season", season},
                      {"isUserDoubeX2", false},
                      {"point", 0},
                      {"currentStep", running ? 1 : 0},
                      {"userTakenFree", Json::array()},
                      {"userTakenPremium", Json::array()}};
    // A record made before the pass opened stands at step 0 and moves to the first step once it
    // runs.
    if (running && Int(record, "currentStep") < 1) record["currentStep"] = 1;
    return record;
}

Json PassForClient(Player player, const ConfigView& config, int64_t now) {
    if (!PassRunning(config, now)) return "ended";
    Json out = PassRecord(player, config, now);
    // The key serves only the comparison in PassRecord and is removed from the copy, not from the
    // stored record.
    out.erase("season");
    return out;
}

void AddPassPoints(Player player, int64_t points, const ConfigView& config, int64_t now) {
    if (points <= 0 || !PassRunning(config, now)) return;
    Json& record = PassRecord(player, config, now);
    int64_t point = Int(record, "point") + points, step = Int(record, "currentStep");
    // Counts from 0, while PassStepDay counts from 1, hence the subtraction in the loop.
    int64_t seasonDay = (now - Int(PassConfig(config), "startTimeUnix")) / kDay;
    int64_t count = PassStepCount(config);
    while (step < count) {
        int64_t need = Int(PassStep(config, step), "point");
        // Progress stops when the points fall short or the next step's day has not come yet;
        // unspent points stay for a later gain. With 25 points at step 1 and needs of 10 and 20,
        // the player reaches step 2 and keeps 15.
        if (point < need || PassStepDay(config, step + 1) - 1 > seasonDay) break;
        point -= need;
        ++step;
    }
    record["point"] = point;
    record["currentStep"] = step;
}

// ---- Quests and prizes ------------------------------------------------------------------------

void ApplyQuestDeltas(Player player, const Json& questIdList) {
    if (!questIdList.is_array()) return;
    Json& current = player.profile()["quest"]["current"];
    if (!current.is_array()) return;
    for (const Json& delta : questIdList) {
        int64_t id = Int(delta, "id", -1), added = Int(delta, "added");
        if (added <= 0) continue;
        for (Json& quest : current) {
            // The two defaults differ so that a delta and a quest that both lack an id do not
            // match.
            if (Int(quest, "id", -2) != id) continue;
            int64_t value = Int(quest, "value") + added, target = Int(quest, "targetMax");
            // Progress stops at the target, so 8 plus 5 towards 10 gives 10; a target of 0 means
            // no limit.
            quest["value"] = target > 0 ? std::min(value, target) : value;
            break;
        }
    }
}

// Five cards raise an owned unit from 2 to 7, while an unowned one is added at level 1 with 4.
void AddUnitCards(Json& profile, const std::string& unit, int64_t cards) {
    Json& units = profile["myUnits"];
    if (!units.is_array()) units = Json::array();
    for (Json& u : units) {
        if (Str(u, "unit") == unit) {
            u["card"] = Int(u, "card") + cards;
            return;
        }
    }
    // The first card is the unit itself.
    units.push_back({{"unit", unit}, {"lvl", 1}, {"card", std::max<int64_t>(0, cards - 1)}});
}

Json RollDesigned(Player player, const Json& lines, const ConfigView& config) {
    const Json& profile = player.profile();
    const int64_t maxCup = Int(Obj(profile, "arena"), "maxAmaturePoint");
    Json rolled = Json::array();
    for (const Json& line : AsArray(lines)) {
        std::string type = Str(line, "type"), data = Str(line, "data");
        int64_t count = AmountAt(Member(line, "count"), maxCup, config);
        // Chests are not opened here, and Grant has no case for them, so their lines are left out.
        if (type == "Chest") continue;
        if (type == "Hero") {
            data = names::IsHero(data) ? data : "Trainer";
            count = 1;
        } else if (type == "card" && names::RarityRank(data) >= 0) {
            std::string unit;
            // A rarity is settled without chance: the first owned unit of that rarity, or else the
            // first one listed for it. The same player and prize therefore give the same unit.
            for (const Json& owned : Arr(profile, "myUnits"))
                if (names::UnitRarity(Str(owned, "unit")) == data) {
                    unit = Str(owned, "unit");
                    break;
                }
            if (unit.empty()) {
                std::vector<std::string> units = names::UnitsOf(data);
                if (units.empty()) continue;
                unit = units.front();
            }
            data = unit;
        }
        // The index is the place in the output, so it has no gaps where lines were skipped.
        rolled.push_back({{"index", rolled.size()}, {"type", type}, {"count", count}, {"data", data}});
    }
    return rolled;
}

// Adds what the lines say without comparing it to any allowance, so lines rolled by a client must
// pass PrizeBudget::Fits before they come here. Types without a branch are ignored.
void Grant(Player player, const Json& rolled, const ConfigView& config, int64_t now) {
    Json& profile = player.profile();
    for (const Json& line : rolled) {
        std::string type = Str(line, "type"), data = Str(line, "data");
        int64_t count = Int(line, "count");
        if (type == "coin" || type == "gem") {
            // For these two the prize type is also the profile key; "Crystal" needs its own branch
            // because its key is lower case.
            profile[type] = Int(profile, type) + count;
        } else if (type == "Crystal") {
            profile["crystal"] = Int(profile, "crystal") + count;
        } else if (type == "card") {
            AddUnitCards(profile, data, count);
        } else if (type == "Sticker") {
            profile["myStickers"].push_back(data);
        } else if (type == "Hero") {
            Json& heroes = profile["myHero"];
            bool owned = false;
            for (Json& h : heroes)
                if (Str(h, "hero") == data) {
                    h["card"] = Int(h, "card") + count;
                    owned = true;
                }
            // Unlike a new unit, a new hero starts at level 0 and keeps all its cards.
            if (!owned) heroes.push_back({{"hero", data}, {"lvl", 0}, {"card", count}});
        } else if (type == "BattlePassPoint") {
            // Goes through AddPassPoints so that steps advance too; outside the pass period the
            // points are dropped.
            AddPassPoints(player, count, config, now);
        }
    }
}

// ---- Wallet -----------------------------------------------------------------------------------

std::string WalletKey(const std::string& currency) {
    if (currency == "Gem") return "gem";
    if (currency == "Coin") return "coin";
    if (currency == "Crystal") return "crystal";
    // An empty key tells Pay that the profile holds no balance in this currency.
    return "";
}

bool Pay(Json& profile, const std::string& currency, int64_t amount) {
    // Subtracting a negative amount would raise the balance.
    if (amount < 0) return false;
    std::string key = WalletKey(currency);
    // Nothing is deducted without a balance: "Rial" is accepted at any amount from zero up, other
    // such currencies only at zero.
    if (key.empty()) return amount == 0 || currency == "Rial";
    int64_t held = Int(profile, key);
    // Tested before anything is written, so a refused payment leaves the profile as it was.
    if (held < amount) return false;
    profile[key] = held - amount;
    return true;
}

}  // namespace standin::rules
