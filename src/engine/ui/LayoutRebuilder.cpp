/*
 * Lays out a tree of objects at once, width first and then height, because heights such as that of
 * wrapped text depend on the final widths. For each axis one walk collects sizes from the children
 * up and a second places things from the parents down.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
void CalculateInputs(GameObject* o, int axis) {
    // An inactive object ends the walk here, so its whole subtree is left out.
    if (!o->activeInHierarchy()) return;
    for (Transform* c : o->transform().children()) CalculateInputs(c->gameObject(), axis);
    o->ForEachComponent<LayoutGroup>([axis](LayoutGroup* g) {
        if (g->isActiveAndEnabled()) g->CalculateLayoutInput(axis);
    });
}

void SetLayouts(GameObject* o, int axis) {
    if (!o->activeInHierarchy()) return;
    // Fitters go before groups, so a group places its children in the size the object ends up
    // with.
    o->ForEachComponent<ContentSizeFitter>([axis](ContentSizeFitter* f) {
        if (f->isActiveAndEnabled()) f->SetLayout(axis);
    });
    o->ForEachComponent<LayoutGroup>([axis](LayoutGroup* g) {
        if (!g->isActiveAndEnabled()) return;
        g->CalculateLayoutInput(axis);  // the fitter above may have changed what it has
        g->SetLayout(axis);
    });
    for (Transform* c : o->transform().children()) SetLayouts(c->gameObject(), axis);
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root || !root->gameObject()) return;
    GameObject* o = root->gameObject();
    for (int axis = 0; axis < 2; ++axis) {
        CalculateInputs(o, axis);
        SetLayouts(o, axis);
    }
}

}  // namespace engine::ui
