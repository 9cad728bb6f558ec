// Records event-logging calls in memory and in the local analytics log.
#include "engine/platform/DesktopEventLog.h"

#include "engine/platform/AnalyticsLog.h"

namespace engine {
namespace {

// Each logging call builds an object with Event(), which stamps the service name and type, adds
// its own fields and hands the result to Record(). Logging does not wait for Start(), which only
// keeps the options and sets a flag.
Json Event(const char* type) {
    Json e = Json::MakeObject();
    e.Set("service", "eventLog").Set("type", type);
    return e;
}

// Turns the map into a nested object, so a call without parameters still records an empty
// "parameters" object.
Json ToJson(const IEventLog::Parameters& parameters) {
    Json p = Json::MakeObject();
    for (const auto& [k, v] : parameters) p.Set(k, v);
    return p;
}

}  // namespace

DesktopEventLog::DesktopEventLog(std::shared_ptr<AnalyticsLog> log) : log_(std::move(log)) {}

void DesktopEventLog::Start(const std::string&, const EventLogOptions& options) {
    options_ = options;
    started_ = true;
}

void DesktopEventLog::LogEvent(const std::string& name, const Parameters& parameters) {
    Json e = Event("event");
    e.Set("name", name).Set("parameters", ToJson(parameters));
    Record(std::move(e));
}

void DesktopEventLog::LogPredefinedEvent(PredefinedEvent kind, const Parameters& parameters) {
    Json e = Event("predefined");
    e.Set("kind", ToString(kind)).Set("parameters", ToJson(parameters));
    Record(std::move(e));
}

void DesktopEventLog::LogError(const std::string& id, const std::string& message, const std::string& className) {
    Json e = Event("error");
    e.Set("id", id).Set("message", message).Set("class", className);
    Record(std::move(e));
}

void DesktopEventLog::Record(Json event) {
    // Appends before the move below, while event still holds its fields. Without a log the event
    // stays in memory only.
    if (log_) log_->Append(event);
    events_.push_back(std::move(event));
}

}  // namespace engine
