#pragma once
// Small pieces shared by screen declarations: joining part paths, a widget stretched between two
// anchor points, a right-to-left label, a picture that keeps its aspect, and wiring a button of a built screen to an
// action of a component in it. Open with `using namespace engine::ui::parts;`.
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetDecl.h"

namespace engine::ui::parts {

// The path `path` below `prefix`, both from the screen's root; either may be empty.
inline std::string At(const std::string& prefix, const std::string& path) {
    if (prefix.empty()) return path;
    return path.empty() ? prefix : prefix + "/" + path;
}

// The widget fills its parent between the anchor points `min` and `max`, `inset` in from each side.
inline WidgetDecl Box(WidgetDecl d, Vector2 min, Vector2 max, float inset = 0) {
    return d.Anchors(min, max).Offsets({inset, inset}, {-inset, -inset});
}

// A right-to-left label `name` between two anchor points that lets touches through.
inline WidgetDecl Text(const std::string& name, Vector2 min, Vector2 max, const std::string& text, float size,
                       Color color, TextAnchor anchor = TextAnchor::MiddleRight) {
    return Box(widget::Label(name), min, max).Text(text).FontSize(size).Color(color).RightToLeft().Align(anchor)
        .Raycast(false);
}

// An image `name` between two anchor points that keeps its aspect and lets touches through.
inline WidgetDecl Picture(const std::string& name, Vector2 min, Vector2 max) {
    return Box(widget::Image(name), min, max).PreserveAspect().Raycast(false);
}

// The button at `path` calls `action` of the component of type T at `owner` (both from the root,
// empty: the root). Nothing is wired when either is missing; a click after the component is gone
// does nothing.
template <class T>
void OnClick(GameObject& root, const std::string& path, const std::string& owner, void (T::*action)()) {
    Transform* at = path.empty() ? &root.transform() : root.transform().Find(path);
    Transform* of = owner.empty() ? &root.transform() : root.transform().Find(owner);
    Button* button = at ? at->gameObject()->GetComponent<Button>() : nullptr;
    T* target = of ? of->gameObject()->GetComponent<T>() : nullptr;
    if (!button || !target) return;
    button->onClick.AddListener([ref = Ref<T>(target), action] {
        if (T* t = ref.get()) (t->*action)();
    });
}

}  // namespace engine::ui::parts
