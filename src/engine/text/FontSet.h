#pragma once
// The label fonts: a Latin face and a Persian-capable (Arabic script) face, each with a bold cut,
// loaded for shaping with HarfBuzz. Paths come from the settings "fontLatin", "fontLatinBold",
// "fontArabic" and "fontArabicBold" (defaults: Debian's Noto Sans families). A font that cannot be
// read is logged and left out; with no font at all, layout falls back to a simple metric model.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct hb_font_t;

namespace engine::text {

class FontSet {
public:
    enum Face { Latin = 0, LatinBold = 1, Arabic = 2, ArabicBold = 3 };
    static constexpr int kFaceCount = 4;
    using Paths = std::array<std::string, kFaceCount>;

    // The paths named by the settings, with the Noto defaults.
    static Paths PathsFromSettings();
    static const Paths& DefaultPaths();

    explicit FontSet(const Paths& paths);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // The set built from the settings on first use; ResetDefault() makes the next call reload.
    static FontSet& Default();
    static void ResetDefault();

    bool loaded(int face) const;
    bool anyLoaded() const;
    const std::string& path(int face) const { return paths_[face]; }
    bool HasGlyph(int face, char32_t c) const;

    // The face that draws `c`: Arabic-script letters take the Arabic face, everything else the
    // Latin one, each falling back to the other when it lacks the glyph.
    int FaceFor(char32_t c, bool bold) const;
    static bool IsArabicScript(char32_t c);

    struct LineMetrics {
        float ascender = 0;   // above the baseline, px
        float descender = 0;  // below the baseline, px (positive)
        float lineGap = 0;
    };
    // Line metrics at `size` px, the larger of the regular faces, so lines keep one height
    // whatever mix of scripts they hold.
    LineMetrics Metrics(float size) const;

    // For the shaper.
    hb_font_t* hbFont(int face) const { return fonts_[face]; }

private:
    Paths paths_;
    std::array<hb_font_t*, kFaceCount> fonts_{};
    std::array<float, kFaceCount> ascender_{}, descender_{}, lineGap_{};  // per em
    // Per face, HasGlyph's answers for the basic plane: 0 not asked yet, 1 no, 2 yes.
    mutable std::array<std::vector<uint8_t>, kFaceCount> hasGlyph_;
};

}  // namespace engine::text
