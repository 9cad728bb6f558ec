// Holds the installed platform services and makes the desktop stand-ins on first use.
#include "engine/platform/Platform.h"

#include <mutex>

#include "engine/platform/AnalyticsLog.h"
#include "engine/platform/DesktopAttribution.h"
#include "engine/platform/DesktopClipboard.h"
#include "engine/platform/DesktopEventLog.h"
#include "engine/platform/DesktopGameAnalytics.h"
#include "engine/platform/DesktopLocalNotifications.h"
#include "engine/platform/DesktopNetworkReachability.h"
#include "engine/platform/DesktopScreenSleep.h"
#include "engine/platform/DesktopShareSheet.h"
#include "engine/platform/DesktopStoreIntents.h"
#include "engine/platform/DesktopVibrator.h"

namespace engine {
namespace {

// Every installed service and the shared analytics log, under one lock.
struct Services {
    // Guards the pointers below, not the services they point to; calls on a service run outside
    // this lock.
    std::mutex mutex;
    std::shared_ptr<AnalyticsLog> analyticsLog = std::make_shared<AnalyticsLog>();
    std::shared_ptr<IStoreIntents> storeIntents;
    std::shared_ptr<IVibrator> vibrator;
    std::shared_ptr<IShareSheet> shareSheet;
    std::shared_ptr<ILocalNotifications> notifications;
    std::shared_ptr<INetworkReachability> reachability;
    std::shared_ptr<IScreenSleep> screenSleep;
    std::shared_ptr<IGameAnalytics> gameAnalytics;
    std::shared_ptr<IEventLog> eventLog;
    std::shared_ptr<IAttribution> attribution;
    std::shared_ptr<ApplicationPause> pause;
    std::shared_ptr<IClipboard> clipboard;
};

Services& TheServices() {
    // Built on the first call, and the language makes that initialization thread-safe, so the
    // mutex exists before anyone locks it.
    static Services services;
    return services;
}

// Answers the installed service, making `Standin` first when none is.
template <typename Interface, typename Standin, typename... Args>
std::shared_ptr<Interface> GetOrMake(std::shared_ptr<Interface> Services::*slot, Args&&... args) {
    Services& s = TheServices();
    std::lock_guard lock(s.mutex);
    auto& service = s.*slot;
    if (!service) service = std::make_shared<Standin>(std::forward<Args>(args)...);
    // Returns a shared copy, so a caller's service stays alive even if another one is installed
    // meanwhile.
    return service;
}

template <typename Interface>
void Install(std::shared_ptr<Interface> Services::*slot, std::shared_ptr<Interface> service) {
    Services& s = TheServices();
    // Declared before the lock because locals are destroyed in reverse order: the mutex is
    // released first, then the old service goes. Its destructor may therefore call Platform
    // without deadlocking.
    std::shared_ptr<Interface> old;
    std::lock_guard lock(s.mutex);
    old = std::move(s.*slot);
    s.*slot = std::move(service);
}

// Takes and releases the lock by itself, so it must not be called while the mutex is held.
std::shared_ptr<AnalyticsLog> SharedLog() {
    Services& s = TheServices();
    std::lock_guard lock(s.mutex);
    return s.analyticsLog;
}

}  // namespace

std::shared_ptr<IStoreIntents> Platform::StoreIntents() {
    return GetOrMake<IStoreIntents, DesktopStoreIntents>(&Services::storeIntents);
}
std::shared_ptr<IVibrator> Platform::Vibrator() { return GetOrMake<IVibrator, DesktopVibrator>(&Services::vibrator); }
std::shared_ptr<IShareSheet> Platform::ShareSheet() {
    return GetOrMake<IShareSheet, DesktopShareSheet>(&Services::shareSheet);
}
std::shared_ptr<ILocalNotifications> Platform::Notifications() {
    return GetOrMake<ILocalNotifications, DesktopLocalNotifications>(&Services::notifications);
}
std::shared_ptr<INetworkReachability> Platform::Reachability() {
    return GetOrMake<INetworkReachability, DesktopNetworkReachability>(&Services::reachability);
}
std::shared_ptr<IScreenSleep> Platform::ScreenSleep() {
    return GetOrMake<IScreenSleep, DesktopScreenSleep>(&Services::screenSleep);
}
std::shared_ptr<IGameAnalytics> Platform::GameAnalytics() {
    return GetOrMake<IGameAnalytics, DesktopGameAnalytics>(&Services::gameAnalytics, SharedLog());
}
std::shared_ptr<IEventLog> Platform::EventLog() {
    return GetOrMake<IEventLog, DesktopEventLog>(&Services::eventLog, SharedLog());
}
std::shared_ptr<IAttribution> Platform::Attribution() {
    return GetOrMake<IAttribution, DesktopAttribution>(&Services::attribution, SharedLog());
}
std::shared_ptr<ApplicationPause> Platform::Pause() {
    return GetOrMake<ApplicationPause, ApplicationPause>(&Services::pause);
}
std::shared_ptr<IClipboard> Platform::Clipboard() {
    return GetOrMake<IClipboard, DesktopClipboard>(&Services::clipboard);
}

void Platform::SetStoreIntents(std::shared_ptr<IStoreIntents> service) { Install(&Services::storeIntents, std::move(service)); }
void Platform::SetVibrator(std::shared_ptr<IVibrator> service) { Install(&Services::vibrator, std::move(service)); }
void Platform::SetShareSheet(std::shared_ptr<IShareSheet> service) { Install(&Services::shareSheet, std::move(service)); }
void Platform::SetNotifications(std::shared_ptr<ILocalNotifications> service) {
    Install(&Services::notifications, std::move(service));
}
void Platform::SetReachability(std::shared_ptr<INetworkReachability> service) {
    Install(&Services::reachability, std::move(service));
}
void Platform::SetScreenSleep(std::shared_ptr<IScreenSleep> service) { Install(&Services::screenSleep, std::move(service)); }
void Platform::SetGameAnalytics(std::shared_ptr<IGameAnalytics> service) {
    Install(&Services::gameAnalytics, std::move(service));
}
void Platform::SetEventLog(std::shared_ptr<IEventLog> service) { Install(&Services::eventLog, std::move(service)); }
void Platform::SetAttribution(std::shared_ptr<IAttribution> service) { Install(&Services::attribution, std::move(service)); }
void Platform::SetPause(std::shared_ptr<ApplicationPause> service) { Install(&Services::pause, std::move(service)); }
void Platform::SetClipboard(std::shared_ptr<IClipboard> service) { Install(&Services::clipboard, std::move(service)); }

// Empties the slots one by one, each under its own lock, so another thread may see some services
// reset and others not. Pointers already handed out keep working on the old services, so callers
// must ask Platform again to get the new ones. A service added to Services needs a line here too.
void Platform::ResetAll() {
    SetStoreIntents(nullptr);
    SetVibrator(nullptr);
    SetShareSheet(nullptr);
    SetNotifications(nullptr);
    SetReachability(nullptr);
    SetScreenSleep(nullptr);
    SetGameAnalytics(nullptr);
    SetEventLog(nullptr);
    SetAttribution(nullptr);
    SetPause(nullptr);
    SetClipboard(nullptr);
}

}  // namespace engine
