/*
 * Hides the layer's child windows as a group and re-opens the ones that were open, using two lists
 * matched by index.
 */
#include "shell/PopUpCTRL.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace game {

void PopUpCTRL::Collect() {
    if (collected_) return;
    // The children are listed once, so windows added later are not covered.
    collected_ = true;
    childCollection.clear();
    for (engine::Transform* child : transform().children()) childCollection.emplace_back(child->gameObject());
}

void PopUpCTRL::SetActoveContent(bool show) {
    Collect();
    if (!show) {
        activeWindowCollection.clear();
        for (const auto& child : childCollection) {
            const bool open = child && child->activeSelf();
            // A destroyed window is recorded as closed, which keeps the flags in step with the
            // children.
            activeWindowCollection.push_back(open);
            if (open) child->SetActive(false);
        }
        return;
    }
    if (activeWindowCollection.empty()) return;
    for (size_t i = 0; i < childCollection.size(); ++i) {
        engine::GameObject* child = childCollection[i].get();
        if (!child) continue;
        // Were there fewer flags than windows, the last flag would serve the rest.
        const bool flag = activeWindowCollection[std::min(i, activeWindowCollection.size() - 1)];
        if (flag && !child->activeSelf()) child->SetActive(true);
    }
}

}  // namespace game
