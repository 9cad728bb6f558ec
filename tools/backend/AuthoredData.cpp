/*
 * Builds the fixed world around the real players: a table of twelve authored players plus small
 * lookups for gift codes, reserved names, chest times and leaderboard gifts. MakePlayer turns a
 * short row into a full player record, Players() keeps the finished rows, and FindPlayer hands out
 * pointers into that same table. A leaderboard gift goes through two steps: PastGifts turns a
 * board and place into gift words, and GiftChests turns those words into chest types. The tables
 * are function-local statics, built at the first call and constant afterwards.
 */
#include "AuthoredData.h"

#include <algorithm>
#include <cctype>

namespace standin::authored {
namespace {

// Works byte by byte. In the default "C" locale tolower changes just A to Z, so the bytes of
// Persian UTF-8 text pass through as they are.
std::string Lower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: tolower is undefined for negative values, which the
    // bytes of non-ASCII text would be where char is signed.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// The cups from which an authored player plays in the league.
constexpr int kLeagueCups = 2000;

// One authored player: its deck units (slot order) with their levels, cups and counters.
Json MakePlayer(const char* id, const char* username, const char* nam, int level, int cups, int wins, int plays,
                std::vector<std::pair<const char*, int>> units, std::vector<const char*> stickers) {
    // The same units fill two lists: myUnits holds what the player owns, with levels, and slots
    // holds the deck, with positions.
    Json myUnits = Json::array(), slots = Json::array();
    int slot = 1;
    for (auto& [unit, lvl] : units) {
        myUnits.push_back({{"unit", unit}, {"lvl", lvl}, {"card", 0}});
        // Deck positions run from 1 to 5. A sixth unit in a row would be owned but left out of the
        // deck, so the order of the units in a row decides the deck.
        if (slot <= 5) slots.push_back({{"index", slot}, {"unit", unit}});
        ++slot;
    }
    Json deckSticker = Json::array();
    for (const char* s : stickers) deckSticker.push_back(s);
    // The counters are derived with integer division, so a row needs few numbers. For 2350 cups
    // and 270 plays: dayCups 117, weekCups 391, sword 40 + 94 = 134, kills 60 + 78 = 138, login 40
    // + 54 = 94 and leaguePoint 350 / 10 + 20 = 55. At exactly 2000 cups leaguePoint is 20, so a
    // league player stays distinct from the 0 of those below.
    return Json{{"userid", id},
                {"username", username},
                {"nam", nam},
                {"level", level},
                {"cups", cups},
                {"dayCups", cups / 20},
                {"weekCups", cups / 6},
                {"sword", 40 + cups / 25},
                {"kills", 60 + cups / 30},
                {"leaguePoint", cups >= kLeagueCups ? (cups - kLeagueCups) / 10 + 20 : 0},
                {"myUnits", myUnits},
                {"myDeck", Json::array({{{"index", 0}, {"allDeck", slots}}})},
                {"activeDeckIndex", 0},
                {"deckSticker", deckSticker},
                {"meta",
                 {{"creationDate", "1704067200000"},
                  {"lastLogin", "1714900000000"},
                  {"login", 40 + plays / 5},
                  {"play", plays},
                  {"win", wins}}}};
}

}  // namespace

// Keep new rows in ascending cups, as the header promises that order, and give each its own
// userid, because FindPlayer stops at the first match. Unit and sticker names must be spelled as
// in GameNames.cpp. The first row has the same units and stickers as DefaultDeckUnits() and
// DefaultStickers().
const std::vector<Json>& Players() {
    static const std::vector<Json> players = {
        MakePlayer("bot-01", "rostam_b", "رستم", 1, 0, 1, 3,
                   {{"archer", 1}, {"coldMage", 1}, {"fireMage", 1}, {"lightningMage", 1}, {"poisoner", 1}},
                   {"WitcherAngry", "WitcherCry", "WitcherGang", "WitcherWink"}),
        MakePlayer("bot-02", "shirin_p", "شیرین", 2, 120, 6, 14,
                   {{"archer", 2}, {"coldMage", 2}, {"Thrower", 1}, {"lightningMage", 2}, {"poisoner", 1}},
                   {"JokerHappy", "WitcherCry", "WitcherGang", "WitcherWink"}),
        MakePlayer("bot-03", "kaveh_a", "کاوه", 3, 310, 15, 30,
                   {{"archer", 3}, {"engineer", 1}, {"fireMage", 3}, {"lightningMage", 2}, {"reaper", 2}},
                   {"SkeletonLike", "WitcherAngry", "TeamaCup", "WitcherWink"}),
        MakePlayer("bot-04", "roya_s", "رویا", 4, 540, 28, 51,
                   {{"drum", 2}, {"coldMage", 4}, {"fireMage", 3}, {"alchemist", 1}, {"poisoner", 3}},
                   {"JokerCry", "WitcherCry", "TeamaDizzy", "WitcherWink"}),
        MakePlayer("bot-05", "babak_k", "بابک", 5, 820, 44, 80,
                   {{"hunter", 2}, {"coldMage", 5}, {"Hex", 1}, {"lightningMage", 4}, {"engineer", 3}},
                   {"ArcherAttack", "WitcherAngry", "WitcherGang", "ArcherClapping"}),
        MakePlayer("bot-06", "mina_t", "مینا", 6, 1150, 70, 122,
                   {{"chemist", 3}, {"Rogue", 2}, {"fireMage", 6}, {"Sentry", 2}, {"poisoner", 5}},
                   {"TeamaAngry", "TeamaCry", "TeamaCup", "TeamaDizzy"}),
        MakePlayer("bot-07", "dariush_m", "داریوش", 7, 1500, 96, 160,
                   {{"Tesla", 2}, {"drum", 4}, {"Catapult", 3}, {"lightningMage", 6}, {"Hex", 3}},
                   {"SkeletonFire", "JokerGang", "WitcherGang", "WitcherWink"}),
        MakePlayer("bot-08", "parisa_n", "پریسا", 8, 1900, 130, 214,
                   {{"Piestess", 1}, {"Executioner", 3}, {"Mime", 4}, {"coldMage", 8}, {"alchemist", 4}},
                   {"JokerHaHaHa", "WitcherCry", "ArcherSurprise", "WitcherWink"}),
        MakePlayer("bot-09", "farhad_g", "فرهاد", 9, 2350, 170, 270,
                   {{"Daryad", 2}, {"Zealot", 3}, {"Bruiser", 5}, {"fireMage", 9}, {"Vampire", 2}},
                   {"SkeletonSleep", "JokerFanary", "WitcherGang", "TeamaCup"}),
        MakePlayer("bot-10", "nasrin_h", "نسرین", 10, 2800, 214, 335,
                   {{"Shaman", 2}, {"Joker", 4}, {"portalKeeper", 4}, {"hunter", 7}, {"Thunderer", 2}},
                   {"ArcherCrying", "WitcherAngry", "JokerHappy", "WitcherWink"}),
        MakePlayer("bot-11", "arsalan_z", "ارسلان", 12, 3400, 280, 420,
                   {{"Kurd", 3}, {"Pyrotechnic", 5}, {"Ninja", 3}, {"plagueDoctor", 5}, {"Monk", 3}},
                   {"SkeletonCry", "TeamaAngry", "JokerGang", "ArcherAttack"}),
        MakePlayer("bot-12", "leila_r", "لیلا", 14, 4200, 365, 540,
                   {{"Demonologist", 4}, {"Stasis", 6}, {"Trapper", 6}, {"Piestess", 4}, {"Daryad", 4}},
                   {"JokerHaHaHa", "TeamaCup", "WitcherGang", "ArcherClapping"}),
    };
    // The vector is never changed after it is built, so references and pointers into it hold for
    // the rest of the run.
    return players;
}

// These ids must exist in Players(), or FindPlayer returns nullptr for them.
Json InvitedFriends() { return Json::array({"bot-01", "bot-03", "bot-08"}); }

// Scans the table from the start and compares ids exactly, with letter case. The result points
// into the static table: the caller must check it for nullptr and must not free it.
const Json* FindPlayer(std::string_view userId) {
    for (const Json& p : Players())
        if (Str(p, "userid") == userId) return &p;
    return nullptr;
}

// The lookup is exact, so "welcome" finds nothing unless the caller raises it to upper case first.
// An entry may lack one of the amounts: WELCOME has no "gem" and STANDIN no "coin", so read them
// with a fallback.
const Json& GiftCode(std::string_view code) {
    static const Json codes = {
        {"WELCOME", {{"coin", 500}}},
        {"NOWRUZ", {{"coin", 2000}, {"gem", 20}}},
        {"STANDIN", {{"gem", 50}}},
    };
    return Member(codes, code);
}

// Compares the whole name: "Admin" becomes "admin" and is reserved, while "admin1" is not. New
// entries must be in lower case, since just the incoming name is lowered.
bool IsReservedName(std::string_view name) {
    static const std::vector<std::string> reserved = {"admin", "administrator", "moderator", "support", "system",
                                                      "null",  "undefined",     "مدیر",      "پشتیبانی"};
    std::string lower = Lower(name);
    return std::find(reserved.begin(), reserved.end(), lower) != reserved.end();
}

// The "Permium" spelling is the one IsChestType accepts, so both lists must change together. A
// type without a line of its own, such as "Hero", takes the three hours of a wood chest.
int ChestSeconds(std::string_view chestType) {
    if (chestType == "Wood" || chestType == "WoodPermium") return 3 * 3600;
    if (chestType == "Steel" || chestType == "SteelPermium") return 8 * 3600;
    if (chestType == "Gold") return 12 * 3600;
    if (chestType == "Legend") return 24 * 3600;
    return 3 * 3600;
}

std::vector<std::string> PastGifts(std::string_view board, int rank) {
    // Ten places have gifts, ranks 0 to 9. This check also keeps a negative rank from indexing the
    // array below.
    if (rank < 0 || rank > 9) return {};
    if (board == "KZD_AmatureDay") {
        static const char* top[] = {"silver", "steel", "wood"};
        // Ranks 3 to 9 give "Wood" with a capital: that is a chest type already, unlike the
        // lower-case gift word "wood" of rank 2.
        return {rank < 3 ? top[rank] : "Wood"};
    }
    if (board == "KZD_LegendTotal") {
        if (rank == 0) return {"Legend"};
        if (rank == 1) return {"Gold", "Gold"};
        if (rank == 2) return {"Gold"};
        return {"Steel"};
    }
    return {};
}

// Decides by the first gift alone. From the day board, rank 0 gives {"silver"} and so three Steel
// chests.
std::vector<std::string> GiftChests(const std::vector<std::string>& gifts) {
    if (gifts.empty()) return {};
    const std::string& first = gifts.front();
    // Letter case separates the two vocabularies: "wood" is a gift word worth a Steel chest,
    // whereas "Wood" matches none of these lines and is returned unchanged, as are the league
    // board's lists such as {"Gold", "Gold"}.
    if (first == "wood") return {"Steel"};
    if (first == "steel") return {"Steel", "Steel"};
    if (first == "silver") return {"Steel", "Steel", "Steel"};
    return gifts;
}

}  // namespace standin::authored
