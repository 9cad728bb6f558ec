/*
 * Turns the UI draw list into SDL calls, one command after another in list order. Render prepares
 * the frame (glyph cache, keyboard watch, text input state), splits each clipped command into
 * rectangles and calls Draw once per rectangle. Draw then picks the cheapest route for the
 * command: a cached glyph copy, a fill, a pixel-aligned sprite copy, or triangles. UI coordinates
 * grow upwards and SDL's grow downwards, so each y passes through H - y before it is converted to
 * target pixels.
 */
#include "engine/sdl/ui/UiRenderPass.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/Scene.h"
#include "engine/sdl/SdlTextureCache.h"
#include "engine/sdl/ui/SdlUiInput.h"
#include "engine/text/FontSet.h"
#include "engine/text/GlyphRasterizer.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {

// Clamped first because a larger value would wrap in eight bits: 1.2 * 255 is 306, which would
// become 50. The result is rounded, so 0.5 gives 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

SDL_Color ToSdl(Color c, bool grey) {
    if (grey) {
        // The weights add up to 1, so white stays white and black stays black; alpha is kept.
        float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
        c = Color(l, l, l, c.a);
    }
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

// The parts of the target a command may draw in (its clip less its hole, inside the game area),
// as up to four SDL rectangles; the count, 0 when nothing is left.
int ClipRects(const UiClip& clip, const RenderContext& c, SDL_Rect out[4]) {
    const float H = static_cast<float>(c.height);
    // Rounds outwards so that partly covered pixels stay visible: edges at 10.3 and 20.6 become x
    // 10, width 11. Flipping y swaps the edges, so yMax gives the top of the rectangle and yMin
    // the bottom.
    auto toSdl = [&](const Rect& r) {
        int x0 = static_cast<int>(std::floor(c.X(r.xMin()))), x1 = static_cast<int>(std::ceil(c.X(r.xMax())));
        int y0 = static_cast<int>(std::floor(c.Y(H - r.yMax()))), y1 = static_cast<int>(std::ceil(c.Y(H - r.yMin())));
        return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    };
    SDL_Rect game{c.areaX, c.areaY, c.areaWidth, c.areaHeight};
    SDL_Rect area = game;
    if (clip.clipped) {
        SDL_Rect r = toSdl(clip.clip);
        if (!SDL_IntersectRect(&r, &game, &area)) return 0;
    }
    if (area.w <= 0 || area.h <= 0) return 0;
    if (!clip.holed) {
        out[0] = area;
        return 1;
    }
    SDL_Rect hole = toSdl(clip.hole);
    SDL_Rect cut;
    // A hole that misses the area removes nothing, so the area stays in one piece.
    if (!SDL_IntersectRect(&area, &hole, &cut)) {
        out[0] = area;
        return 1;
    }
    int n = 0;
    auto add = [&](int x, int y, int w, int h) {
        if (w > 0 && h > 0) out[n++] = {x, y, w, h};
    };
    // The four bands do not overlap, so a translucent command is never blended twice on one pixel.
    // With an area of 100x100 at 0,0 and a cut of 40x10 at 20,30: above is 100x30, below is 100x60
    // from y 40, left is 20x10 and right is 40x10 from x 60.
    add(area.x, area.y, area.w, cut.y - area.y);                                  // above
    add(area.x, cut.y + cut.h, area.w, area.y + area.h - (cut.y + cut.h));         // below
    add(area.x, cut.y, cut.x - area.x, cut.h);                                     // left
    add(cut.x + cut.w, cut.y, area.x + area.w - (cut.x + cut.w), cut.h);           // right
    return n;
}

// SDL keeps these values on the texture itself, and a cached texture serves many commands, so they
// are set before each copy.
void Modulate(SDL_Texture* t, SDL_Color col) {
    SDL_SetTextureColorMod(t, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(t, col.a);
}

// One piece of a quad along one axis: from a0 to a1 of the way across it, showing the picture
// from u0 to u1 (both inside 0..1).
struct Span {
    float a0, a1, u0, u1;
};

// Cuts the picture range ua..ub of one axis where it crosses a whole number, so a range beyond
// 0..1 repeats the picture (SDL takes texture coordinates inside 0..1 only). A range too long to
// repeat sensibly shows its ends clamped instead.
std::vector<Span> RepeatSpans(float ua, float ub) {
    constexpr float kMaxRepeats = 64;
    // No spans means no pieces, so a quad with such a range is not drawn.
    if (!std::isfinite(ua) || !std::isfinite(ub)) return {};
    const float lo = std::min(ua, ub), hi = std::max(ua, ub);
    // Passes ua and ub on in their given order, so a reversed range still mirrors the picture.
    if (lo >= 0 && hi <= 1) return {{0, 1, ua, ub}};
    if (hi - lo > kMaxRepeats) return {{0, 1, std::clamp(ua, 0.0f, 1.0f), std::clamp(ub, 0.0f, 1.0f)}};
    // A range of no length would divide by zero below. It shows a single line of the picture
    // instead: 2.25 gives 0.25.
    if (hi == lo) {
        const float f = ua - std::floor(ua);
        return {{0, 1, f, f}};
    }
    std::vector<Span> spans;
    // For -0.5..1.5 this gives three spans: the first quarter of the quad shows 0.5..1, the middle
    // half shows 0..1 and the last quarter shows 0..0.5.
    for (float k = std::floor(lo); k < hi; k += 1) {
        const float s = std::max(lo, k), e = std::min(hi, k + 1);
        if (e <= s) continue;
        // In a reversed range the divisor is negative, so a0 comes out greater than a1. For 2..0
        // the picture 0..1 runs from 1 back to 0.5 of the way across, which mirrors it.
        spans.push_back({(s - ua) / (ub - ua), (e - ua) / (ub - ua), std::clamp(s - k, 0.0f, 1.0f),
                         std::clamp(e - k, 0.0f, 1.0f)});
    }
    return spans;
}

// Sees every event as SDL queues it (on the thread that pumps events, the main one).
int WatchKeyboard(void* /*self*/, SDL_Event* e) {
    if (e && (e->type == SDL_TEXTINPUT || e->type == SDL_KEYDOWN)) SdlUiInput::Handle(*e);
    // SDL ignores the result of an event watch, so this does not take the event out of the queue.
    return 0;
}

}  // namespace

UiRenderPass::UiRenderPass() = default;

UiRenderPass::~UiRenderPass() {
    // SDL finds a watch by its function and pointer together, so both must match those given in
    // Render.
    if (watching_) SDL_DelEventWatch(&WatchKeyboard, this);
    ClearGlyphs();
}

// A Glyph holds a bare texture pointer, so the textures must be destroyed before the map forgets
// them. Blank glyphs have none.
void UiRenderPass::ClearGlyphs() {
    for (auto& [key, g] : glyphs_)
        if (g.texture) SDL_DestroyTexture(g.texture);
    glyphs_.clear();
}

// Returns the cached texture, made on first use, and the glyph's placement through the references.
// The result is null for a blank glyph such as a space, or when a step failed; that answer is
// cached too, so it is not tried again each frame.
SDL_Texture* UiRenderPass::GlyphTexture(SDL_Renderer* r, int face, uint32_t glyph, float size, int& left, int& top,
                                        int& w, int& h) {
    // Sizes are keyed in 64ths of a pixel, as the rasterizer does: 12.5 becomes 800. Both caches
    // therefore tell the same sizes apart.
    auto key = std::make_tuple(face, glyph, static_cast<int>(std::lround(size * 64)));
    auto it = glyphs_.find(key);
    if (it == glyphs_.end()) {
        if (!rasterizer_) rasterizer_ = std::make_unique<text::GlyphRasterizer>(text::FontSet::Default());
        const text::GlyphBitmap& bm = rasterizer_->Get(face, glyph, size);
        Glyph g;
        g.left = bm.left;
        g.top = bm.top;
        g.width = bm.width;
        g.height = bm.height;
        if (bm.width > 0 && bm.height > 0) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, bm.width, bm.height, 32, SDL_PIXELFORMAT_ARGB8888);
            if (s) {
                SDL_LockSurface(s);
                for (int y = 0; y < bm.height; ++y) {
                    // Rows are stepped by the surface's pitch, which may be larger than width * 4.
                    auto* row = static_cast<Uint8*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
                    for (int x = 0; x < bm.width; ++x) {
                        // The glyph is white with its coverage as alpha, so the colour modulation
                        // can give it any colour. On a little-endian machine byte 3 of ARGB8888 is
                        // the alpha.
                        row[x * 4 + 0] = 255;
                        row[x * 4 + 1] = 255;
                        row[x * 4 + 2] = 255;
                        row[x * 4 + 3] = bm.alpha[static_cast<size_t>(y) * bm.width + x];
                    }
                }
                SDL_UnlockSurface(s);
                g.texture = SDL_CreateTextureFromSurface(r, s);
                // The texture has its own copy of the pixels, so the surface can go.
                SDL_FreeSurface(s);
                if (g.texture) SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_BLEND);
            }
        }
        it = glyphs_.emplace(key, g).first;
    }
    left = it->second.left;
    top = it->second.top;
    w = it->second.width;
    h = it->second.height;
    return it->second.texture;
}

void UiRenderPass::Render(SDL_Renderer* renderer, const RenderContext& context) {
    if (renderer != renderer_) {
        ClearGlyphs();  // textures belong to one renderer
        renderer_ = renderer;
    }
    // The watch goes in once, on the first frame that finds SDL's events running; watching_ tells
    // the destructor to take it out.
    if (!watching_ && SDL_WasInit(SDL_INIT_EVENTS)) {
        SDL_AddEventWatch(&WatchKeyboard, this);
        watching_ = true;
    }
    if (SDL_WasInit(SDL_INIT_VIDEO)) SdlUiInput::UpdateTextInputState();
    const UiDrawList& list = UiSystem::Of(context.scene).BuildDrawList();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    const SDL_Rect game{context.areaX, context.areaY, context.areaWidth, context.areaHeight};
    SDL_Rect clips[4];
    for (const UiDrawCommand& cmd : list.commands) {
        const bool needsClip = cmd.clip.clipped || cmd.clip.holed;
        if (!needsClip) {
            Draw(renderer, context, list, cmd);
            continue;
        }
        // With a hole the command is drawn whole up to four times, each time showing only its
        // part. A count of 0 skips it.
        const int n = ClipRects(cmd.clip, context, clips);
        for (int i = 0; i < n; ++i) {
            SDL_RenderSetClipRect(renderer, &clips[i]);
            Draw(renderer, context, list, cmd);
        }
        // Back to the game area, or the next unclipped command would be cut by this one's last
        // rectangle.
        SDL_RenderSetClipRect(renderer, &game);
    }
}

void UiRenderPass::Draw(SDL_Renderer* r, const RenderContext& c, const UiDrawList& list, const UiDrawCommand& cmd) {
    const float H = static_cast<float>(c.height);
    if (cmd.kind == UiDrawCommand::Kind::Glyph) {
        // Rasterised at the target's pixel size, so the copy is not scaled.
        int left, top, w, h;
        SDL_Texture* t = GlyphTexture(r, cmd.face, cmd.glyph, cmd.size * c.scale, left, top, w, h);
        if (!t) return;
        Modulate(t, ToSdl(cmd.color, cmd.greyscale));
        // The pen is rounded to a whole pixel, then the bitmap is offset from it; top counts
        // upwards from the baseline, so it is subtracted. A pen at 100,200 with left 1 and top 14
        // draws at 101,186.
        SDL_Rect dst{static_cast<int>(std::lround(c.X(cmd.pen.x))) + left, static_cast<int>(std::lround(c.Y(H - cmd.pen.y))) - top,
                     w, h};
        SDL_RenderCopy(r, t, nullptr, &dst);
        return;
    }
    // For a sprite the grey flag goes to the texture cache instead, so the tint keeps its colour.
    SDL_Color col = ToSdl(cmd.color, cmd.greyscale && !cmd.sprite);
    if (col.a == 0) return;
    const auto& q = cmd.corners;
    // Corners run lower-left, upper-left, upper-right, lower-right. A rotated, skewed or flipped
    // quad fails this test and is drawn as triangles.
    const bool upright = cmd.kind == UiDrawCommand::Kind::Quad && q[0].x == q[1].x && q[2].x == q[3].x && q[1].y == q[2].y &&
                         q[0].y == q[3].y && q[0].x < q[2].x && q[0].y < q[1].y;
    if (upright) {
        // An upright rectangle: a fill, or a copy (of a copy scaled to its size when it shows
        // the whole sprite).
        SDL_FRect dst{c.X(q[0].x), c.Y(H - q[1].y), (q[2].x - q[0].x) * c.scale, (q[1].y - q[0].y) * c.scale};
        if (!cmd.sprite) {
            SDL_SetRenderDrawColor(r, col.r, col.g, col.b, col.a);
            SDL_RenderFillRectF(r, &dst);
            return;
        }
        const Rect& uv = cmd.uv;
        if (uv.x == 0 && uv.y == 0 && uv.width == 1 && uv.height == 1) {
            // Rounds the edges, not the size, so two sprites that share an edge leave no gap or
            // overlap: edges 10.4 and 20.6 give 10 and 21, and a neighbour starting at 20.6 starts
            // at 21.
            int x0 = static_cast<int>(std::lround(dst.x)), y0 = static_cast<int>(std::lround(dst.y));
            int x1 = static_cast<int>(std::lround(dst.x + dst.w)), y1 = static_cast<int>(std::lround(dst.y + dst.h));
            if (x1 <= x0 || y1 <= y0) return;
            SDL_Rect src;
            bool tinted = false;
            const uint32_t rgb = static_cast<uint32_t>(col.r) << 16 | static_cast<uint32_t>(col.g) << 8 | col.b;
            SDL_Texture* tex = c.textures.Sized(*cmd.sprite, cmd.greyscale, x1 - x0, y1 - y0, rgb, src, tinted);
            if (!tex) return;
            SDL_Rect whole{x0, y0, x1 - x0, y1 - y0};
            // A tinted copy already has the colour in its pixels, so only alpha is applied; using
            // col again would tint it twice.
            Modulate(tex, tinted ? SDL_Color{255, 255, 255, col.a} : col);
            SDL_RenderCopy(r, tex, &src, &whole);
            return;
        }
    }
    SDL_Texture* tex = nullptr;
    float u0 = 0, v0 = 0, uw = 1, vh = 1;  // the sprite's region in texture coordinates
    if (cmd.sprite) {
        tex = c.textures.Get(*cmd.sprite, cmd.greyscale);
        if (!tex) return;
        int tw = 0, th = 0;
        SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
        const Sprite& s = *cmd.sprite;
        // Narrows the coordinates to the sprite's region: one 64 wide at x 128 of a 256 wide
        // texture gets u0 0.5 and uw 0.25. Otherwise the whole texture is used.
        if (!s.placeholder && !s.texturePath.empty() && tw > 0 && th > 0 && s.width > 0 && s.height > 0) {
            u0 = static_cast<float>(s.regionX) / tw;
            v0 = static_cast<float>(s.regionY) / th;
            uw = static_cast<float>(s.width) / tw;
            vh = static_cast<float>(s.height) / th;
        }
    }
    // Sprite coordinates run from the lower-left; texture ones from the top-left.
    auto vertex = [&](Vector2 p, Vector2 uv) {
        return SDL_Vertex{{c.X(p.x), c.Y(H - p.y)}, col, {u0 + uv.x * uw, v0 + (1 - uv.y) * vh}};
    };
    if (cmd.kind == UiDrawCommand::Kind::Quad) {
        const Rect& uv = cmd.uv;
        if (uv.xMin() >= 0 && uv.xMax() <= 1 && uv.yMin() >= 0 && uv.yMax() <= 1) {
            SDL_Vertex v[4] = {
                vertex(q[0], {uv.xMin(), uv.yMin()}),
                vertex(q[1], {uv.xMin(), uv.yMax()}),
                vertex(q[2], {uv.xMax(), uv.yMax()}),
                vertex(q[3], {uv.xMax(), uv.yMin()}),
            };
            const int idx[6] = {0, 1, 2, 0, 2, 3};
            SDL_RenderGeometry(r, tex, v, 4, idx, 6);
            return;
        }
        // A picture range beyond 0..1 repeats: one piece of the quad per whole picture crossed.
        const std::vector<Span> xs = RepeatSpans(uv.xMin(), uv.xMax()), ys = RepeatSpans(uv.yMin(), uv.yMax());
        const Vector2 origin = cmd.corners[0], across = cmd.corners[3] - cmd.corners[0],
                      up = cmd.corners[1] - cmd.corners[0];
        // Places a point by its share along the bottom and left edges. Only corners 0, 1 and 3 are
        // used, so the quad is taken to be a parallelogram.
        auto at = [&](float a, float b) { return origin + across * a + up * b; };
        std::vector<SDL_Vertex> v;
        std::vector<int> idx;
        v.reserve(xs.size() * ys.size() * 4);
        idx.reserve(xs.size() * ys.size() * 6);
        for (const Span& x : xs)
            for (const Span& y : ys) {
                // Indices count from the piece's own first vertex: the second piece uses 4, 5, 6
                // and 4, 6, 7.
                const int first = static_cast<int>(v.size());
                v.insert(v.end(), {vertex(at(x.a0, y.a0), {x.u0, y.u0}), vertex(at(x.a0, y.a1), {x.u0, y.u1}),
                                   vertex(at(x.a1, y.a1), {x.u1, y.u1}), vertex(at(x.a1, y.a0), {x.u1, y.u0})});
                idx.insert(idx.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
            }
        if (!v.empty())
            SDL_RenderGeometry(r, tex, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
        return;
    }
    vertices_.clear();
    const Vector2* points = list.VerticesOf(cmd);
    const Vector2* uvs = list.UvsOf(cmd);
    for (uint32_t i = 0; i < cmd.vertexCount; ++i) vertices_.push_back(vertex(points[i], uvs[i]));
    // Without indices SDL takes the vertices three at a time, each three being one triangle.
    if (!vertices_.empty()) SDL_RenderGeometry(r, tex, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

}  // namespace engine::ui
