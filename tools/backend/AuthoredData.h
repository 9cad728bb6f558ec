#pragma once
// What the stand-in's designer authored: the other players of the world (opponents found by
// "findOpp" and rows of the leaderboards), gift codes, reserved names and the match and reward
// amounts that the remote configuration does not hold.
#include <string>
#include <string_view>
#include <vector>

#include "JsonRead.h"

namespace standin::authored {

// Cups and league points a match moves.
inline constexpr int kCupsWin = 30;
inline constexpr int kCupsLoss = 20;  // taken away, never below 0
inline constexpr int kLeaguePointsWin = 20;
inline constexpr int kLeaguePointsLoss = 10;
// Coins for joining a social network ("JoinToSocialMedia") and for an accepted invitation code.
inline constexpr int kSocialCoins = 300;
inline constexpr int kInvitationCoins = 1000;

// The authored players: {"userid", "username", "nam", "level", "cups", "dayCups", "weekCups",
// "sword", "kills", "leaguePoint" (0 outside the league), "myUnits", "myDeck", "deckSticker",
// "meta"}, in ascending cups.
const std::vector<Json>& Players();
// The ids of the authored players a test account starts with as invited friends, of rising
// progress: "bot-01" (no cups), "bot-03" (310 cups) and "bot-08" (1900 cups).
Json InvitedFriends();
// An authored player by id, or nullptr.
const Json* FindPlayer(std::string_view userId);

// Gift codes and what they give: {"coin", "gem"}; null for an unknown code (upper case).
const Json& GiftCode(std::string_view code);
// True for a display name that is reserved ("admin", ...), compared without letter case.
bool IsReservedName(std::string_view name);
// Seconds a slot chest of that type takes to unlock.
int ChestSeconds(std::string_view chestType);
// The gifts of a place (0-based) on the previous period's board: "KZD_AmatureDay" ranks give the
// words "silver", "steel", "wood" (three, two, one Steel chests), then one "Wood" chest; the
// league board gives chest type names. Empty past the gifted places.
std::vector<std::string> PastGifts(std::string_view board, int rank);
// The chest types a gift list stands for, in order.
std::vector<std::string> GiftChests(const std::vector<std::string>& gifts);

}  // namespace standin::authored
