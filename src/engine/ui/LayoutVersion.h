#pragma once
// A counter bumped by every change that can move the layout (sizes, anchors, texts, layout
// settings); the UI system lays the canvases out again when it has moved.
#include <cstdint>

namespace engine::ui {

class LayoutVersion {
public:
    static void Bump() { ++value_; }
    static uint64_t value() { return value_; }

private:
    static inline uint64_t value_ = 0;
};

}  // namespace engine::ui
