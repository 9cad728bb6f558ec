#pragma once
// The run's settings: a small key/value store read from the command line ("--key value",
// "--key=value", a bare "--flag" meaning "true") and from a JSON object file. Used for the server
// address, the debug log switch, overrides of device facts and the like. Values are never logged.
//
// Engine keys: "settings" (path of the settings file), "dataDir" (the data folder), "debugLog"
// (debug log lines on or off), "deviceId" and "appVersion" (see Device). Thread-safe.
#include <string>
#include <string_view>

namespace engine {

// The settings store (all static): text values by key with typed getters.
class Settings {
public:
    // Reads the command line, then the settings file: --settings PATH, else "settings.json" in the
    // data folder (a missing default file is fine). Command-line values win over the file's. Then
    // applies "dataDir" (Paths::SetDataFolder, before the default file is looked up) and
    // "debugLog" (Log::SetDebugEnabled). Returns false when an argument or a settings file was
    // unusable (each problem logged); whatever could be read is kept.
    static bool Init(int argc, const char* const* argv);
    // Merges the keys of a JSON object file, replacing values already set. Strings are kept as
    // they are, numbers as written, booleans as "true"/"false", nested values as JSON text; nulls
    // are skipped. Returns false (with `error`) for a missing, unreadable or malformed file.
    static bool LoadFile(const std::string& path, std::string* error = nullptr);

    static void Set(std::string_view key, std::string value);
    static bool Has(std::string_view key);
    static void Remove(std::string_view key);

    // Typed getters answer the default when the key is absent or its text is not of the type
    // (a warning naming the key, not the value, is logged in that case).
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    // "true", "1", "yes", "on" and "false", "0", "no", "off", in any letter case.
    static bool GetBool(std::string_view key, bool defaultValue = false);

    // For tests: forgets every value.
    static void Reset();
};

}  // namespace engine
