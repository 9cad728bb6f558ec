/*
 * Finds the format and sample length of a RIFF WAVE file by hopping from chunk header to chunk
 * header, and writes simple mono files. Parse and ReadFile differ only in the small read function
 * they give to Walk, which does the parsing and validation for both. Walk gathers the fields first
 * and checks them together once both needed chunks are found, so a returned WavFile has passed
 * every check. Numbers are assembled byte by byte, least significant first, which makes the code
 * independent of the machine's byte order.
 */
#include "engine/WavFile.h"

#include <algorithm>
#include <cstring>
#include <fstream>

namespace engine {

namespace {
// Returning nullopt_t lets callers set the message and return the empty result in one statement.
// `error` may be null.
std::nullopt_t Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return std::nullopt;
}

// The casts come before the shifts because a byte of 128 or more shifted by 24 would not fit a
// signed int. Bytes 44 AC 00 00 (hex) give 44100.
uint32_t Le32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

void Put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void Put16(std::string& out, uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

// Walks the chunks through `read(offset, bytes, n)`, which answers how many bytes it read.
template <class Reader>
std::optional<WavFile> Walk(Reader read, uint64_t total, std::string* error) {
    unsigned char head[12];
    // Bytes 4 to 7, the overall length, are not checked; the real size comes from `total`.
    if (read(0, head, 12) != 12 || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0)
        return Fail(error, "not a RIFF WAVE file");
    WavFile out;
    bool haveFormat = false, haveData = false;
    // 64 bits wide, so adding a 32-bit chunk size cannot wrap round and send the walk backwards.
    uint64_t at = 12;
    // Accepts the two chunks in either order and stops once it has both; unknown chunks are
    // stepped over.
    while (at + 8 <= total && !(haveFormat && haveData)) {
        unsigned char ch[8];
        if (read(at, ch, 8) != 8) break;
        uint64_t size = Le32(ch + 4);
        uint64_t body = at + 8;
        if (std::memcmp(ch, "fmt ", 4) == 0) {
            unsigned char f[16];
            // A longer format chunk is fine: the first 16 bytes are used and the rest is skipped
            // by its size.
            if (size < 16 || read(body, f, 16) != 16) return Fail(error, "short format chunk");
            out.format = Le16(f);
            out.channels = Le16(f + 2);
            out.sampleRate = static_cast<int>(Le32(f + 4));
            out.blockAlign = Le16(f + 12);
            out.bitsPerSample = Le16(f + 14);
            haveFormat = true;
        } else if (std::memcmp(ch, "data", 4) == 0) {
            // A declared size beyond the end is cut to what is there: in a 1000-byte file with the
            // body at 44, a claim of 5000 becomes 956.
            out.dataBytes = std::min<uint64_t>(size, total > body ? total - body : 0);
            haveData = true;
        }
        // Chunks are padded to an even length and the pad byte is not in the size: a 5-byte body
        // at 20 puts the next header at 26.
        at = body + size + (size & 1);
    }
    if (!haveFormat || !haveData) return Fail(error, "missing format or data chunk");
    if (out.format != 1 && out.format != 3 && out.format != 0xFFFE) return Fail(error, "unsupported sample format");
    if (out.channels < 1 || out.channels > 8) return Fail(error, "unsupported channel count");
    // A stored rate too large for int has turned negative by now, so the lower bound rejects it.
    if (out.sampleRate < 1000 || out.sampleRate > 384000) return Fail(error, "sample rate out of range");
    if (out.bitsPerSample != 8 && out.bitsPerSample != 16 && out.bitsPerSample != 24 && out.bitsPerSample != 32)
        return Fail(error, "unsupported sample size");
    // One block holds one sample per channel: 16-bit stereo needs 2 * 16 / 8 = 4. This also
    // ensures a nonzero block size in any parsed result.
    if (out.blockAlign != out.channels * out.bitsPerSample / 8) return Fail(error, "inconsistent block size");
    return out;
}
}  // namespace

float WavFile::seconds() const {
    // A default-constructed WavFile has zeros here, which would divide by zero.
    if (blockAlign <= 0 || sampleRate <= 0) return 0;
    // The integer division drops an incomplete last block: 176403 bytes in blocks of 4 at 44100 Hz
    // are 44100 blocks, exactly 1 second.
    return static_cast<float>(static_cast<double>(dataBytes / static_cast<uint64_t>(blockAlign)) / sampleRate);
}

std::optional<WavFile> WavFile::Parse(std::string_view bytes, std::string* error) {
    auto read = [&](uint64_t at, unsigned char* dst, size_t n) -> size_t {
        // Must precede the subtraction below, which would wrap for an offset past the end.
        if (at >= bytes.size()) return 0;
        size_t k = std::min<size_t>(n, bytes.size() - static_cast<size_t>(at));
        std::memcpy(dst, bytes.data() + at, k);
        return k;
    };
    return Walk(read, bytes.size(), error);
}

std::optional<WavFile> WavFile::ReadFile(const std::string& path, std::string* error) {
    // Opened at the end so that tellg gives the file size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return Fail(error, "cannot open the file");
    uint64_t total = static_cast<uint64_t>(in.tellg());
    auto read = [&](uint64_t at, unsigned char* dst, size_t n) -> size_t {
        // A stream in a failed state ignores seeks, so clearing it first keeps each read
        // independent of the one before.
        in.clear();
        in.seekg(static_cast<std::streamoff>(at));
        in.read(reinterpret_cast<char*>(dst), static_cast<std::streamsize>(n));
        return static_cast<size_t>(in.gcount());
    };
    return Walk(read, total, error);
}

// Writes a 44-byte header followed by two bytes per sample; no samples gives just the header.
std::string WavFile::EncodeMono16(const std::vector<int16_t>& samples, int sampleRate) {
    std::string out;
    uint32_t data = static_cast<uint32_t>(samples.size() * 2);
    out.reserve(44 + data);
    out += "RIFF";
    // The RIFF length leaves out its own tag and length field, 8 of the 44 header bytes: 1000
    // samples make 2000 data bytes and a value of 2036.
    Put32(out, 36 + data);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, 1);
    Put32(out, static_cast<uint32_t>(sampleRate));
    // Bytes per second: one channel of two bytes, so 44100 Hz gives 88200.
    Put32(out, static_cast<uint32_t>(sampleRate) * 2);
    Put16(out, 2);
    Put16(out, 16);
    out += "data";
    Put32(out, data);
    // The cast keeps the bit pattern of negative samples: -2 becomes FFFE and is stored as FE FF.
    for (int16_t s : samples) Put16(out, static_cast<uint16_t>(s));
    return out;
}

}  // namespace engine
