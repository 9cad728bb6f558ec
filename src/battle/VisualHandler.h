#pragma once
// One look of a unit kind: its sprite swaps and object switches, applied in that order.
#include <vector>

#include "battle/VisualObjectHandler.h"
#include "battle/VisualSpriteHandler.h"

namespace game {

class VisualHandler {
public:
    void SetVisual() const {
        for (const VisualSpriteHandler& s : VisualSpriteHandlerCollection) s.SetSprite();
        for (const VisualObjectHandler& o : VisualObjectHandlerCollection) o.SetActive();
    }

    std::vector<VisualSpriteHandler> VisualSpriteHandlerCollection;
    std::vector<VisualObjectHandler> VisualObjectHandlerCollection;
};

}  // namespace game
