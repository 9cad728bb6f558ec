#pragma once
// Facts about the device and the build: a stable device identifier, the application's version
// text and the platform's locale. Each can be overridden by a setting or, in tests, a setter.
// The device identifier is a secret: it never goes to a log. Thread-safe.
#include <string>

namespace engine {

// Device and build facts (all static), with overrides for settings and tests.
class Device {
public:
    // The setting "deviceId" when given; else the identifier kept in "device_id" in the data
    // folder, made once (32 random hex digits) and written there (mode 0600) when missing or
    // unusable. When the file cannot be written the identifier still holds for this run.
    static std::string DeviceId();
    // The setting "appVersion" when given; else the build's version (MD_APP_VERSION, "1.0").
    static std::string AppVersion();
    // The platform's locale as a language tag: $LC_ALL, else $LC_MESSAGES, else $LANG, with the
    // encoding and modifier dropped and '_' made '-' ("fa_IR.UTF-8" -> "fa-IR"); "en" for the
    // "C" and "POSIX" locales or when none is set.
    static std::string Locale();

    // Network reachability as the platform reports it; the desktop is always reachable unless a
    // test says otherwise.
    static bool IsNetworkReachable();
    static void SetNetworkReachable(bool reachable);
    // The screen-sleep setting: true keeps the screen on (recorded on the desktop).
    static void SetScreenNeverSleeps(bool on);
    static bool ScreenNeverSleeps();

    // Test overrides; an empty text removes the override.
    static void SetDeviceId(std::string id);
    static void SetAppVersion(std::string version);
    static void SetLocale(std::string locale);
    // Forgets the overrides, the identifier read from the data folder, the reachability and the
    // screen-sleep setting.
    static void Reset();

    // The tag for a POSIX locale name (exposed for tests).
    static std::string LocaleFromPosix(const std::string& posixName);
};

}  // namespace engine
