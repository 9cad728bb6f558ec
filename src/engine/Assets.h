#pragma once
// Data assets: JSON and text files under the assets folder, loaded by name. A name may omit its
// extension ("data_Unit" finds "data/data_Unit.json"); a missing or malformed file is a clear error.
#include <optional>
#include <string>
#include <string_view>

#include "engine/Json.h"

namespace engine::Assets {

// Full path of the asset, or empty when none matches. A name is a path relative to the assets
// folder ("data/data_Unit.json"; ".json" or ".txt" may be left off), or else a file name or stem
// searched for in every subfolder: an exact file name first, then ".json", ".txt", any other,
// ties broken by path order. Names that leave the assets folder (absolute, or with a ".." part)
// match nothing.
std::string Find(std::string_view name);
// The file's text (a leading UTF-8 byte order mark removed); on failure nullopt and `error`.
std::optional<std::string> LoadText(std::string_view name, std::string* error = nullptr);
std::optional<Json> LoadJson(std::string_view name, std::string* error = nullptr);

}  // namespace engine::Assets
