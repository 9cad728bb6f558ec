/*
 * Turns JSON descriptions of tones into checked Tone values, and renders such tones to signed
 * 16-bit samples. FromJson takes either a list of notes or a single frequency and length, and both
 * forms end up as a list of notes. Render walks that list in order and computes each sample from
 * the wave shape, a fade that restarts with every note, and the volume. Nothing is kept between
 * calls: even the noise state is a local of Render.
 */
#include "engine/ToneSynth.h"

#include <algorithm>
#include <cmath>

#include "engine/Math.h"

namespace engine {

namespace {
std::nullopt_t Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return std::nullopt;
}

// The bounds are inclusive, and `out` is written only on success, so a rejected value leaves the
// default in place.
bool ReadFloat(const Json& j, float lo, float hi, float& out) {
    if (!j.IsNumber()) return false;
    double d = j.AsDouble();
    if (!std::isfinite(d) || d < lo || d > hi) return false;
    out = static_cast<float>(d);
    return true;
}

// `phase` counts whole cycles, so only its fraction matters. The triangle, for example, gives -1
// at 0, 0 at 0.25, 1 at 0.5 and 0 again at 0.75. `noise` moves on only for the noise wave.
float WaveAt(ToneSynth::Wave w, double phase, uint32_t& noise) {
    double frac = phase - std::floor(phase);
    switch (w) {
        case ToneSynth::Wave::Sine: return static_cast<float>(std::sin(2 * 3.14159265358979 * frac));
        case ToneSynth::Wave::Square: return frac < 0.5 ? 0.6f : -0.6f;
        case ToneSynth::Wave::Triangle: return static_cast<float>(frac < 0.5 ? 4 * frac - 1 : 3 - 4 * frac);
        case ToneSynth::Wave::Saw: return static_cast<float>(2 * frac - 1) * 0.7f;
        case ToneSynth::Wave::Noise:
            noise = noise * 1664525u + 1013904223u;
            // The shift leaves 24 bits, which a float holds exactly. Dividing by 2^23 gives 0 to
            // just under 2, so the result lies within -0.6..0.6.
            return (static_cast<float>(noise >> 8) / 8388608.0f - 1.0f) * 0.6f;
    }
    return 0;
}
}  // namespace

float ToneSynth::Tone::seconds() const {
    float s = 0;
    for (const auto& n : notes) s += n.seconds;
    return s;
}

std::vector<int16_t> ToneSynth::Render(const Tone& tone, int sampleRate) {
    std::vector<int16_t> out;
    if (sampleRate <= 0) return out;
    // This only sizes the buffer; `left` enforces the limit below.
    float total = std::min(tone.seconds(), kMaxSeconds);
    out.reserve(static_cast<size_t>(total * static_cast<float>(sampleRate)) + 1);
    uint32_t noise = 0x12345678u;
    float left = kMaxSeconds;
    for (const auto& note : tone.notes) {
        // The note that crosses the limit is cut short: after 20 s, a note of 15 s gets the
        // remaining 10 s and the loop ends.
        float secs = std::min(note.seconds, left);
        left -= secs;
        size_t n = static_cast<size_t>(secs * static_cast<float>(sampleRate));
        size_t attack = static_cast<size_t>(tone.attack * static_cast<float>(sampleRate));
        size_t release = static_cast<size_t>(tone.release * static_cast<float>(sampleRate));
        for (size_t i = 0; i < n; ++i) {
            float v = 0;
            if (note.frequency > 0) {
                // `i` restarts with each note, so every note begins at phase zero.
                double phase = static_cast<double>(note.frequency) * static_cast<double>(i) / sampleRate;
                v = WaveAt(tone.wave, phase, noise);
                float env = 1;
                if (attack > 0 && i < attack) env = static_cast<float>(i) / static_cast<float>(attack);
                // With n = 100 and release = 40, sample 80 gets 20/40 = 0.5. The test adds to `i`
                // because n - release would wrap around when the fade is longer than the note.
                // Taking the minimum lets the two fades overlap in a short note.
                if (release > 0 && i + release > n) env = std::min(env, static_cast<float>(n - i) / static_cast<float>(release));
                v *= env * Mathf::Clamp01(tone.volume);
            }
            // Rests arrive here with v = 0, so they still take up their time in the output.
            out.push_back(static_cast<int16_t>(std::lround(Mathf::Clamp(v, -1.0f, 1.0f) * 32767.0f)));
        }
        if (left <= 0) break;
    }
    return out;
}

std::optional<ToneSynth::Tone> ToneSynth::FromJson(const Json& json, std::string* error) {
    if (!json.IsObject()) return Fail(error, "a tone must be an object");
    Tone t;
    const std::string& wave = json["wave"].Text();
    if (wave.empty() || wave == "sine") t.wave = Wave::Sine;
    else if (wave == "square") t.wave = Wave::Square;
    else if (wave == "triangle") t.wave = Wave::Triangle;
    else if (wave == "saw") t.wave = Wave::Saw;
    else if (wave == "noise") t.wave = Wave::Noise;
    else return Fail(error, "unknown wave \"" + wave + "\"");
    // A missing key keeps the default from Tone; a key that is present but wrong rejects the whole
    // tone.
    if (json.contains("volume") && !ReadFloat(json["volume"], 0, 1, t.volume)) return Fail(error, "volume must be 0..1");
    if (json.contains("attack") && !ReadFloat(json["attack"], 0, 5, t.attack)) return Fail(error, "attack must be 0..5 s");
    if (json.contains("release") && !ReadFloat(json["release"], 0, 5, t.release)) return Fail(error, "release must be 0..5 s");
    if (const Json* notes = json.find("notes")) {
        if (!notes->IsArray() || notes->empty()) return Fail(error, "notes must be a non-empty array");
        for (size_t i = 0; i < notes->size(); ++i) {
            const Json& n = (*notes)[i];
            Note note;
            if (!n.IsArray() || n.size() != 2 || !ReadFloat(n[size_t{0}], 0, 20000, note.frequency) ||
                !ReadFloat(n[1], 0, kMaxSeconds, note.seconds))
                return Fail(error, "note " + std::to_string(i) + " must be [frequency 0..20000, seconds]");
            t.notes.push_back(note);
        }
    } else {
        Note note;
        if (!ReadFloat(json["frequency"], 0, 20000, note.frequency) || !ReadFloat(json["seconds"], 0, kMaxSeconds, note.seconds))
            return Fail(error, "a tone needs notes, or a frequency and seconds");
        t.notes.push_back(note);
    }
    // Single notes may last 0 seconds, but not all of them. The sum may exceed kMaxSeconds, in
    // which case Render cuts it.
    if (!(t.seconds() > 0)) return Fail(error, "a tone must last some time");
    return t;
}

}  // namespace engine
