#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
enum class Which { Min, Preferred, Flexible };

float Property(const RectTransform* rt, int axis, Which which) {
    const GameObject* o = rt->gameObject();
    for (LayoutElement* e : o->GetComponents<LayoutElement>()) {
        if (!e->isActiveAndEnabled()) continue;
        float v = which == Which::Min ? e->min(axis) : which == Which::Preferred ? e->preferred(axis) : e->flexible(axis);
        if (v >= 0) return v;
    }
    float best = 0;
    for (LayoutGroup* g : o->GetComponents<LayoutGroup>()) {
        if (!g->isActiveAndEnabled()) continue;
        float v = which == Which::Min ? g->totalMinSize(axis)
                  : which == Which::Preferred ? g->totalPreferredSize(axis) : g->totalFlexibleSize(axis);
        best = std::max(best, v);
    }
    for (Graphic* gr : o->GetComponents<Graphic>()) {
        if (!gr->isActiveAndEnabled()) continue;
        float mn = 0, pref = 0, flex = 0;
        if (!gr->LayoutSizes(axis, mn, pref, flex)) continue;
        best = std::max(best, which == Which::Min ? mn : which == Which::Preferred ? pref : flex);
    }
    return best;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rt, int axis) { return Property(rt, axis, Which::Min); }

float LayoutUtility::GetPreferredSize(const RectTransform* rt, int axis) {
    return std::max(Property(rt, axis, Which::Min), Property(rt, axis, Which::Preferred));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rt, int axis) {
    return Property(rt, axis, Which::Flexible);
}

bool LayoutUtility::TakesPartInLayout(const RectTransform* rt) {
    if (!rt || !rt->gameObject()->activeInHierarchy()) return false;
    for (LayoutElement* e : rt->gameObject()->GetComponents<LayoutElement>())
        if (e->isActiveAndEnabled() && e->ignoreLayout()) return false;
    return true;
}

}  // namespace engine::ui
