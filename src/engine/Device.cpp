// Device identifier, version text and locale, with their overrides.
#include "engine/Device.h"

#include <cstdlib>
#include <mutex>
#include <random>

#include "engine/FileIO.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Settings.h"

#ifndef MD_APP_VERSION
// Used only when the build does not define the version itself.
#define MD_APP_VERSION "1.0"
#endif

namespace engine {
namespace {

// Overrides and the cached identifier, under one lock.
struct State {
    std::mutex mutex;
    std::string idOverride, versionOverride, localeOverride;
    std::string cachedId;
    std::string cachedIdFolder;  // the data folder the cached identifier belongs to
    bool reachable = true;
    bool neverSleeps = false;
};

// Built on first use, which C++ makes thread-safe, so the state is also ready for calls made while
// other static objects are being initialised.
State& TheState() {
    static State state;
    return state;
}

// Accepts 8 to 128 ASCII letters, digits, '-' or '_'. Explicit ranges keep the test independent of
// the C locale; the 32 hex digits from NewId pass it.
bool IsUsableId(const std::string& id) {
    if (id.size() < 8 || id.size() > 128) return false;
    for (const char c : id) {
        const bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_';
        if (!ok) return false;
    }
    return true;
}

// Removes the newline that ReadOrMakeId writes after the identifier; text that is all white space
// comes back empty and so counts as unusable.
std::string Trimmed(std::string s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// 128 bits from the operating system's random source (not the game's seeded generator, which
// tests fix: every install must get its own identifier).
std::string NewId() {
    std::random_device rd;
    static const char* hex = "0123456789abcdef";
    std::string id;
    // Four 32-bit words of eight digits each make 32 digits. The lowest four bits come first, so
    // 0x1234ABCD is written as "dcba4321".
    for (int i = 0; i < 4; ++i) {
        uint32_t word = rd();
        for (int j = 0; j < 8; ++j) {
            id += hex[word & 0xF];
            word >>= 4;
        }
    }
    return id;
}

// Called with the state's mutex held, so two threads cannot each make an identifier. If the write
// fails, the new one is still returned and DeviceId caches it.
std::string ReadOrMakeId() {
    const std::string path = Paths::Join(Paths::DataFolder(), "device_id");
    if (auto text = FileIO::ReadFile(path)) {
        std::string id = Trimmed(std::move(*text));
        if (IsUsableId(id)) return id;
        Log::Warning("Device: the stored device identifier is unusable; making a new one");
    }
    std::string id = NewId();
    std::string error;
    if (!FileIO::WriteFileAtomically(path, id + "\n", &error)) {
        Log::Error("Device: cannot keep the device identifier: " + error);
    }
    return id;
}

}  // namespace

std::string Device::DeviceId() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    if (!s.idOverride.empty()) return s.idOverride;
    // Looked up before the cache at each call, so a changed setting takes effect at once. Its text
    // is returned as given, without the IsUsableId test.
    if (const std::string fromSetting = Settings::GetString("deviceId"); !fromSetting.empty()) return fromSetting;
    const std::string folder = Paths::DataFolder();
    // Remembering the folder makes a switch to another data folder read that folder's identifier
    // instead of returning the old one.
    if (s.cachedId.empty() || s.cachedIdFolder != folder) {
        s.cachedId = ReadOrMakeId();
        s.cachedIdFolder = folder;
    }
    return s.cachedId;
}

std::string Device::AppVersion() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    if (!s.versionOverride.empty()) return s.versionOverride;
    if (std::string fromSetting = Settings::GetString("appVersion"); !fromSetting.empty()) return fromSetting;
    return MD_APP_VERSION;
}

std::string Device::Locale() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    if (!s.localeOverride.empty()) return s.localeOverride;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable that is set but empty counts as unset, and the next name is tried.
        if (const char* v = std::getenv(name); v && *v) return LocaleFromPosix(v);
    }
    return "en";
}

std::string Device::LocaleFromPosix(const std::string& posixName) {
    // The suffix is cut before the comparison, so "C.UTF-8" becomes "C" and gives "en".
    // "de_DE.UTF-8@euro" is cut at the first '.' and ends as "de-DE"; without either mark the
    // whole name is kept.
    std::string tag = posixName.substr(0, posixName.find_first_of(".@"));
    if (tag.empty() || tag == "C" || tag == "POSIX") return "en";
    for (char& c : tag) {
        if (c == '_') c = '-';
    }
    return tag;
}

void Device::SetDeviceId(std::string id) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.idOverride = std::move(id);
}

void Device::SetAppVersion(std::string version) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.versionOverride = std::move(version);
}

void Device::SetLocale(std::string locale) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.localeOverride = std::move(locale);
}

// Clears memory only. The file stays, so the next DeviceId call without an override or setting
// reads the same stored identifier again.
void Device::Reset() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.idOverride.clear();
    s.versionOverride.clear();
    s.localeOverride.clear();
    s.cachedId.clear();
    s.cachedIdFolder.clear();
    s.reachable = true;
    s.neverSleeps = false;
}

bool Device::IsNetworkReachable() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    return s.reachable;
}

void Device::SetNetworkReachable(bool reachable) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.reachable = reachable;
}

// Only records the wish for ScreenNeverSleeps to return; no platform call is made here.
void Device::SetScreenNeverSleeps(bool on) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.neverSleeps = on;
}

bool Device::ScreenNeverSleeps() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    return s.neverSleeps;
}

}  // namespace engine
