// The data and assets folders: chosen once from the environment, replaceable by settings and tests.
#include "engine/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/Log.h"

#ifndef MD_SOURCE_DIR
#define MD_SOURCE_DIR "."
#endif

namespace engine::Paths {
namespace {

namespace fs = std::filesystem;

// The optional stays empty until a folder is chosen, which is how DataFolder() knows that it still
// has to work one out.
std::optional<std::string>& DataSlot() {
    static std::optional<std::string> folder;
    return folder;
}

std::optional<std::string>& AssetsSlot() {
    static std::optional<std::string> folder;
    return folder;
}

std::string EnvOr(const char* name, const std::string& fallback) {
    const char* v = std::getenv(name);
    // A variable that is set but empty counts as unset, so the fallback applies to both.
    return (v && *v) ? std::string(v) : fallback;
}

std::string DefaultDataFolder() {
    if (const char* v = std::getenv("MD_DATA_DIR"); v && *v) return v;
    if (const char* v = std::getenv("XDG_DATA_HOME"); v && *v) return Join(v, "mergedefence");
    if (const char* v = std::getenv("HOME"); v && *v) return Join(Join(v, ".local/share"), "mergedefence");
    // The error_code overload reports a failure through ec instead of throwing, and /tmp then
    // takes its place.
    std::error_code ec;
    const fs::path tmp = fs::temp_directory_path(ec);
    return Join(ec ? std::string("/tmp") : tmp.string(), "mergedefence");
}

// Creates the folder and its missing parents; folders made here are readable by the owner only,
// since they hold the preferences and the device identifier.
void EnsureFolder(const std::string& path) {
    std::error_code ec;
    // A folder that already exists returns here and keeps the permissions it has.
    if (fs::is_directory(path, ec)) return;
    if (fs::create_directories(path, ec); ec) {
        Log::Error("Paths: cannot create the data folder " + path + ": " + ec.message());
        return;
    }
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::replace, ec);
}

}  // namespace

std::string Join(const std::string& folder, const std::string& name) {
    // With no folder the name stays as it is; adding the separator would turn "a" into "/a", a
    // path from the root.
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

const std::string& DataFolder() {
    auto& slot = DataSlot();
    if (!slot) {
        // The slot is filled before the folder is created, so after a failed creation later calls
        // return the same path without trying again.
        slot = DefaultDataFolder();
        EnsureFolder(*slot);
    }
    return *slot;
}

void SetDataFolder(const std::string& path) {
    if (path.empty()) {
        ResetDataFolder();
        return;
    }
    DataSlot() = path;
    EnsureFolder(path);
}

// This destroys the stored string, so a reference obtained earlier from DataFolder() must not be
// used afterwards.
void ResetDataFolder() { DataSlot().reset(); }

const std::string& AssetsFolder() {
    auto& slot = AssetsSlot();
    if (!slot) slot = EnvOr("MD_ASSETS", std::string(MD_SOURCE_DIR) + "/assets");
    return *slot;
}

void SetAssetsFolder(const std::string& path) {
    if (path.empty()) {
        AssetsSlot().reset();
    } else {
        AssetsSlot() = path;
    }
}

}  // namespace engine::Paths
