#pragma once
// The trophy road page and the main menu's trophy road bar, declared and registered by name as
// screens: the page scrolls the arena road over the league road with the two flags, a league
// status in the list and a docked copy in the bottom bar beside the two scroll buttons; the bar
// holds the segments, the arena or league name and icon, the cup, the prize preview and a badge.
namespace game {

class RoadTrophyTemplates {
public:
    static constexpr const char* kRoadTrophy = "RoadTrophy";
    static constexpr const char* kRoadTrophyPreview = "RoadTrophyPreview";

    // Registers both screens (an earlier one of the same name is replaced) and the arena road and
    // league rows they copy.
    static void Register();
};

}  // namespace game
