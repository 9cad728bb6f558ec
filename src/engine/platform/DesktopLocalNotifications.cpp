// Keeps scheduled notifications in memory.
#include "engine/platform/DesktopLocalNotifications.h"

#include <algorithm>

namespace engine {

// Schedule() fills in a missing id, drops an entry with the same id and appends the new one, so a
// replaced notification moves to the end.
int DesktopLocalNotifications::Schedule(const LocalNotification& notification) {
    LocalNotification n = notification;
    if (n.id == 0) n.id = nextId_;
    // Keeps automatic ids above those used: after id 5, the next 0 becomes 6. CancelAll() does not
    // reset this.
    nextId_ = std::max(nextId_, n.id + 1);
    const auto same = std::find_if(scheduled_.begin(), scheduled_.end(), [&](const auto& s) { return s.id == n.id; });
    if (same != scheduled_.end()) scheduled_.erase(same);
    scheduled_.push_back(n);
    return n.id;
}

void DesktopLocalNotifications::CancelAll() {
    scheduled_.clear();
    ++cancelAllCount_;
}

void DesktopLocalNotifications::RequestPermission() {
    ++permissionRequests_;
    hasPermission_ = grantOnRequest_;
}

}  // namespace engine
