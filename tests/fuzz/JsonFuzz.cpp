// The JSON tree on any bytes: a parse never crashes, and what it accepts writes out (compact and
// pretty) to text that reads back to the same tree; every number keeps a well-formed source text;
// quoting any bytes gives a string literal that reads back (the bytes themselves when they are
// UTF-8).
#include "FuzzTarget.h"
#include "engine/Json.h"

using engine::Json;

namespace {

// Well-formed UTF-8 as RFC 3629 has it: no overlong forms, no surrogates, nothing past U+10FFFF.
bool WellFormedUtf8(std::string_view s) {
    size_t i = 0;
    auto cont = [&](size_t k, unsigned lo = 0x80, unsigned hi = 0xBF) {
        if (i + k >= s.size()) return false;
        unsigned c = static_cast<unsigned char>(s[i + k]);
        return c >= lo && c <= hi;
    };
    while (i < s.size()) {
        unsigned c = static_cast<unsigned char>(s[i]);
        size_t n = 0;
        if (c < 0x80) n = 1;
        else if (c >= 0xC2 && c <= 0xDF) n = cont(1) ? 2 : 0;
        else if (c == 0xE0) n = cont(1, 0xA0) && cont(2) ? 3 : 0;
        else if (c == 0xED) n = cont(1, 0x80, 0x9F) && cont(2) ? 3 : 0;
        else if (c >= 0xE1 && c <= 0xEF) n = cont(1) && cont(2) ? 3 : 0;
        else if (c == 0xF0) n = cont(1, 0x90) && cont(2) && cont(3) ? 4 : 0;
        else if (c >= 0xF1 && c <= 0xF3) n = cont(1) && cont(2) && cont(3) ? 4 : 0;
        else if (c == 0xF4) n = cont(1, 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
        if (n == 0) return false;
        i += n;
    }
    return true;
}

void CheckNumbers(const Json& node) {
    if (node.IsNumber()) {
        FUZZ_CHECK(Json::FromNumberText(node.Text()).IsNumber());
        if (node.AsInt64()) FUZZ_CHECK(node.IsIntegerNumber());
    }
    for (const Json& child : node.values()) CheckNumbers(child);
}

}  // namespace

MD_FUZZ_TARGET(Json) {
    std::string_view text = fuzz::Text(data, size);
    std::string error;
    std::optional<Json> doc = Json::Parse(text, &error);
    if (!doc) {
        FUZZ_CHECK(!error.empty());
    } else {
        CheckNumbers(*doc);
        for (int indent : {-1, 2}) {
            std::string written = doc->Dump(indent);
            std::optional<Json> again = Json::Parse(written);
            FUZZ_CHECK(again.has_value());
            FUZZ_CHECK(*again == *doc);
            FUZZ_CHECK(again->Dump(indent) == written);
        }
    }

    // The writer of outside strings: any bytes make one string literal.
    std::string quoted = engine::JsonQuote(text);
    std::optional<Json> literal = Json::Parse(quoted);
    FUZZ_CHECK(literal && literal->IsString());
    if (WellFormedUtf8(text)) FUZZ_CHECK(literal->Text() == text);
    return 0;
}
