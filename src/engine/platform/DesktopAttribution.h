#pragma once
// Desktop stand-in for the attribution service: records revenue events (also to the analytics
// log when it has one) and keeps the listeners; tests play the service's part with
// RaiseUserId and RaiseAttribution. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/platform/IAttribution.h"

namespace engine {

class AnalyticsLog;

// Recording attribution stand-in for desktop runs and tests.
class DesktopAttribution final : public IAttribution {
public:
    explicit DesktopAttribution(std::shared_ptr<AnalyticsLog> log = nullptr);

    void Start(const std::string& appId) override;
    void SetUserIdListener(UserIdListener listener) override { userIdListener_ = std::move(listener); }
    void SetAttributionListener(AttributionListener listener) override { attributionListener_ = std::move(listener); }
    void NewRevenue(const std::string& productId, double amount, const std::string& currency,
                    const std::string& orderId) override;

    // Calls the listener as the service would once it knows the value; nothing without a listener.
    void RaiseUserId(const std::string& userId);
    void RaiseAttribution(const AttributionInfo& attribution);

    // {"service": "attribution", "type": "revenue", "product", "amount", "currency", "orderId"}.
    const std::vector<Json>& events() const { return events_; }
    const std::string& appId() const { return appId_; }
    bool started() const { return started_; }

private:
    std::shared_ptr<AnalyticsLog> log_;
    UserIdListener userIdListener_;
    AttributionListener attributionListener_;
    std::vector<Json> events_;
    std::string appId_;
    bool started_ = false;
};

}  // namespace engine
