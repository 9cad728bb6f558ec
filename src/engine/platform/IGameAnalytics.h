#pragma once
// The game analytics service: design, business and error events and custom dimensions.
#include <string>
#include <vector>

namespace engine {

enum class AnalyticsSeverity { Debug, Info, Warning, Error, Critical };

// Interface of the game analytics service.
class IGameAnalytics {
public:
    virtual ~IGameAnalytics() = default;
    // Starts the service; returns false, with `error`, when it could not start.
    virtual bool Initialize(std::string* error = nullptr) = 0;
    // A colon-separated event id such as "Match:Start:3".
    virtual void DesignEvent(const std::string& eventId) = 0;
    // A purchase: the currency, the amount in its smallest unit, the item's type and id, and the
    // place it was bought from.
    virtual void BusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                               const std::string& itemId, const std::string& cartType) = 0;
    virtual void ErrorEvent(AnalyticsSeverity severity, const std::string& message) = 0;
    // Replaces the allowed values of custom dimension `index` (1 to 3). Returns false, with
    // `error`, when the service refused.
    virtual bool SetAvailableCustomDimensions(int index, const std::vector<std::string>& values,
                                              std::string* error = nullptr) = 0;
    // Sets custom dimension `index` (1 to 3) for the following events; false, with `error`, when
    // the service refused (an unknown index, or a value outside the allowed list).
    virtual bool SetCustomDimension(int index, const std::string& value, std::string* error = nullptr) = 0;
};

const char* ToString(AnalyticsSeverity severity);

}  // namespace engine
