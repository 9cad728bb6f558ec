/*
 * Climbs from the object to the top of its hierarchy and keeps the last canvas met, so of nested
 * canvases the outermost is marked.
 */
#include "engine/ui/LayoutVersion.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

void LayoutVersion::Mark(const GameObject* object) {
    Canvas* root = nullptr;
    for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) root = c;
    if (root) root->MarkLayoutDirty();
}

}  // namespace engine::ui
