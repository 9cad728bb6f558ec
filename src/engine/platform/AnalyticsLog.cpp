// Appends analytics events to a JSON-lines file.
#include "engine/platform/AnalyticsLog.h"

#include "engine/FileIO.h"
#include "engine/Log.h"
#include "engine/Paths.h"

namespace engine {

// Writes each event as one line of JSON text, working out the path anew per call and holding the
// lock across the write so that threads sharing a log take turns.
AnalyticsLog::AnalyticsLog(std::string path) : path_(std::move(path)) {}

std::string AnalyticsLog::Path() const {
    return path_.empty() ? Paths::Join(Paths::DataFolder(), "analytics.jsonl") : path_;
}

void AnalyticsLog::Append(const Json& event) {
    const std::string line = event.Dump() + "\n";
    const std::string path = Path();
    std::lock_guard lock(mutex_);
    std::string error;
    // The append stands first in the condition, so it is still attempted after a failure has been
    // reported.
    if (!FileIO::AppendToFile(path, line, &error) && !reportedFailure_) {
        reportedFailure_ = true;
        Log::Warning("AnalyticsLog: " + error + " (further failures are not reported)");
    }
}

}  // namespace engine
