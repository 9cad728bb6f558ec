#pragma once
// Desktop stand-in for the game analytics service: records every event as a JSON object (tests
// read them) and appends it to the analytics log when it has one. Custom dimensions are checked
// against their allowed values as the real service does. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/platform/IGameAnalytics.h"

namespace engine {

class AnalyticsLog;

// Recording game-analytics stand-in for desktop runs and tests.
class DesktopGameAnalytics final : public IGameAnalytics {
public:
    explicit DesktopGameAnalytics(std::shared_ptr<AnalyticsLog> log = nullptr);

    bool Initialize(std::string* error = nullptr) override;
    void DesignEvent(const std::string& eventId) override;
    void BusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                       const std::string& itemId, const std::string& cartType) override;
    void ErrorEvent(AnalyticsSeverity severity, const std::string& message) override;
    bool SetAvailableCustomDimensions(int index, const std::vector<std::string>& values,
                                      std::string* error = nullptr) override;
    bool SetCustomDimension(int index, const std::string& value, std::string* error = nullptr) override;

    // Every event in order: {"service": "gameAnalytics", "type": "design" | "business" | "error" |
    // "customDimension", ...the call's fields}.
    const std::vector<Json>& events() const { return events_; }
    std::vector<std::string> DesignEvents() const;
    std::vector<std::string> ErrorMessages() const;
    // The current value of a custom dimension ("" when unset).
    std::string CustomDimension(int index) const;
    bool initialized() const { return initialized_; }

private:
    void Record(Json event);

    std::shared_ptr<AnalyticsLog> log_;
    std::vector<Json> events_;
    std::map<int, std::vector<std::string>> allowed_;
    std::map<int, std::string> dimensions_;
    bool initialized_ = false;
};

}  // namespace engine
