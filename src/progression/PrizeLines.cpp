/*
 * Builds a prize list one line at a time, so that a line raising DataError costs only itself.
 */
#include "progression/PrizeLines.h"

#include "data/DataError.h"
#include "engine/Log.h"

namespace game::PrizeLines {

std::vector<Prize> Read(const JsonNode& list, const std::string& where) {
    std::vector<Prize> lines;
    if (!list.IsArray()) return lines;
    lines.reserve(list.Count());
    for (size_t i = 0; i < list.Count(); ++i) {
        // The try sits inside the loop so later lines are still read; i stays the position in the
        // source list.
        try {
            lines.emplace_back(list[i]);
        } catch (const DataError& e) {
            engine::Log::Error(where + ": prize line " + std::to_string(i) + " left out: " + e.what());
        }
    }
    return lines;
}

}  // namespace game::PrizeLines
