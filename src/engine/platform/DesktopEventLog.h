#pragma once
// Desktop stand-in for the event-logging service: records events, predefined events and error
// reports as JSON objects and appends them to the analytics log when it has one. The
// application key given to Start is not kept. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/platform/IEventLog.h"

namespace engine {

class AnalyticsLog;

// Recording event-logging stand-in for desktop runs and tests.
class DesktopEventLog final : public IEventLog {
public:
    explicit DesktopEventLog(std::shared_ptr<AnalyticsLog> log = nullptr);

    void Start(const std::string& apiKey, const EventLogOptions& options = {}) override;
    void LogEvent(const std::string& name, const Parameters& parameters = {}) override;
    void LogPredefinedEvent(PredefinedEvent kind, const Parameters& parameters = {}) override;
    void LogError(const std::string& id, const std::string& message, const std::string& className) override;

    // {"service": "eventLog", "type": "event" | "predefined" | "error", ...}; an event has "name"
    // and "parameters", a predefined one "kind" and "parameters", an error "id", "message", "class".
    const std::vector<Json>& events() const { return events_; }
    bool started() const { return started_; }
    // The options of the last Start.
    const EventLogOptions& options() const { return options_; }

private:
    void Record(Json event);

    std::shared_ptr<AnalyticsLog> log_;
    std::vector<Json> events_;
    EventLogOptions options_;
    bool started_ = false;
};

}  // namespace engine
