/*
 * Wraps OpenSSL for random text, digests and password hashes, all exchanged as lower-case hex.
 * HashPassword draws a salt and derives a hash, and CheckPassword repeats the derivation with the
 * stored salt and iterations and compares. Failures inside OpenSSL throw, which Backend::Dispatch
 * turns into a 500 reply when a handler is running.
 */
#include "Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace standin::crypto {
namespace {

std::string Hex(const unsigned char* data, size_t size) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (size_t i = 0; i < size; ++i) {
        out.push_back(digits[data[i] >> 4]);
        out.push_back(digits[data[i] & 15]);
    }
    return out;
}

// The salt goes in as its hex characters, not decoded to bytes. Changing that, the digest or the
// 32-byte length would make the stored hashes stop matching.
std::string Pbkdf2Hex(std::string_view password, std::string_view salt, int iterations) {
    unsigned char out[32];
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          iterations, EVP_sha256(), sizeof out, out) != 1)
        throw std::runtime_error("PBKDF2 failed");
    return Hex(out, sizeof out);
}

}  // namespace

std::string RandomHex(size_t bytes) {
    std::vector<unsigned char> buffer(bytes);
    if (RAND_bytes(buffer.data(), static_cast<int>(buffer.size())) != 1)
        throw std::runtime_error("no random bytes from OpenSSL");
    return Hex(buffer.data(), buffer.size());
}

std::string Sha256Hex(std::string_view data) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), out, &size, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 failed");
    return Hex(out, size);
}

bool SameText(std::string_view a, std::string_view b) {
    // CRYPTO_memcmp needs equal lengths, so sizes are compared first; a difference in length
    // returns at once.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

Json HashPassword(std::string_view password, int iterations) {
    if (iterations < 1) iterations = 1;
    std::string salt = RandomHex(16);
    // The iterations are stored beside the hash, so a new setting affects new hashes while old
    // ones still verify.
    return Json{{"salt", salt}, {"hash", Pbkdf2Hex(password, salt, iterations)}, {"iterations", iterations}};
}

bool CheckPassword(std::string_view password, const Json& stored) {
    std::string salt = Str(stored, "salt"), hash = Str(stored, "hash");
    int64_t iterations = Int(stored, "iterations");
    // An incomplete record is refused before any hashing. The upper bound limits the work one
    // record can ask for and keeps the cast to int in range, so hashes must not be made with more
    // iterations than this.
    if (salt.empty() || hash.empty() || iterations < 1 || iterations > 10'000'000) return false;
    return SameText(Pbkdf2Hex(password, salt, static_cast<int>(iterations)), hash);
}

}  // namespace standin::crypto
