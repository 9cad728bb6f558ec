/*
 * Turns strings into white textures and caches them by pixel size and text. On a miss, Texture
 * goes through RenderSurface, which checks the script and gets a matching font from Impl::Font. A
 * clock ticks with each lookup and stamps the entry used, and Trim drops the entries with the
 * oldest stamps. The cache owns the textures it returns, so callers must not destroy them or keep
 * them past Trim or ClearTextures.
 */
#include "engine/sdl/SdlText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Log.h"
#include "engine/Paths.h"

namespace engine {

namespace {
// Heights are clamped to this range before the cache lookup, so requests for 300 and 400 share the
// entry for 256.
constexpr int kMinPixels = 4;
constexpr int kMaxPixels = 256;
constexpr size_t kMaxCachedTextures = 256;

// Folders are searched in turn, so either name in the game's own fonts folder wins over the
// system's. The error code keeps a missing folder from throwing; nothing found gives an empty
// path.
std::string FindFontFile(bool arabic) {
    std::vector<std::string> names = arabic ? std::vector<std::string>{"NotoSansArabic-Regular.ttf", "NotoNaskhArabic-Regular.ttf"}
                                            : std::vector<std::string>{"NotoSans-Regular.ttf", "DejaVuSans.ttf"};
    std::vector<std::string> folders = {Paths::Join(Paths::AssetsFolder(), "fonts"), "/usr/share/fonts/truetype/noto",
                                        "/usr/share/fonts/truetype/dejavu"};
    std::error_code ec;
    for (const auto& f : folders)
        for (const auto& n : names) {
            std::string p = Paths::Join(f, n);
            if (std::filesystem::is_regular_file(p, ec)) return p;
        }
    return {};
}

// Decodes one UTF-8 code point at s[i], advancing i; malformed bytes give U+FFFD.
uint32_t NextCodePoint(const std::string& s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    // The lead byte tells how many bytes follow; 0x80 to 0xBF cannot start a character and gives
    // -1.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    // Keeps the lead byte's payload bits. For D8 A7: 0xD8 & 0x1F = 0x18, shifted by 6 is 0x600,
    // and 0x27 from the second byte makes U+0627.
    uint32_t cp = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so decoding resumes with it. The lead byte already
        // was, so a caller's loop still moves on.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}
}  // namespace

struct SdlText::Impl {
    struct Entry {
        SDL_Texture* texture;
        SDL_Renderer* renderer;
        int w, h;
        uint64_t lastUse;
    };
    // Textures by pixel size and text; looked up without building a key.
    struct Key {
        int px;
        std::string text;
    };
    struct KeyView {
        int px;
        std::string_view text;
    };
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(const KeyView& k) const { return std::hash<std::string_view>()(k.text) * 31u + static_cast<size_t>(k.px); }
        // Forwards to the view's hash, because a stored Key and a KeyView of equal content must
        // hash alike for the lookup to find it.
        size_t operator()(const Key& k) const { return (*this)(KeyView{k.px, k.text}); }
    };
    struct KeyEqual {
        using is_transparent = void;
        static KeyView View(const Key& k) { return {k.px, k.text}; }
        static KeyView View(const KeyView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return View(a).px == View(b).px && View(a).text == View(b).text;
        }
    };
    // By pixel size and whether the Arabic file is used. A null font records a failed open, which
    // is then neither retried nor logged again.
    std::map<std::pair<int, bool>, TTF_Font*> fonts;
    std::string latinPath, arabicPath;
    bool searched = false;
    std::unordered_map<Key, Entry, KeyHash, KeyEqual> textures;
    uint64_t clock = 0;

    void Search() {
        if (searched) return;
        // Set before looking, so a failed search is not repeated and warns once.
        searched = true;
        latinPath = FindFontFile(false);
        arabicPath = FindFontFile(true);
        if (latinPath.empty()) Log::Warning("no font found; world text will not be drawn");
    }

    TTF_Font* Font(int px, bool arabic) {
        Search();
        // Without an Arabic font such text falls back to the Latin file, and shares its cache
        // entry because the key holds useArabic, not arabic.
        const std::string& path = arabic && !arabicPath.empty() ? arabicPath : latinPath;
        if (path.empty() || !TTF_WasInit()) return nullptr;
        bool useArabic = arabic && !arabicPath.empty();
        auto key = std::make_pair(px, useArabic);
        if (auto it = fonts.find(key); it != fonts.end()) return it->second;
        TTF_Font* f = TTF_OpenFont(path.c_str(), px);
        if (!f) {
            Log::Warning("cannot open font \"" + path + "\": " + TTF_GetError());
        } else if (useArabic) {
            TTF_SetFontDirection(f, TTF_DIRECTION_RTL);
            TTF_SetFontScriptName(f, "Arab");
        }
        fonts[key] = f;
        return f;
    }

    // Destroying textures needs their renderer alive, so this must run before the renderer is
    // destroyed. Fonts are closed only while SDL_ttf is up.
    ~Impl() {
        for (auto& [k, e] : textures) SDL_DestroyTexture(e.texture);
        if (TTF_WasInit())
            for (auto& [k, f] : fonts)
                if (f) TTF_CloseFont(f);
    }
};

SdlText::SdlText() : impl_(std::make_unique<Impl>()) {}
SdlText::~SdlText() = default;

bool SdlText::available() { return impl_->Font(24, false) != nullptr; }

// Stops at the first Arabic code point, so one such letter puts the whole string in the Arabic
// font.
bool SdlText::HasArabicScript(const std::string& utf8) {
    for (size_t i = 0; i < utf8.size();) {
        uint32_t cp = NextCodePoint(utf8, i);
        if ((cp >= 0x0600 && cp <= 0x06FF) || (cp >= 0x0750 && cp <= 0x077F) || (cp >= 0x08A0 && cp <= 0x08FF) ||
            (cp >= 0xFB50 && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFF))
            return true;
    }
    return false;
}

// The caller owns the surface and frees it. Null means empty text, no usable font or a failed SDL
// call.
SDL_Surface* SdlText::RenderSurface(const std::string& utf8, int pixelHeight) {
    if (utf8.empty()) return nullptr;
    int px = std::clamp(pixelHeight, kMinPixels, kMaxPixels);
    TTF_Font* f = impl_->Font(px, HasArabicScript(utf8));
    if (!f) return nullptr;
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return rgba;
}

SDL_Texture* SdlText::Texture(SDL_Renderer* renderer, const std::string& utf8, int pixelHeight, int* width, int* height) {
    if (utf8.empty() || !renderer) return nullptr;
    int px = std::clamp(pixelHeight, kMinPixels, kMaxPixels);
    const Impl::KeyView key{px, utf8};
    ++impl_->clock;
    // A texture works only with the renderer that made it, so an entry from another one counts as
    // a miss.
    if (auto it = impl_->textures.find(key); it != impl_->textures.end() && it->second.renderer == renderer) {
        it->second.lastUse = impl_->clock;
        if (width) *width = it->second.w;
        if (height) *height = it->second.h;
        return it->second.texture;
    }
    SDL_Surface* s = RenderSurface(utf8, px);
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    int w = s->w, h = s->h;
    SDL_FreeSurface(s);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // The key may still hold another renderer's texture; it is destroyed here, or overwriting the
    // entry would leak it.
    if (auto it = impl_->textures.find(key); it != impl_->textures.end()) SDL_DestroyTexture(it->second.texture);
    impl_->textures.insert_or_assign(Impl::Key{px, utf8}, Impl::Entry{t, renderer, w, h, impl_->clock});
    if (width) *width = w;
    if (height) *height = h;
    return t;
}

void SdlText::Trim() {
    auto& tex = impl_->textures;
    if (tex.size() <= kMaxCachedTextures) return;
    std::vector<std::pair<uint64_t, Impl::KeyView>> byAge;
    // The views point into the map's own keys. Erasing an entry leaves the other keys in place,
    // and each view is last used before its own entry goes.
    for (const auto& [k, e] : tex) byAge.emplace_back(e.lastUse, Impl::KeyView{k.px, k.text});
    std::sort(byAge.begin(), byAge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Cuts down to half the limit, so trimming is not needed again at once: with 300 entries, 300
    // - 128 = 172 go and the 128 used last stay.
    for (size_t i = 0; i < byAge.size() - kMaxCachedTextures / 2; ++i) {
        auto it = tex.find(byAge[i].second);
        SDL_DestroyTexture(it->second.texture);
        tex.erase(it);
    }
}

// Fonts stay open, so the next Texture call only has to draw its text again.
void SdlText::ClearTextures() {
    for (auto& [k, e] : impl_->textures) SDL_DestroyTexture(e.texture);
    impl_->textures.clear();
}

}  // namespace engine
