// Records game analytics events in memory and in the local analytics log.
#include "engine/platform/DesktopGameAnalytics.h"

#include <algorithm>

#include "engine/platform/AnalyticsLog.h"

namespace engine {
namespace {

// Event calls build a JSON object with Event() and pass it to Record(), which feeds both the
// shared log and events_. The "type" given here is what DesignEvents() and ErrorMessages() later
// filter on, so the strings must match. Custom dimensions go through CheckIndex() and the allowed
// list first, and only an accepted value is stored and recorded. Initialize() just sets a flag
// that no other method checks.
Json Event(const char* type) {
    Json e = Json::MakeObject();
    e.Set("service", "gameAnalytics").Set("type", type);
    return e;
}

// Leaves error untouched on success and accepts a null error. Index 0 or 4 is refused before
// either map is touched.
bool CheckIndex(int index, std::string* error) {
    if (index >= 1 && index <= 3) return true;
    if (error) *error = "custom dimension index must be 1, 2 or 3, not " + std::to_string(index);
    return false;
}

}  // namespace

DesktopGameAnalytics::DesktopGameAnalytics(std::shared_ptr<AnalyticsLog> log) : log_(std::move(log)) {}

bool DesktopGameAnalytics::Initialize(std::string*) {
    initialized_ = true;
    return true;
}

void DesktopGameAnalytics::DesignEvent(const std::string& eventId) {
    Json e = Event("design");
    e.Set("name", eventId);
    Record(std::move(e));
}

void DesktopGameAnalytics::BusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                                         const std::string& itemId, const std::string& cartType) {
    Json e = Event("business");
    e.Set("currency", currency).Set("amount", amount).Set("itemType", itemType).Set("itemId", itemId).Set("cartType", cartType);
    Record(std::move(e));
}

void DesktopGameAnalytics::ErrorEvent(AnalyticsSeverity severity, const std::string& message) {
    Json e = Event("error");
    e.Set("severity", ToString(severity)).Set("message", message);
    Record(std::move(e));
}

bool DesktopGameAnalytics::SetAvailableCustomDimensions(int index, const std::vector<std::string>& values,
                                                        std::string* error) {
    if (!CheckIndex(index, error)) return false;
    // Replaces the whole list for this index. A value already set is not checked again, and no
    // event is recorded.
    allowed_[index] = values;
    return true;
}

bool DesktopGameAnalytics::SetCustomDimension(int index, const std::string& value, std::string* error) {
    if (!CheckIndex(index, error)) return false;
    // Without a configured list every value is allowed (the list may live in the service's settings).
    if (const auto it = allowed_.find(index); it != allowed_.end() && !it->second.empty() &&
                                               std::find(it->second.begin(), it->second.end(), value) == it->second.end()) {
        if (error) *error = "\"" + value + "\" is not an allowed value of custom dimension " + std::to_string(index);
        return false;
    }
    // Reached only after the checks, so a refused value leaves the old one and the events
    // unchanged. With the list {"a", "b"}, setting "c" returns false; with an empty list it is
    // accepted. Setting the same value again records another event.
    dimensions_[index] = value;
    Json e = Event("customDimension");
    e.Set("index", index).Set("value", value);
    Record(std::move(e));
    return true;
}

std::vector<std::string> DesktopGameAnalytics::DesignEvents() const {
    std::vector<std::string> names;
    for (const Json& e : events_) {
        if (e["type"].Text() == "design") names.push_back(e["name"].Text());
    }
    return names;
}

std::vector<std::string> DesktopGameAnalytics::ErrorMessages() const {
    std::vector<std::string> messages;
    for (const Json& e : events_) {
        if (e["type"].Text() == "error") messages.push_back(e["message"].Text());
    }
    return messages;
}

std::string DesktopGameAnalytics::CustomDimension(int index) const {
    // Uses find rather than operator[], which would insert an entry and cannot be called on a
    // const map. An index outside 1 to 3 also gives an empty string.
    const auto it = dimensions_.find(index);
    return it == dimensions_.end() ? std::string() : it->second;
}

void DesktopGameAnalytics::Record(Json event) {
    if (log_) log_->Append(event);
    events_.push_back(std::move(event));
}

}  // namespace engine
