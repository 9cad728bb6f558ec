// Names of the event-logging service's predefined events and log levels.
#include "engine/platform/IEventLog.h"

namespace engine {

// Maps each enum value to a fixed string; DesktopEventLog stores the event name as "kind", so
// changing one changes the recorded data. The switches have no default, and a value outside the
// enum falls through to "Unknown".
const char* ToString(PredefinedEvent kind) {
    switch (kind) {
        case PredefinedEvent::Login: return "Login";
        case PredefinedEvent::TutorialStarted: return "TutorialStarted";
        case PredefinedEvent::TutorialCompleted: return "TutorialCompleted";
    }
    return "Unknown";
}

const char* ToString(EventLogLevel level) {
    switch (level) {
        case EventLogLevel::Verbose: return "Verbose";
        case EventLogLevel::Debug: return "Debug";
        case EventLogLevel::Info: return "Info";
        case EventLogLevel::Warning: return "Warning";
        case EventLogLevel::Error: return "Error";
    }
    return "Unknown";
}

}  // namespace engine
