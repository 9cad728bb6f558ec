#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/ui/LayoutVersion.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void Canvas::Awake() {
    RectTransform::Of(gameObject());
    serial_ = nextSerial_++;
    if (Scene* s = gameObject()->scene()) UiSystem::Of(*s);  // installs the pointer handler
}

void Canvas::OnEnable() { LayoutVersion::Bump(); }
void Canvas::OnDisable() { LayoutVersion::Bump(); }

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) root = c;
    return root;
}

float Canvas::scaleFactor() const {
    if (!isRootCanvas()) return const_cast<Canvas*>(this)->rootCanvas()->scaleFactor();
    if (!scaleWithScreen_) return scaleFactor_;
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    if (reference_.x <= 0 || reference_.y <= 0 || w <= 0 || h <= 0) return 1;
    float logW = std::log2(w / reference_.x);
    float logH = std::log2(h / reference_.y);
    float m = Mathf::Clamp01(match_);
    return std::pow(2.0f, logW + (logH - logW) * m);
}

void Canvas::SetScaleFactor(float factor) {
    scaleFactor_ = factor > 0 ? factor : 1;
    scaleWithScreen_ = false;
    LayoutVersion::Bump();
}

void Canvas::SetReferenceResolution(Vector2 reference, float match) {
    reference_ = reference;
    match_ = match;
    scaleWithScreen_ = true;
    LayoutVersion::Bump();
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
