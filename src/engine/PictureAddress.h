#pragma once
// A picture address as the game writes it: "Group/Name[Key]" (a group path and a key in square
// brackets), "Group[Key]", or a bare "Key". Addresses may carry outside text (unit names from the
// server), so every part must be a plain file-name component: no "." or ".." parts, no back
// slashes, no control characters, and no '/' inside the key.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct PictureAddress {
    std::string group;  // "Unit/Detail_Unit"; empty for a bare key
    std::string key;    // "Detail_Unit_Damage"

    // nullopt (with `error`) for a malformed or unsafe address.
    static std::optional<PictureAddress> Parse(std::string_view text, std::string* error = nullptr);
    // True when `part` can stand as one path component.
    static bool IsSafeComponent(std::string_view part);
    // True when every '/'-separated part of `path` is a safe component.
    static bool IsSafePath(std::string_view path);

    // The PNG this address names, relative to the sprites folder: "Group/Name/Key.png".
    std::string RelativeFile() const;
    std::string ToString() const;
};

}  // namespace engine
