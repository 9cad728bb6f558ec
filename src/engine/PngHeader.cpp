/*
 * Checks the fixed bytes at the start of a PNG and takes the size from the IHDR chunk. ReadFile
 * fetches just the first 29 bytes for Parse, while IsComplete needs the whole content because it
 * also compares the last 12. Chunk checksums are not computed.
 */
#include "engine/PngHeader.h"

#include <cstdint>
#include <fstream>

namespace engine {

namespace {
constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
constexpr size_t kHeaderBytes = 8 + 4 + 4 + 13;  // signature, chunk length, "IHDR", IHDR data

// Most significant byte first: 00 00 01 00 gives 256. The casts stop a negative char from
// spreading its sign over the higher bytes. The caller makes sure that four bytes exist at the
// offset.
uint32_t BigEndian32(std::string_view b, size_t at) {
    return (static_cast<uint32_t>(static_cast<unsigned char>(b[at])) << 24) |
           (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16) |
           (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8) |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

std::nullopt_t Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return std::nullopt;
}
}  // namespace

std::optional<PngHeader> PngHeader::Parse(std::string_view bytes, std::string* error) {
    if (bytes.size() < kHeaderBytes) return Fail(error, "too short for a PNG header");
    for (size_t i = 0; i < 8; ++i)
        if (static_cast<unsigned char>(bytes[i]) != kSignature[i]) return Fail(error, "not a PNG signature");
    if (BigEndian32(bytes, 8) != 13 || bytes.substr(12, 4) != "IHDR")
        return Fail(error, "the first chunk is not a valid IHDR");
    uint32_t w = BigEndian32(bytes, 16), h = BigEndian32(bytes, 20);
    // Compared while unsigned, so a value of 0x80000000 or more fails the limit instead of
    // becoming a negative int.
    if (w == 0 || h == 0 || w > static_cast<uint32_t>(kMaxSide) || h > static_cast<uint32_t>(kMaxSide))
        return Fail(error, "picture size out of range");
    PngHeader out;
    out.width = static_cast<int>(w);
    out.height = static_cast<int>(h);
    return out;
}

bool PngHeader::IsComplete(std::string_view bytes) {
    // Length 0, "IEND", and the chunk's fixed CRC.
    static constexpr unsigned char kEnd[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    // The extra 4 is the CRC of IHDR, so the minimum is 29 + 4 + 12 = 45 bytes and the tail cannot
    // overlap the header.
    if (!Parse(bytes) || bytes.size() < kHeaderBytes + 4 + sizeof(kEnd)) return false;
    const std::string_view tail = bytes.substr(bytes.size() - sizeof(kEnd));
    for (size_t i = 0; i < sizeof(kEnd); ++i)
        if (static_cast<unsigned char>(tail[i]) != kEnd[i]) return false;
    return true;
}

std::optional<PngHeader> PngHeader::ReadFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(error, "cannot open the file");
    std::string buf(kHeaderBytes, '\0');
    in.read(buf.data(), static_cast<std::streamsize>(buf.size()));
    // Trimmed to what was read, so a short file fails as too short and its zero padding is not
    // parsed.
    buf.resize(static_cast<size_t>(in.gcount()));
    return Parse(buf, error);
}

}  // namespace engine
