// Names of the analytics severities as they appear in logs and recorded events.
#include "engine/platform/IGameAnalytics.h"

namespace engine {

const char* ToString(AnalyticsSeverity severity) {
    switch (severity) {
        case AnalyticsSeverity::Debug: return "Debug";
        case AnalyticsSeverity::Info: return "Info";
        case AnalyticsSeverity::Warning: return "Warning";
        case AnalyticsSeverity::Error: return "Error";
        case AnalyticsSeverity::Critical: return "Critical";
    }
    return "Unknown";
}

}  // namespace engine
