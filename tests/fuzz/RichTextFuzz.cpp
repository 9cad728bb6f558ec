// The label rich-text parser on any bytes: spans carry finite sizes and every character once;
// with rich text off, or on text made safe with Escape, nothing is styled and the text shows as
// written (broken UTF-8 as U+FFFD).
#include <cmath>
#include <string>

#include "FuzzTarget.h"
#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

using namespace engine::text;

namespace {

std::u32string Joined(const std::vector<RichSpan>& spans) {
    std::u32string out;
    for (const RichSpan& s : spans) out += s.text;
    return out;
}

}  // namespace

MD_FUZZ_TARGET(RichText) {
    const std::string_view text = fuzz::Text(data, size);
    const float base = 32;
    for (const RichSpan& s : RichText::Parse(text, base)) {
        FUZZ_CHECK(std::isfinite(s.size) && s.size >= 0);
        if (s.isSprite()) FUZZ_CHECK(s.text == std::u32string(1, RichText::kObjectReplacement));
    }
    RichText::PlainText(text);

    const std::u32string shown = DecodeUtf8(text);
    FUZZ_CHECK(Joined(RichText::Parse(text, base, false)) == shown);

    const std::vector<RichSpan> safe = RichText::Parse(RichText::Escape(text), base);
    for (const RichSpan& s : safe) {
        FUZZ_CHECK(!s.isSprite());
        FUZZ_CHECK(!s.hasColor && !s.bold && s.size == base);
    }
    FUZZ_CHECK(Joined(safe) == shown);
    return 0;
}
