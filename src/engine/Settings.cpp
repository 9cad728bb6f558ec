// The settings store and its two sources, the command line and a JSON file.
#include "engine/Settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>

#include "engine/FileIO.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Paths.h"

namespace engine {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

// The process-wide values and their lock.
struct Store {
    // Guards `values` and isn't recursive: code holding it must not call Has, Remove or a getter,
    // which lock it again.
    std::mutex mutex;
    Values values;
};

// Built on the first call, which C++ makes thread-safe, so static initialisers elsewhere can use
// the settings too.
Store& TheStore() {
    static Store store;
    return store;
}

// Returns a copy made under the lock, since a reference could dangle once another thread calls
// Set, Remove or Reset.
std::optional<std::string> Lookup(std::string_view key) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    const auto it = s.values.find(key);
    if (it == s.values.end()) return std::nullopt;
    return it->second;
}

void WarnBadValue(std::string_view key, const char* type) {
    Log::Warning("Settings: \"" + std::string(key) + "\" is not " + type + "; using the default");
}

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

std::string Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    // Cannot fail here, as a non-blank character was found above. For " 42 " first is 1 and last
    // is 2, so two characters are kept.
    const auto last = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(first, last - first + 1));
}

// Reads the file into `out` without touching the store.
bool ReadFileValues(const std::string& path, Values& out, std::string* error) {
    std::string readError;
    const auto text = FileIO::ReadFile(path, &readError);
    if (!text) {
        if (error) *error = "settings file: " + readError;
        return false;
    }
    std::string parseError;
    const auto doc = Json::Parse(*text, &parseError);
    if (!doc || !doc->IsObject()) {
        // The parser's message is added only when parsing failed; a valid document of another
        // kind, such as an array, has none.
        if (error) *error = "settings file " + path + " is not a JSON object" + (doc ? "" : ": " + parseError);
        return false;
    }
    for (size_t i = 0; i < doc->keys().size(); ++i) {
        const Json& v = doc->values()[i];
        switch (v.type()) {
            // Leaves the key out of `out`, so a null in the file doesn't erase a value the store
            // already has.
            case Json::Type::Null: break;
            case Json::Type::Bool: out[doc->keys()[i]] = v.AsBool() ? "true" : "false"; break;
            case Json::Type::Number:
            case Json::Type::String: out[doc->keys()[i]] = v.Text(); break;
            case Json::Type::Array:
            case Json::Type::Object: out[doc->keys()[i]] = v.Dump(); break;
        }
    }
    return true;
}

}  // namespace

// Collects the arguments in a local map first, because "dataDir" and "settings" decide which file
// is read before anything reaches the store.
bool Settings::Init(int argc, const char* const* argv) {
    bool ok = true;
    Values cli;
    for (int i = 1; i < argc && argv; ++i) {
        const std::string_view arg = argv[i] ? argv[i] : "";
        if (arg.size() < 3 || arg.substr(0, 2) != "--") {
            // The argument itself is not shown: it could be a value meant for another key.
            Log::Warning("Settings: ignoring command-line argument " + std::to_string(i) + " (expected --key value)");
            ok = false;
            continue;
        }
        const std::string_view body = arg.substr(2);
        // Splits at the first '=' only: "--url=a=b" stores "a=b" under "url".
        if (const auto eq = body.find('='); eq != std::string_view::npos) {
            cli[std::string(body.substr(0, eq))] = std::string(body.substr(eq + 1));
        } else if (i + 1 < argc && argv[i + 1] && std::string_view(argv[i + 1]).substr(0, 2) != "--") {
            // Takes the next argument as the value and skips it. Only a leading "--" prevents
            // that, so "--offset -5" stores "-5", while "--a --b" makes both "true".
            cli[std::string(body)] = argv[++i];
        } else {
            cli[std::string(body)] = "true";
        }
    }

    // Must come before the path below is built, since the default settings file is looked up in
    // this folder.
    if (const auto it = cli.find("dataDir"); it != cli.end()) Paths::SetDataFolder(it->second);

    Values file;
    const auto explicitPath = cli.find("settings");
    const std::string path =
        explicitPath != cli.end() ? explicitPath->second : Paths::Join(Paths::DataFolder(), "settings.json");
    std::error_code ec;
    // With `ec` a failed check returns false instead of throwing, so the default file then counts
    // as absent.
    const bool present = std::filesystem::exists(path, ec);
    // A path named on the command line is read even if nothing exists there, so that the mistake
    // is reported.
    if (explicitPath != cli.end() || present) {
        std::string error;
        if (!ReadFileValues(path, file, &error)) {
            Log::Error("Settings: " + error);
            ok = false;
        }
    }

    {
        // The block ends the lock before the Has and GetString calls below, which take it
        // themselves.
        Store& s = TheStore();
        std::lock_guard lock(s.mutex);
        for (auto& [k, v] : file) s.values[k] = std::move(v);
        // Runs second so that the command line wins. Only the values are moved out; the keys stay,
        // and the "dataDir" test below relies on them.
        for (auto& [k, v] : cli) s.values[k] = std::move(v);
    }

    // A data folder named only in the file applies too (the command line's is already set).
    if (cli.find("dataDir") == cli.end() && Has("dataDir")) Paths::SetDataFolder(GetString("dataDir"));
    // An absent key leaves the log switch as it was; text that isn't a boolean turns it off.
    if (Has("debugLog")) Log::SetDebugEnabled(GetBool("debugLog", false));
    return ok;
}

// Reads and parses before locking, so a bad file changes nothing and other threads don't wait for
// the disk. Unlike Init, it doesn't apply "dataDir" or "debugLog".
bool Settings::LoadFile(const std::string& path, std::string* error) {
    Values file;
    if (!ReadFileValues(path, file, error)) return false;
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    for (auto& [k, v] : file) s.values[k] = std::move(v);
    return true;
}

void Settings::Set(std::string_view key, std::string value) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    s.values.insert_or_assign(std::string(key), std::move(value));
}

bool Settings::Has(std::string_view key) { return Lookup(key).has_value(); }

void Settings::Remove(std::string_view key) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    if (const auto it = s.values.find(key); it != s.values.end()) s.values.erase(it);
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) {
    auto v = Lookup(key);
    // A key stored with empty text gives the empty string, not the default.
    return v ? std::move(*v) : std::string(defaultValue);
}

int Settings::GetInt(std::string_view key, int defaultValue) {
    const auto v = Lookup(key);
    if (!v) return defaultValue;
    const std::string text = Trim(*v);
    int out = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be used up: "12px" stops at 'p' and "4.0" at the dot, so both give the
    // default, as does a number too large for int.
    if (text.empty() || res.ec != std::errc() || res.ptr != text.data() + text.size()) {
        WarnBadValue(key, "an integer");
        return defaultValue;
    }
    return out;
}

float Settings::GetFloat(std::string_view key, float defaultValue) {
    const auto v = Lookup(key);
    if (!v) return defaultValue;
    const std::string text = Trim(*v);
    float out = 0.0f;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), out);
    // std::from_chars also accepts "inf" and "nan", which the last test turns away. Exponents
    // work: "1e3" gives 1000.
    if (text.empty() || res.ec != std::errc() || res.ptr != text.data() + text.size() || !std::isfinite(out)) {
        WarnBadValue(key, "a number");
        return defaultValue;
    }
    return out;
}

bool Settings::GetBool(std::string_view key, bool defaultValue) {
    const auto v = Lookup(key);
    if (!v) return defaultValue;
    // " Yes " becomes "yes" and counts as true, while "2" or blank text falls through to the
    // warning.
    const std::string text = Lower(Trim(*v));
    if (text == "true" || text == "1" || text == "yes" || text == "on") return true;
    if (text == "false" || text == "0" || text == "no" || text == "off") return false;
    WarnBadValue(key, "a boolean");
    return defaultValue;
}

void Settings::Reset() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    // Only the store is emptied; a data folder or log switch that Init applied stays in force.
    s.values.clear();
}

}  // namespace engine
