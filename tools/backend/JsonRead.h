#pragma once
// Lenient readers for request bodies and stored records: a missing key or a value of the wrong
// kind gives the default, never an exception. Numbers written as text are accepted, as the
// client's own readers accept them.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace standin {

using Json = nlohmann::json;

// The member `key` of an object, or a shared null node.
const Json& Member(const Json& object, std::string_view key);

// A whole number from a number, a numeric text or a boolean; `fallback` otherwise.
int64_t ToInt(const Json& value, int64_t fallback = 0);
int64_t Int(const Json& object, std::string_view key, int64_t fallback = 0);
// Text from a string (numbers are written out); `fallback` for null, missing or other kinds.
std::string Str(const Json& object, std::string_view key, std::string fallback = "");
// A flag from a boolean, a number (non-zero) or the texts "true"/"false" in any case.
bool Bool(const Json& object, std::string_view key, bool fallback = false);
// The array member, or a shared empty array.
const Json& Arr(const Json& object, std::string_view key);
// The value itself when it is an array, else a shared empty array.
const Json& AsArray(const Json& value);
// The object member, or a shared empty object.
const Json& Obj(const Json& object, std::string_view key);

// The largest whole number of a count that is one number or one number per arena.
int64_t MaxCount(const Json& count);

}  // namespace standin
