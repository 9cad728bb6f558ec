#pragma once
// Shared helpers of the game data, one namespace over three headers so that a file includes only
// what it calls: here clamped list access (Pick, PickIndex, the per-arena Pick), the lenient JSON
// readers (GetJsonValue, ToEnum, CreateInstance), list and random helpers and the attack-interval
// formula; ExtensionMethodsText.h the number, currency and time texts; ExtensionMethodsUi.h
// localisation, pictures, layout, scrolling and vibration. Lists beyond either end and missing or
// malformed JSON fields never make them fail.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/Decimal.h"
#include "data/EnumText.h"
#include "data/JsonNode.h"

namespace game::ExtensionMethods {

namespace detail {
// The index clamped to 0 .. count-1; an empty list raises std::out_of_range.
inline size_t ClampIndex(size_t count, int index) {
    if (count == 0) throw std::out_of_range("Pick on an empty list");
    if (index < 0) return 0;
    size_t i = static_cast<size_t>(index);
    return i >= count ? count - 1 : i;
}
int ArenaPickIndex(size_t count);
int RandomIndex(size_t count);
int RandomIndexBound(size_t count);  // the count as an exclusive int bound
void LogEnumParseError(std::string_view text);
}  // namespace detail

// ---- Clamped access -------------------------------------------------------------------
// The element at `index` clamped to 0 .. size-1 (negative gives the first, past the end the
// last). An empty list raises std::out_of_range. Works on std::vector and std::array.
template <class List>
decltype(auto) Pick(const List& list, int index) {
    return list[detail::ClampIndex(list.size(), index)];
}
template <class List>
decltype(auto) Pick(List& list, int index) {
    return list[detail::ClampIndex(list.size(), index)];
}

// The `num`-th element counting from 1, clamped: num <= 0 gives the first, past the count the
// last. An empty list raises std::out_of_range.
int32_t PickIndex(const std::vector<int32_t>& All, int num);

// The element for the player's current arena: the only element of a one-element list; the last
// once the player has reached the end of the arena road; else the element at the current arena
// number (from 1) minus 1, clamped. An empty list raises std::out_of_range.
template <class List>
decltype(auto) Pick(const List& list) {
    return Pick(list, detail::ArenaPickIndex(list.size()));
}

// A uniformly random element (engine random source). An empty list raises std::out_of_range.
template <class List>
decltype(auto) GetRandom(const List& list) {
    if (list.size() == 0) throw std::out_of_range("GetRandom on an empty list");
    return list[static_cast<size_t>(detail::RandomIndex(list.size()))];
}

// ---- Lenient JSON readers ---------------------------------------------------------------
// An absent node (or a JSON null) gives the default whatever the type. A present node:
//  text: the default when the text is empty or "{}", else the text;
//  decimal: a plain decimal number, 0 when the text is not one;
//  float: a number with a point, 0 when the text is not one;
//  integer: a plain integer with optional sign and white space, 0 when not one (2.5, 1e3);
//  boolean: the word true or false in any letter case, else true when the text is not empty;
//  list of integers: the default unless the node is a non-empty array, else each element read
//  by the integer rule.
std::string GetJsonValue(const JsonNode& node, const std::string& def);
inline std::string GetJsonValue(const JsonNode& node, const char* def) {
    return GetJsonValue(node, std::string(def ? def : ""));
}
Decimal GetJsonValue(const JsonNode& node, const Decimal& def);
float GetJsonValue(const JsonNode& node, float def);
int32_t GetJsonValue(const JsonNode& node, int32_t def);
bool GetJsonValue(const JsonNode& node, bool def);
std::vector<int32_t> GetJsonValue(const JsonNode& node, const std::vector<int32_t>& def);
double GetJsonValue(const JsonNode& node, double def) = delete;  // read as float or Decimal

// The member named by the text (letter case significant), or the value with that number when
// the text is a plain integer; an empty text gives the default silently, any other text gives
// the default and, when asked, the error log line "Enum Parse: " and the text. Never fails.
template <class E>
E ToEnum(std::string_view text, E def, bool _isShowError = true) {
    std::string_view t = EnumText::Trim(text);
    if (t.empty()) return def;
    if (auto m = EnumText::FindMember<E>(t)) return *m;
    if (auto n = EnumText::FromNumberText<E>(t)) return *n;
    if (_isShowError) detail::LogEnumParseError(text);
    return def;
}

// A new T built through its constructor from a JSON node.
template <class T>
T CreateInstance(const JsonNode& node) {
    return T(node);
}
// A new T built through its constructor without arguments.
template <class T>
T CreateInstances() {
    return T();
}

// ---- List and random helpers ---------------------------------------------------------
// Appends `count` copies of `W` to `X` (none for a count of 0 or below) and returns `X`.
template <class T>
std::vector<T>& AddCount(std::vector<T>& X, int32_t count, const T& W) {
    if (count > 0) X.insert(X.end(), static_cast<size_t>(count), W);
    return X;
}
// `TurnCount` swaps of two uniformly drawn positions of `X`, then the element at a uniformly
// drawn position; false for an empty list.
bool RandomeSelect(std::vector<bool>& X, int32_t TurnCount);
// A uniformly random integer in [X - a, X + a) with a = |X x percent| truncated toward zero
// (bounds kept within 32 bits); X itself when a is 0.
int32_t RangeRandomNumber(int32_t X, float percent);
// Does nothing.
inline void ResetTransformation(const std::vector<int32_t>& /*list*/) {}

// ---- Numbers --------------------------------------------------------------------------
// 0 when `_number` is 0 (at any scale), else `_number` / (1 + `_percent`). `_percent` must be
// above -1 (std::domain_error at exactly -1).
Decimal GetAttackIntervalIncrese(const Decimal& _number, const Decimal& _percent);

// The text parsers behind GetJsonValue, for readers of other shapes.
std::optional<int32_t> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
bool ParseBool(std::string_view text);

}  // namespace game::ExtensionMethods
