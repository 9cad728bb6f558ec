#pragma once
// One request as the loopback test server received it.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace test {

// Method, path, body and headers of a received request.
struct LoopbackRequest {
    std::string method;  // "GET", "POST", ...
    std::string path;    // without the query
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;

    // The first header of that name, in any letter case; "" when absent.
    std::string Header(std::string_view name) const;
};

}  // namespace test
