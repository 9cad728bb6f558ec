/*
 * Measures and hit-tests a graphic by its object's RectTransform and marks the layout as changed
 * whenever the graphic is enabled or disabled. MakeCommand fills in the draw command fields that
 * do not depend on shape; the caller adds the geometry.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/LayoutVersion.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Graphic::Awake() { RectTransform::Of(gameObject()); }
void Graphic::OnEnable() { LayoutVersion::Mark(gameObject()); }
void Graphic::OnDisable() { LayoutVersion::Mark(gameObject()); }

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

// With colour alpha 0.8, tint alpha 0.5 and groupAlpha 0.5, the drawn alpha is 0.2.
Color Graphic::DrawColor(float groupAlpha) const {
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a * groupAlpha};
}

Rect Graphic::DrawBounds() const { return rectTransform()->worldRect(); }

bool Graphic::Raycast(Vector2 screen) const { return rectTransform()->ContainsScreenPoint(screen); }

UiDrawCommand Graphic::MakeCommand(UiDrawCommand::Kind kind, const UiClip& clip, float groupAlpha) const {
    UiDrawCommand c;
    c.kind = kind;
    c.color = DrawColor(groupAlpha);
    c.greyscale = greyscale();
    c.clip = clip;
    c.source = this;
    return c;
}

}  // namespace engine::ui
