#pragma once
// Marks of the changes that can move the layout (sizes, anchors, texts, layout settings, children
// coming, going or turning on and off). A change on an object marks the root canvas above it, and
// the UI system lays out again only the marked canvases; a change with no object to tell bumps a
// counter that has every canvas laid out again.
#include <cstdint>

namespace engine {
class GameObject;
}

namespace engine::ui {

class LayoutVersion {
public:
    // Every canvas is laid out again.
    static void Bump() { ++value_; }
    static uint64_t value() { return value_; }
    // The root canvas above the object (the object's own included) is laid out again; nothing
    // when it is under no canvas (it is marked when it joins one).
    static void Mark(const GameObject* object);

private:
    static inline uint64_t value_ = 0;
};

}  // namespace engine::ui
