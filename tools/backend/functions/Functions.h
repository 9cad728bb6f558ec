#pragma once
// The stand-in's server functions by area; each adds its handlers to the backend.
namespace standin {
class Backend;
}

namespace standin::functions {

void AddAccountPaths(Backend& backend);        // "LoginGuest", "Login", "CompleteRegistration", "UpdateUser"
void AddStartupFunctions(Backend& backend);    // configuration, profile, name, A/B tests, segments, analytics
void AddProfileFunctions(Backend& backend);    // heroes, level, units, decks, stickers
void AddQuestFunctions(Backend& backend);      // "QuestSetCurrent", "QuestResetGiven", "QuestTakenPrize", "QuestAddValue"
void AddMatchFunctions(Backend& backend);      // "findOpp", "endMatchV3", "classicTourEndMatch", "openLeagueV2"
void AddLeaderboardFunctions(Backend& backend);  // "leaderboard", "topPastLeaderboard", "takeTopPastLeaderboard"
void AddChestFunctions(Backend& backend);      // "OpenChest", "StartChest", "AddChest"
void AddShopFunctions(Backend& backend);       // purchases, gift codes, video and social rewards
void AddProgressFunctions(Backend& backend);   // tournament, arena, league and season-pass claims
void AddSocialFunctions(Backend& backend);     // other players' profiles, invitations, share codes

}  // namespace standin::functions
