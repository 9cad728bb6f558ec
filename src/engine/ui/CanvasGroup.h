#pragma once
// Controls a whole subtree of UI at once: its alpha (multiplied into every graphic below),
// whether its selectables can be used, and whether it catches the pointer at all. Groups above
// combine unless `ignoreParentGroups` is set.
#include "engine/Behaviour.h"

namespace engine::ui {

class CanvasGroup : public Behaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The products over the groups that affect `object` (itself and above).
    static float EffectiveAlpha(const GameObject* object);
    static bool AllowsInteraction(const GameObject* object);
    static bool AllowsRaycasts(const GameObject* object);
};

}  // namespace engine::ui
