#pragma once
// A seeded match played to its end as fast as the CPU allows: both sides on the default deck, the
// opponent driven by the bot at a chosen difficulty, the player by the scripted player, the waves
// running, the shipped remote configuration. Real time advances with the steps and nothing in the
// battle depends on addresses or unordered containers, so one seed gives one result and one
// checksum on every run.
#include <cstdint>
#include <string>

#include "ai/Difficulty.h"

namespace engine {
class Scene;
}

namespace game {

struct MatchObjects;

class HeadlessMatch {
public:
    struct Result {
        bool ok = false;        // false when the match could not be built (logged)
        bool playerWon = false;
        bool ended = false;     // false when the step limit stopped it first
        int32_t waves = 0;
        int64_t steps = 0;
        uint64_t checksum = 0;
    };

    static constexpr float kStep = 0.02f;
    // An hour of game time: a match that runs longer is stopped.
    static constexpr int64_t kStepLimit = 180000;

    // Builds the match into `scene` (from its builder or directly) and starts both sides; the bot
    // and the waves start at once.
    static MatchObjects Build(engine::Scene& scene, Difficulty difficulty);
    // Builds and plays a match in a scene of its own, seeded with `seed`.
    static Result Play(uint64_t seed, Difficulty difficulty);
    // FNV-1a over both sides' units (by cell: kind, merge and mana level), mana and hearts, the
    // wave number and kill counts, and each side's enemies in registry order (kind and health).
    static uint64_t Checksum(const MatchObjects& m);
    // "match: winner=<player|opponent> waves=<n> steps=<n> checksum=<16 hex digits>".
    static std::string Line(const Result& r);
};

}  // namespace game
