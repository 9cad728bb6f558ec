/*
 * Turns the menus' designer JSON into one record and serves lookups on it. LoadShipped parses the
 * asset and hands its root to the constructor, which passes each member on to its own record's
 * reader, to DesignerTable or to a plain text or number read. The getters change nothing: two go
 * through DesignerTable::Lookup, while the league and arena ones scan a vector for a matching
 * Index.
 */
#include "data/DSOUi.h"

#include "data/DesignerTable.h"
#include "data/ExtensionMethods.h"
#include "engine/Assets.h"
#include "engine/Log.h"

namespace game {

// Members such as CoreArenaData hide the type of the same name inside the class, so the template
// arguments need the game:: prefix.
DSOUi::DSOUi(const JsonNode& js)
    : DurationScroll(ExtensionMethods::GetJsonValue(js["DurationScroll"], 0.5f)),
      Ref_ItemPrize(js["Ref_ItemPrize"].Text()),
      Ref_ItemPrize2(js["Ref_ItemPrize2"].Text()),
      Ref_SmallItemPrize(js["Ref_SmallItemPrize"].Text()),
      CoreGrayColor(js["CoreGrayColor"]),
      CoreHeroData(js["CoreHeroData"]),
      CoreArenaData(DesignerTable::Records<game::CoreArenaData>(js["CoreArenaData"], "CoreArenaData")),
      CoreLeagueData(DesignerTable::Records<game::CoreLeagueData>(js["CoreLeagueData"], "CoreLeagueData")),
      CoreRoadTrophy(js["CoreRoadTrophy"]),
      CoreAchievementData(js["CoreAchievementData"]),
      CoreChest(js["CoreChest"]),
      CoreTournament(js["CoreTournament"]),
      CoreSeasonPass(js["CoreSeasonPass"]),
      CoreBoosterData(js["CoreBoosterData"]),
      spriteUnitCollection(DesignerTable::Read<UnitName>(js["spriteUnitCollection"], "spriteUnitCollection")) {}

std::shared_ptr<DSOUi> DSOUi::LoadShipped() {
    std::string error;
    auto js = engine::Assets::LoadJson("data/DSOUi.json", &error);
    if (!js) {
        engine::Log::Error("DSOUi: " + error);
        // The result is never null, even on failure; the empty vectors of this record send the
        // league and arena getters into their logged branches.
        return std::make_shared<DSOUi>();
    }
    return std::make_shared<DSOUi>(JsonNode(*js));
}

std::string DSOUi::GetBackground(int _indexArena) const {
    return DesignerTable::Lookup(CoreRoadTrophy.ArenaBackReward, _indexArena, "ArenaBackReward");
}

std::string DSOUi::GetSpriteAchievement(Achievement _achievement) const {
    return DesignerTable::Lookup(CoreAchievementData.Parametr, _achievement, "CoreAchievementData.Parametr");
}

const game::CoreLeagueData& DSOUi::GetLeagueData(int _league) const {
    if (CoreLeagueData.empty()) {
        engine::Log::Error("DSOUi: CoreLeagueData is empty");
        // The function returns a reference, so the empty record must be static: an ordinary local
        // would be destroyed before the caller could read it.
        static const game::CoreLeagueData none;
        return none;
    }
    for (const auto& l : CoreLeagueData)
        if (l.Index == _league) return l;
    // The fallback differs from GetIconLeague: with entries 1, 2 and 3 and a request for 9, this
    // returns entry 3, while GetIconLeague gives the icon of entry 1.
    return CoreLeagueData.back();
}

std::string DSOUi::GetIconArena(int _arena) const {
    if (CoreArenaData.empty()) {
        engine::Log::Error("DSOUi: CoreArenaData is empty");
        return std::string();
    }
    for (const auto& a : CoreArenaData)
        if (a.Index == _arena) return a.Icon;
    return CoreArenaData.front().Icon;
}

std::string DSOUi::GetIconLeague(int _league) const {
    if (CoreLeagueData.empty()) {
        engine::Log::Error("DSOUi: CoreLeagueData is empty");
        return std::string();
    }
    for (const auto& l : CoreLeagueData)
        if (l.Index == _league) return l.Icon;
    return CoreLeagueData.front().Icon;
}

}  // namespace game
