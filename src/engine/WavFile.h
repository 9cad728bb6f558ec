#pragma once
// The facts of a RIFF WAVE file (format and length), read from its chunk headers without decoding
// the samples, and the writer of 16-bit mono PCM files for the tones we generate.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class WavFile {
public:
    int format = 1;  // 1 PCM, 3 float, 0xFFFE extensible
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    int blockAlign = 0;
    uint64_t dataBytes = 0;

    float seconds() const;

    // Parses a whole file's bytes; nullopt (with `error`) when it is not a usable WAVE file.
    static std::optional<WavFile> Parse(std::string_view bytes, std::string* error = nullptr);
    // Reads only the chunk headers of the file at `path`.
    static std::optional<WavFile> ReadFile(const std::string& path, std::string* error = nullptr);
    // A complete 16-bit mono PCM file.
    static std::string EncodeMono16(const std::vector<int16_t>& samples, int sampleRate);
};

}  // namespace engine
