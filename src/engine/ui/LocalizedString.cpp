#include "engine/ui/LocalizedString.h"

#include <charconv>
#include <limits>
#include <system_error>

#include "engine/ui/Localization.h"

namespace engine::ui {

std::string LocalizedString::GetLocalizedString() const {
    if (IsEmpty()) return "";
    return Localization::GetString(table_, entry_, arguments_);
}

namespace {
// Fixed notation (never "1e+06"), with the fewest digits that read back as the same value.
template <class F>
std::string PlainNumber(F v) {
    if (v != v) return "NaN";
    if (v == std::numeric_limits<F>::infinity()) return "Infinity";
    if (v == -std::numeric_limits<F>::infinity()) return "-Infinity";
    char buf[400];  // the longest fixed double (about 310 digits) fits
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    if (ec != std::errc()) return "0";
    std::string out(buf, end);
    if (out == "-0") out = "0";
    return out;
}
}  // namespace

std::string LocalizedString::ToArgument(double v) { return PlainNumber(v); }

std::string LocalizedString::ToArgument(float v) { return PlainNumber(v); }

}  // namespace engine::ui
