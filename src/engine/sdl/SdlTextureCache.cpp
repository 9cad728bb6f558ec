/*
 * Turns sprites into SDL textures and keeps them. A lookup goes through one shared path that, on a
 * miss, decodes the picture or draws a placeholder, greys it if asked, converts it to the cache's
 * format and stores both texture and pixels. The pixels stay because scaled and tinted copies are
 * made from them on the CPU. Those copies live in a second map keyed by the source texture's
 * address, so both maps have to be emptied together. The frame counter decides when a size is
 * steady enough to earn a copy and when an unused one goes, so it must advance once per frame.
 */
#include "engine/sdl/SdlTextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/PngHeader.h"
#include "engine/SpriteLibrary.h"
#include "engine/sdl/SdlText.h"

namespace engine {

namespace {
// Clamping first keeps the cast in range, and the result is rounded rather than cut: 0.5 gives
// 127.5, stored as 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Writes the bytes in memory order, which is the layout of RGBA32. There is no bounds check, and
// the surface must have 4 bytes per pixel and be locked by the caller.
void PutPixel(SDL_Surface* s, int x, int y, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
    Uint8* p = row + x * 4;
    p[0] = r;
    p[1] = g;
    p[2] = b;
    p[3] = a;
}

// Distance from (x, y) to a rounded rectangle's edge, negative inside.
float RoundedRectDistance(float x, float y, float w, float h, float radius) {
    // Measures from the inner rectangle left when the radius is taken off each side. For a 100 x
    // 100 tile with radius 18, the centre gives qx = qy = -32 and so -50, while the middle of the
    // right edge gives qx = 18 and so 0.
    float qx = std::fabs(x - w / 2) - (w / 2 - radius);
    float qy = std::fabs(y - h / 2) - (h / 2 - radius);
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}
}  // namespace

// The header spells the format as a plain number so that it needs no SDL include; this stops the
// build if the two ever differ.
static_assert(SdlTextureCache::kFormat == SDL_PIXELFORMAT_ARGB8888);

namespace {
// A texture of the cache's format holding the surface's pixels (which are in that format).
SDL_Texture* MakeTexture(SDL_Renderer* renderer, SDL_Surface* pixels) {
    SDL_Texture* t = SDL_CreateTexture(renderer, SdlTextureCache::kFormat, SDL_TEXTUREACCESS_STATIC, pixels->w, pixels->h);
    // If the renderer refuses a texture of this format, SDL picks one it supports and converts the
    // pixels.
    if (!t) return SDL_CreateTextureFromSurface(renderer, pixels);
    SDL_LockSurface(pixels);
    SDL_UpdateTexture(t, nullptr, pixels->pixels, pixels->pitch);
    SDL_UnlockSurface(pixels);
    return t;
}

// Folds one value into a running hash. The order of the calls matters, so 10 x 20 and 20 x 10
// normally hash differently.
size_t Mix(size_t h, size_t v) { return h ^ (v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2)); }
}  // namespace

size_t SdlTextureCache::KeyHash::operator()(const KeyView& k) const {
    // The two flags take a bit each, so a grey placeholder mixes in 3 and a plain picture 0.
    return Mix(std::hash<std::string_view>()(k.name), (k.placeholder ? 1u : 0u) | (k.grey ? 2u : 0u));
}

// The tint is left out: copies that differ only in tint share a hash and are told apart by the
// key's equality.
size_t SdlTextureCache::SizedHash::operator()(const SizedKey& k) const {
    size_t h = std::hash<const void*>()(k.texture);
    for (int v : {k.x, k.y, k.w, k.h, k.width, k.height}) h = Mix(h, static_cast<size_t>(v));
    return h;
}

// Both are borrowed. The renderer has to live until Clear has destroyed the textures, and the text
// object for as long as placeholders may be drawn.
SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer, SdlText& text) : renderer_(renderer), text_(text) {}

SdlTextureCache::~SdlTextureCache() { Clear(); }

// Frees everything made so far and leaves the cache usable, so pictures load again on demand.
// Pointers handed out earlier become invalid. The list of files already reported is kept, so their
// warnings are not repeated.
void SdlTextureCache::Clear() {
    // The keys here hold addresses of textures destroyed below. If they stayed, a new texture at a
    // reused address could match an old copy.
    for (auto& [k, sc] : scaled_)
        if (sc.texture) SDL_DestroyTexture(sc.texture);
    scaled_.clear();
    for (auto& [k, e] : textures_) {
        if (e.texture) SDL_DestroyTexture(e.texture);
        if (e.pixels) SDL_FreeSurface(e.pixels);
    }
    textures_.clear();
    if (dot_) SDL_DestroyTexture(dot_);
    dot_ = nullptr;
}

// Entries still waiting for a second request have no texture and are not counted.
size_t SdlTextureCache::scaledCount() const {
    size_t n = 0;
    for (const auto& [k, sc] : scaled_) n += sc.texture ? 1 : 0;
    return n;
}

void SdlTextureCache::BeginFrame() {
    ++frame_;
    if (frame_ % 120 != 0) return;
    // Sizes not drawn for five seconds or so (an animation's passing sizes) are dropped.
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        // With a sweep only every 120 frames, an entry goes 301 to 420 frames after its last use.
        // At frame 600, one last used at 299 is dropped and one from 300 stays. Entries that never
        // got a texture are dropped by the same rule.
        if (it->second.lastFrame < frame_ - 300) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = scaled_.erase(it);
        } else {
            ++it;
        }
    }
}

// Other formats are left untouched, since the loop relies on red, green and blue being the first
// three bytes.
void SdlTextureCache::Desaturate(SDL_Surface* s) {    if (!s || s->format->format != SDL_PIXELFORMAT_RGBA32) return;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x, p += 4) {
            // A weighted brightness: pure red (255, 0, 0) becomes 76 in all three channels. Alpha
            // is not changed.
            Uint8 l = static_cast<Uint8>(std::lround(0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]));
            p[0] = p[1] = p[2] = l;
        }
    }
    SDL_UnlockSurface(s);
}

SDL_Surface* SdlTextureCache::DrawPlaceholder(const Sprite& sprite) {
    // A missing size falls back to the default. The lower bound of 8 also keeps the label's room
    // from going negative: with the smallest border of 2, 8 - 4 * 2 is 0.
    int w = std::clamp(sprite.width > 0 ? sprite.width : SpriteLibrary::kPlaceholderSize, 8, 2048);
    int h = std::clamp(sprite.height > 0 ? sprite.height : SpriteLibrary::kPlaceholderSize, 8, 2048);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    Color fill = sprite.placeholder ? sprite.placeholderColor : SpriteLibrary::PlaceholderColor(sprite.name);
    Color edge{fill.r * 0.55f, fill.g * 0.55f, fill.b * 0.55f, 1};
    // A 100 x 100 tile gets corners of radius 18 and a border of 5.
    float radius = std::min(w, h) * 0.18f, border = std::max(2.0f, std::min(w, h) * 0.05f);
    SDL_LockSurface(s);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Sampled at the pixel's centre. Alpha falls from 1 at half a pixel inside the edge to
            // 0 at half a pixel outside, and is one half on the edge itself.
            float d = RoundedRectDistance(x + 0.5f, y + 0.5f, static_cast<float>(w), static_cast<float>(h), radius);
            float alpha = std::clamp(0.5f - d, 0.0f, 1.0f);  // antialiased outer edge
            const Color& c = d > -border ? edge : fill;
            PutPixel(s, x, y, Byte(c.r), Byte(c.g), Byte(c.b), Byte(alpha));
        }
    SDL_UnlockSurface(s);

    std::string label = sprite.placeholder && !sprite.placeholderLabel.empty() ? sprite.placeholderLabel
                                                                                : SpriteLibrary::PlaceholderLabel(sprite.name);
    // Without a label surface the bare tile is still a valid placeholder. The text is asked for at
    // two fifths of the tile's height, 40 pixels for a height of 100.
    if (SDL_Surface* t = text_.RenderSurface(label, std::max(8, h * 2 / 5))) {
        // Fit the label inside the tile with a margin, keeping its proportions.
        float k = std::min(1.0f, std::min((w - 4 * border) / static_cast<float>(t->w), (h - 4 * border) / static_cast<float>(t->h)));
        SDL_Rect dst{0, 0, std::max(1, static_cast<int>(t->w * k)), std::max(1, static_cast<int>(t->h * k))};
        dst.x = (w - dst.w) / 2;
        dst.y = (h - dst.h) / 2;
        SDL_SetSurfaceBlendMode(t, SDL_BLENDMODE_BLEND);
        // A dark shadow first, so the white label reads on light colours too.
        SDL_Rect shadow{dst.x + std::max(1, dst.h / 16), dst.y + std::max(1, dst.h / 16), dst.w, dst.h};
        SDL_SetSurfaceColorMod(t, 0, 0, 0);
        SDL_SetSurfaceAlphaMod(t, 150);
        SDL_BlitScaled(t, nullptr, s, &shadow);
        // The same surface is drawn twice, so the shadow's black and partial alpha must be undone
        // before the label itself.
        SDL_SetSurfaceColorMod(t, 255, 255, 255);
        SDL_SetSurfaceAlphaMod(t, 255);
        SDL_BlitScaled(t, nullptr, s, &dst);
        SDL_FreeSurface(t);
    }
    return s;
}

// Returns a new RGBA32 surface that the caller frees, or null when not even a placeholder could be
// made. Pictures held in memory are tried first, then sprites without a file get a placeholder,
// then the file is decoded.
SDL_Surface* SdlTextureCache::LoadSurface(const Sprite& sprite) {
    if (!sprite.placeholder && sprite.texturePath.empty() && sprite.pngBytes && !sprite.pngBytes->empty()) {
        const std::string& png = *sprite.pngBytes;
        // The last argument makes the loader close the stream. The bytes themselves still belong
        // to the sprite.
        SDL_Surface* raw = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
        if (!raw) {
            Log::Warning("cannot decode the picture \"" + sprite.name + "\": " + IMG_GetError() + "; showing a placeholder");
            return DrawPlaceholder(sprite);
        }
        // A decoder may return palette or 24-bit pixels, while the greying step accepts RGBA32
        // only.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        return rgba ? rgba : DrawPlaceholder(sprite);
    }
    if (sprite.placeholder || sprite.texturePath.empty()) return DrawPlaceholder(sprite);
    SDL_Surface* raw = IMG_Load(sprite.texturePath.c_str());
    if (!raw) {
        // The same file can be tried again, for its grey copy or after Clear, so the warning is
        // given once per path.
        if (!reported_[sprite.texturePath]) {
            reported_[sprite.texturePath] = true;
            Log::Warning("cannot decode \"" + sprite.texturePath + "\": " + IMG_GetError() + "; showing a placeholder");
        }
        // As big as the whole sheet, so every sprite's region of it stays inside the texture.
        Sprite whole = sprite;
        auto sheet = PngHeader::ReadFile(sprite.texturePath);
        // When the header cannot be read either, the sheet is taken to reach at least to this
        // sprite's far edge: a region at 64 that is 32 wide gives 96.
        whole.width = std::min(sheet ? sheet->width : sprite.regionX + sprite.width, 2048);
        whole.height = std::min(sheet ? sheet->height : sprite.regionY + sprite.height, 2048);
        return DrawPlaceholder(whole);
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return rgba ? rgba : DrawPlaceholder(sprite);
}

// Never returns null, but the entry's texture can be. The pointer stays valid until Clear, because
// the map does not move its elements when it grows.
const SdlTextureCache::Entry* SdlTextureCache::Find(const Sprite& sprite, bool greyscale) {
    const bool placeholder = sprite.textureKey.empty();
    // The key only views the sprite's strings, so a hit allocates nothing. The placeholder flag
    // keeps a sprite's name from matching an equal texture key.
    KeyView key{placeholder ? std::string_view(sprite.name) : std::string_view(sprite.textureKey), placeholder, greyscale};
    if (auto it = textures_.find(key); it != textures_.end()) return &it->second;
    Entry e;
    if (SDL_Surface* rgba = LoadSurface(sprite)) {
        // Has to come before the conversion, which changes the byte order greying depends on.
        if (greyscale) Desaturate(rgba);
        e.pixels = SDL_ConvertSurfaceFormat(rgba, kFormat, 0);
        SDL_FreeSurface(rgba);
        if (e.pixels) SDL_SetSurfaceBlendMode(e.pixels, SDL_BLENDMODE_NONE);  // copied as it is
        if (e.pixels) e.texture = MakeTexture(renderer_, e.pixels);
    }
    if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    else Log::Warning(std::string("cannot make a texture for \"") + sprite.name + "\": " + SDL_GetError());
    // A failure is stored too, so a broken picture is not decoded and reported again on every
    // frame.
    return &textures_.emplace(Key{std::string(key.name), placeholder, greyscale}, e).first->second;
}

SDL_Texture* SdlTextureCache::Get(const Sprite& sprite, bool greyscale) { return Find(sprite, greyscale)->texture; }

namespace {
// Multiplies the colours by the tint, as SDL's modulating blitters do (c * m / 255).
void ApplyTint(SDL_Surface* s, uint32_t tint) {
    // A channel of 200 under a tint of 128 becomes 200 * 128 / 255 = 100. Alpha is carried over
    // unchanged.
    const Uint32 mr = (tint >> 16) & 0xff, mg = (tint >> 8) & 0xff, mb = tint & 0xff;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            Uint32 p = row[x];  // ARGB8888
            Uint32 r = ((p >> 16) & 0xff) * mr / 255, g = ((p >> 8) & 0xff) * mg / 255, b = (p & 0xff) * mb / 255;
            row[x] = (p & 0xff000000u) | (r << 16) | (g << 8) | b;
        }
    }
    SDL_UnlockSurface(s);
}
}  // namespace

SDL_Texture* SdlTextureCache::Sized(const Sprite& sprite, bool greyscale, int width, int height, uint32_t tintRgb,
                                    SDL_Rect& source, bool& tinted) {
    // Stays false on each path that returns the full picture, telling the caller to apply the tint
    // itself.
    tinted = false;
    tintRgb &= 0xffffffu;
    const Entry* e = Find(sprite, greyscale);
    // `source` is not set here, so the caller must check for null before using it.
    if (!e->texture || !e->pixels) return e->texture;
    const SDL_Rect whole{0, 0, e->pixels->w, e->pixels->h};
    SDL_Rect region = whole;
    if (!sprite.placeholder && !sprite.texturePath.empty()) {
        SDL_Rect asked{sprite.regionX, sprite.regionY, sprite.width, sprite.height};
        // A region that hangs over the sheet's edge is trimmed: one at 80 that is 40 wide in a
        // sheet of 100 becomes 20 wide.
        if (!SDL_IntersectRect(&asked, &whole, &region)) region = asked;
    }
    source = region;
    constexpr int kLargest = 2048;
    // At its own size and in white the stored picture already is what a copy would be.
    const bool plain = width == region.w && height == region.h && tintRgb == 0xffffffu;
    if (width <= 0 || height <= 0 || width > kLargest || height > kLargest || region.w <= 0 || region.h <= 0 || plain)
        return e->texture;
    // Grey needs no flag in the key, as the grey picture is a different texture.
    SizedKey key{e->texture, region.x, region.y, region.w, region.h, width, height, tintRgb};
    auto it = scaled_.find(key);
    if (it == scaled_.end()) {
        // The first request only leaves a note, so a size passed through once in an animation
        // costs no copy.
        scaled_.emplace(key, Scaled{nullptr, frame_});
        return e->texture;
    }
    Scaled& sc = it->second;
    if (!sc.texture) {
        // First asked for at frame 10, a size gets its copy if asked again at 10 or 11. At 12 it
        // only renews the note and waits for another request.
        const bool steady = sc.lastFrame >= frame_ - 1;  // asked for on this frame or the last
        sc.lastFrame = frame_;
        if (!steady) return e->texture;
        if (SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat)) {
            SDL_Rect from = region, to{0, 0, width, height};
            // Equal sizes mean only the tint differs, so a straight copy keeps the pixels sharp.
            // The linear stretch needs two 32-bit surfaces of one format, which both are.
            int copied = width == region.w && height == region.h ? SDL_LowerBlit(e->pixels, &from, out, &to)
                                                                 : SDL_SoftStretchLinear(e->pixels, &from, out, &to);
            if (copied == 0) {
                if (tintRgb != 0xffffffu) ApplyTint(out, tintRgb);
                sc.texture = MakeTexture(renderer_, out);
            }
            SDL_FreeSurface(out);
        }
        // When the copy could not be made the full picture is drawn instead, and the next steady
        // request tries again.
        if (!sc.texture) return e->texture;
        SDL_SetTextureBlendMode(sc.texture, SDL_BLENDMODE_BLEND);
    }
    sc.lastFrame = frame_;
    source = {0, 0, width, height};
    tinted = true;
    return sc.texture;
}

// Made on first use and kept until Clear. Null if SDL could not make it, in which case the next
// call tries again.
SDL_Texture* SdlTextureCache::Dot() {
    if (dot_) return dot_;
    constexpr int n = 32;
    if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, kFormat)) {
        SDL_LockSurface(s);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                float dx = (x + 0.5f) / n - 0.5f, dy = (y + 0.5f) / n - 0.5f;
                float r = std::sqrt(dx * dx + dy * dy) * 2;  // 0 centre, 1 edge
                float a = std::clamp(1.0f - r, 0.0f, 1.0f);
                // The smooth curve flattens the fade at the centre and the rim: a = 0.5 stays 0.5,
                // while a = 0.25 drops to about 0.16.
                PutPixel(s, x, y, 255, 255, 255, Byte(a * a * (3 - 2 * a)));  // white: the same in any byte order
            }
        SDL_UnlockSurface(s);
        dot_ = MakeTexture(renderer_, s);
        SDL_FreeSurface(s);
    }
    if (dot_) SDL_SetTextureBlendMode(dot_, SDL_BLENDMODE_BLEND);
    return dot_;
}

}  // namespace engine
