#pragma once
// The designer data of the menus (pictures, names and item templates), reached as
// DataController::CoreDataUi. Pictures are picture addresses, templates prefab names.
#include <memory>
#include <string>
#include <vector>

#include "backend/Achievement.h"
#include "data/CollectionParametrGeneric.h"
#include "data/CoreAchievementData.h"
#include "data/CoreArenaData.h"
#include "data/CoreBoosterData.h"
#include "data/CoreChest.h"
#include "data/CoreGrayColor.h"
#include "data/CoreHero.h"
#include "data/CoreLeagueData.h"
#include "data/CoreRoadTrophy.h"
#include "data/CoreSeasonPass.h"
#include "data/CoreTournament.h"
#include "data/JsonNode.h"
#include "data/UnitName.h"

namespace game {

class DSOUi {
public:
    DSOUi() = default;
    // Reads the asset's JSON object (one member per field, keyed tables as objects from key to
    // value); missing members leave their field empty.
    explicit DSOUi(const JsonNode& js);
    // The shipped asset "data/DSOUi.json"; an empty record (logged) when it is missing or malformed.
    static std::shared_ptr<DSOUi> LoadShipped();

    // The reward background of the arena (ArenaBackReward lookup).
    std::string GetBackground(int _indexArena) const;
    std::string GetSpriteAchievement(Achievement _achievement) const;
    // The first league entry with that Index; the last entry when none has it.
    const game::CoreLeagueData& GetLeagueData(int _league) const;
    // The icon of the first arena (league) entry with that Index; the first entry's when none has it.
    std::string GetIconArena(int _arena) const;
    std::string GetIconLeague(int _league) const;

    float DurationScroll = 0.5f;
    std::string Ref_ItemPrize;
    std::string Ref_ItemPrize2;
    std::string Ref_SmallItemPrize;
    game::CoreGrayColor CoreGrayColor;
    CoreHero CoreHeroData;
    std::vector<game::CoreArenaData> CoreArenaData;
    std::vector<game::CoreLeagueData> CoreLeagueData;
    game::CoreRoadTrophy CoreRoadTrophy;
    game::CoreAchievementData CoreAchievementData;
    game::CoreChest CoreChest;
    game::CoreTournament CoreTournament;
    game::CoreSeasonPass CoreSeasonPass;
    game::CoreBoosterData CoreBoosterData;
    CollectionParametrGeneric<UnitName, std::string> spriteUnitCollection;
};

}  // namespace game
