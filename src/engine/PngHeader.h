#pragma once
// Reads a PNG file's size from its header (signature and IHDR chunk) without decoding it, so the
// headless side knows a picture's size; the window decodes the pixels.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class PngHeader {
public:
    int width = 0;
    int height = 0;

    // The largest side we accept; larger or zero sizes are treated as a malformed file.
    static constexpr int kMaxSide = 16384;

    // Parses the first bytes of a PNG file; nullopt (with `error`) when they are not a PNG header.
    static std::optional<PngHeader> Parse(std::string_view bytes, std::string* error = nullptr);
    // True when `bytes` hold a whole PNG file: a valid header and, last, the IEND chunk (a file cut
    // short by a torn write fails). The pixels are not decoded.
    static bool IsComplete(std::string_view bytes);
    // Reads the header of the file at `path`.
    static std::optional<PngHeader> ReadFile(const std::string& path, std::string* error = nullptr);
};

}  // namespace engine
