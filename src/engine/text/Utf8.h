#pragma once
// UTF-8 helpers for labels and input fields: decoding to code points (malformed bytes become
// U+FFFD, never a crash), encoding back, and counting code points.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::text {

std::u32string DecodeUtf8(std::string_view s);
std::string EncodeUtf8(std::u32string_view s);
void AppendUtf8(std::string& out, char32_t c);
size_t CountCodepoints(std::string_view s);

}  // namespace engine::text
