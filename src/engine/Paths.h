#pragma once
// Where the game keeps its files: the persistent data folder (preferences, image cache) comes
// from a setting with a per-user default; the assets folder holds the shipped data.
// Main thread only (the folders are chosen at start-up, before any worker reads them).
#include <string>

namespace engine::Paths {

// Default: $MD_DATA_DIR, else $XDG_DATA_HOME/mergedefence, else ~/.local/share/mergedefence.
// The folder is created (owner-only) when missing; a failure to create it is logged.
const std::string& DataFolder();
void SetDataFolder(const std::string& path);  // creates it when missing; "" restores the default
// Forgets a folder set by SetDataFolder, so the next DataFolder() works out the default again.
// For tests (TempDir calls it when it removes its folder).
void ResetDataFolder();

// Default: $MD_ASSETS, else the source tree's assets folder.
const std::string& AssetsFolder();
void SetAssetsFolder(const std::string& path);  // "" restores the default

// `folder` joined with `name` by one '/'.
std::string Join(const std::string& folder, const std::string& name);

}  // namespace engine::Paths
