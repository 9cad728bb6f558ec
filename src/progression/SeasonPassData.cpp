/*
 * Turns the season's JSON into days of steps once, in the constructor, and afterwards answers
 * lookups by step number. Numbering runs on across the days, so the lookups rely on each non-empty
 * day holding an unbroken, ascending range of Index values that ends at fullCountStep for the last
 * one.
 */
#include "progression/SeasonPassData.h"

#include "data/ExtensionMethods.h"

namespace game {

using ExtensionMethods::GetJsonValue;

SeasonPassData::SeasonPassData(const JsonNode& js)
    : NameSeason(GetJsonValue(js["name"], kNameSeason)),
      IndexSeason(GetJsonValue(js["index"], int32_t{1})),
      SeasonBaner(GetJsonValue(js["SeasonBaner"], kSeasonBaner)),
      MenuCollectPreviewBanerPass(
          GetJsonValue(js["MenuCollectPreviewBanerPass"], kMenuCollectPreviewBanerPass)),
      MenuPreviewBanerPass(GetJsonValue(js["MenuPreviewBanerPass"], kMenuPreviewBanerPass)),
      openStepGem(GetJsonValue(js["openStepGem"], int32_t{0})),
      startUnix(GetJsonValue(js["startTimeUnix"], int32_t{0})),
      endUnix(GetJsonValue(js["endTimeUnix"], int32_t{0})) {
    const JsonNode list = js["days"];
    const size_t count = list.IsArray() ? list.Count() : 0;
    days.reserve(count);
    int32_t s = 0;
    for (size_t d = 0; d < count; ++d) {
        SeasonDayUIData& day = days.emplace_back();
        day.Index = static_cast<int32_t>(d) + 1;
        const JsonNode steps = list[d];
        const size_t m = steps.IsArray() ? steps.Count() : 0;
        day.steps.reserve(m);
        for (size_t k = 0; k < m; ++k) {
            SeasonStepUIData& step = day.steps.emplace_back(steps[k]);
            // `k` restarts in each day while `s` carries the steps of the days before: after a day
            // of 3 steps, the next day starts at 3 + 0 + 1 = 4.
            step.Index = s + static_cast<int32_t>(k) + 1;
        }
        s += static_cast<int32_t>(m);
    }
    fullCountStep = s;
}

const SeasonDayUIData* SeasonPassData::GetDayOfStep(int32_t _step) const {
    if (_step < 1 || _step > fullCountStep) return nullptr;
    for (const SeasonDayUIData& day : days) {
        if (day.steps.empty()) continue;
        // Days ascend, so the first whose last Index reaches `_step` holds it.
        if (_step <= day.steps.back().Index) return &day;
    }
    return nullptr;
}

const SeasonStepUIData* SeasonPassData::GetStep(int32_t _step) const {
    const SeasonDayUIData* day = GetDayOfStep(_step);
    if (!day) return nullptr;
    // Unbroken numbering makes the offset the position: step 5 in a day that starts at 4 is
    // steps[1].
    return &day->steps[static_cast<size_t>(_step - day->steps.front().Index)];
}

}  // namespace game
