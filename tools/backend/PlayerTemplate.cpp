/*
 * Turns a few facts about a new account into a complete profile object, with every section present
 * even when it is still empty. The starting units and the three identical decks are built from the
 * same default list, and the caller's texts are copied in as given. Nothing is stored here; the
 * caller places the result in a player record.
 */
#include "PlayerTemplate.h"

#include <cstdlib>

#include "GameNames.h"

namespace standin {

Json NewProfile(const NewAccountFacts& facts) {
    Json units = Json::array(), slots = Json::array();
    int slot = 1;
    for (const std::string& unit : names::DefaultDeckUnits()) {
        units.push_back({{"unit", unit}, {"lvl", 1}, {"card", 0}});
        // Slots are numbered from 1, while the decks below are numbered from 0.
        slots.push_back({{"index", slot++}, {"unit", unit}});
    }
    Json decks = Json::array();
    for (int i = 0; i < 3; ++i) decks.push_back({{"index", i}, {"allDeck", slots}});

    char* end = nullptr;
    // Only the leading number counts: "1.3.2" gives 1.3. Text that starts with no number leaves
    // `end` at its beginning and gives 0.
    double version = std::strtod(facts.version.c_str(), &end);
    if (end == facts.version.c_str()) version = 0;
    // Seconds become milliseconds, written as text: 1700000000 is stored as "1700000000000".
    std::string nowMs = std::to_string(facts.now * 1000);

    // A braced list of pairs that start with a string becomes an object. Lists are therefore
    // spelled Json::array(), since empty braces would not make an array.
    return Json{
        {"_id", facts.userId},
        {"username", facts.username},
        {"nam", ""},
        {"isBan", false},
        {"notifId", ""},
        {"deviceSn", facts.deviceDigest},
        {"shareIdV2", ""},
        {"metrixUserId", ""},
        {"giftCode", Json::array()},
        {"level", 1},
        {"xp", 0},
        {"coin", kStartCoins},
        {"gem", kStartGems},
        {"crystal", 0},
        {"activeDeckIndex", 0},
        {"currentHero", "Trainer"},
        {"myHero", Json::array({{{"hero", "Trainer"}, {"lvl", 1}, {"card", 0}}})},
        {"myUnits", units},
        {"meta",
         {{"creationDate", nowMs},
          {"lastLogin", nowMs},
          {"creationversion", version},
          {"takedChest", 0},
          {"takedChestSilver", 0},
          {"apkType", facts.apkType},
          {"login", 0},
          {"play", facts.playCount},
          {"win", 0},
          {"DayWinner", 0},
          {"WeekWinner", 0}}},
        {"buy_item", Json::array()},
        {"myDeck", decks},
        {"onTimePrize", Json::array()},
        {"achievement", {{"id", "None"}, {"count", 0}}},
        {"arena",
         {{"takedPrize", Json::array()},
          {"maxAmaturePoint", 0},
          {"takedPrizeLeague", Json::array()},
          {"leagueSteps", 0},
          {"isEndLeagueSteps", false},
          {"isLeagueStart", false}}},
        {"lastSeasion", {{"seasionId", 0}, {"league", 0}, {"step", 0}, {"point", 0}, {"rank", 0},
                         {"takedPrize", Json::array()}}},
        {"classicTour", Json::array()},
        {"invitationPrizes", Json::array()},
        {"myStickers", Json::array()},
        {"myDeckStickers", names::DefaultStickers()},
        {"quest", {{"current", Json::array()}, {"given", Json::array()}, {"startTime", 0}}},
    };
}

}  // namespace standin
