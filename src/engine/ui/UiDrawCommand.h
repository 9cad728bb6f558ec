#pragma once
// One thing the UI draws, in screen pixels (y up): a quad of a sprite or a flat colour, a list of
// triangles (filled images), or a glyph of a label; with the clipping of the masks above it.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Rect.h"
#include "engine/Sprite.h"

namespace engine::ui {

// The masks that apply to a graphic: draw only inside `clip` (when clipped) and never inside
// `hole` (when holed, for inverted masks).
struct UiClip {
    bool clipped = false;
    Rect clip;
    bool holed = false;
    Rect hole;
    // False when the point is cut away.
    bool Allows(Vector2 p) const { return (!clipped || clip.Contains(p)) && (!holed || !hole.Contains(p)); }
};

struct UiDrawCommand {
    enum class Kind { Quad, Triangles, Glyph };
    Kind kind = Kind::Quad;
    Color color;
    SpritePtr sprite;        // null: a flat colour
    bool greyscale = false;
    UiClip clip;
    const Object* source = nullptr;  // the graphic that made it

    // Quad: lower-left, upper-left, upper-right, lower-right; uv is the part of the sprite used
    // (0..1 from its lower-left).
    std::array<Vector2, 4> corners{};
    Rect uv{0, 0, 1, 1};
    // Triangles: three vertices each, with sprite coordinates (0..1 from the lower-left), held by
    // the draw list (UiDrawList::vertices and uvs from firstVertex on).
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    // Glyph: a shaped glyph of a FontSet face drawn at `size` pixels with its pen at `pen`.
    int face = -1;
    uint32_t glyph = 0;
    float size = 0;
    Vector2 pen;
    int logicalIndex = 0;    // the glyph's first character in the label's parsed text
};

}  // namespace engine::ui
