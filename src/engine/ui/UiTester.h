#pragma once
// Drives the UI from tests as a player would: finds widgets by name or path ("CanvsWindow/Setting"),
// presses, clicks, drags, scrolls and types through engine::Input and the UI system, so the
// events run exactly as under a real pointer (the front-most widget takes them, a cover in front
// of a button takes its clicks), and reads texts, visibility and rectangles back.
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/Rect.h"
#include "engine/ui/UiKey.h"

namespace engine {
class Scene;
class GameObject;
}  // namespace engine

namespace engine::ui {

class UiTester {
public:
    explicit UiTester(Scene& scene) : scene_(scene) {}

    // An object by name or by a path of names (the first part may be any object's name); active
    // objects only unless asked.
    GameObject* Find(std::string_view pathOrName, bool includeInactive = false) const;

    // Press and release at the centre of the widget's rectangle. False when it is not found or
    // not active; true does not mean the widget took the click (something may cover it).
    bool Click(std::string_view pathOrName);
    bool ClickAt(Vector2 screen, int pointerId = 0);
    // Press, then move by `delta` in `steps` moves with a frame of `dt` after each, then release.
    bool Drag(std::string_view pathOrName, Vector2 delta, int steps = 8, float dt = 1.0f / 60);
    bool DragAt(Vector2 from, Vector2 delta, int steps = 8, float dt = 1.0f / 60, int pointerId = 0);
    bool Scroll(std::string_view pathOrName, Vector2 wheelDelta);
    // Single pointer events (true when something took them).
    bool PointerDown(Vector2 screen, int pointerId = 0);
    bool PointerMove(Vector2 screen, int pointerId = 0);
    bool PointerUp(Vector2 screen, int pointerId = 0);

    // Clicks the widget to focus it, then types the text (as the window's text input would).
    bool Type(std::string_view pathOrName, std::string_view text);
    // An editing key for the focused widget (Enter ends a single-line edit).
    bool PressKey(UiKey key);

    // An input field's text, else the first label's text in the object or below; empty when none.
    std::string GetText(std::string_view pathOrName) const;
    // True when the object is active and something in it or below is drawn on screen.
    bool IsVisible(std::string_view pathOrName) const;
    // The screen rectangle of the object (empty when not found).
    Rect GetRect(std::string_view pathOrName) const;
    Vector2 Centre(std::string_view pathOrName) const { return GetRect(pathOrName).center(); }

    void Step(int frames = 1, float dt = 1.0f / 60);

private:
    Scene& scene_;
};

}  // namespace engine::ui
