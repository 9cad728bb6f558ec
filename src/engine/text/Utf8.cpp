/*
 * Converts between UTF-8 bytes and UTF-32 code points. DecodeUtf8 and CountCodepoints step through
 * the input with the same decoder, so the count equals the decoded length even for malformed
 * bytes. EncodeUtf8 builds its output one code point at a time through AppendUtf8.
 */
#include "engine/text/Utf8.h"

namespace engine::text {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at s[i], advancing i; malformed input yields U+FFFD and skips one byte.
char32_t DecodeOne(std::string_view s, size_t& i) {
    // Read unchecked, so callers must pass i < s.size(). Each path below moves i forward, which is
    // what ends their loops.
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        ++i;
        return c;
    }
    int extra;
    char32_t cp;
    char32_t minimum;
    // `minimum` is the smallest value that needs this many bytes; it exposes overlong forms below.
    if ((c & 0xE0) == 0xC0) { extra = 1; cp = c & 0x1F; minimum = 0x80; }
    else if ((c & 0xF0) == 0xE0) { extra = 2; cp = c & 0x0F; minimum = 0x800; }
    else if ((c & 0xF8) == 0xF0) { extra = 3; cp = c & 0x07; minimum = 0x10000; }
    else { ++i; return kReplacement; }
    for (int k = 1; k <= extra; ++k) {
        if (i + k >= s.size()) { ++i; return kReplacement; }
        unsigned char cc = static_cast<unsigned char>(s[i + k]);
        // Only the lead byte is skipped, so a good character after a broken sequence survives: C3
        // 41 gives U+FFFD, then 'A'.
        if ((cc & 0xC0) != 0x80) { ++i; return kReplacement; }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += extra + 1;
    // i is already past the whole sequence here, so overlong C0 80 (cp 0, below 0x80) yields one
    // U+FFFD, not two.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    return cp;
}
}  // namespace

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) out.push_back(DecodeOne(s, i));
    return out;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        // U+00E9 becomes C3 A9: the top bits give 3, the low six 0x29.
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string EncodeUtf8(std::u32string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char32_t c : s) AppendUtf8(out, c);
    return out;
}

size_t CountCodepoints(std::string_view s) {
    size_t n = 0, i = 0;
    while (i < s.size()) {
        DecodeOne(s, i);
        ++n;
    }
    return n;
}

}  // namespace engine::text
