#pragma once
// Data assets: JSON and text files under the assets folder, loaded by name. A name may omit its
// extension ("data_Unit" finds "data/data_Unit.json"); a missing or malformed file is a clear error.
#include <optional>
#include <string>
#include <string_view>

#include "engine/Json.h"

namespace engine::Assets {

// Full path of the asset, or empty when none matches.
std::string Find(std::string_view name);
std::optional<std::string> LoadText(std::string_view name, std::string* error = nullptr);
std::optional<Json> LoadJson(std::string_view name, std::string* error = nullptr);

}  // namespace engine::Assets
