#pragma once
// JSON text in tests: parsing a literal the test wrote (a parse error fails the running test) or
// a body that may be anything, and the member names of an object.
#include <string>
#include <string_view>

#include "engine/Json.h"

namespace test {

// The parsed text; a parse error fails the running test (with the error and the text) and gives null.
engine::Json Parse(std::string_view text);
// The parsed text when it is JSON; null otherwise, without failing.
engine::Json ParseOrNull(std::string_view text);
// The member names of a JSON object, in order, joined by ",".
std::string KeysOf(const engine::Json& object);

}  // namespace test
