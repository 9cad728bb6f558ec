#pragma once
// Small ASCII text helpers shared by the readers of outside text (JSON values, settings, tables).
#include <string_view>

namespace engine {

constexpr bool IsAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The text without leading and trailing ASCII white space.
constexpr std::string_view TrimAscii(std::string_view t) {
    while (!t.empty() && IsAsciiSpace(t.front())) t.remove_prefix(1);
    while (!t.empty() && IsAsciiSpace(t.back())) t.remove_suffix(1);
    return t;
}

constexpr char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}

}  // namespace engine
