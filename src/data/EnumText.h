#pragma once
// Text forms of the game's enumerations: the name of a value, and the strict parse used by the
// static tables (a member name exactly as declared, or a decimal number; anything else, the empty
// text included, is an error). The lenient reader with a default is ExtensionMethods::ToEnum.
#include "engine/StringUtil.h"
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "data/DataError.h"
#include "data/EnumInfo.h"

namespace game {

class EnumText {
public:
    // The member name; a number that is no member gives its decimal digits.
    template <class E>
    static std::string Name(E value) {
        for (const auto& m : EnumInfo<E>::members)
            if (m.value == static_cast<int32_t>(value)) return std::string(m.name);
        return std::to_string(static_cast<int32_t>(value));
    }

    // The member whose name is exactly `name` (letter case significant).
    template <class E>
    static std::optional<E> FindMember(std::string_view name) {
        for (const auto& m : EnumInfo<E>::members)
            if (m.name == name) return static_cast<E>(m.value);
        return std::nullopt;
    }

    // A plain decimal integer with an optional sign, as a value of E whether or not it is a member.
    template <class E>
    static std::optional<E> FromNumberText(std::string_view text) {
        if (text.empty()) return std::nullopt;
        size_t start = (text[0] == '+') ? 1 : 0;
        if (start == text.size()) return std::nullopt;
        if (text[start] == '-' && start == 1) return std::nullopt;  // "+-1"
        int32_t v = 0;
        auto [p, ec] = std::from_chars(text.data() + start, text.data() + text.size(), v);
        if (ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
        return static_cast<E>(v);
    }

    // Strict parse: surrounding white space ignored; a member name or a decimal integer.
    template <class E>
    static std::optional<E> TryParse(std::string_view text) {
        text = Trim(text);
        if (auto m = FindMember<E>(text)) return m;
        return FromNumberText<E>(text);
    }

    // Strict parse; raises DataError naming the text that failed.
    template <class E>
    static E Parse(std::string_view text) {
        if (auto v = TryParse<E>(text)) return *v;
        throw DataError("not a member name: \"" + std::string(text) + "\"");
    }

    static std::string_view Trim(std::string_view t) { return engine::TrimAscii(t); }
};

}  // namespace game
