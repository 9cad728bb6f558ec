// Social: other players' profiles, invitation codes, the invited friends and their rewards.
#include <algorithm>
#include <cctype>

#include "../AuthoredData.h"
#include "Common.h"
#include "Functions.h"

namespace standin::functions {
namespace {

std::string Upper(std::string text) {
    // The lambda takes unsigned char because std::toupper is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// What the invitation conditions ask of a friend.
struct FriendFacts {
    // The league stays 0 for players without a season record, so a League condition above 0 is not
    // met for them.
    int64_t arena = 1, league = 0, cup = 0, wins = 0;
    bool loggedIn = false, tutorialDone = false;
};

// Reads a stored player's facts from both halves of the record: cups and counters from the
// profile, the league from the server part.
FriendFacts FactsOf(Player friendPlayer, const ConfigView& config) {
    FriendFacts f;
    const Json& profile = friendPlayer.profile();
    const Json& meta = Obj(profile, "meta");
    f.cup = Int(Obj(profile, "arena"), "maxAmaturePoint");
    // The arena follows from the highest cup count rather than being stored, so it depends on the
    // arena limits in the config.
    f.arena = rules::ArenaIndex(f.cup, config);
    const Json& season = Member(friendPlayer.server(), "seasion");
    f.league = season.is_object() ? Int(season, "league") : 0;
    f.wins = Int(meta, "win");
    f.loggedIn = Int(meta, "login") >= 1;
    // One counted play is taken as the tutorial being done, just as one counted login is taken as
    // logged in.
    f.tutorialDone = Int(meta, "play") >= 1;
    return f;
}

// Thresholds are inclusive: a Cup condition of 300 is met at 300. A missing or unknown case falls
// through to true and so asks for nothing.
bool Meets(const Json& condition, const FriendFacts& f) {
    std::string c = Str(condition, "case", "None");
    int64_t value = Int(condition, "value");
    if (c == "Arena") return f.arena >= value;
    if (c == "League") return f.league >= value;
    if (c == "Cup") return f.cup >= value;
    if (c == "WinCount") return f.wins >= value;
    if (c == "IsLogin") return f.loggedIn;
    if (c == "IsEndTutorial") return f.tutorialDone;
    return true;
}

Json SeasonSummary(const Json& season) {
    // A player without that season gets an empty object, so the reply has the key either way.
    if (!season.is_object()) return Json::object();
    return Json{{"seasionId", Int(season, "seasionId")}, {"league", Int(season, "league")}, {"step", Int(season, "step")},
                {"point", Int(season, "point")},         {"rank", Int(season, "rank")}};
}

Reply GetOtherUserProfile(Backend& backend, Call& call) {
    std::string id = Str(call.body, "id");
    // Stored players come first; the authored ones are looked up only if the store has no such id.
    // The reply is put together field by field, so the rest of the record stays out of it.
    if (Json* user = backend.store().FindById(id)) {
        Player other{*user, id};
        const Json& profile = other.profile();
        return Reply::Of({{"nam", Str(profile, "nam")},
                          {"level", Int(profile, "level", 1)},
                          {"KZD_KillLeaderBoard", Int(other.server(), "kills")},
                          {"meta", Obj(profile, "meta")},
                          {"myUnits", Arr(profile, "myUnits")},
                          {"myDeck", Arr(profile, "myDeck")},
                          {"activeDeckIndex", Int(profile, "activeDeckIndex")},
                          {"currentSeasion", SeasonSummary(Member(other.server(), "seasion"))},
                          {"bestSeasion", SeasonSummary(Member(other.server(), "bestSeasion"))},
                          {"lastSeasion", SeasonSummary(Member(profile, "lastSeasion"))}});
    }
    // Gives the same keys as for a stored player, with empty seasons, so the caller needs no
    // second format.
    if (const Json* a = authored::FindPlayer(id))
        return Reply::Of({{"nam", Str(*a, "nam")},
                          {"level", Int(*a, "level")},
                          {"KZD_KillLeaderBoard", Int(*a, "kills")},
                          {"meta", Obj(*a, "meta")},
                          {"myUnits", Arr(*a, "myUnits")},
                          {"myDeck", Arr(*a, "myDeck")},
                          {"activeDeckIndex", Int(*a, "activeDeckIndex")},
                          {"currentSeasion", Json::object()},
                          {"bestSeasion", Json::object()},
                          {"lastSeasion", Json::object()}});
    return Reply::Error(404, "unknown player");
}

// An invited friend: a stored player, or one of the authored players a test account starts with.
struct Invitee {
    std::string id, nam;
    int64_t level = 1;
    FriendFacts facts;
};

// The counterpart of FactsOf for authored players, whose cups lie at the top level of the record.
// The league is not set and keeps its 0.
FriendFacts AuthoredFacts(const Json& a, const ConfigView& config) {
    FriendFacts f;
    const Json& meta = Obj(a, "meta");
    f.cup = Int(a, "cups");
    f.arena = rules::ArenaIndex(f.cup, config);
    f.wins = Int(meta, "win");
    f.loggedIn = Int(meta, "login") >= 1;
    f.tutorialDone = Int(meta, "play") >= 1;
    return f;
}

// Keeps the order of the "invitees" list, and InvitationTakePrize relies on it: a friend's
// position picks the reward road. Ids found in neither place are left out and don't take up a
// position.
std::vector<Invitee> Invitees(Backend& backend, Player me, const ConfigView& config) {
    std::vector<Invitee> out;
    for (const Json& id : Arr(me.server(), "invitees")) {
        // An entry that is no string becomes empty text instead of making get throw.
        std::string text = id.is_string() ? id.get<std::string>() : "";
        if (Json* user = backend.store().FindById(text)) {
            Player f{*user, text};
            out.push_back({text, Str(f.profile(), "nam"), Int(f.profile(), "level", 1), FactsOf(f, config)});
        } else if (const Json* a = authored::FindPlayer(text)) {
            out.push_back({text, Str(*a, "nam"), Int(*a, "level", 1), AuthoredFacts(*a, config)});
        }
    }
    return out;
}

Reply InvitationCheck(Backend& backend, Call& call) {
    Json out = Json::array();
    for (const Invitee& f : Invitees(backend, call.me(), call.config)) {
        // "arena" carries the friend's cup count here, not the arena index that Meets compares.
        Json entry = {{"userId", f.id},
                      {"userLvl", f.level},
                      {"arena", f.facts.cup},
                      {"league", f.facts.league},
                      {"winCount", f.facts.wins},
                      {"isLogin", f.facts.loggedIn},
                      {"isEndTutorial", f.facts.tutorialDone}};
        if (!f.nam.empty()) entry["nam"] = f.nam;
        out.push_back(entry);
    }
    return Reply::Of(out);
}

// Finds the claim record of a friend, or of "total", and adds an empty one if there is none, so
// even a lookup can change the profile. The reference points into the array, and adding another
// record can invalidate it.
Json& ClaimRecord(Json& profile, const std::string& userid) {
    Json& records = profile["invitationPrizes"];
    if (!records.is_array()) records = Json::array();
    for (Json& r : records)
        if (Str(r, "userid") == userid) return r;
    records.push_back({{"userid", userid}, {"taken", Json::array()}});
    return records.back();
}

// A step of a friend's road (in order, once reached) or the top reward ("total").
Reply InvitationTakePrize(Backend& backend, Call& call) {
    // Both branches only check the claim and fill the budget; granting and recording are shared at
    // the end. The sent prizes are then measured against what the config allows.
    const Json& system = call.config.Get("InvitedSystem");
    std::string friendId = Str(call.body, "friend");
    int64_t index = Int(call.body, "index", -1);
    std::vector<Invitee> invitees = Invitees(backend, call.me(), call.config);
    Json& profile = call.me().profile();
    PrizeBudget budget(call.config);

    if (friendId == "total") {
        const Json& reward = Obj(system, "InvitationCollectionHasReward");
        const Json& conditions = Arr(reward, "if");
        // Only the first condition is looked at; without one, every invitee counts. With needCount
        // 3, three friends who meet it are enough.
        int64_t met = 0;
        for (const Invitee& f : invitees)
            if (conditions.empty() || Meets(conditions[0], f.facts)) ++met;
        // The top reward has a single step, so the index must be 0.
        if (met < Int(reward, "needCount") || index != 0 || Arr(reward, "prizes").empty()) return Reply::Word("notvalid");
        // As there is just one step, any entry in "taken" means it was claimed.
        if (!Arr(ClaimRecord(profile, "total"), "taken").empty()) return Reply::Word("taken");
        budget.AddLine(Arr(reward, "prizes")[0]);
    } else {
        auto it = std::find_if(invitees.begin(), invitees.end(), [&](const Invitee& p) { return p.id == friendId; });
        const Json& roads = Arr(system, "awardedProgress");
        if (it == invitees.end() || roads.empty()) return Reply::Word("notvalid");
        size_t position = static_cast<size_t>(it - invitees.begin());
        // Friends beyond the last road share it: with 3 roads, the friend at position 5 gets road
        // min(5, 2) = 2.
        const Json& road = AsArray(roads[std::min(position, roads.size() - 1)]);
        const FriendFacts& facts = it->facts;
        // Counts the steps met from the start without a gap. If steps 0 and 1 are met, 2 is not
        // and 3 is, reached is 2 and step 3 stays closed.
        int64_t reached = 0;
        while (reached < static_cast<int64_t>(road.size()) && Meets(road[static_cast<size_t>(reached)], facts)) ++reached;
        const Json& taken = Arr(ClaimRecord(profile, friendId), "taken");
        // Asked before the order check, so a repeated claim gets "taken" rather than "notvalid".
        if (Holds(taken, index)) return Reply::Word("taken");
        // Steps are claimed in sequence, so the next index equals the number already taken: after
        // 0 and 1 only 2 is accepted, and only if reached is at least 3.
        if (index < 0 || index >= reached || index != static_cast<int64_t>(taken.size())) return Reply::Word("notvalid");
        budget.AddLines(Arr(road[static_cast<size_t>(index)], "prizes"));
    }
    Reply refusal;
    if (!GrantWithin(call, budget, Member(call.body, "prizes"), refusal)) return refusal;
    // Recorded only after the grant succeeded. For the top reward friendId is "total" and index 0,
    // so this line serves both branches. The record is looked up afresh, so no reference has to
    // outlive the grant.
    ClaimRecord(profile, friendId)["taken"].push_back(index);
    return Reply::Of({{"invitationPrizes", profile["invitationPrizes"]}});
}

// Ties the caller to the owner of a share code. All checks come before the first write, so a
// refused call leaves both players unchanged.
Reply Invitation(Backend& backend, Call& call) {
    Player me = call.me();
    std::string code = Upper(Str(call.body, "shareIdV2"));
    // The empty test matters for a caller who has no share code yet: an empty request would
    // otherwise equal the missing code and answer "same".
    if (!code.empty() && code == Str(me.profile(), "shareIdV2")) return Reply::Word("same");
    Json* inviter = backend.store().FindByShareId(code);
    if (!inviter) return Reply::Word("notFound");
    Player from{*inviter, Str(Obj(*inviter, "profile"), "_id")};
    // Compares the accounts themselves, in case the code comparison above did not catch the
    // caller's own code.
    if (from.id == me.id) return Reply::Word("same");
    // An account can be invited once; a filled "invitedBy" ends the call before the coins are paid
    // again.
    if (!Str(me.server(), "invitedBy").empty()) return Reply::Word("exsits");
    me.server()["invitedBy"] = from.id;
    // The inviter's list is what Invitees reads later for the friend rewards. push_back turns a
    // missing (null) entry into an array. The coins below go to the invited caller.
    from.server()["invitees"].push_back(me.id);
    me.profile()["coin"] = Int(me.profile(), "coin") + authored::kInvitationCoins;
    call.changed = true;
    return Reply::Ok();
}

Reply GetShareId(Backend& backend, Call& call) {
    Json& profile = call.me().profile();
    // The code is made on first request and kept, so later calls return the same one and don't
    // mark the record as changed.
    if (Str(profile, "shareIdV2").empty()) {
        profile["shareIdV2"] = backend.store().NewShareId();
        call.changed = true;
    }
    return Reply::Of({{"shareIdV2", Str(profile, "shareIdV2")}});
}

}  // namespace

// Connects the handlers to their call names; a handler that isn't added here can't be reached by
// name through the backend.
void AddSocialFunctions(Backend& backend) {
    backend.AddFunction("GetOtherUserProfile", GetOtherUserProfile);
    backend.AddFunction("InvitationCheck", InvitationCheck);
    backend.AddFunction("InvitationTakePrize", InvitationTakePrize);
    backend.AddFunction("Invitation", Invitation);
    backend.AddFunction("GetShareId", GetShareId);
}

}  // namespace standin::functions
