#pragma once
// The window face's textures for sprites: the PNG's pixels for a sprite with a file, or a drawn
// placeholder (a rounded tile in the sprite's colour with its short label) for one without, or
// whose file cannot be decoded. A greyed copy is made on demand for the greyscale material.
// Textures belong to one SDL renderer and live until Clear or the cache's end.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/Sprite.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class SdlText;

class SdlTextureCache {
public:
    SdlTextureCache(SDL_Renderer* renderer, SdlText& text);
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // The whole picture the sprite's region lies in; null only when SDL cannot make a texture.
    SDL_Texture* Get(const Sprite& sprite, bool greyscale = false);
    // A soft white dot for particles.
    SDL_Texture* Dot();
    void Clear();
    size_t size() const { return textures_.size(); }

    // The placeholder picture of a sprite, drawn into a new RGBA surface (the caller frees it).
    SDL_Surface* DrawPlaceholder(const Sprite& sprite);
    // Turns an RGBA32 surface grey in place.
    static void Desaturate(SDL_Surface* rgba);

private:
    SDL_Surface* LoadSurface(const Sprite& sprite);

    SDL_Renderer* renderer_;
    SdlText& text_;
    std::unordered_map<std::string, SDL_Texture*> textures_;
    std::unordered_map<std::string, bool> reported_;  // files that failed to decode
};

}  // namespace engine
