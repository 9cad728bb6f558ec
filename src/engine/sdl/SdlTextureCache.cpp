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
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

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
    float qx = std::fabs(x - w / 2) - (w / 2 - radius);
    float qy = std::fabs(y - h / 2) - (h / 2 - radius);
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}
}  // namespace

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer, SdlText& text) : renderer_(renderer), text_(text) {}

SdlTextureCache::~SdlTextureCache() { Clear(); }

void SdlTextureCache::Clear() {
    for (auto& [k, t] : textures_)
        if (t) SDL_DestroyTexture(t);
    textures_.clear();
}

void SdlTextureCache::Desaturate(SDL_Surface* s) {
    if (!s || s->format->format != SDL_PIXELFORMAT_RGBA32) return;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x, p += 4) {
            Uint8 l = static_cast<Uint8>(std::lround(0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]));
            p[0] = p[1] = p[2] = l;
        }
    }
    SDL_UnlockSurface(s);
}

SDL_Surface* SdlTextureCache::DrawPlaceholder(const Sprite& sprite) {
    int w = std::clamp(sprite.width > 0 ? sprite.width : SpriteLibrary::kPlaceholderSize, 8, 2048);
    int h = std::clamp(sprite.height > 0 ? sprite.height : SpriteLibrary::kPlaceholderSize, 8, 2048);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    Color fill = sprite.placeholder ? sprite.placeholderColor : SpriteLibrary::PlaceholderColor(sprite.name);
    Color edge{fill.r * 0.55f, fill.g * 0.55f, fill.b * 0.55f, 1};
    float radius = std::min(w, h) * 0.18f, border = std::max(2.0f, std::min(w, h) * 0.05f);
    SDL_LockSurface(s);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float d = RoundedRectDistance(x + 0.5f, y + 0.5f, static_cast<float>(w), static_cast<float>(h), radius);
            float alpha = std::clamp(0.5f - d, 0.0f, 1.0f);  // antialiased outer edge
            const Color& c = d > -border ? edge : fill;
            PutPixel(s, x, y, Byte(c.r), Byte(c.g), Byte(c.b), Byte(alpha));
        }
    SDL_UnlockSurface(s);

    std::string label = sprite.placeholder && !sprite.placeholderLabel.empty() ? sprite.placeholderLabel
                                                                                : SpriteLibrary::PlaceholderLabel(sprite.name);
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
        SDL_SetSurfaceColorMod(t, 255, 255, 255);
        SDL_SetSurfaceAlphaMod(t, 255);
        SDL_BlitScaled(t, nullptr, s, &dst);
        SDL_FreeSurface(t);
    }
    return s;
}

SDL_Surface* SdlTextureCache::LoadSurface(const Sprite& sprite) {
    if (sprite.placeholder || sprite.texturePath.empty()) return DrawPlaceholder(sprite);
    SDL_Surface* raw = IMG_Load(sprite.texturePath.c_str());
    if (!raw) {
        if (!reported_[sprite.texturePath]) {
            reported_[sprite.texturePath] = true;
            Log::Warning("cannot decode \"" + sprite.texturePath + "\": " + IMG_GetError() + "; showing a placeholder");
        }
        // As big as the whole sheet, so every sprite's region of it stays inside the texture.
        Sprite whole = sprite;
        auto sheet = PngHeader::ReadFile(sprite.texturePath);
        whole.width = std::min(sheet ? sheet->width : sprite.regionX + sprite.width, 2048);
        whole.height = std::min(sheet ? sheet->height : sprite.regionY + sprite.height, 2048);
        return DrawPlaceholder(whole);
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return rgba ? rgba : DrawPlaceholder(sprite);
}

SDL_Texture* SdlTextureCache::Get(const Sprite& sprite, bool greyscale) {
    std::string key = (sprite.textureKey.empty() ? "placeholder:" + sprite.name : sprite.textureKey) + (greyscale ? "#grey" : "");
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    SDL_Surface* s = LoadSurface(sprite);
    SDL_Texture* t = nullptr;
    if (s) {
        if (greyscale) Desaturate(s);
        t = SDL_CreateTextureFromSurface(renderer_, s);
        SDL_FreeSurface(s);
    }
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    else Log::Warning(std::string("cannot make a texture for \"") + sprite.name + "\": " + SDL_GetError());
    textures_[key] = t;
    return t;
}

SDL_Texture* SdlTextureCache::Dot() {
    const std::string key = "#dot";
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    constexpr int n = 32;
    SDL_Texture* t = nullptr;
    if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32)) {
        SDL_LockSurface(s);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                float dx = (x + 0.5f) / n - 0.5f, dy = (y + 0.5f) / n - 0.5f;
                float r = std::sqrt(dx * dx + dy * dy) * 2;  // 0 centre, 1 edge
                float a = std::clamp(1.0f - r, 0.0f, 1.0f);
                PutPixel(s, x, y, 255, 255, 255, Byte(a * a * (3 - 2 * a)));
            }
        SDL_UnlockSurface(s);
        t = SDL_CreateTextureFromSurface(renderer_, s);
        SDL_FreeSurface(s);
    }
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    textures_[key] = t;
    return t;
}

}  // namespace engine
