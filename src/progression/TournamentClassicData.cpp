/*
 * Turns the configuration array into pages and finds them by Index.
 */
#include "progression/TournamentClassicData.h"

#include <string>

#include "data/DataError.h"
#include "engine/Log.h"

namespace game {

TournamentClassicData::TournamentClassicData(const JsonNode& js) {
    if (!js.IsArray()) {
        if (js.Exists()) engine::Log::Error("TournamentClassic is not an array; no tournament pages");
        return;
    }
    PageSteps.reserve(js.Count());
    for (size_t i = 0; i < js.Count(); ++i) {
        try {
            // The page also receives its array position. If its constructor throws, nothing is
            // added and the loop goes on, so positions in PageSteps can fall behind i.
            PageSteps.emplace_back(js[i], static_cast<int32_t>(i));
        } catch (const DataError& e) {
            engine::Log::Error("TournamentClassic[" + std::to_string(i) + "] left out: " + e.what());
        }
    }
}

// The first match wins; the pointer is good only while PageSteps stays unchanged.
const TournamentClassicPageStep* TournamentClassicData::get(int32_t index) const {
    for (const TournamentClassicPageStep& page : PageSteps)
        if (page.Index == index) return &page;
    return nullptr;
}

}  // namespace game
