// Quests: a new current set, forgetting handed-out designs, claims and progress reports.
#include <algorithm>
#include <map>
#include <tuple>

#include "../GameNames.h"
#include "../Rules.h"
#include "Common.h"
#include "Functions.h"

namespace standin::functions {
namespace {

// A sent prize line matches a designed one: same type and data, and an amount the design gives
// (one amount, or one of its per-arena amounts).
bool LineMatches(const Json& sent, const Json& designed) {
    // Type and data are compared before the amount, so an amount that happens to agree can't pair
    // two different prizes.
    if (Str(sent, "type") != Str(designed, "type") || Str(sent, "data") != Str(designed, "data")) return false;
    const Json& count = Member(designed, "count");
    // A sent line without a count gets -1 here. A designed array passes if one of its entries
    // equals the sent amount: with [5, 10, 20], 10 passes and 15 doesn't.
    int64_t amount = Int(sent, "count", -1);
    if (!count.is_array()) return amount == ToInt(count);
    for (const Json& c : count)
        if (ToInt(c) == amount) return true;
    return false;
}

// Compares in order, position by position, so the same lines in another order don't match. With
// withoutPassPoints set, the "BattlePassPoint" lines are dropped from the designed side only.
bool SameLines(const Json& sent, const Json& designed, bool withoutPassPoints) {
    std::vector<const Json*> wanted;
    for (const Json& line : designed)
        if (!(withoutPassPoints && Str(line, "type") == "BattlePassPoint")) wanted.push_back(&line);
    // Equal sizes are required first; this also keeps sent[i] in range in the loop below.
    if (sent.size() != wanted.size()) return false;
    for (size_t i = 0; i < wanted.size(); ++i)
        if (!LineMatches(sent[i], *wanted[i])) return false;
    return true;
}

// A quest's prize list must be one of the configured ones: a difficulty prize set (possibly
// without its pass points) or the prizes of a quest design. Without any configured set there is
// nothing to compare with and the list is taken as it is.
bool ConfiguredPrizes(const ConfigView& config, const Json& prizes) {
    // Holds pointers into the config's own prize arrays, so nothing is copied; they are used only
    // within this call.
    std::vector<const Json*> sets;
    for (const Json& set : AsArray(config.Get("questDifficultyPrize"))) sets.push_back(&Arr(set, "prizes"));
    for (const char* key : {"QuestV3", "QuestDesignV2"})
        for (const Json& design : AsArray(config.Get(key))) sets.push_back(&Arr(design, "prizes"));
    if (sets.empty()) return true;
    // Each set is tried as designed and again without its pass points, and one match is enough.
    for (const Json* set : sets)
        if (SameLines(prizes, *set, false) || SameLines(prizes, *set, true)) return true;
    return false;
}

// The claimed lines are the stored quest's prizes as the client rolls them: the same lines at the
// player's arena, the cards of a rarity dealt to units of that rarity (the same total), one card
// of some hero per hero line, no chest lines.
bool RolledFromStored(const Json& sent, const Json& stored, int64_t maxCup, const ConfigView& config) {
    // Works as a balance: the stored lines are booked as owed, the sent lines are taken off, and
    // everything must end at zero. Too few, too many or unknown lines all fail.
    if (!sent.is_array()) return false;
    using Key = std::tuple<std::string, std::string, int64_t>;
    // How many times each exact line is still owed. A count rather than a set, so two identical
    // stored lines need two identical sent ones.
    std::map<Key, int> plain;
    std::map<std::string, int64_t> cards;  // by rarity
    int64_t heroes = 0;
    for (const Json& line : AsArray(stored)) {
        const std::string type = Str(line, "type"), data = Str(line, "data");
        // A per-arena amount is reduced here to the one for maxCup, so the sent line is compared
        // with a single number.
        const int64_t amount = rules::AmountAt(Member(line, "count"), maxCup, config);
        // Skipped chests are never owed, so a chest line in the sent list finds no match below and
        // fails the whole claim.
        if (type == "Chest") continue;
        // A card line whose data is a rarity goes into that rarity's pool; a card line naming a
        // unit falls through to the exact lines.
        if (type == "Hero") ++heroes;
        else if (type == "card" && names::RarityRank(data) >= 0) cards[data] += amount;
        else ++plain[{type, data, amount}];
    }
    for (const Json& line : sent) {
        const std::string type = Str(line, "type"), data = Str(line, "data");
        const int64_t amount = Int(line, "count", -1);
        // Exact lines are used up first. A stored line for a named unit must be settled here,
        // otherwise its cards would be taken from the rarity pool and both balances would be off.
        auto exact = plain.find({type, data, amount});
        if (exact != plain.end() && exact->second > 0) {
            --exact->second;
        } else if (type == "card" && names::IsUnit(data)) {
            // Stored 10 "Legendary" cards may arrive as 4 of one unit and 6 of another: 10 - 4 - 6
            // = 0. A rarity that was not owed starts at 0 and goes negative, which the check below
            // rejects.
            cards[names::UnitRarity(data)] -= amount;
        } else if (type == "Hero" && names::IsHero(data) && amount == 1) {
            --heroes;
        } else {
            return false;
        }
    }
    for (const auto& [key, left] : plain)
        if (left != 0) return false;
    // A positive rest means cards are missing, a negative one that too many were sent.
    for (const auto& [rarity, left] : cards)
        if (left != 0) return false;
    return heroes == 0;
}

// The pointer leads into the profile itself, so writes through it change the stored quest. It must
// not be kept once the "current" array is replaced or resized.
Json* FindQuest(Player me, int64_t id) {
    Json& current = me.profile()["quest"]["current"];
    if (!current.is_array()) return nullptr;
    // A stored quest without an id reads as -2 while callers pass -1 for a missing questId, so two
    // missing ids don't match each other.
    for (Json& quest : current)
        if (Int(quest, "id", -2) == id) return &quest;
    return nullptr;
}

Reply QuestSetCurrent(Backend&, Call& call) {
    Json& quest = call.me().profile()["quest"];
    if (!quest.is_object()) quest = Json::object();
    // The new set and the extended "given" list are built as local copies and stored together
    // after the loop. A refusal halfway through leaves the stored "current" and "given" as they
    // were.
    Json current = Json::array();
    Json given = Arr(quest, "given");
    for (const Json& design : Arr(call.body, "currentQuest")) {
        std::string var = Str(design, "questVar");
        // A design with an unknown questVar is left out; the others are still taken.
        if (!names::IsQuestVar(var)) continue;
        Json prizes = Member(design, "prizes");
        // The prizes may arrive as JSON text. Parsing with exceptions off gives a discarded value
        // for bad text, which is no array and so becomes an empty list on the next line.
        if (prizes.is_string()) prizes = Json::parse(prizes.get<std::string>(), nullptr, false);
        if (!prizes.is_array()) prizes = Json::array();
        if (!ConfiguredPrizes(call.config, prizes)) return Refused("notValid");
        std::string type = Str(design, "type", "Dailies");
        int64_t id = Int(design, "id");
        Json record = {{"id", id},
                       {"idPack", Int(design, "idPack")},
                       {"type", names::IsQuestType(type) ? type : "Dailies"},
                       {"questVar", var},
                       {"targetMax", Int(design, "targetMax")},
                       {"value", Int(design, "value")},
                       {"taken", Bool(design, "taken")},
                       {"prizes", prizes}};
        if (!Str(design, "data").empty()) record["data"] = Str(design, "data");
        current.push_back(record);
        // "given" grows across calls and holds an id once, even if the same design is handed out
        // again; QuestResetGiven takes ids out.
        if (!Holds(given, id)) given.push_back(id);
    }
    quest["current"] = current;
    quest["given"] = given;
    quest["startTime"] = call.now;
    call.changed = true;
    return Reply::Of({{"quest", quest}});
}

Reply QuestResetGiven(Backend&, Call& call) {
    Json& given = call.me().profile()["quest"]["given"];
    if (!given.is_array()) given = Json::array();
    for (const Json& id : Arr(call.body, "deletedId")) {
        // The differing defaults, -1 here and -2 for the stored entry, keep two unreadable ids
        // from counting as equal.
        int64_t n = ToInt(id, -1);
        for (auto it = given.begin(); it != given.end(); ++it)
            if (ToInt(*it, -2) == n) {
                // erase invalidates the iterator, so the loop must stop here. One entry goes for
                // each id sent, and an id that isn't listed is passed over.
                given.erase(it);
                break;
            }
    }
    call.changed = true;
    return Reply::Ok();
}

// The checks run from cheap to costly, and "taken" is set only after the grant went through, so a
// refused claim can be sent again.
Reply QuestTakenPrize(Backend&, Call& call) {
    Json* quest = FindQuest(call.me(), Int(call.body, "questId", -1));
    if (!quest) return Refused("notValid");
    if (Bool(*quest, "taken")) return Reply::Word("taken");
    // Reaching the target is enough: with targetMax 5, value 4 is refused and 5 passes.
    if (Int(*quest, "value") < Int(*quest, "targetMax")) return Refused("notYet");
    const int64_t maxCup = Int(Obj(call.me().profile(), "arena"), "maxAmaturePoint");
    if (!RolledFromStored(Member(call.body, "prizes"), Member(*quest, "prizes"), maxCup, call.config))
        return Refused("notValid");
    PrizeBudget budget(call.config);
    // The budget comes from the stored prizes, not from the sent list, so the request can't raise
    // its own limit.
    budget.AddLines(Member(*quest, "prizes"));
    Reply refusal;
    if (!GrantWithin(call, budget, Member(call.body, "prizes"), refusal)) return refusal;
    (*quest)["taken"] = true;
    return Reply::Of({{"battlepassRes", rules::PassForClient(call.me(), call.config, call.now)}});
}

// Adds to the progress of one current quest; zero and negative amounts are refused, so this call
// can't ask for a step back.
Reply QuestAddValue(Backend&, Call& call) {
    int64_t num = Int(call.body, "num");
    Json* quest = FindQuest(call.me(), Int(call.body, "questId", -1));
    if (!quest || num <= 0) return Refused("notValid");
    // The single change is wrapped as a one-element list because ApplyQuestDeltas takes a list of
    // id and amount pairs.
    rules::ApplyQuestDeltas(call.me(), Json::array({{{"id", Int(*quest, "id")}, {"added", num}}}));
    call.changed = true;
    return Reply::Ok();
}

}  // namespace

// The strings are the names a call is found by; changing one cuts off callers that use the old
// name.
void AddQuestFunctions(Backend& backend) {
    backend.AddFunction("QuestSetCurrent", QuestSetCurrent);
    backend.AddFunction("QuestResetGiven", QuestResetGiven);
    backend.AddFunction("QuestTakenPrize", QuestTakenPrize);
    backend.AddFunction("QuestAddValue", QuestAddValue);
}

}  // namespace standin::functions
