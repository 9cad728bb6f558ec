#pragma once
// The UI's drawing for one frame, back to front: what the window draws after the world, and what
// headless tests read to check what would be on screen. Its storage is kept from frame to frame.
#include <vector>

#include "engine/ui/UiDrawCommand.h"

namespace engine::ui {

class UiDrawList {
public:
    std::vector<UiDrawCommand> commands;
    std::vector<Vector2> vertices, uvs;  // of the triangle commands
    void Clear() {
        commands.clear();
        vertices.clear();
        uvs.clear();
    }
    UiDrawCommand& Add(UiDrawCommand c) {
        commands.push_back(std::move(c));
        return commands.back();
    }
    // A triangles command's vertices (its uvs have the same indices).
    const Vector2* VerticesOf(const UiDrawCommand& c) const { return vertices.data() + c.firstVertex; }
    const Vector2* UvsOf(const UiDrawCommand& c) const { return uvs.data() + c.firstVertex; }
};

}  // namespace engine::ui
