#pragma once
// Debug, warning and error lines, switched on or off by a setting, with a replaceable sink so
// tests can read what was logged. Secrets never go through here unmasked: use Mask().
#include <functional>
#include <string>
#include <string_view>

namespace engine::Log {

enum class Level { Debug, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

// Debug lines are written only when enabled (off by default; the "debugLog" setting turns them
// on, see Settings); warnings and errors always are. Every function here is thread-safe.
void SetDebugEnabled(bool enabled);
bool DebugEnabled();

void Debug(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);

// Replaces the sink (stderr by default); an empty function restores the default. The sink is
// called under a lock, one line at a time, possibly from a worker thread; it must not log.
void SetSink(Sink sink);

// Masks a credential for display: keeps at most the first two characters, then "***". Secrets
// shorter than six characters are shown as "***" alone. Characters are UTF-8 code points.
std::string Mask(std::string_view secret);

}  // namespace engine::Log
