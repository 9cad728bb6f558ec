/*
 * Renders single glyphs to 8-bit coverage bitmaps with FreeType and caches them by face, glyph and
 * size. The constructor opens the same files that the FontSet loaded, so glyph numbers from
 * shaping fit these faces. A face or library that fails to open stays null, and Get then returns
 * an empty bitmap.
 */
#include "engine/text/GlyphRasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cmath>

#include "engine/Log.h"
#include "engine/text/FontSet.h"

namespace engine::text {

struct GlyphRasterizer::Impl {
    FT_Library library = nullptr;
    std::array<FT_Face, FontSet::kFaceCount> faces{};
};

GlyphRasterizer::GlyphRasterizer(const FontSet& fonts) : impl_(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&impl_->library) != 0) {
        Log::Error("FreeType could not start; labels will not be drawn");
        impl_->library = nullptr;
        return;
    }
    for (int i = 0; i < FontSet::kFaceCount; ++i) {
        if (!fonts.loaded(i)) continue;
        if (FT_New_Face(impl_->library, fonts.path(i).c_str(), 0, &impl_->faces[i]) != 0) {
            Log::Warning("FreeType could not read font: " + fonts.path(i));
            impl_->faces[i] = nullptr;
        }
    }
}

GlyphRasterizer::~GlyphRasterizer() {
    // Faces go before the library, because closing the library frees any faces still open.
    for (FT_Face f : impl_->faces)
        if (f) FT_Done_Face(f);
    if (impl_->library) FT_Done_FreeType(impl_->library);
}

const GlyphBitmap& GlyphRasterizer::Get(int face, uint32_t glyph, float size) {
    int size64 = static_cast<int>(std::lround(size * 64));
    auto key = std::make_tuple(face, glyph, size64);
    auto it = cache_.find(key);
    if (it != cache_.end()) return it->second;
    // The empty entry is stored before any check, so a glyph that fails below is remembered as
    // empty and not tried again.
    GlyphBitmap& out = cache_[key];
    if (face < 0 || face >= FontSet::kFaceCount || !impl_->faces[face] || size64 <= 0 || size64 > 64 * 1024) return out;
    FT_Face f = impl_->faces[face];
    // At 72 dpi one point is one pixel, so size64 is the pixel size in 64ths.
    if (FT_Set_Char_Size(f, 0, size64, 72, 72) != 0) return out;
    if (FT_Load_Glyph(f, glyph, FT_LOAD_DEFAULT) != 0) return out;
    if (FT_Render_Glyph(f->glyph, FT_RENDER_MODE_NORMAL) != 0) return out;
    const FT_Bitmap& bm = f->glyph->bitmap;
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY) return out;
    out.width = static_cast<int>(bm.width);
    out.height = static_cast<int>(bm.rows);
    out.left = f->glyph->bitmap_left;
    out.top = f->glyph->bitmap_top;
    out.alpha.resize(static_cast<size_t>(out.width) * out.height);
    for (int row = 0; row < out.height; ++row) {
        // FreeType's rows may be padded, so the source steps by pitch while the copy is packed to
        // the width.
        const unsigned char* src = bm.buffer + static_cast<ptrdiff_t>(row) * bm.pitch;
        std::copy(src, src + out.width, out.alpha.begin() + static_cast<ptrdiff_t>(row) * out.width);
    }
    return out;
}

}  // namespace engine::text
