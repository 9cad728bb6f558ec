/*
 * Starts the platform's event log with a key from the settings and passes events on to it. The
 * SendLog forms keep no state and do not check that Start has run.
 */
#include "backend/initFlurry.h"

#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/platform/Platform.h"

namespace game {

void initFlurry::Start() {
    const std::string key = engine::Settings::GetString("eventLogApiKey", "");
    // An empty key only causes a warning; the event log is still started with it.
    if (key.empty()) engine::Log::Warning("initFlurry: the eventLogApiKey setting is empty");
    engine::EventLogOptions options;
    options.crashReporting = true;
    options.logging = true;
    options.logLevel = engine::EventLogLevel::Verbose;
    engine::Platform::EventLog()->Start(key, options);
}

void initFlurry::SendLog(const std::string& name) { engine::Platform::EventLog()->LogEvent(name); }

void initFlurry::SendLog(const std::string& name, const Parameters& parameters) {
    engine::Platform::EventLog()->LogEvent(name, parameters);
}

void initFlurry::SendLog(engine::PredefinedEvent kind, const Parameters& parameters) {
    engine::Platform::EventLog()->LogPredefinedEvent(kind, parameters);
}

}  // namespace game
