/*
 * Splits label markup into styled runs of code points. Parse walks the text from left to right
 * with a pending literal stretch, which it flushes into a State before it tries a tag. ApplyTag
 * then changes the State's colour or size stack or its bold depth, or adds a line break or sprite,
 * so a tag styles only what follows it. What ApplyTag refuses stays in the literal stretch and is
 * shown as written. PlainText is Parse with the styling dropped, and Escape writes the marker that
 * Parse removes.
 */
#include "engine/text/RichText.h"

#include <cctype>
#include <cstdlib>

#include "engine/text/Utf8.h"

namespace engine::text {

namespace {

// Longest distance in bytes from '<' to its '>', so at most 127 bytes lie between them. A '<' with
// no '>' that near is text.
constexpr size_t kMaxTagLength = 128;
constexpr std::string_view kZwsp = "\xE2\x80\x8B";  // U+200B, the escape marker after '<'

// Changes bytes one for one, so offsets in the result also hold in the input. The cast is needed
// because std::tolower is undefined for negative values, which the bytes of UTF-8 can be.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Takes off one matching pair of quotes. Spaces inside them stay, and so does a lone or mismatched
// quote.
std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        s = s.substr(1, s.size() - 2);
    return s;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
bool ParseHexColour(std::string_view s, Color& out) {
    if (s.empty() || s.front() != '#') return false;
    s.remove_prefix(1);
    // Digits are checked first, as the lambdas below would otherwise calculate with HexDigit's -1.
    for (char c : s)
        if (HexDigit(c) < 0) return false;
    auto pair = [&](size_t i) { return (HexDigit(s[i]) * 16 + HexDigit(s[i + 1])) / 255.0f; };
    // One digit d stands for the pair dd, and d * 16 + d is d * 17: "8" gives 136 / 255.
    auto single = [&](size_t i) { return HexDigit(s[i]) * 17 / 255.0f; };
    switch (s.size()) {
        case 3: out = Color(single(0), single(1), single(2), 1); return true;
        case 4: out = Color(single(0), single(1), single(2), single(3)); return true;
        case 6: out = Color(pair(0), pair(2), pair(4), 1); return true;
        case 8: out = Color(pair(0), pair(2), pair(4), pair(6)); return true;
        default: return false;
    }
}

bool ParseNamedColour(std::string_view name, Color& out) {
    struct Named { const char* name; Color c; };
    static const Named kNames[] = {
        {"white", Color(1, 1, 1)},        {"black", Color(0, 0, 0)},
        {"red", Color(1, 0, 0)},          {"green", Color(0, 1, 0)},
        {"blue", Color(0, 0, 1)},         {"yellow", Color(1, 1, 0)},
        {"orange", Color(1, 0.5f, 0)},    {"purple", Color(0.63f, 0.125f, 0.94f)},
        {"grey", Color(0.5f, 0.5f, 0.5f)}, {"gray", Color(0.5f, 0.5f, 0.5f)},
    };
    std::string lower = Lower(name);
    for (const auto& n : kNames)
        if (lower == n.name) {
            out = n.c;
            return true;
        }
    return false;
}

bool ParseInt(std::string_view s, int& out) {
    s = Trim(s);
    // Nine digits reach 999999999, which fits a 32-bit int, so the sum below cannot overflow.
    // Signs are refused, which leaves -1 free to mean that there is no index.
    if (s.empty() || s.size() > 9) return false;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}

// "70%", "42", "42px", "+4", "-4" (relative to the base size).
bool ParseSize(std::string_view s, float base, float& out) {
    s = Trim(s);
    if (s.empty() || s.size() > 16) return false;
    // strtof needs a terminated string, which a view into the label is not. `rest` below points
    // into this copy.
    std::string str(s);
    char* end = nullptr;
    float v = std::strtof(str.c_str(), &end);
    if (end == str.c_str()) return false;
    std::string_view rest(end);
    // A leading sign makes the number an offset: with a base of 32, "+4" gives 36 and "-4" gives
    // 28, while "50%" gives 16.
    bool relative = str[0] == '+' || str[0] == '-';
    if (rest == "%") {
        if (relative) return false;
        out = base * v / 100.0f;
    } else if (rest.empty() || rest == "px") {
        out = relative ? base + v : v;
    } else {
        return false;
    }
    // Written as !(out >= 0) so that NaN, which strtof can return, fails too.
    if (!(out >= 0) || out > 10000) return false;
    return true;
}

// Sizes and colours are stacks so that a closing tag brings back the enclosing value: after
// <size=40><size=20></size> the size is 40 again. Bold has no value to restore, so a nesting count
// is enough.
struct State {
    float base;
    std::vector<float> sizes;
    std::vector<Color> colours;
    int bold = 0;
    std::vector<RichSpan> spans;

    float size() const { return sizes.empty() ? base : sizes.back(); }
    // Gives the span the next character belongs to: the last one while its style still matches,
    // otherwise a new one. Tags alone make no span, so "a<b></b>c" stays in one. The reference
    // holds until spans grows again.
    RichSpan& Current() {
        bool hasColour = !colours.empty();
        Color c = hasColour ? colours.back() : Color();
        if (!spans.empty()) {
            RichSpan& s = spans.back();
            if (!s.isSprite() && s.size == size() && s.bold == (bold > 0) && s.hasColor == hasColour &&
                (!hasColour || s.color == c))
                return s;
        }
        RichSpan s;
        s.size = size();
        s.bold = bold > 0;
        s.hasColor = hasColour;
        s.color = c;
        spans.push_back(std::move(s));
        return spans.back();
    }
    void Add(char32_t c) { Current().text.push_back(c); }
    void AddText(std::string_view utf8) {
        for (char32_t c : DecodeUtf8(utf8)) Add(c);
    }
    // Bypasses Current, because a sprite needs a span of its own even between text of the same
    // style.
    void AddSprite(int index, std::string name) {
        RichSpan s;
        s.size = size();
        s.bold = bold > 0;
        s.hasColor = !colours.empty();
        if (s.hasColor) s.color = colours.back();
        s.spriteIndex = index;
        s.spriteName = std::move(name);
        s.text.push_back(RichText::kObjectReplacement);
        spans.push_back(std::move(s));
    }
};

// Applies one tag (the text between '<' and '>'); false when it is not a tag of the subset.
bool ApplyTag(std::string_view tag, State& st) {
    // "< b >" is text, not a tag.
    if (tag.empty() || std::isspace(static_cast<unsigned char>(tag.front())) ||
        std::isspace(static_cast<unsigned char>(tag.back())))
        return false;
    std::string lower = Lower(tag);
    if (lower[0] == '#') {
        Color c;
        if (!ParseHexColour(lower, c)) return false;
        st.colours.push_back(c);
        return true;
    }
    // A closing tag with nothing open is still accepted, so it vanishes from the text and changes
    // nothing.
    if (lower == "/color") {
        if (!st.colours.empty()) st.colours.pop_back();
        return true;
    }
    if (lower == "/size") {
        if (!st.sizes.empty()) st.sizes.pop_back();
        return true;
    }
    if (lower == "b") {
        ++st.bold;
        return true;
    }
    if (lower == "/b") {
        if (st.bold > 0) --st.bold;
        return true;
    }
    if (lower == "br" || lower == "br/") {
        st.Add(U'\n');
        return true;
    }
    // Matches the prefix in the lowered copy but cuts the value from the original tag, so a sprite
    // name keeps its capitals.
    auto valueAfter = [&](std::string_view prefix, std::string_view& value) {
        if (lower.compare(0, prefix.size(), prefix) != 0) return false;
        value = Trim(tag).substr(prefix.size());
        return true;
    };
    std::string_view value;
    if (valueAfter("color=", value)) {
        std::string_view v = Unquote(value);
        Color c;
        if (!ParseHexColour(v, c) && !ParseNamedColour(v, c)) return false;
        st.colours.push_back(c);
        return true;
    }
    if (valueAfter("size=", value)) {
        float s;
        if (!ParseSize(Unquote(value), st.base, s)) return false;
        st.sizes.push_back(s);
        return true;
    }
    if (valueAfter("sprite=", value)) {
        std::string_view v = Unquote(value);
        int index;
        if (ParseInt(v, index)) {
            st.AddSprite(index, "");
            return true;
        }
        // Not a number, so it is a name. One with a space is refused here but accepted in quotes
        // by the attribute form below.
        if (v.empty() || v.find(' ') != std::string_view::npos) return false;
        st.AddSprite(-1, std::string(v));
        return true;
    }
    if (valueAfter("sprite ", value)) {
        // Attributes: index=N or name=X (others, such as tint, are ignored).
        std::string_view rest = Trim(value);
        int index = -1;
        std::string name;
        // Each pass takes one pair off the front: from name="gold coin" tint=1 it first reads the
        // name up to the closing quote, then reads tint and ignores it.
        while (!rest.empty()) {
            size_t eq = rest.find('=');
            if (eq == std::string_view::npos) return false;
            std::string key = Lower(Trim(rest.substr(0, eq)));
            rest = Trim(rest.substr(eq + 1));
            std::string_view val;
            if (!rest.empty() && (rest[0] == '"' || rest[0] == '\'')) {
                size_t close = rest.find(rest[0], 1);
                if (close == std::string_view::npos) return false;
                val = rest.substr(1, close - 1);
                rest = Trim(rest.substr(close + 1));
            } else {
                size_t sp = rest.find(' ');
                val = rest.substr(0, sp);
                rest = sp == std::string_view::npos ? std::string_view() : Trim(rest.substr(sp));
            }
            if (key == "index") {
                if (!ParseInt(val, index)) return false;
            } else if (key == "name") {
                name = std::string(val);
            }
        }
        if (index < 0 && name.empty()) return false;
        // A name wins over an index given beside it.
        st.AddSprite(name.empty() ? index : -1, name);
        return true;
    }
    return false;
}

// `what` has to be in lower case, since only the text's side is lowered.
bool StartsWithNoCase(std::string_view s, size_t at, std::string_view what) {
    if (at + what.size() > s.size()) return false;
    for (size_t i = 0; i < what.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[at + i])) != what[i]) return false;
    return true;
}

}  // namespace

std::vector<RichSpan> RichText::Parse(std::string_view text, float baseSize, bool richText) {
    State st;
    st.base = baseSize;
    size_t i = 0;
    // Start of the literal bytes not yet added. Code that flushes and goes on has to move it, or
    // those bytes would be added twice.
    size_t literalStart = 0;
    auto flush = [&](size_t upTo) {
        if (upTo > literalStart) st.AddText(text.substr(literalStart, upTo - literalStart));
    };
    while (richText && i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        // An escaped '<': show it, drop the marker.
        if (text.substr(i + 1, kZwsp.size()) == kZwsp) {
            // The flush takes in the '<' itself; both positions then skip the marker's three
            // bytes.
            flush(i + 1);
            i += 1 + kZwsp.size();
            literalStart = i;
            continue;
        }
        if (StartsWithNoCase(text, i, "<noparse>")) {
            flush(i);
            size_t start = i + 9;
            size_t end = start;
            while (end < text.size() && !StartsWithNoCase(text, end, "</noparse>")) ++end;
            // Added without looking for tags, in the style in force. With no closing tag,
            // everything to the end is literal.
            st.AddText(text.substr(start, end - start));
            i = end < text.size() ? end + 10 : end;
            literalStart = i;
            continue;
        }
        size_t close = std::string_view::npos;
        for (size_t j = i + 1; j < text.size() && j - i <= kMaxTagLength; ++j) {
            // In "a < b <b>" the first '<' stops here and stays text; the second is tried on its
            // own turn.
            if (text[j] == '<') break;
            if (text[j] == '>') {
                close = j;
                break;
            }
        }
        if (close == std::string_view::npos) {
            ++i;
            continue;
        }
        // Pending text goes in before the tag is applied, or it would take the tag's style.
        flush(i);
        literalStart = i;
        // A tag outside the subset changes nothing and stays as written.
        if (ApplyTag(text.substr(i + 1, close - i - 1), st)) {
            i = close + 1;
            literalStart = i;
        } else {
            ++i;
        }
    }
    flush(text.size());
    std::vector<RichSpan> out;
    for (auto& s : st.spans)
        if (!s.text.empty()) out.push_back(std::move(s));
    return out;
}

std::string RichText::PlainText(std::string_view text) {
    std::string out;
    // Newlines from <br> and the content of <noparse> stay in the result.
    for (const RichSpan& s : Parse(text, 32, true))
        if (!s.isSprite()) out += EncodeUtf8(s.text);
    return out;
}

std::string RichText::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out.push_back(c);
        // Parse drops the marker only with rich text on; in literal text it stays as a U+200B.
        if (c == '<') out.append(kZwsp);
    }
    return out;
}

}  // namespace engine::text
