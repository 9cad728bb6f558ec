// The preferences store: an in-memory table of typed entries loaded from and saved to one JSON file.
#include "engine/PlayerPrefs.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <mutex>
#include <system_error>

#include "engine/FileIO.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Paths.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// One stored value and its type.
struct Entry {
    // The kind tells which one of i, f and s counts; the other two keep their defaults.
    enum class Kind { Int, Float, String };
    Kind kind = Kind::Int;
    int i = 0;
    float f = 0.0f;
    std::string s;
};

// The process-wide table, its file and the lock around both.
struct Store {
    std::mutex mutex;
    // Set even when loading fails, so a bad file is reported once and not again on each access.
    bool opened = false;
    std::string path;
    // The transparent comparator lets a string_view be looked up without building a string.
    std::map<std::string, Entry, std::less<>> entries;
};

// The static is built on first use, and the language makes that initialization thread-safe, so the
// mutex exists before anyone locks it.
Store& TheStore() {
    static Store store;
    return store;
}

// Turns one JSON node into an entry, or nullopt if its shape, type name or value does not fit. The
// caller then loses just that key, not the whole file.
std::optional<Entry> ReadEntry(const Json& node) {
    if (!node.IsObject()) return std::nullopt;
    const Json& type = node["type"];
    const Json& value = node["value"];
    if (!type.IsString()) return std::nullopt;
    Entry e;
    if (type.Text() == "int") {
        const auto v = value.AsInt64();
        // The range is tested in 64 bits before narrowing, so 2147483648 is refused instead of
        // turning into a negative int.
        if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) return std::nullopt;
        e.kind = Entry::Kind::Int;
        e.i = static_cast<int>(*v);
    } else if (type.Text() == "float") {
        e.kind = Entry::Kind::Float;
        if (value.IsNumber()) {
            // Beyond the float range the conversion is undefined; the store never writes such a value.
            const double d = value.AsDouble();
            // The negated form also refuses a NaN, for which every ordered comparison is false.
            if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max()))) return std::nullopt;
            e.f = static_cast<float>(d);
        } else if (value.IsString() && value.Text() == "NaN") {
            e.f = std::numeric_limits<float>::quiet_NaN();
        } else if (value.IsString() && value.Text() == "Infinity") {
            e.f = std::numeric_limits<float>::infinity();
        } else if (value.IsString() && value.Text() == "-Infinity") {
            e.f = -std::numeric_limits<float>::infinity();
        } else {
            return std::nullopt;
        }
    } else if (type.Text() == "string") {
        if (!value.IsString()) return std::nullopt;
        e.kind = Entry::Kind::String;
        e.s = value.Text();
    } else {
        return std::nullopt;
    }
    return e;
}

// The counterpart of ReadEntry: type names and the texts for non-finite floats must match there,
// or the entry is dropped on the next load. The texts are needed because JSON has no number for
// NaN or infinity.
Json WriteEntry(const Entry& e) {
    Json node = Json::MakeObject();
    switch (e.kind) {
        case Entry::Kind::Int:
            node.Set("type", "int").Set("value", e.i);
            break;
        case Entry::Kind::Float:
            node.Set("type", "float");
            if (std::isnan(e.f)) {
                node.Set("value", "NaN");
            } else if (std::isinf(e.f)) {
                node.Set("value", e.f > 0 ? "Infinity" : "-Infinity");
            } else {
                node.Set("value", e.f);
            }
            break;
        case Entry::Kind::String:
            node.Set("type", "string").Set("value", e.s);
            break;
    }
    return node;
}

// Replaces the store's content with the file at `path`. A missing file is an empty store; an
// unreadable or corrupt one is reported and also gives an empty store (the next save replaces it).
void LoadLocked(Store& store, const std::string& path) {
    // Path and flag are set before anything can fail, so after a failed read the store still
    // counts as open and Save has a target.
    store.path = path;
    store.opened = true;
    store.entries.clear();

    std::error_code ec;
    // Only a definite "not there" returns silently. If the check itself fails, ec is set and the
    // read below gets to report the problem.
    if (!fs::exists(path, ec) && !ec) return;
    std::string error;
    const auto text = FileIO::ReadFile(path, &error);
    if (!text) {
        Log::Error("PlayerPrefs: " + error + "; starting with empty preferences");
        return;
    }
    const auto doc = Json::Parse(*text, &error);
    if (!doc || !doc->IsObject()) {
        Log::Error("PlayerPrefs: " + path + " is corrupt (" + (doc ? std::string("not an object") : error) +
                   "); starting with empty preferences");
        return;
    }
    // Keys and values are parallel arrays, and a malformed entry does not stop the ones after it
    // from loading.
    for (size_t i = 0; i < doc->keys().size(); ++i) {
        if (auto e = ReadEntry(doc->values()[i])) {
            store.entries[doc->keys()[i]] = std::move(*e);
        } else {
            Log::Warning("PlayerPrefs: dropping the malformed entry \"" + doc->keys()[i] + "\" of " + path);
        }
    }
}

// As with LoadLocked, the caller must already hold the store's mutex; locking it here again would
// not work, since std::mutex is not recursive.
void EnsureOpenLocked(Store& store) {
    if (!store.opened) LoadLocked(store, Paths::Join(Paths::DataFolder(), "prefs.json"));
}

// Runs f on the opened store under the lock and passes on its result. f must not call a public
// PlayerPrefs function, which would lock the same mutex again. The plain auto return type gives a
// value, not a reference into the table.
template <typename F>
auto WithStore(F&& f) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    EnsureOpenLocked(store);
    return f(store);
}

// The pointer leads into the map, so use it only while the lock is held and before the entry is
// erased.
const Entry* FindEntry(Store& store, std::string_view key) {
    const auto it = store.entries.find(key);
    return it == store.entries.end() ? nullptr : &it->second;
}

}  // namespace

// Does not go through WithStore, which on a first use would load the default file only to throw it
// away.
void PlayerPrefs::Open(const std::string& path) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    LoadLocked(store, path);
}

const std::string& PlayerPrefs::Path() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    // Asking for the path counts as a first use, because the path is not set until a file has been
    // opened.
    EnsureOpenLocked(store);
    return store.path;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    WithStore([&](Store& s) {
        Entry e;
        e.kind = Entry::Kind::Int;
        e.i = value;
        // Replaces the whole entry, kind included, so a key that held a string becomes an int and
        // its old text is gone.
        s.entries.insert_or_assign(std::string(key), std::move(e));
    });
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return WithStore([&](Store& s) {
        const Entry* e = FindEntry(s, key);
        return e && e->kind == Entry::Kind::Int ? e->i : defaultValue;
    });
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    WithStore([&](Store& s) {
        Entry e;
        e.kind = Entry::Kind::Float;
        e.f = value;
        s.entries.insert_or_assign(std::string(key), std::move(e));
    });
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return WithStore([&](Store& s) {
        const Entry* e = FindEntry(s, key);
        return e && e->kind == Entry::Kind::Float ? e->f : defaultValue;
    });
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    WithStore([&](Store& s) {
        Entry e;
        e.kind = Entry::Kind::String;
        e.s = std::string(value);
        s.entries.insert_or_assign(std::string(key), std::move(e));
    });
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return WithStore([&](Store& s) {
        const Entry* e = FindEntry(s, key);
        // Both branches build a separate string while the lock is held, so the result does not
        // depend on the entry or on the caller's default afterwards.
        return e && e->kind == Entry::Kind::String ? e->s : std::string(defaultValue);
    });
}

bool PlayerPrefs::HasKey(std::string_view key) {
    // True whatever the kind, so a key can exist while a getter of another type still answers its
    // default.
    return WithStore([&](Store& s) { return FindEntry(s, key) != nullptr; });
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    WithStore([&](Store& s) {
        // An unknown key is left alone without an error. The file changes only at the next Save,
        // as with the setters.
        if (const auto it = s.entries.find(key); it != s.entries.end()) s.entries.erase(it);
    });
}

void PlayerPrefs::DeleteAll() {
    // The store is opened first even here; otherwise the next use would load the file and bring
    // the old values back.
    WithStore([](Store& s) { s.entries.clear(); });
}

bool PlayerPrefs::Save() {
    // The lock is held through the write, so the file shows one consistent state and other callers
    // wait for the disk.
    return WithStore([](Store& s) {
        Json doc = Json::MakeObject();
        // The file is rebuilt from the table alone, so entries dropped as malformed on load vanish
        // from it with this save.
        for (const auto& [key, entry] : s.entries) doc.Set(key, WriteEntry(entry));
        std::string error;
        if (!FileIO::WriteFileAtomically(s.path, doc.Dump(2) + "\n", &error)) {
            Log::Error("PlayerPrefs: save failed: " + error);
            return false;
        }
        return true;
    });
}

void PlayerPrefs::Reset() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    // Clearing the flag is what makes the next use load a file again; clearing the entries alone
    // would leave an open, empty store.
    store.opened = false;
    store.path.clear();
    store.entries.clear();
}

}  // namespace engine
