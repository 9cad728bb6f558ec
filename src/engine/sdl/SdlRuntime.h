#pragma once
// Keeps SDL and its picture and font libraries initialised while any window, offscreen target or
// mixer needs them (counted, so they can nest), and shuts them down after the last one.
#include <string>

namespace engine {

class SdlRuntime {
public:
    // With `video`, the video and event subsystems are started too (a window needs them; an
    // offscreen target does not).
    explicit SdlRuntime(bool video);
    ~SdlRuntime();
    SdlRuntime(const SdlRuntime&) = delete;
    SdlRuntime& operator=(const SdlRuntime&) = delete;

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

private:
    bool ok_ = false;
    bool video_ = false;
    std::string error_;
};

}  // namespace engine
