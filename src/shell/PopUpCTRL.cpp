#include "shell/PopUpCTRL.h"

#include <algorithm>

#include "engine/Transform.h"

namespace game {

void PopUpCTRL::Collect() {
    if (collected_) return;
    collected_ = true;
    childCollection.clear();
    engine::Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) childCollection.push_back(t.GetChild(i)->gameObject());
}

void PopUpCTRL::Init() {
    Collect();
    ForceSetActoveContent(false);
}

void PopUpCTRL::ForceSetActoveContent(bool isActive) {
    Collect();
    for (const auto& child : childCollection)
        if (engine::GameObject* o = child.get(); o && o->activeSelf() != isActive) o->SetActive(isActive);
}

void PopUpCTRL::SetActoveContent(bool isActive) {
    Collect();
    if (!isActive) {
        activeWindowCollection.clear();
        for (const auto& child : childCollection) {
            engine::GameObject* o = child.get();
            bool open = o && o->activeSelf();
            activeWindowCollection.push_back(open);
            if (open) o->SetActive(false);
        }
        return;
    }
    if (activeWindowCollection.empty()) return;
    for (size_t i = 0; i < childCollection.size(); ++i) {
        engine::GameObject* o = childCollection[i].get();
        if (!o) continue;
        bool flag = activeWindowCollection[std::min(i, activeWindowCollection.size() - 1)];
        if (flag != o->activeSelf()) o->SetActive(true);
    }
}

}  // namespace game
