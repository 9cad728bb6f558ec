// Log capture for tests.
#include "LogCapture.h"

namespace test {

// The old debug switch is read in the initializer list, before the body overwrites it.
LogCapture::LogCapture(bool debugEnabled) : previousDebug_(engine::Log::DebugEnabled()) {
    engine::Log::SetDebugEnabled(debugEnabled);
    // The sink holds this, so the object must stay at its address until the destructor removes the
    // sink. The level is stored beside a copy of the text, since the view is only borrowed.
    engine::Log::SetSink([this](engine::Log::Level level, std::string_view line) {
        std::lock_guard lock(mutex_);
        lines_.emplace_back(level, std::string(line));
    });
}

LogCapture::~LogCapture() {
    engine::Log::SetSink({});
    engine::Log::SetDebugEnabled(previousDebug_);
}

std::vector<std::pair<engine::Log::Level, std::string>> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const auto& [level, line] : lines_) {
        // An empty text matches as soon as one line has been captured.
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

size_t LogCapture::Count(engine::Log::Level level) const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (const auto& entry : lines_) n += entry.first == level ? 1 : 0;
    return n;
}

std::string LogCapture::Text() const {
    std::lock_guard lock(mutex_);
    std::string out;
    for (const auto& [level, line] : lines_) out += line + "\n";
    return out;
}

}  // namespace test
