#include "shell/PopUpOnBackCTRL.h"

#include <algorithm>

#include "engine/Transform.h"

namespace game {

void PopUpOnBackCTRL::Collect() {
    if (collected_) return;
    collected_ = true;
    childCollection.clear();
    engine::Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) childCollection.push_back(t.GetChild(i)->gameObject());
}

void PopUpOnBackCTRL::Init() {
    Collect();
    for (const auto& child : childCollection)
        if (engine::GameObject* o = child.get(); o && o->activeSelf()) o->SetActive(false);
}

bool PopUpOnBackCTRL::CanShowSafeArea() const {
    for (const auto& child : childCollection)
        if (const engine::GameObject* o = child.get(); o && o->activeInHierarchy()) return false;
    return true;
}

void PopUpOnBackCTRL::ForceActive(bool isActive) {
    Collect();
    if (isActive || checkIsActive.empty()) {
        checkIsActive.clear();
        for (const auto& child : childCollection) {
            engine::GameObject* o = child.get();
            bool open = o && o->activeSelf();
            checkIsActive.push_back(open);
            if (open && isActive) o->SetActive(false);
        }
        return;
    }
    for (size_t i = 0; i < childCollection.size(); ++i) {
        engine::GameObject* o = childCollection[i].get();
        if (o && checkIsActive[std::min(i, checkIsActive.size() - 1)] && !o->activeSelf()) o->SetActive(true);
    }
}

}  // namespace game
