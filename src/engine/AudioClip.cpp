/*
 * Builds read-only clips, either from a WAV file, keeping its path, length and rate, or from mono
 * samples held in memory.
 */
#include "engine/AudioClip.h"

#include "engine/WavFile.h"

namespace engine {

std::shared_ptr<const AudioClip> AudioClip::FromFile(std::string name, const std::string& path, std::string* error) {
    auto info = WavFile::ReadFile(path, error);
    if (!info) return nullptr;
    auto c = std::make_shared<AudioClip>();
    c->name_ = std::move(name);
    c->path_ = path;
    c->length_ = info->seconds();
    c->sampleRate_ = info->sampleRate;
    return c;
}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, std::vector<int16_t> mono, int sampleRate,
                                                        bool placeholder) {
    auto c = std::make_shared<AudioClip>();
    c->name_ = std::move(name);
    c->sampleRate_ = sampleRate > 0 ? sampleRate : 22050;
    // Uses the corrected rate, so the divisor is above zero: 11025 samples at 22050 give 0.5
    // seconds.
    c->length_ = static_cast<float>(static_cast<double>(mono.size()) / c->sampleRate_);
    // Comes after the length, since the move takes the samples out of mono.
    c->samples_ = std::make_shared<const std::vector<int16_t>>(std::move(mono));
    c->placeholder_ = placeholder;
    return c;
}

}  // namespace engine
