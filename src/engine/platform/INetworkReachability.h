#pragma once
// Whether the device can reach the network, and how.
namespace engine {

enum class NetworkReachability { NotReachable, ViaCarrierData, ViaLocalArea };

// Interface of the network reachability query.
class INetworkReachability {
public:
    virtual ~INetworkReachability() = default;
    virtual NetworkReachability Current() const = 0;
};

}  // namespace engine
