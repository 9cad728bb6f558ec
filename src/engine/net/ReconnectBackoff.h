#pragma once
// The delay before each reconnection attempt of a socket.io client: an exponential backoff from a
// first delay, doubled per attempt, spread by a jitter factor and capped at a largest delay.
#include <cstdint>
#include <random>

namespace engine::net {

// Delays for successive attempts; Reset() after a successful connection.
class ReconnectBackoff {
public:
    // `minSeconds` for the first attempt, at most `maxSeconds`; `jitter` in [0, 1] spreads each
    // delay by up to that fraction either way. `seed` 0 draws a seed from the system.
    ReconnectBackoff(double minSeconds, double maxSeconds, double jitter, uint32_t seed = 0);

    // The delay of the next attempt, in seconds; counts the attempt.
    double Next();
    void Reset() { attempts_ = 0; }
    int attempts() const { return attempts_; }

    // The delay of attempt `attempt` (0 for the first) for a random draw `rand` in [0, 1):
    // d = min * 2^attempt, moved by floor(rand * jitter * d) milliseconds down when the tenths digit
    // of rand is even and up when it is odd, then capped at max; whole milliseconds.
    static double Delay(int attempt, double minSeconds, double maxSeconds, double jitter, double rand);

private:
    double min_, max_, jitter_;
    int attempts_ = 0;
    std::mt19937 random_;
};

}  // namespace engine::net
