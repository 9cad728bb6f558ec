#pragma once
// The looks of one unit kind by visual mode, a small keyed table in template order: a mode
// without an entry falls back to the first entry, like the game's other keyed tables.
#include <utility>
#include <vector>

#include "battle/VisualHandler.h"
#include "battle/VisualMode.h"

namespace game {

class VisualModeHandler {
public:
    // Applies the look of the first entry with that mode, else of the first entry; nothing for
    // an empty table.
    void SetMode(VisualMode mode) const {
        if (visualMode.empty()) return;
        for (const auto& [key, handler] : visualMode)
            if (key == mode) {
                handler.SetVisual();
                return;
            }
        visualMode.front().second.SetVisual();
    }

    std::vector<std::pair<VisualMode, VisualHandler>> visualMode;
};

}  // namespace game
