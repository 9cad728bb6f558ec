// Records revenue events and forwards simulated service reports to the listeners.
#include "engine/platform/DesktopAttribution.h"

#include "engine/platform/AnalyticsLog.h"

namespace engine {

// Keeps each revenue event in memory as a JSON object, also passing it to the log if there is one,
// and hands raised reports directly to the listener set at that moment. Reports are not queued:
// one raised before its listener is set is lost.
DesktopAttribution::DesktopAttribution(std::shared_ptr<AnalyticsLog> log) : log_(std::move(log)) {}

void DesktopAttribution::Start(const std::string& appId) {
    appId_ = appId;
    started_ = true;
}

void DesktopAttribution::NewRevenue(const std::string& productId, double amount, const std::string& currency,
                                    const std::string& orderId) {
    Json e = Json::MakeObject();
    e.Set("service", "attribution").Set("type", "revenue").Set("product", productId).Set("amount", amount)
        .Set("currency", currency).Set("orderId", orderId);
    if (log_) log_->Append(e);
    // Moved only after the log has read it, since a moved-from event must not be logged.
    events_.push_back(std::move(e));
}

void DesktopAttribution::RaiseUserId(const std::string& userId) {
    if (userIdListener_) userIdListener_(userId);
}

void DesktopAttribution::RaiseAttribution(const AttributionInfo& attribution) {
    if (attributionListener_) attributionListener_(attribution);
}

}  // namespace engine
