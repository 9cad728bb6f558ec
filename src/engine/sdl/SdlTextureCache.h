#pragma once
// The window face's textures for sprites: the PNG's pixels for a sprite with a file, or a drawn
// placeholder (a rounded tile in the sprite's colour with its short label) for one without, or
// whose file cannot be decoded. A greyed copy is made on demand for the greyscale material.
// Pictures are kept in the 32-bit format SDL's blitters handle fastest (ARGB8888). A sprite shown
// at one size and tint frame after frame gets a copy scaled to that size and tinted once, so it
// is drawn unscaled and unmodulated.
// Textures belong to one SDL renderer and live until Clear or the cache's end; looking one up
// builds no string.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Sprite.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Rect;

namespace engine {

class SdlText;

class SdlTextureCache {
public:
    // The format of every picture the cache makes.
    static constexpr uint32_t kFormat = 0x16362004u;  // SDL_PIXELFORMAT_ARGB8888

    SdlTextureCache(SDL_Renderer* renderer, SdlText& text);
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // The whole picture the sprite's region lies in; null only when SDL cannot make a texture.
    SDL_Texture* Get(const Sprite& sprite, bool greyscale = false);
    // The sprite drawn `width` x `height` target pixels with a tint (red, green, blue 0..255):
    // `source` is the part of the returned texture to copy. Once the sprite was asked for at that
    // size and tint on this frame or the last, the texture is a copy scaled to it with the tint
    // applied (source its whole, `tinted` set), so the copy needs neither scaling nor colouring.
    SDL_Texture* Sized(const Sprite& sprite, bool greyscale, int width, int height, uint32_t tintRgb, SDL_Rect& source,
                       bool& tinted);
    // A soft white dot for particles.
    SDL_Texture* Dot();
    void Clear();
    size_t size() const { return textures_.size(); }
    // Scaled (and tinted) copies made.
    size_t scaledCount() const;
    // Counts frames, and drops scaled copies not drawn for a while.
    void BeginFrame();

    // The placeholder picture of a sprite, drawn into a new RGBA surface (the caller frees it).
    SDL_Surface* DrawPlaceholder(const Sprite& sprite);
    // Turns an RGBA32 surface grey in place.
    static void Desaturate(SDL_Surface* rgba);

private:
    struct Key {
        std::string name;  // the texture key, or the sprite's name for a placeholder
        bool placeholder;
        bool grey;
    };
    struct KeyView {
        std::string_view name;
        bool placeholder;
        bool grey;
    };
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(const KeyView& k) const;
        size_t operator()(const Key& k) const { return (*this)(KeyView{k.name, k.placeholder, k.grey}); }
    };
    struct KeyEqual {
        using is_transparent = void;
        static KeyView View(const Key& k) { return {k.name, k.placeholder, k.grey}; }
        static KeyView View(const KeyView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            KeyView x = View(a), y = View(b);
            return x.name == y.name && x.placeholder == y.placeholder && x.grey == y.grey;
        }
    };
    struct Entry {
        SDL_Texture* texture = nullptr;
        SDL_Surface* pixels = nullptr;  // kept for the scaled copies
    };
    // A region of a picture at a size.
    struct SizedKey {
        const SDL_Texture* texture;
        int x, y, w, h;  // the region
        int width, height;
        uint32_t tint;  // 0xRRGGBB
        bool operator==(const SizedKey&) const = default;
    };
    struct SizedHash {
        size_t operator()(const SizedKey& k) const;
    };
    struct Scaled {
        SDL_Texture* texture = nullptr;  // null until it was asked for twice
        int lastFrame = 0;
    };

    SDL_Surface* LoadSurface(const Sprite& sprite);
    const Entry* Find(const Sprite& sprite, bool greyscale);
    void DropScaled(const SDL_Texture* of);

    SDL_Renderer* renderer_;
    SdlText& text_;
    std::unordered_map<Key, Entry, KeyHash, KeyEqual> textures_;
    std::unordered_map<SizedKey, Scaled, SizedHash> scaled_;
    std::unordered_map<std::string, bool> reported_;  // files that failed to decode
    SDL_Texture* dot_ = nullptr;
    int frame_ = 0;
};

}  // namespace engine
