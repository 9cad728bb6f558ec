/*
 * Reads loose JSON text into typed values and picks list positions and random elements. The scalar
 * number readers share one pattern: a null node returns the caller's default, while text that is
 * present but unreadable becomes zero, not the default. Arena picks take the player's progress
 * from the DataController singleton and return an index that the header's Pick still has to clamp.
 */
#include "engine/StringUtil.h"
#include "data/ExtensionMethods.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "data/DataController.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "progression/ArenaData.h"
#include "progression/NodeArenaData.h"

namespace game {

int32_t ExtensionMethods::PickIndex(const std::vector<int32_t>& All, int num) {
    if (All.empty()) throw std::out_of_range("PickIndex on an empty list");
    if (num <= 0) return All[0];
    // The cast comes after non-positive values have returned, so the subtraction below cannot
    // wrap. With 3 elements, 7 is cut to 3 and reads index 2.
    size_t n = static_cast<size_t>(num);
    return All[(n < All.size() ? n : All.size()) - 1];
}

// The result may lie outside the list, so it must go through ClampIndex before use. With 5
// elements, arena 3 gives 2, and the end of the road gives 5, which becomes 4.
int ExtensionMethods::detail::ArenaPickIndex(size_t count) {
    if (count == 0) throw std::out_of_range("Pick on an empty list");
    if (count == 1) return 0;
    // Without a data hub or an arena road yet, the player counts as being in the first arena.
    DataController* hub = DataController::instance;
    if (!hub || !hub->ArenaData) return 0;
    ArenaData* road = hub->ArenaData->Data.get();
    if (!road) return 0;
    if (road->IsEndArena()) return static_cast<int>(count < static_cast<size_t>(INT32_MAX) ? count : INT32_MAX);
    // The arena number comes from the remote configuration: taking 1 off the lowest integer stays there.
    const int32_t arena = road->GetIndexArena();
    return arena == INT32_MIN ? INT32_MIN : arena - 1;
}

int ExtensionMethods::detail::RandomIndexBound(size_t count) {
    // The random source takes int bounds, so a larger count is capped and the elements beyond the
    // cap are not drawn.
    return count > static_cast<size_t>(INT32_MAX) ? INT32_MAX : static_cast<int>(count);
}

int ExtensionMethods::detail::RandomIndex(size_t count) { return engine::Random::Range(0, RandomIndexBound(count)); }

void ExtensionMethods::detail::LogEnumParseError(std::string_view text) {
    engine::Log::Error("Enum Parse: " + std::string(text));
}

std::optional<int32_t> ExtensionMethods::ParseInt(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && engine::IsAsciiSpace(text[b])) ++b;
    while (e > b && engine::IsAsciiSpace(text[e - 1])) --e;
    if (b == e) return std::nullopt;
    // from_chars does not accept a leading plus, so it is skipped here. Without the minus check,
    // "+-5" would read as -5.
    if (text[b] == '+') {
        ++b;
        if (b == e || text[b] == '-') return std::nullopt;
    }
    int32_t v = 0;
    auto [p, ec] = std::from_chars(text.data() + b, text.data() + e, v);
    // Leftover characters fail the whole parse, so "2.5" gives nothing instead of 2.
    if (ec != std::errc() || p != text.data() + e) return std::nullopt;
    return v;
}

std::optional<float> ExtensionMethods::ParseFloat(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && engine::IsAsciiSpace(text[b])) ++b;
    while (e > b && engine::IsAsciiSpace(text[e - 1])) --e;
    if (b < e && text[b] == '+') ++b;
    if (b == e) return std::nullopt;
    float v = 0;
    auto [p, ec] = std::from_chars(text.data() + b, text.data() + e, v);
    // Exponent forms such as "1e3" pass here, unlike in ParseInt; a magnitude beyond the float
    // range gives nothing.
    if (ec != std::errc() || p != text.data() + e) return std::nullopt;
    return v;
}

bool ExtensionMethods::ParseBool(std::string_view text) {
    if (engine::EqualsIgnoreAsciiCase(text, "true")) return true;
    if (engine::EqualsIgnoreAsciiCase(text, "false")) return false;
    // Other words count as true, so "0" and "no" both read as true.
    return !text.empty();
}

std::string ExtensionMethods::GetJsonValue(const JsonNode& node, const std::string& def) {
    if (node.IsNull()) return def;
    std::string_view t = node.Text();
    if (t.empty() || t == "{}") return def;
    return std::string(t);
}

Decimal ExtensionMethods::GetJsonValue(const JsonNode& node, const Decimal& def) {
    if (node.IsNull()) return def;
    return Decimal::TryParse(node.Text()).value_or(Decimal());
}

float ExtensionMethods::GetJsonValue(const JsonNode& node, float def) {
    if (node.IsNull()) return def;
    return ParseFloat(node.Text()).value_or(0.0f);
}

int32_t ExtensionMethods::GetJsonValue(const JsonNode& node, int32_t def) {
    if (node.IsNull()) return def;
    return ParseInt(node.Text()).value_or(0);
}

bool ExtensionMethods::GetJsonValue(const JsonNode& node, bool def) {
    if (node.IsNull()) return def;
    return ParseBool(node.Text());
}

std::vector<int32_t> ExtensionMethods::GetJsonValue(const JsonNode& node, const std::vector<int32_t>& def) {
    if (!node.IsArray() || node.Count() == 0) return def;
    std::vector<int32_t> out;
    out.reserve(node.Count());
    // An unreadable element becomes 0 instead of being dropped, so positions still match the
    // array.
    for (size_t i = 0; i < node.Count(); ++i) out.push_back(ParseInt(node[i].Text()).value_or(0));
    return out;
}

// ---- List and random helpers -----------------------------------------------------------------

bool ExtensionMethods::RandomeSelect(std::vector<bool>& X, int32_t TurnCount) {
    if (X.empty()) return false;
    const int n = detail::RandomIndexBound(X.size());
    for (int32_t turn = 0; turn < TurnCount; ++turn) {
        const auto a = static_cast<size_t>(engine::Random::Range(0, n));
        const auto b = static_cast<size_t>(engine::Random::Range(0, n));
        // This must be a real bool: with auto it would be a proxy into the vector and would see
        // the overwritten value.
        const bool held = X[a];
        X[a] = X[b];
        X[b] = held;
    }
    return X[static_cast<size_t>(engine::Random::Range(0, n))];
}

int32_t ExtensionMethods::RangeRandomNumber(int32_t X, float percent) {
    const float product = static_cast<float>(X) * percent;
    // Truncated toward zero and kept within 32 bits (a NaN product spreads nothing).
    const int64_t a = std::isfinite(product) ? static_cast<int64_t>(std::clamp(product, -4.0e9f, 4.0e9f)) : 0;
    const int64_t spread = a < 0 ? -a : a;
    if (spread == 0) return X;
    auto clamp32 = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    // The 64-bit sums cannot overflow before they are clamped. X 100 with percent 0.25 has a
    // spread of 25 and draws from 75 to 124.
    return engine::Random::Range(clamp32(int64_t{X} - spread), clamp32(int64_t{X} + spread));
}

// ---- Numbers ----------------------------------------------------------------------------------

Decimal ExtensionMethods::GetAttackIntervalIncrese(const Decimal& _number, const Decimal& _percent) {
    // Returning before the division means a zero number gives 0 even when the percent is -1.
    // Otherwise 1.5 with percent 0.5 gives 1.5 / 1.5 = 1.
    if (_number.IsZero()) return Decimal();
    return _number / (_percent + Decimal(1));
}

}  // namespace game
