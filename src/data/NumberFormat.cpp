#include "data/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace game {

std::string NumberFormat::N(double value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-∞" : "∞";
    decimals = std::clamp(decimals, 0, 9);
    // Every digit of the value: a double's expansion ends within 1074 decimals, and every value a
    // caller formats (a float, a counter) within far fewer; 60 keep the digit that decides rounding.
    char exact[400];
    std::snprintf(exact, sizeof exact, "%.60f", std::fabs(value));
    std::string digits(exact);
    const size_t point = digits.find('.');
    std::string kept = digits.substr(0, point) + digits.substr(point + 1, static_cast<size_t>(decimals));
    if (digits[point + 1 + static_cast<size_t>(decimals)] >= '5') {
        size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
        if (i == 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[i - 1];
    }
    const std::string whole = kept.substr(0, kept.size() - static_cast<size_t>(decimals));
    std::string out;
    for (size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) out += ',';
        out += whole[i];
    }
    if (decimals > 0) out += "." + kept.substr(whole.size());
    const bool zero = kept.find_first_not_of('0') == std::string::npos;
    return (value < 0 && !zero ? "-" : "") + out;
}

}  // namespace game
