#pragma once
// Pointer input of the frame: the window (or a test) feeds presses, drags and releases in screen
// pixels; the UI gets first pick, and what it does not take goes to the world (collider drags).
#include <functional>

#include "engine/Math.h"

namespace engine {

enum class PointerPhase { Down, Drag, Up, Scroll };

struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    int pointerId = 0;        // 0 for the mouse, the finger id for touches
    Vector2 screen;           // pixels, origin at the bottom left (y up)
    Vector2 scrollDelta;      // for Scroll
};

class Input {
public:
    // A handler answers true when it consumed the event.
    using Handler = std::function<bool(const PointerEvent&)>;

    static void SetUiHandler(Handler h) { ui_ = std::move(h); }
    static void SetWorldHandler(Handler h) { world_ = std::move(h); }
    // When off, the UI gets no pointer events, while world drags keep working.
    static void SetUiEnabled(bool on) { uiEnabled_ = on; }
    static bool UiEnabled() { return uiEnabled_; }

    // Sends one event: to the UI first, then to the world. Returns true when consumed.
    static bool Dispatch(const PointerEvent& e) {
        if (uiEnabled_ && ui_ && ui_(e)) return true;
        return world_ && world_(e);
    }

    static void Reset() {
        ui_ = nullptr;
        world_ = nullptr;
        uiEnabled_ = true;
    }

private:
    static inline Handler ui_;
    static inline Handler world_;
    static inline bool uiEnabled_ = true;
};

}  // namespace engine
