#pragma once
// Desktop stand-in for network reachability: reachable over the local network unless set.
#include "engine/platform/INetworkReachability.h"

namespace engine {

// Settable reachability stand-in for desktop runs and tests.
class DesktopNetworkReachability final : public INetworkReachability {
public:
    NetworkReachability Current() const override { return current_; }
    void Set(NetworkReachability reachability) { current_ = reachability; }

private:
    NetworkReachability current_ = NetworkReachability::ViaLocalArea;
};

}  // namespace engine
