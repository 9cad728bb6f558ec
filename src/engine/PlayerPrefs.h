#pragma once
// Integer, float and string values by key, kept in one file in the data folder. Save() writes a
// temporary file, flushes it and renames it over the old one; a corrupt file is logged and the
// store starts empty. The file is created readable by its owner only.
//
// The file is one JSON object, each key mapping to a typed entry:
//   {"SelectedLanguage": {"type": "string", "value": "fa"}, "LikeSystem": {"type": "int", "value": 4}}
// A float that is not finite is written as the text "NaN", "Infinity" or "-Infinity".
// Reading a key as another type than it holds answers the default (GetInt of a string key, say).
// Values are never logged: some entries hold the saved account. Thread-safe.
#include <string>
#include <string_view>

namespace engine {

// The preferences store (all static): typed values by key, saved on demand.
class PlayerPrefs {
public:
    // Points the store at a file and loads it, dropping unsaved changes. Without a call, the first
    // use opens "prefs.json" in the data folder (Paths::DataFolder()).
    static void Open(const std::string& path);
    static const std::string& Path();

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the store to its file; returns false (and logs) when writing failed, in which case
    // the old file is left as it was.
    static bool Save();

    // For tests: forgets every value and the file, without touching the disk, so the next use
    // opens the default file of the (possibly changed) data folder again.
    static void Reset();
};

}  // namespace engine
