#pragma once
// Turns shaped glyph ids into 8-bit coverage bitmaps with FreeType, cached by face, glyph and
// size. The window uploads them as textures; nothing here knows about SDL.
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace engine::text {

class FontSet;

struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;       // from the pen position: left bearing, height above the baseline
    std::vector<uint8_t> alpha;  // width * height coverage values, rows top to bottom
};

class GlyphRasterizer {
public:
    explicit GlyphRasterizer(const FontSet& fonts);
    ~GlyphRasterizer();
    GlyphRasterizer(const GlyphRasterizer&) = delete;
    GlyphRasterizer& operator=(const GlyphRasterizer&) = delete;

    // The glyph's bitmap at `size` pixels; an empty bitmap when the face or glyph is unusable.
    const GlyphBitmap& Get(int face, uint32_t glyph, float size);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::map<std::tuple<int, uint32_t, int>, GlyphBitmap> cache_;
};

}  // namespace engine::text
