#pragma once
// One league season row of a player's profile: the current season with its clock, or the best or
// last season with its title; the league's icon and name, rank, points and season number.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "backend/SeasionProfile.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class ArenaData;
class ClockController;
class DSOUi;
class Language;

// Which season a row shows.
enum class ItemSeasionType : int32_t { Current = 0, Best = 1, Last = 2 };

class ItemSeasionLeague : public engine::Behaviour {
public:
    static constexpr const char* TitleStartTime = "زمان شروع لیگ";
    static constexpr const char* TitleEndTime = "زمان اتمام لیگ";
    static constexpr const char* TitleLeagueOver = " تایم لیگ تمام شد";

    // Fills the row for a season record (none: "-" for rank, points and season number).
    void Init(const std::optional<SeasionProfile>& record, ItemSeasionType type);
    // An arena row: keeps `cup`, hides the rank group and shows the player's current arena (by the
    // best cups; the first designer arena when none has that number) with the season's countdown.
    void InitArena(int32_t cup);
    void SetRank(const std::string& text);
    // Writes the points text.
    void SetMedal(const std::string& text);

    engine::Ref<engine::ui::Label> txtTitle, txtNameLeague, txtPoint, txtSeasionId, txtRankLeague, txtTitleTime;
    engine::Ref<ClockController> clockController;
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::GameObject> parentTime, parentRank;
    std::shared_ptr<game::DSOUi> DSOUi;        // taken from the data hub on first use
    std::shared_ptr<Language> language;        // the key-text table, taken on first use
    std::shared_ptr<game::ArenaData> ArenaData;  // the arena road, taken on first use
    int32_t cup = 0;

private:
    void SeasonClock();
};

}  // namespace game
