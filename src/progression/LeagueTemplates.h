#pragma once
// The league's rows and pages, declared and registered by name as screens and as object templates:
// the league block and its step, the season row of a player's profile, the league welcome page and
// the end-of-season popup.
#include "engine/Prefab.h"

namespace game {

class LeagueTemplates {
public:
    static constexpr const char* kLeagueContent = "LeagueContent";
    static constexpr const char* kLeagueStep = "LeagueStep";
    static constexpr const char* kItemSeasionLeague = "ItemSeasionLeague";
    static constexpr const char* kWelcomeLeague = "WelcomeLeague";
    static constexpr const char* kEndLeague = "EndLeague";

    // "LeagueContent": the header (icon, name, number, step count) over the column of its steps.
    static engine::Prefab LeagueContent();
    // "LeagueStep": number, prizes, tick, collect button, background and the flag pivot.
    static engine::Prefab LeagueStep();
    // "ItemSeasionLeague": a season row (title, league icon and name, season, rank, points, clock).
    static engine::Prefab ItemSeasionLeague();

    // Registers every row and page above, and the rows' object templates, under their names (an
    // earlier one is replaced). The pages: "WelcomeLeague" (popup: title, season, countdown,
    // continue button; the hub's welcomeLeague once built) and "EndLeague" (popup: season, league, factor, rank, points, the five prize
    // tiers or the line, countdown to the new season, close button; the hub's endLeague once built).
    static void Register();
};

}  // namespace game
