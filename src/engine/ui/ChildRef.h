#pragma once
// A widget's link to a part of itself (a button's image, a scroll view's content). Besides the
// weak reference it keeps the part's path below the widget, so a copy of the widget (Instantiate)
// finds its own part instead of the original's.
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine::ui {

template <class T>
class ChildRef {
public:
    void Set(const GameObject* owner, T* target) {
        ref_ = target;
        path_.clear();
        inside_ = false;
        if (!owner || !target) return;
        const Transform* t = &target->gameObject()->transform();
        std::string path;
        while (t && t != &owner->transform()) {
            path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
            t = t->parent();
        }
        if (t) {
            inside_ = true;
            path_ = path;
        }
    }

    T* Get(const GameObject* owner) const {
        T* t = ref_.get();
        if (!inside_ || !owner) return t;
        if (t && (t->gameObject() == owner || t->gameObject()->transform().IsChildOf(&owner->transform()))) return t;
        // A copy: the part with the same path under this owner.
        const Transform* found = path_.empty() ? &owner->transform() : owner->transform().Find(path_);
        if (!found) return nullptr;
        T* part = found->gameObject()->template GetComponent<T>();
        ref_ = part;
        return part;
    }

private:
    mutable Ref<T> ref_;
    std::string path_;
    bool inside_ = false;
};

}  // namespace engine::ui
