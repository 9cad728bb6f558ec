#pragma once
// The one seedable source of randomness. Integer ranges exclude the upper bound, float ranges
// include it, as game engines do. Code that owns its own stream uses a seeded `Rng`.
#include <cstdint>

namespace engine {

// A xoshiro256** generator; the same seed always gives the same sequence on every platform.
class Rng {
public:
    // The seed a generator (and the shared one) starts from when none is given.
    static constexpr uint64_t kDefaultSeed = 0x9E3779B97F4A7C15ull;
    explicit Rng(uint64_t seed = kDefaultSeed) { Seed(seed); }
    // Restarts the sequence; any seed (0 included) is valid.
    void Seed(uint64_t seed);
    uint64_t NextU64();
    // [minInclusive, maxExclusive), uniform without modulo bias; returns minInclusive when the
    // range is empty.
    int Range(int minInclusive, int maxExclusive);
    // [minInclusive, maxInclusive]; with the bounds swapped the result lies between them.
    float Range(float minInclusive, float maxInclusive);
    // [0, 1] inclusive.
    float Value();

private:
    uint64_t s_[4];
};

// The engine's shared generator. Main thread only; tests seed it with InitState.
namespace Random {
void InitState(uint64_t seed);
Rng& Global();
inline int Range(int minInclusive, int maxExclusive) { return Global().Range(minInclusive, maxExclusive); }
inline float Range(float minInclusive, float maxInclusive) { return Global().Range(minInclusive, maxInclusive); }
inline float Value() { return Global().Value(); }
}  // namespace Random

}  // namespace engine
