#pragma once
// The install-attribution service: revenue events per product, and listeners for this install's
// id and its attribution. The service calls the listeners when it learns them, on the main
// thread (a face whose library reports on another thread hands the call over first).
#include <functional>
#include <string>

#include "engine/platform/AttributionInfo.h"

namespace engine {

// Interface of the install-attribution service.
class IAttribution {
public:
    using UserIdListener = std::function<void(const std::string& userId)>;
    using AttributionListener = std::function<void(const AttributionInfo& attribution)>;

    virtual ~IAttribution() = default;
    // Starts the service with the application id (a deployment setting).
    virtual void Start(const std::string& appId) = 0;
    virtual void SetUserIdListener(UserIdListener listener) = 0;
    virtual void SetAttributionListener(AttributionListener listener) = 0;
    // A purchase of `productId` worth `amount` in `currency`.
    virtual void NewRevenue(const std::string& productId, double amount, const std::string& currency,
                            const std::string& orderId) = 0;
};

}  // namespace engine
