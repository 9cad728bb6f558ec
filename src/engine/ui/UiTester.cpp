/*
 * Resolves a name to an object, brings the layout up to date and dispatches pointer events at the
 * centre of its rectangle. Only that point is passed on, so the UI itself decides which widget
 * receives the event. Text and keys skip Input and go straight to the scene's UiSystem, where they
 * depend on the focus left by an earlier click. Actions look for active objects, while the
 * read-back methods also find inactive ones.
 */
#include "engine/ui/UiTester.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

GameObject* UiTester::Find(std::string_view pathOrName, bool includeInactive) const {
    if (!includeInactive) return scene_.Find(pathOrName);
    size_t slash = pathOrName.find('/');
    // For "CanvsWindow/Setting" this is "CanvsWindow". Without a slash it is the whole string.
    std::string_view first = pathOrName.substr(0, slash);
    for (const auto& o : scene_.AllObjects()) {
        if (o->destroyPending() || o->name() != first) continue;
        if (slash == std::string_view::npos) return o.get();
        // A failed rest of the path does not end the search, as another object may share the first
        // name.
        if (Transform* t = o->transform().Find(pathOrName.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
}

bool UiTester::PointerDown(Vector2 screen, int pointerId) {
    return Input::Dispatch({PointerPhase::Down, pointerId, screen, {}});
}
bool UiTester::PointerMove(Vector2 screen, int pointerId) {
    return Input::Dispatch({PointerPhase::Drag, pointerId, screen, {}});
}
bool UiTester::PointerUp(Vector2 screen, int pointerId) {
    return Input::Dispatch({PointerPhase::Up, pointerId, screen, {}});
}

bool UiTester::ClickAt(Vector2 screen, int pointerId) {
    PointerDown(screen, pointerId);
    // Both results are dropped, so true says only that the events were sent.
    PointerUp(screen, pointerId);
    return true;
}

bool UiTester::Click(std::string_view pathOrName) {
    GameObject* o = Find(pathOrName);
    if (!o) return false;
    UiSystem::Of(scene_).UpdateLayout();
    return ClickAt(RectTransform::Of(o)->worldRect().center());
}

bool UiTester::DragAt(Vector2 from, Vector2 delta, int steps, float dt, int pointerId) {
    if (steps < 1) steps = 1;
    PointerDown(from, pointerId);
    for (int i = 1; i <= steps; ++i) {
        // Measured from the start so that rounding does not add up: a delta of 80 in 8 steps gives
        // 10, 20 and so on to 80.
        PointerMove(from + delta * (static_cast<float>(i) / steps), pointerId);
        if (dt > 0) scene_.Step(dt);
    }
    PointerUp(from + delta, pointerId);
    return true;
}

bool UiTester::Drag(std::string_view pathOrName, Vector2 delta, int steps, float dt) {
    GameObject* o = Find(pathOrName);
    if (!o) return false;
    UiSystem::Of(scene_).UpdateLayout();
    return DragAt(RectTransform::Of(o)->worldRect().center(), delta, steps, dt);
}

bool UiTester::Scroll(std::string_view pathOrName, Vector2 wheelDelta) {
    GameObject* o = Find(pathOrName);
    if (!o) return false;
    UiSystem::Of(scene_).UpdateLayout();
    PointerEvent e{PointerPhase::Scroll, 0, RectTransform::Of(o)->worldRect().center(), wheelDelta};
    return Input::Dispatch(e);
}

bool UiTester::Type(std::string_view pathOrName, std::string_view text) {
    // A covered widget still passes this test, and the text then goes to whichever widget has the
    // focus.
    if (!Click(pathOrName)) return false;
    return UiSystem::Of(scene_).TypeText(text);
}

bool UiTester::PressKey(UiKey key) { return UiSystem::Of(scene_).PressKey(key); }

std::string UiTester::GetText(std::string_view pathOrName) const {
    GameObject* o = Find(pathOrName, true);
    if (!o) return "";
    // Checked before the labels because a field has labels of its own, one of them its hint.
    if (InputField* f = o->GetComponent<InputField>()) return f->text();
    if (Label* l = o->GetComponentInChildren<Label>(true)) return l->text();
    return "";
}

bool UiTester::IsVisible(std::string_view pathOrName) const {
    GameObject* o = Find(pathOrName, true);
    if (!o || !o->activeInHierarchy()) return false;
    UiSystem& ui = UiSystem::Of(scene_);
    // One drawn graphic is enough; an object without graphics counts as not visible.
    for (Graphic* g : o->GetComponentsInChildren<Graphic>())
        if (ui.IsDrawn(g)) return true;
    return false;
}

Rect UiTester::GetRect(std::string_view pathOrName) const {
    GameObject* o = Find(pathOrName, true);
    if (!o) return {};
    UiSystem::Of(scene_).UpdateLayout();
    return RectTransform::Of(o)->worldRect();
}

void UiTester::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) scene_.Step(dt);
}

}  // namespace engine::ui
