/*
 * Resolve turns an address into a sprite: it looks in the cache, then parses the address and tries
 * the PNG it names, and falls back to a placeholder. Whatever comes out is cached, placeholders
 * included, so a picture file added later is not seen until ClearCache. FromPng and Placeholder do
 * not touch the cache and make a new sprite on each call. A placeholder's colour and label are
 * computed from its key alone, so they need no stored state.
 */
#include "engine/SpriteLibrary.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/PictureAddress.h"
#include "engine/PngHeader.h"

namespace engine {

namespace {
std::unordered_map<std::string, SpritePtr>& Cache() {
    static std::unordered_map<std::string, SpritePtr> cache;
    return cache;
}

// The 32-bit FNV-1a hash. It is written out because std::hash may give other values on another
// library, which would change the placeholder colours. The multiplication is meant to wrap, which
// unsigned arithmetic defines.
uint32_t Fnv1a(std::string_view s) {
    uint32_t h = 2166136261u;
    for (char c : s) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

// Standard HSV to RGB: `c` is the spread between the strongest and weakest channel, `x` the middle
// channel, and `m` lifts all three to the wanted brightness. Hue 120, s 0.5, v 0.8 gives c 0.4, x
// 0 and m 0.4, so the colour is (0.4, 0.8, 0.4).
Color FromHsv(float hueDegrees, float s, float v) {
    float c = v * s;
    float hp = std::fmod(hueDegrees, 360.0f) / 60.0f;
    float x = c * (1 - std::fabs(std::fmod(hp, 2.0f) - 1));
    float r = 0, g = 0, b = 0;
    if (hp < 1) r = c, g = x;
    else if (hp < 2) r = x, g = c;
    else if (hp < 3) g = c, b = x;
    else if (hp < 4) g = x, b = c;
    else if (hp < 5) r = x, b = c;
    else r = c, b = x;
    float m = v - c;
    return {r + m, g + m, b + m, 1};
}

// Length of the UTF-8 sequence that starts with byte `c` (1 for malformed bytes).
size_t Utf8Length(unsigned char c) {
    if (c >= 0xF0 && c < 0xF8) return 4;
    if (c >= 0xE0) return c < 0xF0 ? 3 : 1;
    if (c >= 0xC0) return 2;
    return 1;
}

enum class CharKind { Separator, Lower, Upper, Digit, Other };
CharKind KindOf(unsigned char c) {
    // Tested first so that the bytes of a multi-byte character never reach the locale-dependent
    // checks below.
    if (c >= 0x80) return CharKind::Other;  // non-Latin letters
    if (std::islower(c)) return CharKind::Lower;
    if (std::isupper(c)) return CharKind::Upper;
    if (std::isdigit(c)) return CharKind::Digit;
    return CharKind::Separator;
}
}  // namespace

std::string SpriteLibrary::SpritesFolder() { return Paths::Join(Paths::AssetsFolder(), "sprites"); }

void SpriteLibrary::ClearCache() { Cache().clear(); }

Color SpriteLibrary::PlaceholderColor(std::string_view key) {
    uint32_t h = Fnv1a(key);
    // Different bits of the hash feed hue, saturation and value. The ranges are 0..359 for hue,
    // 0.45..0.69 for saturation and 0.70..0.89 for value, so no key gives a grey or very dark
    // colour.
    float hue = static_cast<float>(h % 360u);
    float sat = 0.45f + static_cast<float>((h >> 9) % 25u) / 100.0f;
    float val = 0.70f + static_cast<float>((h >> 17) % 20u) / 100.0f;
    return FromHsv(hue, sat, val);
}

std::string SpriteLibrary::PlaceholderLabel(std::string_view key) {
    // Split into words at separators, lower-to-upper steps and letter/digit changes.
    std::vector<std::string> words;
    CharKind prev = CharKind::Separator;
    for (size_t i = 0; i < key.size();) {
        unsigned char c = static_cast<unsigned char>(key[i]);
        // Cut to what is left, in case the key ends in the middle of a sequence. The length is at
        // least 1, so the loop always advances.
        size_t len = std::min(Utf8Length(c), key.size() - i);
        CharKind k = KindOf(c);
        if (k == CharKind::Separator) {
            prev = k;
            i += len;
            continue;
        }
        // "GoldCoin2" splits into Gold, Coin and 2, and gives "GC2". A run of capitals does not
        // split: "HPBar" is one word and gives "Hp".
        bool newWord = words.empty() || prev == CharKind::Separator || (prev == CharKind::Lower && k == CharKind::Upper) ||
                       ((prev == CharKind::Digit) != (k == CharKind::Digit));
        if (newWord) words.emplace_back();
        words.back().append(key.substr(i, len));
        prev = k;
        i += len;
    }
    // The key is empty or holds nothing but separators.
    if (words.empty()) return "?";
    auto firstChar = [](const std::string& w) {
        size_t len = std::min(Utf8Length(static_cast<unsigned char>(w[0])), w.size());
        std::string s = w.substr(0, len);
        // Only single-byte characters change case; a longer sequence is copied whole, since
        // altering one of its bytes would corrupt it.
        if (len == 1) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
        return s;
    };
    std::string label;
    if (words.size() == 1) {
        const std::string& w = words[0];
        label = firstChar(w);
        size_t next = label.size();
        if (next < w.size()) {
            size_t len = std::min(Utf8Length(static_cast<unsigned char>(w[next])), w.size() - next);
            std::string second = w.substr(next, len);
            if (len == 1) second[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(second[0])));
            label += second;
        }
        return label;
    }
    int count = 0;
    for (const auto& w : words) {
        if (count == 3) break;
        // A number counts as one initial, shown whole when short ("Frame-12" -> "F12").
        if (std::isdigit(static_cast<unsigned char>(w[0])) && w.size() <= 2) label += w;
        else label += firstChar(w);
        ++count;
    }
    return label;
}

SpritePtr SpriteLibrary::Placeholder(std::string_view key, std::string address) {
    auto s = std::make_shared<Sprite>();
    s->name = std::string(key);
    s->address = address.empty() ? std::string(key) : std::move(address);
    s->width = s->height = kPlaceholderSize;
    s->pixelsPerUnit = kDefaultPixelsPerUnit;
    s->placeholder = true;
    s->placeholderColor = PlaceholderColor(key);
    s->placeholderLabel = PlaceholderLabel(key);
    // Built from the key without the address, so placeholders for the same key share one texture
    // whatever they stand for. The prefix keeps these keys apart from the file paths that FromPng
    // uses.
    s->textureKey = "placeholder:" + std::string(key);
    return s;
}

SpritePtr SpriteLibrary::FromPng(const std::string& path, std::string name, std::string address, std::string* error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        if (error) *error = "no such file";
        return nullptr;
    }
    auto header = PngHeader::ReadFile(path, error);
    if (!header) return nullptr;
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->address = std::move(address);
    // The header supplies just the size; the pixels are left to whoever loads texturePath.
    s->width = header->width;
    s->height = header->height;
    s->pixelsPerUnit = kDefaultPixelsPerUnit;
    s->texturePath = path;
    s->textureKey = path;
    return s;
}

SpritePtr SpriteLibrary::Resolve(std::string_view address) {
    // The key (the assets folder and the address) is put together in kept storage: pictures are
    // looked up again every time a unit or an effect appears.
    thread_local std::string key;
    // The folder is part of the key so that, after a change of assets folder, sprites found under
    // the old one are not returned.
    key.assign(Paths::AssetsFolder());
    key += '|';
    key.append(address);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;

    const std::string cacheKey = key;
    const std::string folder = SpritesFolder();
    SpritePtr out;
    std::string error;
    auto parsed = PictureAddress::Parse(address, &error);
    if (!parsed) {
        Log::Warning("picture address \"" + std::string(address) + "\": " + error + "; showing a placeholder");
        // An empty address is shown under the key "?", whose label is "?" too.
        out = Placeholder(address.empty() ? std::string_view("?") : address, std::string(address));
    } else {
        std::string path = Paths::Join(folder, parsed->RelativeFile());
        std::string why;
        out = FromPng(path, parsed->key, std::string(address), &why);
        if (!out) {
            std::error_code ec;
            // A file that does not exist is the ordinary case of art not made yet and stays quiet;
            // only one that is there but unusable is worth a warning.
            if (std::filesystem::exists(path, ec))
                Log::Warning("picture \"" + path + "\" is unreadable (" + why + "); showing a placeholder");
            out = Placeholder(parsed->key, std::string(address));
        }
    }
    // Caching failures as well means a bad address warns once, not at each lookup.
    cache[cacheKey] = out;
    return out;
}

}  // namespace engine
