/*
 * Answers size queries from the components on one object. The getters share Property, which asks
 * the layout elements first and turns to the layout groups and graphics only when no element sets
 * the value. The groups' totals are read as they stand, so a group must have gathered its input on
 * that axis before its object is asked.
 */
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
    // The first layout element that sets the value decides; else the largest the groups and
    // graphics ask for.
    bool set = false;
    float value = 0;
    o->ForEachComponent<LayoutElement>([&](LayoutElement* e) {
        if (set || !e->isActiveAndEnabled()) return;
        float v = which == Which::Min ? e->min(axis) : which == Which::Preferred ? e->preferred(axis) : e->flexible(axis);
        // A negative value means not set, so zero counts as a real answer: an element with min 0
        // gives 0 even beside a graphic that asks for 40.
        if (v >= 0) {
            set = true;
            value = v;
        }
    });
    if (set) return value;
    float best = 0;
    o->ForEachComponent<LayoutGroup>([&](LayoutGroup* g) {
        if (!g->isActiveAndEnabled()) return;
        float v = which == Which::Min ? g->totalMinSize(axis)
                  : which == Which::Preferred ? g->totalPreferredSize(axis) : g->totalFlexibleSize(axis);
        best = std::max(best, v);
    });
    o->ForEachComponent<Graphic>([&](Graphic* gr) {
        if (!gr->isActiveAndEnabled()) return;
        float mn = 0, pref = 0, flex = 0;
        // A graphic that returns false has no say on this axis.
        if (!gr->LayoutSizes(axis, mn, pref, flex)) return;
        best = std::max(best, which == Which::Min ? mn : which == Which::Preferred ? pref : flex);
    });
    return best;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rt, int axis) { return Property(rt, axis, Which::Min); }

// Never below the minimum: with min 80 and preferred 50 the answer is 80.
float LayoutUtility::GetPreferredSize(const RectTransform* rt, int axis) {
    return std::max(Property(rt, axis, Which::Min), Property(rt, axis, Which::Preferred));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rt, int axis) {
    return Property(rt, axis, Which::Flexible);
}

bool LayoutUtility::TakesPartInLayout(const RectTransform* rt) {
    if (!rt || !rt->gameObject()->activeInHierarchy()) return false;
    // One enabled element that asks to be ignored is enough, whatever the others say.
    bool ignored = false;
    rt->gameObject()->ForEachComponent<LayoutElement>([&](LayoutElement* e) {
        ignored = ignored || (e->isActiveAndEnabled() && e->ignoreLayout());
    });
    return !ignored;
}

}  // namespace engine::ui
