// Debug, warning and error lines with a replaceable sink; safe to call from any thread.
#include "engine/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine::Log {
namespace {

// Namespace-scope (not function-local) so they outlive every object made after start-up, such as
// the HTTP client whose workers may still log while statics are torn down at exit.
std::atomic<bool> g_debugEnabled{false};
std::mutex g_sinkMutex;
Sink g_sink;

std::mutex& SinkMutex() { return g_sinkMutex; }
Sink& CurrentSink() { return g_sink; }

void WriteToStderr(Level level, std::string_view line) {
    const char* tag = level == Level::Debug ? "[debug] " : level == Level::Warning ? "[warning] " : "[error] ";
    std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(line.size()), line.data());
}

void Write(Level level, std::string_view line) {
    // The lock also keeps lines from different threads from interleaving.
    std::lock_guard lock(SinkMutex());
    if (CurrentSink()) {
        CurrentSink()(level, line);
    } else {
        WriteToStderr(level, line);
    }
}

// Length in bytes of the UTF-8 sequence that starts with `lead`.
size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

}  // namespace

void SetDebugEnabled(bool enabled) { g_debugEnabled.store(enabled); }
bool DebugEnabled() { return g_debugEnabled.load(); }

void Debug(std::string_view line) {
    if (DebugEnabled()) Write(Level::Debug, line);
}
void Warning(std::string_view line) { Write(Level::Warning, line); }
void Error(std::string_view line) { Write(Level::Error, line); }

void SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    CurrentSink() = std::move(sink);
}

std::string Mask(std::string_view secret) {
    // A short secret would be shown almost whole by its first two characters, so it is hidden entirely.
    constexpr size_t kShortestShown = 6;
    size_t chars = 0;
    size_t keepBytes = 0;
    for (size_t i = 0; i < secret.size(); ++chars) {
        const size_t len = Utf8Length(static_cast<unsigned char>(secret[i]));
        if (chars < 2) keepBytes = std::min(secret.size(), i + len);
        i += len;
    }
    if (chars < kShortestShown) return "***";
    return std::string(secret.substr(0, keepBytes)) + "***";
}

}  // namespace engine::Log
