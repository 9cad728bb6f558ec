#pragma once
// Small file helpers shared by the engine's stores: whole-file reads and crash-safe writes.
#include <optional>
#include <string>

namespace engine::FileIO {

// The whole file; nullopt (with `error`) when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::string& path, std::string* error = nullptr);

// Writes `data` to `path` through a temporary file that is flushed to disk and renamed over the
// old one, so a crash leaves the old file or the new one, never a mix. The file gets mode 0600.
// Missing parent folders are created. On failure the old file is untouched.
bool WriteFileAtomically(const std::string& path, const std::string& data, std::string* error = nullptr);

// Appends `data` to `path` (created with mode 0600 when missing).
bool AppendToFile(const std::string& path, const std::string& data, std::string* error = nullptr);

}  // namespace engine::FileIO
