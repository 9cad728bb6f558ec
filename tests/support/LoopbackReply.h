#pragma once
// The answer a scripted route of the loopback test server gives.
#include <string>
#include <utility>
#include <vector>

namespace test {

// Status, body, content type and extra headers of an answer.
struct LoopbackReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;
};

}  // namespace test
