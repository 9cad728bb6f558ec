#pragma once
// The access point to the platform services: answers the installed instance of each service,
// the desktop stand-ins unless another was installed (tests install their own fakes or fresh
// stand-ins to read what was asked). The analytics stand-ins made here share one AnalyticsLog
// in the data folder. Thread-safe; the services themselves are main-thread objects.
#include <memory>

#include "engine/platform/ApplicationPause.h"
#include "engine/platform/IAttribution.h"
#include "engine/platform/IClipboard.h"
#include "engine/platform/IEventLog.h"
#include "engine/platform/IGameAnalytics.h"
#include "engine/platform/ILocalNotifications.h"
#include "engine/platform/INetworkReachability.h"
#include "engine/platform/IScreenSleep.h"
#include "engine/platform/IShareSheet.h"
#include "engine/platform/IStoreIntents.h"
#include "engine/platform/IVibrator.h"

namespace engine {

// Installed platform services (all static), desktop stand-ins by default.
class Platform {
public:
    static std::shared_ptr<IStoreIntents> StoreIntents();
    static std::shared_ptr<IVibrator> Vibrator();
    static std::shared_ptr<IShareSheet> ShareSheet();
    static std::shared_ptr<ILocalNotifications> Notifications();
    static std::shared_ptr<INetworkReachability> Reachability();
    static std::shared_ptr<IScreenSleep> ScreenSleep();
    static std::shared_ptr<IGameAnalytics> GameAnalytics();
    static std::shared_ptr<IEventLog> EventLog();
    static std::shared_ptr<IAttribution> Attribution();
    static std::shared_ptr<ApplicationPause> Pause();
    static std::shared_ptr<IClipboard> Clipboard();

    // Installs a service; nullptr puts a fresh desktop stand-in back on the next use.
    static void SetStoreIntents(std::shared_ptr<IStoreIntents> service);
    static void SetVibrator(std::shared_ptr<IVibrator> service);
    static void SetShareSheet(std::shared_ptr<IShareSheet> service);
    static void SetNotifications(std::shared_ptr<ILocalNotifications> service);
    static void SetReachability(std::shared_ptr<INetworkReachability> service);
    static void SetScreenSleep(std::shared_ptr<IScreenSleep> service);
    static void SetGameAnalytics(std::shared_ptr<IGameAnalytics> service);
    static void SetEventLog(std::shared_ptr<IEventLog> service);
    static void SetAttribution(std::shared_ptr<IAttribution> service);
    static void SetPause(std::shared_ptr<ApplicationPause> service);
    static void SetClipboard(std::shared_ptr<IClipboard> service);

    // For tests: drops every installed service, so each is a fresh stand-in on its next use.
    static void ResetAll();
};

}  // namespace engine
