#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutVersion.h"

namespace engine::ui {

void LayoutElement::OnEnable() { LayoutVersion::Bump(); }
void LayoutElement::OnDisable() { LayoutVersion::Bump(); }

void LayoutElement::SetIgnoreLayout(bool on) {
    ignoreLayout_ = on;
    LayoutVersion::Bump();
}

void LayoutElement::Set(float& field, float v) {
    field = v;
    LayoutVersion::Bump();
}

}  // namespace engine::ui
