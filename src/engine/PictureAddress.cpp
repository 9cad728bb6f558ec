/*
 * Splits an address at its first '[' into group and key, and joins the two again as a PNG path or
 * as an address. Parse tests both parts before storing them, while RelativeFile and ToString join
 * the public fields as they stand, so fields filled in by hand get no check.
 */
#include "engine/PictureAddress.h"

namespace engine {

namespace {
std::nullopt_t Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return std::nullopt;
}
}  // namespace

bool PictureAddress::IsSafeComponent(std::string_view part) {
    if (part.empty() || part == "." || part == "..") return false;
    for (char c : part) {
        unsigned char u = static_cast<unsigned char>(c);
        // The unsigned copy keeps UTF-8 bytes from 0x80 up from comparing as negative, below 0x20,
        // so non-Latin names pass.
        if (u < 0x20 || u == 0x7F || c == '/' || c == '\\' || c == ':' || c == '[' || c == ']') return false;
    }
    return true;
}

bool PictureAddress::IsSafePath(std::string_view path) {
    if (path.empty()) return false;
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // An empty part fails, so a leading, trailing or doubled slash does too: "a//b" gives "a",
        // then "".
        if (!IsSafeComponent(part)) return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

std::optional<PictureAddress> PictureAddress::Parse(std::string_view text, std::string* error) {
    if (text.empty()) return Fail(error, "empty picture address");
    PictureAddress out;
    size_t open = text.find('[');
    if (open == std::string_view::npos) {
        if (text.find(']') != std::string_view::npos) return Fail(error, "unbalanced ']' in picture address");
        if (!IsSafeComponent(text)) return Fail(error, "picture key is not a plain name");
        out.key = std::string(text);
        return out;
    }
    if (text.back() != ']') return Fail(error, "picture address must end with ']'");
    std::string_view group = text.substr(0, open);
    // In "Unit/A[K]" open is 6 and the size 9, so the key is one character from index 7. "A[B][C]"
    // leaves "B][C", which the component test refuses.
    std::string_view key = text.substr(open + 1, text.size() - open - 2);
    if (group.empty()) return Fail(error, "picture address has an empty group");
    if (!IsSafePath(group)) return Fail(error, "picture group is not a plain path");
    if (!IsSafeComponent(key)) return Fail(error, "picture key is not a plain name");
    out.group = std::string(group);
    out.key = std::string(key);
    return out;
}

std::string PictureAddress::RelativeFile() const {
    return group.empty() ? key + ".png" : group + "/" + key + ".png";
}

std::string PictureAddress::ToString() const { return group.empty() ? key : group + "[" + key + "]"; }

}  // namespace engine
