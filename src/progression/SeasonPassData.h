#pragma once
// The season-pass definition from the remote configuration ("battlePass"): the season's name,
// number and pictures, the gem price of opening a step, its start and end and its days of steps,
// the steps numbered 1, 2, 3 ... over all days.
#include <cstdint>
#include <string>
#include <vector>

#include "data/JsonNode.h"
#include "progression/SeasonDayUIData.h"

namespace game {

class SeasonPassData {
public:
    // The defaults: no days, start and end 0.
    SeasonPassData() = default;
    // Reads "name", "index", "SeasonBaner", "MenuCollectPreviewBanerPass", "MenuPreviewBanerPass",
    // "openStepGem", "startTimeUnix", "endTimeUnix" and "days" (an array of arrays of step
    // objects; an element that is no array is a day without steps). Missing members keep their
    // defaults.
    explicit SeasonPassData(const JsonNode& js);

    // The step numbered `_step`, or null.
    const SeasonStepUIData* GetStep(int32_t _step) const;
    // The day that holds the step numbered `_step`, or null.
    const SeasonDayUIData* GetDayOfStep(int32_t _step) const;

    // The defaults of the texts (picture names are those of season 6).
    static constexpr const char* kNameSeason = "نام فصل";
    static constexpr const char* kSeasonBaner = "SeasonBaner6.png";
    static constexpr const char* kMenuCollectPreviewBanerPass = "MenuCollectPreviewBanerPass6.png";
    static constexpr const char* kMenuPreviewBanerPass = "MenuPreviewBanerPass6.png";

    std::string NameSeason = kNameSeason;
    int32_t IndexSeason = 1;
    std::string SeasonBaner = kSeasonBaner;
    std::string MenuCollectPreviewBanerPass = kMenuCollectPreviewBanerPass;
    std::string MenuPreviewBanerPass = kMenuPreviewBanerPass;
    int32_t openStepGem = 0;
    int32_t startUnix = 0;
    int32_t endUnix = 0;
    std::vector<SeasonDayUIData> days;
    int32_t fullCountStep = 0;
};

}  // namespace game
