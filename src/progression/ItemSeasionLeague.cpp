/*
 * Shows either a player's season record or the current arena in one panel of labels, an icon and a
 * countdown. Init fills it from a record and InitArena from the arena data; each sets the rank
 * block's visibility, so a panel can change between the two. Names and icons come from the shared
 * interface data, which is looked up once and kept. Icons arrive later through a loader callback,
 * while the texts are written at once.
 */
#include "progression/ItemSeasionLeague.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "data/DSOUi.h"
#include "data/DataController.h"
#include "engine/GameObject.h"
#include "engine/PictureLoader.h"
#include "engine/Show.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/ArenaData.h"
#include "progression/NodeArenaData.h"
#include "progression/RemoteLeague.h"
#include "progression/RoadTrophy.h"
#include "shell/ClockController.h"
#include "shell/Language.h"
#include "shell/OrvexMultiLanguage.h"
#include "shell/UnixTimeCtrl.h"

namespace game {
namespace {

void Write(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Skips a label that already holds the text, so repeated calls do not set it again.
void WriteIfDiffers(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label && label->text() != text) label->SetText(text);
}

using engine::Show;

}  // namespace

void ItemSeasionLeague::SeasonClock() {
    // Without a clock the time counts as 0, which lies before a season with a positive start, so
    // the panel counts to the start.
    const int64_t now = UnixTimeCtrl::ins ? UnixTimeCtrl::ins->Now_unix : 0;
    const int64_t start = RoadTrophy::GetTimeStartSeasion(), end = RoadTrophy::GetEndTimeSeasion();
    // With a start of 1000 and an end of 2000, a time of 500 counts to 1000 and 1500 counts to
    // 2000. At exactly 2000 the season is over and the countdown is hidden.
    if (now < start || now < end) {
        const bool beforeStart = now < start;
        WriteIfDiffers(txtTitleTime, beforeStart ? TitleStartTime : TitleEndTime);
        Show(parentTime, true);
        // The time is held to the largest 32-bit value before the cast, so a later date cannot
        // wrap to a negative one.
        if (clockController) clockController->SetTime(static_cast<int32_t>(std::min<int64_t>(beforeStart ? start : end, INT32_MAX)), true);
        return;
    }
    WriteIfDiffers(txtTitleTime, TitleLeagueOver);
    Show(parentTime, false);
}

void ItemSeasionLeague::Init(const std::optional<SeasionProfile>& record, ItemSeasionType type) {
    Show(parentRank, true);
    // Only the current season has a clock to run; the best and last seasons get a title from the
    // language table instead, or the bare key while no table is available.
    if (type == ItemSeasionType::Current) {
        SeasonClock();
    } else {
        if (!language && OrvexMultiLanguage::INS) language = OrvexMultiLanguage::INS->LanguageCenter;
        const std::string key = std::string("League_") + (type == ItemSeasionType::Best ? "Best" : "Last") + "Seasion";
        Write(txtTitle, language ? language->GetKey(key) : key);
    }
    // A missing record and one whose Step is 0 are treated alike, and dashes replace texts left
    // from an earlier fill.
    if (record && record->Step != 0) {
        Write(txtRankLeague, "#" + std::to_string(record->Rank));
        // The current season's number comes from the remote league configuration, the past ones
        // from the record itself.
        const int32_t season = type == ItemSeasionType::Current ? RemoteLeague::FromConfig().Id : record->SeasionId;
        Write(txtSeasionId, "فصل " + std::to_string(season));
        Write(txtPoint, std::to_string(record->Point));
    } else {
        Write(txtRankLeague, "-");
        Write(txtSeasionId, "فصل -");
        Write(txtPoint, "-");
    }
    if (!DSOUi && DataController::instance) DSOUi = DataController::instance->CoreDataUi;
    // The record's texts are already written by now, so missing league data costs only the name
    // and icon.
    if (!DSOUi || DSOUi->CoreLeagueData.empty()) return;
    // Without a record the first value, 0, is looked up and the name stands alone; league 3 gives
    // the name followed by " 3".
    const int32_t league = record ? record->League : 0;
    const CoreLeagueData& data = DSOUi->GetLeagueData(league);
    Write(txtNameLeague, league != 0 ? data.Name + " " + std::to_string(league) : data.Name);
    engine::PictureLoader* loader = engine::PictureLoader::Current();
    if (!Icon || data.Icon.empty() || !loader) return;
    // The callback holds its own Ref to the icon and not the panel, so a late sprite is dropped if
    // the image is gone.
    loader->LoadSprite(data.Icon, [icon = Icon](engine::SpritePtr sprite) {
        if (engine::ui::Image* image = icon.get()) image->SetSprite(std::move(sprite));
    });
}

void ItemSeasionLeague::InitArena(int32_t _cup) {
    cup = _cup;
    Show(parentRank, false);
    if (!ArenaData && DataController::instance && DataController::instance->ArenaData)
        ArenaData = DataController::instance->ArenaData->Data;
    if (!DSOUi && DataController::instance) DSOUi = DataController::instance->CoreDataUi;
    // Falls back to arena 1 while the arena data is not available.
    const int32_t index = ArenaData ? ArenaData->GetIndexArena() : 1;
    const CoreArenaData* record = nullptr;
    if (DSOUi && !DSOUi->CoreArenaData.empty()) {
        // Starts from the first entry, so an index that no entry carries still shows an arena. A
        // match is by the entry's Index and not by its place in the list.
        record = &DSOUi->CoreArenaData.front();
        for (const CoreArenaData& item : DSOUi->CoreArenaData)
            if (item.Index == index) { record = &item; break; }
    }
    if (record) {
        Write(txtNameLeague, record->Name);
        Write(txtSeasionId, "میدان نبرد " + std::to_string(record->Index));
        engine::PictureLoader* loader = engine::PictureLoader::Current();
        if (Icon && loader && !record->Icon.empty())
            loader->LoadSprite(record->Icon, [icon = Icon](engine::SpritePtr sprite) {
                if (engine::ui::Image* image = icon.get()) image->SetSprite(std::move(sprite));
            });
    }
    Show(parentTime, true);
    // The arena view counts to the season's end, with the same 32-bit limit as the season clock.
    if (clockController)
        clockController->SetTime(static_cast<int32_t>(std::min<int64_t>(RoadTrophy::GetEndTimeSeasion(), INT32_MAX)), true);
}

// Writes into the rank block, which InitArena hides and Init shows.
void ItemSeasionLeague::SetRank(const std::string& text) { Write(txtRankLeague, text); }
// Shares its label with the record's points, so whichever is written last is what shows.
void ItemSeasionLeague::SetMedal(const std::string& text) { Write(txtPoint, text); }

}  // namespace game
