/*
 * Types one text over another by cutting both into pieces, each a whole UTF-8 character or a whole
 * rich text tag. Capture and the two From variants set the start text, and the pieces are kept so
 * that Apply need not split again. Apply takes the typed part from the end pieces and fills the
 * rest from scramble characters or from the start pieces. Progress counts visible characters only,
 * so tags take no typing time.
 */
#include "engine/TweenTextDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"

namespace engine {

namespace {
// Length in bytes of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
size_t CharLength(const std::string& s, size_t i) {
    unsigned char lead = static_cast<unsigned char>(s[i]);
    // The high bits of the first byte give the length; the min below keeps a sequence cut off at
    // the end of the string inside it.
    size_t len = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 1;
    return std::min(len, s.size() - i);
}
}  // namespace

TweenTextDriver::TweenTextDriver(std::function<std::string()> getter, std::function<void(std::string)> setter,
                                 std::string end, bool richText, std::string scrambleChars)
    : get_(std::move(getter)), set_(std::move(setter)), given_(std::move(end)), end_(given_), richText_(richText) {
    for (size_t i = 0; i < scrambleChars.size();) {
        size_t len = CharLength(scrambleChars, i);
        scramble_.push_back(scrambleChars.substr(i, len));
        i += len;
    }
    endPieces_ = Split(end_);
    endVisible_ = Visible(endPieces_);
}

std::vector<TweenTextDriver::Piece> TweenTextDriver::Split(const std::string& s) const {
    std::vector<Piece> out;
    for (size_t i = 0; i < s.size();) {
        if (richText_ && s[i] == '<') {
            size_t close = s.find('>', i + 1);
            size_t reopen = s.find('<', i + 1);
            // A '<' opens a tag only if a '>' comes before the next '<'. In "a < b <i>" the first
            // '<' is therefore an ordinary character and "<i>" is a tag.
            if (close != std::string::npos && (reopen == std::string::npos || reopen > close)) {
                out.push_back({s.substr(i, close - i + 1), true});
                i = close + 1;
                continue;
            }
        }
        size_t len = CharLength(s, i);
        out.push_back({s.substr(i, len), false});
        i += len;
    }
    return out;
}

int TweenTextDriver::Visible(const std::vector<Piece>& pieces) {
    return static_cast<int>(std::count_if(pieces.begin(), pieces.end(), [](const Piece& p) { return !p.tag; }));
}

void TweenTextDriver::Capture(bool /*relative*/) {
    start_ = get_ ? get_() : std::string();
    startPieces_ = Split(start_);
}

void TweenTextDriver::CaptureFrom(bool relative) {
    Capture(relative);
    std::swap(start_, end_);
    std::swap(startPieces_, endPieces_);
    // The end text has changed, and Apply measures progress by its visible count.
    endVisible_ = Visible(endPieces_);
    Write(start_);
}

bool TweenTextDriver::CaptureFromValue(const TweenValue& value) {
    const std::string* s = std::get_if<std::string>(&value);
    if (!s) return false;
    start_ = *s;
    startPieces_ = Split(start_);
    Write(start_);
    return true;
}

void TweenTextDriver::Apply(float p, int /*cycles*/) {
    if (p >= 1) return Write(end_);
    if (p <= 0) return Write(start_);
    // With 10 visible characters, p = 0.37 gives 3 typed. The clamp covers rounding at the edges.
    const int typed = std::clamp(static_cast<int>(std::floor(p * static_cast<float>(endVisible_))), 0, endVisible_);
    std::string out;
    int shown = 0;
    for (const Piece& piece : endPieces_) {
        if (!piece.tag) {
            // Stopping at the next visible character, not right after the last typed one, lets
            // tags that follow the typed part through.
            if (shown == typed) break;
            ++shown;
        }
        out += piece.text;
    }
    if (!scramble_.empty()) {
        const int count = static_cast<int>(scramble_.size());
        // Drawn anew on every call, so the untyped part keeps flickering.
        for (int i = typed; i < endVisible_; ++i) out += scramble_[static_cast<size_t>(Random::Range(0, count))];
    } else {
        // The start text shows through past what has been typed so far.
        int skipped = 0;
        // Start "abcdef" and end "XY" at p = 0.5 give "X" plus "bcdef". Tags met before enough
        // characters are skipped are dropped with them.
        for (const Piece& piece : startPieces_) {
            if (!piece.tag && skipped < typed) {
                ++skipped;
                continue;
            }
            if (skipped >= typed) out += piece.text;
        }
    }
    Write(out);
}

}  // namespace engine
