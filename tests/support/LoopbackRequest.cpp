// Header lookup of a received request.
#include "LoopbackRequest.h"

#include <algorithm>
#include <cctype>

namespace test {

std::string LoopbackRequest::Header(std::string_view name) const {
    const auto same = [&](const std::string& k) {
        // The sizes are compared first because this form of std::equal reads as many characters of
        // name as k has. The unsigned char parameters keep tolower defined for bytes above 127.
        return k.size() == name.size() && std::equal(k.begin(), k.end(), name.begin(), [](unsigned char x, unsigned char y) {
                   return std::tolower(x) == std::tolower(y);
               });
    };
    for (const auto& [k, v] : headers) {
        if (same(k)) return v;
    }
    return {};
}

}  // namespace test
