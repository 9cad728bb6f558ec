/*
 * Turns the colour texts of a card record into float colours and rounds them to 8-bit steps when
 * they are asked for. The constructor sends each text through FromText, which takes its bytes from
 * GetColor; a DataError raised there leaves through the constructor. BG and Border pass the stored
 * fields through Quantise, so values written straight into those public fields are also clamped
 * and rounded on reading.
 */
#include "data/UnitColor.h"

#include <charconv>
#include <cmath>
#include <string>

#include "data/DataError.h"
#include "engine/Log.h"

namespace game {
namespace {

std::string_view TrimSpaces(std::string_view t) {
    auto ws = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!t.empty() && ws(t.front())) t.remove_prefix(1);
    while (!t.empty() && ws(t.back())) t.remove_suffix(1);
    return t;
}

// For example 0.5 gives 127.5, which rounds to the even 128, so the result is 128 / 255.
float QuantiseChannel(float c) {
    if (!(c > 0.0f)) c = 0.0f;  // NaN too
    if (c > 1.0f) c = 1.0f;
    return std::nearbyint(c * 255.0f) / 255.0f;  // default rounding: half to even
}

}  // namespace

UnitColor::UnitColor(const JsonNode& js) {
    JsonNode bg = js["bgColor"];
    _bgRGB = bg.IsNull() ? engine::Color(1, 1, 1, 1) : FromText(bg.Text());
    JsonNode border = js["borderColor"];
    // The background is already parsed here, so a malformed "bgColor" raises even when the border
    // is absent.
    if (border.IsNull()) {
        engine::Log::Error("UnitColor");
        _bgRGB = engine::Color(1, 1, 1, 1);
        return;
    }
    _borderRGB = FromText(border.Text());
}

std::vector<uint8_t> UnitColor::GetColor(std::string_view color) {
    std::vector<uint8_t> out;
    size_t start = 0;
    // Each pass takes one part. An empty text, a doubled comma or a trailing comma yields an empty
    // part, which raises, so a returned list has at least one byte.
    while (true) {
        size_t comma = color.find(',', start);
        std::string_view part = TrimSpaces(color.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        int v = -1;
        auto [p, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
        // The end pointer must reach the end of the part, because from_chars stops at the first
        // foreign character and would accept "12x" as 12.
        if (part.empty() || ec != std::errc() || p != part.data() + part.size() || v < 0 || v > 255)
            throw DataError("colour part is not a whole number 0..255: \"" + std::string(part) + "\"");
        out.push_back(static_cast<uint8_t>(v));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return out;
}

engine::Color UnitColor::FromText(std::string_view text) {
    std::vector<uint8_t> b = GetColor(text);
    // Parts after the third must still be valid numbers, but their values are dropped; alpha is
    // fixed at 1.
    if (b.size() < 3) throw DataError("colour needs three parts: \"" + std::string(text) + "\"");
    return engine::Color(b[0] / 255.0f, b[1] / 255.0f, b[2] / 255.0f, 1.0f);
}

engine::Color UnitColor::Quantise(const engine::Color& c) {
    return engine::Color(QuantiseChannel(c.r), QuantiseChannel(c.g), QuantiseChannel(c.b), QuantiseChannel(c.a));
}

}  // namespace game
