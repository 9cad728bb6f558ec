/*
 * Switches a tab's booster arrow object on or off, and does nothing for a tab without one.
 */
#include "cards/GroupingItem.h"

#include "engine/GameObject.h"

namespace game {

void GroupingItem::SetArrowBooster(bool active) {
    if (engine::GameObject* arrow = objArrowBooster.get())
        if (arrow->activeSelf() != active) arrow->SetActive(active);
}

}  // namespace game
