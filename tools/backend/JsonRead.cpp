/*
 * Reads values out of loosely typed JSON without throwing on a missing key or a wrong type. Member
 * is the base: it gives a shared null for a missing key or a non-object, and the typed readers
 * turn that into a fallback or an empty container. Returned references point into the caller's
 * JSON or to a static, so the source must outlive them.
 */
#include "JsonRead.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace standin {
namespace {

const Json& Null() {
    static const Json null;
    return null;
}

}  // namespace

const Json& Member(const Json& object, std::string_view key) {
    if (!object.is_object()) return Null();
    auto it = object.find(key);
    return it == object.end() ? Null() : *it;
}

// Accepts numbers, booleans and numeric text. Fractions are cut toward zero, so 2.9 gives 2 and
// -2.9 gives -2.
int64_t ToInt(const Json& value, int64_t fallback) {
    if (value.is_number_integer()) return value.get<int64_t>();
    if (value.is_number_float()) {
        double d = value.get<double>();
        // The bounds lie just inside the int64_t range, since casting a double outside it is
        // undefined. NaN fails both comparisons and gives the fallback.
        if (d >= -9.2e18 && d <= 9.2e18) return static_cast<int64_t>(d);
        return fallback;
    }
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    if (value.is_string()) {
        const std::string& s = value.get_ref<const std::string&>();
        int64_t out = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        // The whole text must be a number: "12" gives 12, but "12a", " 12", "+12" and "" give the
        // fallback.
        if (ec == std::errc() && end == s.data() + s.size()) return out;
    }
    return fallback;
}

int64_t Int(const Json& object, std::string_view key, int64_t fallback) {
    return ToInt(Member(object, key), fallback);
}

std::string Str(const Json& object, std::string_view key, std::string fallback) {
    const Json& v = Member(object, key);
    if (v.is_string()) return v.get<std::string>();
    // Numbers and booleans become their JSON text, so an id sent as 5 reads the same as "5".
    if (v.is_number() || v.is_boolean()) return v.dump();
    return fallback;
}

bool Bool(const Json& object, std::string_view key, bool fallback) {
    const Json& v = Member(object, key);
    if (v.is_boolean()) return v.get<bool>();
    // Goes through ToInt, so 0.5 is cut to 0 and reads as false.
    if (v.is_number()) return ToInt(v) != 0;
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        if (s == "true") return true;
        if (s == "false") return false;
    }
    // Text other than true or false in any letter case, even "1", ends here.
    return fallback;
}

const Json& Arr(const Json& object, std::string_view key) {
    static const Json empty = Json::array();
    const Json& v = Member(object, key);
    return v.is_array() ? v : empty;
}

const Json& AsArray(const Json& value) {
    static const Json empty = Json::array();
    return value.is_array() ? value : empty;
}

const Json& Obj(const Json& object, std::string_view key) {
    static const Json empty = Json::object();
    const Json& v = Member(object, key);
    return v.is_object() ? v : empty;
}

// Takes a single count or a list of them: 7 gives 7 and [3,8,5] gives 8. The result is never
// negative, and an empty list gives 0.
int64_t MaxCount(const Json& count) {
    if (!count.is_array()) return std::max<int64_t>(0, ToInt(count));
    int64_t best = 0;
    for (const Json& c : count) best = std::max(best, ToInt(c));
    return best;
}

}  // namespace standin
