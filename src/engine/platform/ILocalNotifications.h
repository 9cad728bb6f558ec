#pragma once
// Local notifications scheduled on the device, and the runtime permission to show them.
#include "engine/platform/LocalNotification.h"

namespace engine {

// Interface of the local-notification service and its permission.
class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    // Schedules the notification; returns the id it was given.
    virtual int Schedule(const LocalNotification& notification) = 0;
    // Cancels every notification of the game still scheduled.
    virtual void CancelAll() = 0;
    // Asks the player for the permission to post notifications; the answer shows in
    // HasPermission() once the player has answered.
    virtual void RequestPermission() = 0;
    virtual bool HasPermission() const = 0;
};

}  // namespace engine
