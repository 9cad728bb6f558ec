/*
 * Tracks the child windows of the back layer so they can be hidden and restored together. Every
 * operation first collects the children, once, and the flags in checkIsActive follow the same
 * order.
 */
#include "shell/PopUpOnBackCTRL.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace game {

void PopUpOnBackCTRL::Collect() {
    if (collected_) return;
    collected_ = true;
    childCollection.clear();
    for (engine::Transform* child : transform().children()) childCollection.emplace_back(child->gameObject());
}

void PopUpOnBackCTRL::Init() {
    Collect();
    // Leaves checkIsActive alone, so a later ForceActive(false) still works from the earlier
    // memory.
    for (const auto& child : childCollection)
        if (child && child->activeSelf()) child->SetActive(false);
}

bool PopUpOnBackCTRL::CanShowSafeArea() {
    Collect();
    // Tests the whole hierarchy: an open window under an inactive parent does not count as shown,
    // and an empty layer gives true.
    return std::none_of(childCollection.begin(), childCollection.end(),
                        [](const engine::Ref<engine::GameObject>& c) { return c && c->activeInHierarchy(); });
}

void PopUpOnBackCTRL::ForceActive(bool hide) {
    Collect();
    if (hide) {
        checkIsActive.clear();
        for (const auto& child : childCollection) {
            const bool open = child && child->activeSelf();
            checkIsActive.push_back(open);
            if (open) child->SetActive(false);
        }
        return;
    }
    // The states recorded here are what the next ForceActive(false) restores.
    if (checkIsActive.empty()) {
        for (const auto& child : childCollection) checkIsActive.push_back(child && child->activeSelf());
        return;
    }
    for (size_t i = 0; i < childCollection.size(); ++i) {
        engine::GameObject* child = childCollection[i].get();
        if (child && checkIsActive[std::min(i, checkIsActive.size() - 1)] && !child->activeSelf()) child->SetActive(true);
    }
}

}  // namespace game
