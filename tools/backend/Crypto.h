#pragma once
// The stand-in's secrets, all through OpenSSL: random tokens and salts, SHA-256 digests (tokens
// and device ids are kept only as digests) and salted PBKDF2 password hashes.
#include <string>
#include <string_view>

#include "JsonRead.h"

namespace standin::crypto {

// `bytes` random bytes from the OpenSSL generator, as lower-case hex.
std::string RandomHex(size_t bytes);
// SHA-256 of `data`, as lower-case hex.
std::string Sha256Hex(std::string_view data);
// Compares two texts in time that does not depend on where they differ.
bool SameText(std::string_view a, std::string_view b);

// A new salted PBKDF2-HMAC-SHA256 hash of `password`: {"salt", "hash", "iterations"}.
Json HashPassword(std::string_view password, int iterations);
// True when `password` matches a hash made by HashPassword.
bool CheckPassword(std::string_view password, const Json& stored);

}  // namespace standin::crypto
