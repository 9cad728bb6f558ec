/*
 * Marks the object's layout as changed each time the component is switched on or off or one of its
 * values is set, even to the value it had.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutVersion.h"

namespace engine::ui {

void LayoutElement::OnEnable() { LayoutVersion::Mark(gameObject()); }
void LayoutElement::OnDisable() { LayoutVersion::Mark(gameObject()); }

void LayoutElement::SetIgnoreLayout(bool on) {
    ignoreLayout_ = on;
    LayoutVersion::Mark(gameObject());
}

void LayoutElement::Set(float& field, float v) {
    field = v;
    LayoutVersion::Mark(gameObject());
}

}  // namespace engine::ui
