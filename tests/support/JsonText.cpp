/*
 * Wraps the engine's JSON parser so that callers get a value even for text that does not parse,
 * and flattens member names into one string that is easy to compare.
 */
#include "support/JsonText.h"

#include <gtest/gtest.h>

namespace test {

engine::Json Parse(std::string_view text) {
    std::string error;
    auto parsed = engine::Json::Parse(text, &error);
    // EXPECT_TRUE records the failure without leaving the function, so a value is still returned.
    EXPECT_TRUE(parsed.has_value()) << error << "\n" << text;
    return parsed ? *parsed : engine::Json();
}

engine::Json ParseOrNull(std::string_view text) {
    auto parsed = engine::Json::Parse(text);
    return parsed ? *parsed : engine::Json();
}

std::string KeysOf(const engine::Json& object) {
    std::string out;
    for (const std::string& key : object.keys()) out += (out.empty() ? "" : ",") + key;
    return out;
}

}  // namespace test
