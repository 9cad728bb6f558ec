/*
 * Loads up to four font files into HarfBuzz and answers which face draws a character and how tall
 * a line is. The constructor fills a slot per face and leaves it null on failure, so the other
 * methods check loaded() before they use a font. Metrics are stored per em and multiplied by the
 * size when asked for. The shared default set is built lazily from the settings.
 */
#include "engine/text/FontSet.h"

#include <hb.h>

#include <algorithm>
#include <memory>

#include "engine/Log.h"
#include "engine/Settings.h"

namespace engine::text {

namespace {
// In the order of the Face enum, since the index is the face number; DefaultPaths() keeps the same
// order.
const char* const kKeys[FontSet::kFaceCount] = {"fontLatin", "fontLatinBold", "fontArabic", "fontArabicBold"};
std::unique_ptr<FontSet> g_default;
}  // namespace

const FontSet::Paths& FontSet::DefaultPaths() {
    static const Paths paths = {
        "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
        "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf",
        "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf",
        "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf",
    };
    return paths;
}

FontSet::Paths FontSet::PathsFromSettings() {
    Paths p;
    for (int i = 0; i < kFaceCount; ++i) p[i] = Settings::GetString(kKeys[i], DefaultPaths()[i]);
    return p;
}

FontSet::FontSet(const Paths& paths) : paths_(paths) {
    for (int i = 0; i < kFaceCount; ++i) {
        if (paths_[i].empty()) continue;
        hb_blob_t* blob = hb_blob_create_from_file_or_fail(paths_[i].c_str());
        if (!blob) {
            Log::Warning("font not found or unreadable: " + paths_[i]);
            continue;
        }
        hb_face_t* face = hb_face_create(blob, 0);
        // The face holds its own reference to the blob, and below the font holds one to the face,
        // so the local ones are released at once.
        hb_blob_destroy(blob);
        unsigned upem = hb_face_get_upem(face);
        if (hb_face_get_glyph_count(face) == 0 || upem == 0) {
            Log::Warning("not a usable font: " + paths_[i]);
            hb_face_destroy(face);
            continue;
        }
        hb_font_t* font = hb_font_create(face);
        hb_face_destroy(face);
        // At this scale HarfBuzz answers in font units, so dividing by upem gives per-em values:
        // an ascender of 900 in 1000 units is 0.9, or 18 px at size 20.
        hb_font_set_scale(font, static_cast<int>(upem), static_cast<int>(upem));
        hb_font_extents_t ext{};
        hb_font_get_h_extents(font, &ext);
        ascender_[i] = static_cast<float>(ext.ascender) / upem;
        // HarfBuzz gives a negative descender below the baseline; it is stored as a positive
        // depth.
        descender_[i] = static_cast<float>(-ext.descender) / upem;
        lineGap_[i] = static_cast<float>(ext.line_gap) / upem;
        fonts_[i] = font;
    }
}

FontSet::~FontSet() {
    for (hb_font_t* f : fonts_)
        if (f) hb_font_destroy(f);
}

FontSet& FontSet::Default() {
    if (!g_default) g_default = std::make_unique<FontSet>(PathsFromSettings());
    return *g_default;
}

// References obtained from Default() earlier are no longer valid after this.
void FontSet::ResetDefault() { g_default.reset(); }

bool FontSet::loaded(int face) const { return face >= 0 && face < kFaceCount && fonts_[face]; }

bool FontSet::anyLoaded() const {
    return std::any_of(fonts_.begin(), fonts_.end(), [](hb_font_t* f) { return f != nullptr; });
}

bool FontSet::HasGlyph(int face, char32_t c) const {
    if (!loaded(face)) return false;
    auto ask = [&] {
        hb_codepoint_t g = 0;
        return hb_font_get_nominal_glyph(fonts_[face], c, &g) && g != 0;
    };
    // Characters above the basic plane are looked up every time; the table covers 0x10000 entries,
    // one byte each, and is allocated at a face's first question.
    if (c >= 0x10000) return ask();
    auto& known = hasGlyph_[static_cast<size_t>(face)];
    if (known.empty()) known.assign(0x10000, 0);
    uint8_t& k = known[c];
    if (k == 0) k = ask() ? 2 : 1;
    return k == 2;
}

bool FontSet::IsArabicScript(char32_t c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
           (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

int FontSet::FaceFor(char32_t c, bool bold) const {
    // Bold falls back to the regular cut when the bold font is not loaded.
    auto pick = [&](int regular, int boldFace) { return bold && loaded(boldFace) ? boldFace : regular; };
    int arabic = pick(Arabic, ArabicBold);
    int latin = pick(Latin, LatinBold);
    int first = IsArabicScript(c) ? arabic : latin;
    int second = first == arabic ? latin : arabic;
    if (HasGlyph(first, c)) return first;
    if (HasGlyph(second, c)) return second;
    // Neither face has the glyph, so a loaded one is still chosen to draw its missing-glyph shape.
    // The result is -1 only when no font is loaded.
    if (loaded(first)) return first;
    if (loaded(second)) return second;
    for (int i = 0; i < kFaceCount; ++i)
        if (loaded(i)) return i;
    return -1;
}

FontSet::LineMetrics FontSet::Metrics(float size) const {
    LineMetrics m;
    bool any = false;
    for (int face : {Latin, Arabic}) {
        if (!loaded(face)) continue;
        any = true;
        m.ascender = std::max(m.ascender, ascender_[face] * size);
        m.descender = std::max(m.descender, descender_[face] * size);
        m.lineGap = std::max(m.lineGap, lineGap_[face] * size);
    }
    if (!any) {
        // Neither regular face is loaded, so the first loaded bold one sets the height.
        for (int face = 0; face < kFaceCount; ++face)
            if (loaded(face)) {
                any = true;
                m.ascender = ascender_[face] * size;
                m.descender = descender_[face] * size;
                m.lineGap = lineGap_[face] * size;
                break;
            }
    }
    if (!any) {
        // With no font at all, size 20 gives 16 px above the baseline and 5 below.
        m.ascender = 0.8f * size;
        m.descender = 0.25f * size;
        m.lineGap = 0;
    }
    return m;
}

}  // namespace engine::text
