// Leaderboards: the current boards from the stored and the authored players, and the previous
// period's top players of the daily and the league board with their gift chests.
#include <algorithm>
#include <optional>

#include "../AuthoredData.h"
#include "Common.h"
#include "Functions.h"

namespace standin::functions {
namespace {

// Limits of the replies: the "top" query, the rows on either side of the player in "aroundme", and
// the past ranking.
constexpr size_t kTopRows = 50;
constexpr int64_t kAroundMe = 5;
constexpr size_t kPastRows = 20;
// A quiet period (no stored player ranked in it) is authored: the authored players, with the
// caller in this place (0-based), so a player always has a past gift to try.
constexpr size_t kCallerPastPlace = 1;

// One ranked entry, with its texts copied, so stored and authored players can be sorted together.
struct Row {
    std::string userid, username, nam;
    int64_t score = 0;
};

// Which count a board ranks: the stored player's and the authored player's key.
struct BoardKind {
    // None is the default, so an unknown board name ends up as an empty board in Board.
    enum { Day, Week, Total, Sword, Kill, League, None } kind = None;
    const char* authoredKey = nullptr;
};

// Two pairs of names share a count: both day boards rank the day's cups and both week boards the
// week's.
BoardKind KindOf(const std::string& board) {
    if (board == "KZD_AmatureDay" || board == "KZD_DaylLeaderBoard") return {BoardKind::Day, "dayCups"};
    if (board == "KZD_AmatureWeek" || board == "KZD_WeaklLeaderBoard") return {BoardKind::Week, "weekCups"};
    if (board == "KZD_AmatureTotal") return {BoardKind::Total, "cups"};
    if (board == "KZD_SwordLeadrboard") return {BoardKind::Sword, "sword"};
    if (board == "KZD_KillLeaderBoard") return {BoardKind::Kill, "kills"};
    if (board == "KZD_LegendTotal") return {BoardKind::League, "leaguePoint"};
    return {};
}

// Highest score first. Equal scores go by userid, because std::sort promises no order for ties and
// places would otherwise be free to change between calls.
void Sort(std::vector<Row>& rows) {
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return a.score != b.score ? a.score > b.score : a.userid < b.userid;
    });
}

// Merges the stored players, scored by the rules or their server record, with the authored ones,
// then sorts. Nothing is cached: each call ranks everyone anew.
std::vector<Row> Board(Backend& backend, const std::string& board, int64_t now) {
    BoardKind kind = KindOf(board);
    std::vector<Row> rows;
    if (kind.kind == BoardKind::None) return rows;
    ConfigView config(backend.config());
    for (Player p : backend.store().Players()) {
        int64_t score = 0;
        // Lets a player of the current season onto the league board with 0 points; on the other
        // boards a stored player needs a score above 0.
        bool listed = false;
        switch (kind.kind) {
            case BoardKind::Day: score = rules::DayCups(p, rules::DayKey(now)); break;
            case BoardKind::Week: score = rules::WeekCups(p, rules::WeekKey(now)); break;
            case BoardKind::Total: score = rules::Cups(p); break;
            case BoardKind::Sword: score = Int(p.server(), "sword"); break;
            case BoardKind::Kill: score = Int(p.server(), "kills"); break;
            case BoardKind::League: {
                const Json& season = Member(p.server(), "seasion");
                listed = season.is_object() && Int(season, "seasionId") == Int(config.Get("seasion"), "id");
                score = Int(season, "point");
                break;
            }
            case BoardKind::None: break;
        }
        if (score > 0 || listed)
            rows.push_back({p.id, Str(p.account(), "username"), Str(p.profile(), "nam"), score});
    }
    if (kind.authoredKey)
        for (const Json& a : authored::Players()) {
            // Only the authored players who have reached the league stand on its board.
            if (kind.kind == BoardKind::League && Int(a, kind.authoredKey) <= 0) continue;
            rows.push_back({Str(a, "userid"), Str(a, "username"), Str(a, "nam"), Int(a, kind.authoredKey)});
        }
    Sort(rows);
    return rows;
}

// The caller supplies the rank, since a Row does not know its place.
Json RowJson(const Row& row, int64_t rank) {
    return Json{{"rank", rank}, {"userid", row.userid}, {"username", row.username}, {"nam", row.nam}, {"score", row.score}};
}

// Each query type becomes a half-open range [from, to) over the sorted rows. An unknown board
// gives empty data, but an unknown type is an error.
Reply Leaderboard(Backend& backend, Call& call) {
    std::vector<Row> rows = Board(backend, Str(call.body, "leaderBoard"), call.now);
    std::string type = Str(call.body, "type"), userid = Str(call.body, "userid");
    // The player looked for is the one named in the body, not necessarily the caller.
    auto mine = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.userid == userid; });
    // -1 means not ranked: from and to then both stay 0 and "one" and "aroundme" return no rows.
    int64_t at = mine == rows.end() ? -1 : mine - rows.begin();
    int64_t from = 0, to = 0;
    if (type == "top") {
        to = static_cast<int64_t>(std::min(kTopRows, rows.size()));
    } else if (type == "one" || type == "aroundme") {
        if (at >= 0) {
            int64_t reach = type == "one" ? 0 : kAroundMe;
            // The window is cut at the ends, not shifted. At place 2 (0-based) of 30 rows,
            // "aroundme" runs from max(0, -3) = 0 to 2 + 5 + 1 = 8, giving ranks 1 to 8.
            from = std::max<int64_t>(0, at - reach);
            to = std::min<int64_t>(static_cast<int64_t>(rows.size()), at + reach + 1);
        }
    } else {
        return BadBody("unknown leaderboard query type");
    }
    Json data = Json::array();
    for (int64_t i = from; i < to; ++i) data.push_back(RowJson(rows[static_cast<size_t>(i)], i + 1));
    return Reply::Of({{"data", data}});
}

// The previous period of a board: its key and its ranked players (stored players only).
struct PastBoard {
    // Board name and period joined by a colon. It is also the key under "pastTaken", so claims are
    // kept apart by period.
    std::string key;
    std::vector<Row> rows;
};

// The authored ranking of a quiet period: the authored players by their count of the board, the
// caller (when there is one) in kCallerPastPlace with a score between its neighbours'.
void AuthorPast(std::vector<Row>& rows, const char* key, Player* caller) {
    for (const Json& a : authored::Players())
        if (int64_t score = Int(a, key); score > 0)
            rows.push_back({Str(a, "userid"), Str(a, "username"), Str(a, "nam"), score});
    Sort(rows);
    if (!caller) return;
    // With no authored rows the caller goes to place 0 instead of 1.
    const size_t at = std::min(kCallerPastPlace, rows.size());
    // Neighbours with 40 and 30 give the caller (40 + 30 + 1) / 2 = 35. With no row above or
    // below, 1 and 0 stand in, so a caller alone scores 1.
    const int64_t above = at > 0 ? rows[at - 1].score : 1;
    const int64_t below = at < rows.size() ? rows[at].score : 0;
    // Inserted after the sort and not sorted again, so the place holds even when rounding gives
    // the score of the row above: 40 and 39 give 40.
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at),
                Row{caller->id, Str(caller->account(), "username"), Str(caller->profile(), "nam"), (above + below + 1) / 2});
}

// Both past handlers build their ranking here, so a place shown and a place claimed follow the
// same rules. Boards other than these two give nullopt.
std::optional<PastBoard> Past(Backend& backend, const std::string& board, int64_t now, Player* caller) {
    PastBoard past;
    if (board == "KZD_AmatureDay") {
        int64_t yesterday = rules::DayKey(now) - 1;
        past.key = board + ":" + std::to_string(yesterday);
        for (Player p : backend.store().Players())
            if (int64_t cups = rules::DayCups(p, yesterday); cups > 0)
                past.rows.push_back({p.id, Str(p.account(), "username"), Str(p.profile(), "nam"), cups});
    } else if (board == "KZD_LegendTotal") {
        // The previous season is the highest "lastSeasion" id among stored players that is not the
        // current one: ids 3, 4 and 5 with 5 current give 4. If there is none, it stays 0.
        int64_t current = Int(ConfigView(backend.config()).Get("seasion"), "id"), last = 0;
        for (Player p : backend.store().Players()) {
            int64_t id = Int(Obj(p.profile(), "lastSeasion"), "seasionId");
            if (id != current) last = std::max(last, id);
        }
        past.key = board + ":" + std::to_string(last);
        // Without a previous season no rows are added, the key ends in ":0" and the authored
        // ranking takes over.
        if (last > 0)
            for (Player p : backend.store().Players()) {
                const Json& s = Obj(p.profile(), "lastSeasion");
                // Unlike the day board, this one also takes players with 0 points.
                if (Int(s, "seasionId") == last)
                    past.rows.push_back({p.id, Str(p.account(), "username"), Str(p.profile(), "nam"), Int(s, "point")});
            }
    } else {
        return std::nullopt;
    }
    Sort(past.rows);
    // One stored player is enough to keep the authored ranking out; a caller who is not ranked
    // then has no place and no gift.
    if (past.rows.empty()) AuthorPast(past.rows, board == "KZD_AmatureDay" ? "dayCups" : "leaguePoint", caller);
    return past;
}

// The gift indexes a player has claimed for this period. An id that the store does not hold gets
// the empty list.
const Json& TakenOf(Backend& backend, const std::string& userId, const std::string& key) {
    Json* user = backend.store().FindById(userId);
    return user ? Arr(Obj(Obj(*user, "server"), "pastTaken"), key) : AsArray(Json());
}

Reply TopPastLeaderboard(Backend& backend, Call& call) {
    std::string board = Str(call.body, "leaderboardName");
    // The call may come without a player; an authored ranking is then shown without a caller's
    // row.
    auto past = Past(backend, board, call.now, call.player ? &*call.player : nullptr);
    if (!past) return BadBody("unknown past leaderboard");
    Json out = Json::array();
    for (size_t i = 0; i < past->rows.size() && i < kPastRows; ++i) {
        const Row& row = past->rows[i];
        // This rank starts at 0, unlike the one in Leaderboard, and is the same place that selects
        // the gifts.
        out.push_back({{"rank", i},
                       {"UserID", row.userid},
                       {"username", row.username},
                       {"nam", row.nam},
                       {"Point", row.score},
                       {"Gift", authored::PastGifts(board, static_cast<int>(i))},
                       {"takedPrize", TakenOf(backend, row.userid, past->key)}});
    }
    return Reply::Of(out);
}

// Rebuilds the past ranking to find the caller's place, turns that place into a list of gift
// chests and lets the body's "index" pick one of them.
Reply TakeTopPastLeaderboard(Backend& backend, Call& call) {
    std::string board = Str(call.body, "leaderboardName");
    auto past = Past(backend, board, call.now, &call.me());
    if (!past) return BadBody("unknown past leaderboard");
    // Searches the whole ranking, not just the kPastRows shown; the gifts listed for the place
    // decide whether there is anything to claim.
    auto mine = std::find_if(past->rows.begin(), past->rows.end(), [&](const Row& r) { return r.userid == call.me().id; });
    if (mine == past->rows.end()) return Refused("notValid");
    std::vector<std::string> chests =
        authored::GiftChests(authored::PastGifts(board, static_cast<int>(mine - past->rows.begin())));
    int64_t index = Int(call.body, "index", -1);
    if (index < 0 || index >= static_cast<int64_t>(chests.size())) return Refused("notValid");
    // The reference leads into the stored record, so the push_back after the grant is what records
    // the claim.
    Json& taken = call.me().server()["pastTaken"][past->key];
    if (!taken.is_array()) taken = Json::array();
    if (Holds(taken, index)) return Refused("isTaked");
    PrizeBudget budget(call.config);
    budget.AddChest(chests[static_cast<size_t>(index)]);
    Reply refusal;
    if (!GrantWithin(call, budget, Member(call.body, "prizes"), refusal)) return refusal;
    // Recorded only once the grant has gone through: a prize that does not fit the budget leaves
    // the gift open for another try.
    taken.push_back(index);
    return Reply::Ok();
}

}  // namespace

void AddLeaderboardFunctions(Backend& backend) {
    backend.AddFixedPath("leaderboard", Leaderboard);
    backend.AddFunction("topPastLeaderboard", TopPastLeaderboard);
    backend.AddFunction("takeTopPastLeaderboard", TakeTopPastLeaderboard);
}

}  // namespace standin::functions
