#pragma once
// The profile scene with the season pass: a three-day season (steps 1-3, 4-5 and 6; step 2's
// free prize a Wood chest, step 3's premium prize special), its data holder, the screen and the
// menu tile from their templates, the chest opening and the prize summary.
#include <string>

#include "progression/RoadClaimFixture.h"

namespace game {
class AnimOpenChestController;
class PreviewSeasonPassController;
class SeasonPassCTRL;
class SeasonPassDataCTRL;
class SeasonPrizeUI;
class SeasonStepUI;
class BattelePassUser;
}  // namespace game

namespace season_test {

// The season starts at kStart (a server midnight) and lasts 30 days.
inline constexpr int32_t kStart = 1714867200;  // 2024-05-05 00:00 UTC
inline constexpr int32_t kEnd = kStart + 30 * 86400;
extern const char* kSeason;

class SeasonPassFixture : public road_test::RoadClaimFixture {
protected:
    void SetUp() override;

    // The record from JSON text, copied into the trophy road's season record.
    game::BattelePassUser& Record(const std::string& json);
    // The step row of that step number on the open screen; null when none shows it.
    game::SeasonStepUI* Row(int step) const;
    game::SeasonPrizeUI* Cell(int step, bool premium) const;
    bool ToastShows(const std::string& text) const;

    game::SeasonPassDataCTRL* pass = nullptr;
    game::SeasonPassCTRL* screen = nullptr;
    game::PreviewSeasonPassController* tile = nullptr;
    game::AnimOpenChestController* opening = nullptr;
};

}  // namespace season_test
