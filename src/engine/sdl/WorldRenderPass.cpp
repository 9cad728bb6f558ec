/*
 * Draws the scene's world renderers in the order the render list sorts them, so later ones cover
 * earlier ones. Each is sent to a routine for its kind, which works out size and position in
 * target pixels from the camera, skips what would not be visible, tints a texture and copies it;
 * lines are built from coloured triangles instead. Upright sprites and text take a quicker path on
 * whole pixels, while turned or mirrored ones use fractional rectangles and a pivot. The sorted
 * list and the line buffers are members, so their memory is reused between frames.
 */
#include "engine/sdl/WorldRenderPass.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/RenderList.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/WorldText.h"
#include "engine/sdl/SdlText.h"
#include "engine/sdl/SdlTextureCache.h"

namespace engine {

namespace {
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// World position to the target's pixel coordinates (y down).
SDL_FPoint ToPixels(const RenderContext& c, Vector3 world) {
    // The camera's screen position has y up, so it is flipped against the context's height before
    // being mapped to the target.
    Vector3 s = c.camera->WorldToScreenPoint(world);
    return {c.X(s.x), c.Y(static_cast<float>(c.height) - s.y)};
}

// Target pixels per world unit.
float PixelsPerUnit(const RenderContext& c) { return c.scale / c.camera->WorldUnitsPerPixel(); }

// Tests a square of half-side `radius` around the centre, so it may keep something just outside
// the view but does not drop anything that fits in that square.
bool OffScreen(const RenderContext& c, SDL_FPoint centre, float radius) {
    return centre.x + radius < c.X(0) || centre.y + radius < c.Y(0) || centre.x - radius > c.X(static_cast<float>(c.width)) ||
           centre.y - radius > c.Y(static_cast<float>(c.height));
}

// A white, opaque tint leaves the copy unmodulated (the renderers' plain path).
void Tint(SDL_Texture* t, Color c) {
    // The modulation stays on the texture, which is shared through the caches, so it must be set
    // before each copy or the previous user's colour would carry over.
    SDL_SetTextureColorMod(t, Byte(c.r), Byte(c.g), Byte(c.b));
    SDL_SetTextureAlphaMod(t, Byte(c.a));
}

// Packs red, green and blue as 0xRRGGBB and leaves alpha out: (1, 0.5, 0) gives 0xFF8000.
uint32_t Rgb(Color c) {
    return static_cast<uint32_t>(Byte(c.r)) << 16 | static_cast<uint32_t>(Byte(c.g)) << 8 | Byte(c.b);
}

// True when the angle turns nothing.
bool Upright(float degrees) { return std::fmod(degrees, 360.0f) == 0.0f; }
}  // namespace

void WorldRenderPass::Render(SDL_Renderer* renderer, const RenderContext& context) {
    if (!context.camera) return;
    context.scene.GetSystem<RenderList>().Sorted(sorted_);
    for (Renderer* r : sorted_) {
        // The first matching type wins, and renderers of other kinds are passed over.
        if (auto* s = dynamic_cast<SpriteRenderer*>(r)) DrawSprite(renderer, context, *s);
        else if (auto* p = dynamic_cast<ParticleSystem*>(r)) DrawParticles(renderer, context, *p);
        else if (auto* l = dynamic_cast<LineRenderer*>(r)) DrawLine(renderer, context, *l);
        else if (auto* t = dynamic_cast<WorldText*>(r)) DrawText(renderer, context, *t);
    }
}

void WorldRenderPass::DrawSprite(SDL_Renderer* r, const RenderContext& c, const SpriteRenderer& s) {
    const SpritePtr& sp = s.sprite();
    if (!sp || sp->width <= 0 || sp->height <= 0 || s.color().a <= 0) return;
    const Transform& t = s.transform();
    Vector3 scale = t.lossyScale();
    float ppu = PixelsPerUnit(c);
    Vector2 size = sp->worldSize();
    // The sign of the scale is dropped here and comes back below as mirroring.
    float w = size.x * std::fabs(scale.x) * ppu, h = size.y * std::fabs(scale.y) * ppu;
    if (w < 0.01f || h < 0.01f) return;
    SDL_FPoint at = ToPixels(c, t.position());
    // The position is the pivot, not the middle. With the pivot inside the sprite no corner is
    // farther away than the diagonal, which is less than w + h: 50 against 70 for a 30 x 40
    // sprite.
    if (OffScreen(c, at, w + h)) return;
    const bool grey = s.material()->greyscale();
    // A negative scale and a flip cancel each other out.
    bool flipX = s.flipX() != (scale.x < 0), flipY = s.flipY() != (scale.y < 0);
    const float angle = t.eulerAngles().z;
    if (Upright(angle) && !flipX && !flipY) {
        // Whole pixels: a sprite shown at one size is then a plain copy of a copy scaled once.
        int pw = std::max(1, static_cast<int>(std::lround(w))), ph = std::max(1, static_cast<int>(std::lround(h)));
        SDL_Rect src;
        bool tinted = false;
        SDL_Texture* tex = c.textures.Sized(*sp, grey, pw, ph, Rgb(s.color()), src, tinted);
        if (!tex) return;
        // The pivot is a fraction counted from the bottom left, hence the 1 - y. A 40 x 60 sprite
        // with pivot (0.5, 0) at (100, 200) lands with its top left at (80, 140).
        SDL_Rect dst{static_cast<int>(std::lround(at.x - sp->pivot.x * pw)), static_cast<int>(std::lround(at.y - (1 - sp->pivot.y) * ph)),
                     pw, ph};
        // A tinted copy already holds the colour; applying it again would darken the sprite, so
        // only alpha remains.
        Tint(tex, tinted ? Color(1, 1, 1, s.color().a) : s.color());
        SDL_RenderCopy(r, tex, &src, &dst);
        return;
    }
    SDL_Texture* tex = c.textures.Get(*sp, grey);
    if (!tex) return;
    SDL_FPoint pivot{sp->pivot.x * w, (1 - sp->pivot.y) * h};
    // SDL mirrors the picture inside its rectangle, so the pivot must move to the other side to
    // stay on the same spot of the picture: 20 of 80 becomes 60.
    if (flipX) pivot.x = w - pivot.x;
    if (flipY) pivot.y = h - pivot.y;
    SDL_FRect dst{at.x - pivot.x, at.y - pivot.y, w, h};
    SDL_Rect src{sp->regionX, sp->regionY, sp->width, sp->height};
    // Placeholders and pictures from memory fill their texture, so no source rectangle is needed.
    const SDL_Rect* srcPtr = sp->placeholder || sp->texturePath.empty() ? nullptr : &src;
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    Tint(tex, s.color());
    // SDL turns clockwise for positive angles, so the sign is reversed.
    SDL_RenderCopyExF(r, tex, srcPtr, &dst, -angle, &pivot, static_cast<SDL_RendererFlip>(flip));
}

void WorldRenderPass::DrawLine(SDL_Renderer* r, const RenderContext& c, const LineRenderer& l) {
    std::vector<Vector3>& pts = linePoints_;
    l.WorldPositions(pts);
    if (pts.size() < 2) return;
    // Repeating the first point makes the loop below draw the closing segment as well.
    if (l.loop()) pts.push_back(pts.front());
    std::vector<float>& along = lineAlong_;
    along.assign(pts.size(), 0);
    // Distance covered up to each point, so that width and colour change evenly with length and
    // not with the number of points.
    for (size_t i = 1; i < pts.size(); ++i) along[i] = along[i - 1] + Vector3::Distance(pts[i - 1], pts[i]);
    // When all points coincide the length is 0, and 1 stands in to avoid dividing by it.
    float total = along.back() > 0 ? along.back() : 1;
    float ppu = PixelsPerUnit(c);
    float scale = std::fabs(l.transform().lossyScale().x);
    // Points given in world space do not follow the transform's scale, so the width does not
    // either.
    if (l.useWorldSpace()) scale = 1;
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        SDL_FPoint a = ToPixels(c, pts[i]), b = ToPixels(c, pts[i + 1]);
        float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
        // Too short to have a direction; the division by its length below would fail.
        if (len < 1e-3f) continue;
        float ta = along[i] / total, tb = along[i + 1] / total;
        // Half the width, as it is laid off to both sides: from width 2 to 6, the middle of the
        // line is 4 wide and gives 2 units each way, then converted to pixels.
        float wa = Mathf::LerpUnclamped(l.startWidth(), l.endWidth(), ta) * scale * ppu / 2;
        float wb = Mathf::LerpUnclamped(l.startWidth(), l.endWidth(), tb) * scale * ppu / 2;
        // The segment's direction turned by a right angle, at length 1.
        float nx = -dy / len, ny = dx / len;
        SDL_Color ca = ToSdl(Color::Lerp(l.startColor(), l.endColor(), ta));
        SDL_Color cb = ToSdl(Color::Lerp(l.startColor(), l.endColor(), tb));
        SDL_Vertex v[4] = {
            {{a.x + nx * wa, a.y + ny * wa}, ca, {0, 0}},
            {{a.x - nx * wa, a.y - ny * wa}, ca, {0, 0}},
            {{b.x + nx * wb, b.y + ny * wb}, cb, {0, 0}},
            {{b.x - nx * wb, b.y - ny * wb}, cb, {0, 0}},
        };
        // Two triangles that share the diagonal from corner 0 to corner 3. The corner colours
        // blend across them.
        const int idx[6] = {0, 1, 3, 0, 3, 2};
        SDL_RenderGeometry(r, nullptr, v, 4, idx, 6);
    }
}

void WorldRenderPass::DrawParticles(SDL_Renderer* r, const RenderContext& c, const ParticleSystem& p) {
    if (p.particles().empty()) return;
    const SpritePtr& sp = p.config().sprite;
    // Looked up once for the whole system; particles without a sprite use the soft dot.
    SDL_Texture* tex = sp ? c.textures.Get(*sp, p.material()->greyscale()) : c.textures.Dot();
    if (!tex) return;
    float ppu = PixelsPerUnit(c);
    for (const auto& q : p.particles()) {
        float size = q.size * ppu;
        // Particles under half a pixel or fully transparent would not show.
        if (size < 0.5f || q.color.a <= 0) continue;
        SDL_FPoint at = ToPixels(c, q.position);
        if (OffScreen(c, at, size)) continue;
        SDL_FRect dst{at.x - size / 2, at.y - size / 2, size, size};
        // Set for each particle, since they all share one texture but have their own colours.
        Tint(tex, q.color);
        SDL_RenderCopyF(r, tex, nullptr, &dst);
    }
}

void WorldRenderPass::DrawText(SDL_Renderer* r, const RenderContext& c, const WorldText& t) {
    const std::string& plain = t.PlainText();
    if (plain.empty() || t.color().a <= 0) return;
    float height = t.fontSize() * std::fabs(t.transform().lossyScale().y) * PixelsPerUnit(c);
    if (height < 1) return;
    // Limits the sizes text is rasterised at; heights outside the range are reached by scaling the
    // texture.
    int raster = std::clamp(static_cast<int>(std::lround(height)), 4, 256);
    int w = 0, h = 0;
    SDL_Texture* tex = c.text.Texture(r, plain, raster, &w, &h);
    if (!tex || h <= 0) return;
    // Rasterised at the whole pixel size nearest the height: drawn at its own size.
    float k = std::fabs(height - static_cast<float>(raster)) < 0.5f ? 1.0f : height / static_cast<float>(raster);
    float dw = static_cast<float>(w) * k, dh = static_cast<float>(h) * k;
    SDL_FPoint at = ToPixels(c, t.transform().position());
    float x = at.x - dw / 2;
    if (t.alignment() == WorldText::Alignment::Left) x = at.x;
    else if (t.alignment() == WorldText::Alignment::Right) x = at.x - dw;
    SDL_FRect dst{x, at.y - dh / 2, dw, dh};
    // The text's own position within the rectangle, so turning goes around that anchor whatever
    // the alignment.
    SDL_FPoint pivot{at.x - x, dh / 2};
    Tint(tex, t.color());
    const float angle = t.transform().eulerAngles().z;
    if (Upright(angle) && k == 1.0f) {
        // Rounded to whole pixels, so the glyphs are copied one to one and stay sharp.
        SDL_Rect whole{static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)), w, h};
        SDL_RenderCopy(r, tex, nullptr, &whole);
        return;
    }
    SDL_RenderCopyExF(r, tex, nullptr, &dst, -angle, &pivot, SDL_FLIP_NONE);
}

}  // namespace engine
