/*
 * Combines the enabled groups on an object and its ancestors: alphas multiply (0.5 under 0.5 gives
 * 0.25), and each flag must hold in every group visited. With no object or no group the results
 * are 1 and true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"

namespace engine::ui {

namespace {
template <class F>
void ForEachGroup(const GameObject* object, F&& f) {
    for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            // A disabled group adds nothing, and its ignoreParentGroups doesn't end the walk
            // either.
            if (!g->enabled()) continue;
            f(*g);
            // Ends the walk only after this object's other groups have been applied.
            if (g->ignoreParentGroups) stop = true;
        }
        if (stop) break;
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float a = 1;
    ForEachGroup(object, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    bool ok = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { ok = ok && g.interactable; });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
    bool ok = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
    return ok;
}

}  // namespace engine::ui
