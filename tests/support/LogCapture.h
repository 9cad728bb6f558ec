#pragma once
// Collects the engine's log lines while it lives, so a test can check what was reported; puts
// the default sink and the previous debug switch back afterwards. Thread-safe.
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace test {

// Captures log lines for the lifetime of the object.
class LogCapture {
public:
    explicit LogCapture(bool debugEnabled = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::pair<engine::Log::Level, std::string>> Lines() const;
    // True when some line (of any level) contains `text`.
    bool Contains(std::string_view text) const;
    size_t Count(engine::Log::Level level) const;
    // Every line joined by '\n', for failure messages.
    std::string Text() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<engine::Log::Level, std::string>> lines_;
    bool previousDebug_;
};

}  // namespace test
