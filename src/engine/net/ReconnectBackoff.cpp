// Reconnection delays: exponential, with jitter, capped.
#include "engine/net/ReconnectBackoff.h"

#include <algorithm>
#include <cmath>

namespace engine::net {

// A maximum below the minimum is raised to it, which needs min_ declared before max_.
ReconnectBackoff::ReconnectBackoff(double minSeconds, double maxSeconds, double jitter, uint32_t seed)
    : min_(std::max(0.0, minSeconds)),
      max_(std::max(min_, maxSeconds)),
      jitter_(std::clamp(jitter, 0.0, 1.0)),
      random_(seed != 0 ? seed : std::random_device{}()) {}

double ReconnectBackoff::Next() {
    const double rand = std::uniform_real_distribution<double>(0.0, 1.0)(random_);
    return Delay(attempts_++, min_, max_, jitter_, rand);
}

double ReconnectBackoff::Delay(int attempt, double minSeconds, double maxSeconds, double jitter, double rand) {
    const double maxMs = std::floor(maxSeconds * 1000.0);
    // Past about 2^30 the doubled delay is far beyond any cap; stop doubling there.
    double ms = minSeconds * 1000.0 * std::ldexp(1.0, std::clamp(attempt, 0, 30));
    if (jitter > 0) {
        // With a 1 s minimum, attempt 1, jitter 0.5 and rand 0.75, ms is 2000 and the deviation
        // 750; the digit 7 is odd, so the delay becomes 2.75 s.
        const double deviation = std::floor(rand * jitter * ms);
        const bool down = (static_cast<int>(std::floor(rand * 10)) & 1) == 0;
        ms = down ? ms - deviation : ms + deviation;
    }
    // The cap comes after the jitter, so an upward move cannot exceed the maximum.
    return std::floor(std::min(ms, maxMs)) / 1000.0;
}

}  // namespace engine::net
