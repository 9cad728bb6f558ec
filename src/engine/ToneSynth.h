#pragma once
// Makes the game's placeholder sounds: a sequence of notes of one wave shape with a short fade in
// and out on every note, as 16-bit mono samples. Tones are data:
//   {"wave": "square", "volume": 0.4, "attack": 0.005, "release": 0.04,
//    "notes": [[523.25, 0.12], [0, 0.04], [784, 0.2]]}       (frequency Hz, seconds; 0 = rest)
// or the short form {"frequency": 880, "seconds": 0.08}. The same tone always gives the same
// samples (the noise wave has its own fixed generator).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"

namespace engine {

class ToneSynth {
public:
    enum class Wave { Sine, Square, Triangle, Saw, Noise };
    struct Note {
        float frequency = 440;  // 0 is a rest
        float seconds = 0.1f;
    };
    struct Tone {
        Wave wave = Wave::Sine;
        float volume = 0.5f;    // 0..1
        float attack = 0.005f;  // seconds of fade in per note
        float release = 0.03f;  // seconds of fade out per note
        std::vector<Note> notes;
        float seconds() const;
    };

    // The longest tone we make, in seconds.
    static constexpr float kMaxSeconds = 30;

    static std::vector<int16_t> Render(const Tone& tone, int sampleRate);
    // nullopt (with `error`) for a malformed tone.
    static std::optional<Tone> FromJson(const Json& json, std::string* error = nullptr);
};

}  // namespace engine
