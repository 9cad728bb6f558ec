#pragma once
// A local JSON-lines file of analytics events (one JSON object per line), so a desktop run keeps
// what the analytics services would have been told. Thread-safe.
#include <mutex>
#include <string>

#include "engine/Json.h"

namespace engine {

// Writes analytics events to a JSON-lines file.
class AnalyticsLog {
public:
    // An empty path means "analytics.jsonl" in the data folder at the time of each write, so a
    // test's temporary data folder gets its own file.
    explicit AnalyticsLog(std::string path = {});

    // Appends the event as one line. A failed write is reported once, then ignored: analytics
    // never stop the game.
    void Append(const Json& event);
    std::string Path() const;

private:
    std::string path_;
    mutable std::mutex mutex_;
    bool reportedFailure_ = false;
};

}  // namespace engine
