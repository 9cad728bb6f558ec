// Names of the event-logging service's predefined events.
#include "engine/platform/IEventLog.h"

namespace engine {

const char* ToString(PredefinedEvent kind) {
    switch (kind) {
        case PredefinedEvent::Login: return "Login";
        case PredefinedEvent::TutorialStarted: return "TutorialStarted";
        case PredefinedEvent::TutorialCompleted: return "TutorialCompleted";
    }
    return "Unknown";
}

}  // namespace engine
