/*
 * Keeps a canvas's scale and sorting, and reports changes so that rectangles and layout are worked
 * out again. Enabling registers the canvas with the scene's UiSystem and disabling removes it.
 * Scale questions on a nested canvas are passed up to the topmost one, which answers with a fixed
 * factor or with a fit to the screen that is cached until the screen size or the reference
 * changes.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/ui/LayoutVersion.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

// A canvas coming or going changes the rectangles of the objects on it.
Canvas::Canvas() { RectTransform::GeometryChanged(); }
// The serial, the dirty flag and the cached fit are left at their defaults, so a copy gets its own
// serial in Awake and starts out needing layout.
Canvas::Canvas(const Canvas& o)
    : Behaviour(o), sortingOrder_(o.sortingOrder_), overrideSorting_(o.overrideSorting_), scaleFactor_(o.scaleFactor_),
      scaleWithScreen_(o.scaleWithScreen_), reference_(o.reference_), match_(o.match_) {
    RectTransform::GeometryChanged();
}
Canvas::~Canvas() { RectTransform::GeometryChanged(); }
void Canvas::OnDestroy() { RectTransform::GeometryChanged(); }

void Canvas::Awake() {
    RectTransform::Of(gameObject());
    serial_ = nextSerial_++;
    if (Scene* s = gameObject()->scene()) UiSystem::Of(*s);  // installs the pointer handler
}

void Canvas::OnEnable() {
    layoutDirty_ = true;
    RectTransform::GeometryChanged();
    if (Scene* s = gameObject()->scene()) UiSystem::Of(*s).AddCanvas(this);
    LayoutVersion::Mark(gameObject());
}

void Canvas::OnDisable() {
    RectTransform::GeometryChanged();
    if (Scene* s = gameObject()->scene()) UiSystem::Of(*s).RemoveCanvas(this);
    LayoutVersion::Mark(gameObject());
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // The walk goes on past the first canvas found, so the topmost one wins; with none above, the
    // canvas is its own root.
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) root = c;
    return root;
}

float Canvas::scaleFactor() const {
    if (!isRootCanvas()) return const_cast<Canvas*>(this)->rootCanvas()->scaleFactor();
    if (!scaleWithScreen_) return scaleFactor_;
    if (fittedWidth_ == Screen::width() && fittedHeight_ == Screen::height()) return fitted_;
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    float fitted = 1;
    // With a zero or negative size the scale stays 1, as the logarithm would have no usable value.
    // Example: reference 1080x1920, screen 2160x1920, match 0.5: logW is 1, logH is 0, and 2^0.5
    // gives about 1.41.
    if (reference_.x > 0 && reference_.y > 0 && w > 0 && h > 0) {
        float logW = std::log2(w / reference_.x);
        float logH = std::log2(h / reference_.y);
        float m = Mathf::Clamp01(match_);
        fitted = std::pow(2.0f, logW + (logH - logW) * m);
    }
    fittedWidth_ = Screen::width();
    fittedHeight_ = Screen::height();
    fitted_ = fitted;
    return fitted;
}

void Canvas::SetScaleFactor(float factor) {
    // Zero and negative factors become 1, so canvasSize has a usable divisor.
    scaleFactor_ = factor > 0 ? factor : 1;
    scaleWithScreen_ = false;
    RectTransform::GeometryChanged();
    LayoutVersion::Mark(gameObject());
}

void Canvas::SetReferenceResolution(Vector2 reference, float match) {
    reference_ = reference;
    match_ = match;
    scaleWithScreen_ = true;
    // Drops the cached fit, which is keyed on the screen size alone and would otherwise outlive
    // the old reference.
    fittedWidth_ = -1;
    RectTransform::GeometryChanged();
    LayoutVersion::Mark(gameObject());
}

Vector2 Canvas::canvasSize() const {
    float s = scaleFactor();
    if (s <= 0) s = 1;
    return {Screen::width() / s, Screen::height() / s};
}

RectTransform* Canvas::rectTransform() const { return RectTransform::Of(gameObject()); }

void Canvas::ForceUpdateCanvases() {
    if (Scene* s = Scene::Current()) UiSystem::Of(*s).UpdateLayout(true);
}

}  // namespace engine::ui
