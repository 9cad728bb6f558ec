// xoshiro256** seeded through splitmix64, and the engine's shared generator.
#include "engine/Random.h"

#include <algorithm>

namespace engine {
namespace {

uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Rng::Seed(uint64_t seed) {
    uint64_t x = seed;
    for (auto& s : s_) s = SplitMix64(x);
    // splitmix64 never yields four zero words in a row, but the generator must not start all-zero.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

uint64_t Rng::NextU64() {
    const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int Rng::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection sampling: drop the values of the last, incomplete block of `span`.
    const uint64_t limit = UINT64_MAX - (UINT64_MAX % span + 1) % span;
    uint64_t r;
    do {
        r = NextU64();
    } while (r > limit);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(r % span));
}

float Rng::Range(float minInclusive, float maxInclusive) {
    const double lo = std::min(minInclusive, maxInclusive);
    const double hi = std::max(minInclusive, maxInclusive);
    const double v = static_cast<double>(minInclusive) +
                     (static_cast<double>(maxInclusive) - minInclusive) * static_cast<double>(Value());
    return static_cast<float>(std::clamp(v, lo, hi));
}

float Rng::Value() {
    // 24 random bits over 2^24 - 1 steps, so both 0 and 1 can come out, each float exactly.
    constexpr double kSteps = static_cast<double>((1u << 24) - 1);
    return static_cast<float>(static_cast<double>(NextU64() >> 40) / kSteps);
}

namespace Random {

Rng& Global() {
    static Rng rng;
    return rng;
}

void InitState(uint64_t seed) { Global().Seed(seed); }

}  // namespace Random

}  // namespace engine
