#pragma once
// The crash-reporting and event-logging service: named events with text parameters, the
// service's predefined events, and error reports.
#include <map>
#include <string>

namespace engine {

enum class PredefinedEvent { Login, TutorialStarted, TutorialCompleted };

enum class EventLogLevel { Verbose, Debug, Info, Warning, Error };

// How the service runs: crash reports, its own log and how much of it.
struct EventLogOptions {
    bool crashReporting = true;
    bool logging = false;
    EventLogLevel logLevel = EventLogLevel::Warning;
};

// Interface of the crash-reporting and event-logging service.
class IEventLog {
public:
    using Parameters = std::map<std::string, std::string>;

    virtual ~IEventLog() = default;
    // Starts the service with the application key (a deployment setting; never logged).
    virtual void Start(const std::string& apiKey, const EventLogOptions& options = {}) = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters = {}) = 0;
    virtual void LogPredefinedEvent(PredefinedEvent kind, const Parameters& parameters = {}) = 0;
    virtual void LogError(const std::string& id, const std::string& message, const std::string& className) = 0;
};

const char* ToString(PredefinedEvent kind);
const char* ToString(EventLogLevel level);

}  // namespace engine
