#pragma once
// Desktop stand-in for local notifications: keeps the scheduled notifications in memory (tests
// read them) and answers permission requests as told (granted by default).
#include <vector>

#include "engine/platform/ILocalNotifications.h"

namespace engine {

// Recording local-notification stand-in for desktop runs and tests.
class DesktopLocalNotifications final : public ILocalNotifications {
public:
    int Schedule(const LocalNotification& notification) override;
    void CancelAll() override;
    void RequestPermission() override;
    bool HasPermission() const override { return hasPermission_; }

    // Notifications scheduled since the last CancelAll, in scheduling order.
    const std::vector<LocalNotification>& scheduled() const { return scheduled_; }
    int cancelAllCount() const { return cancelAllCount_; }
    int permissionRequests() const { return permissionRequests_; }
    // What the player answers to the next requests.
    void SetGrantOnRequest(bool grant) { grantOnRequest_ = grant; }
    void SetPermission(bool granted) { hasPermission_ = granted; }

private:
    std::vector<LocalNotification> scheduled_;
    int nextId_ = 1;
    int cancelAllCount_ = 0;
    int permissionRequests_ = 0;
    bool grantOnRequest_ = true;
    bool hasPermission_ = false;
};

}  // namespace engine
