/*
 * Reads numbers out of boxed values in three layers: Number unboxes, Find adds the key lookup and
 * drops infinities and NaN, and the public readers convert or fall back to the caller's default.
 */
#include "battle/actors/EffectRecord.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "data/Decimal.h"

namespace game {

namespace {
// any_cast matches the exact stored type, so an unlisted one such as uint32_t or const char*
// yields nothing. Text must parse to its end: "12.5" gives 12.5, while "12px" and "" give nothing.
std::optional<double> Number(const std::any& v) {
    if (const auto* i = std::any_cast<int32_t>(&v)) return *i;
    if (const auto* l = std::any_cast<int64_t>(&v)) return static_cast<double>(*l);
    if (const auto* f = std::any_cast<float>(&v)) return *f;
    if (const auto* d = std::any_cast<double>(&v)) return *d;
    if (const auto* b = std::any_cast<bool>(&v)) return *b ? 1 : 0;
    if (const auto* m = std::any_cast<Decimal>(&v)) return m->ToDouble();
    if (const auto* s = std::any_cast<std::string>(&v)) {
        char* end = nullptr;
        const double parsed = std::strtod(s->c_str(), &end);
        if (end != s->c_str() && *end == '\0') return parsed;
    }
    return std::nullopt;
}
std::optional<double> Find(const EffectRecordMap& record, const std::string& key) {
    auto it = record.find(key);
    if (it == record.end()) return std::nullopt;
    std::optional<double> n = Number(it->second);
    if (n && !std::isfinite(*n)) return std::nullopt;
    return n;
}
}  // namespace

int32_t EffectRecord::Int(const EffectRecordMap& record, const std::string& key, int32_t otherwise) {
    std::optional<double> n = Find(record, key);
    if (!n) return otherwise;
    // Truncated toward zero and held within the 32-bit range.
    const double t = std::trunc(*n);
    // Checked before the cast, because converting an out-of-range double to int32_t is undefined:
    // 3e9 becomes 2147483647, while -2.7 passes both checks and gives -2.
    if (t >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (t <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(t);
}

float EffectRecord::Float(const EffectRecordMap& record, const std::string& key, float otherwise) {
    std::optional<double> n = Find(record, key);
    return n ? static_cast<float>(*n) : otherwise;
}

// 0.5 reads as true here although Int gives 0 for it.
bool EffectRecord::Bool(const EffectRecordMap& record, const std::string& key, bool otherwise) {
    std::optional<double> n = Find(record, key);
    return n ? *n != 0 : otherwise;
}

}  // namespace game
