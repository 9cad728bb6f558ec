#pragma once
// A sound the players can play: a WAV file under the assets folder, or samples we generated (the
// game's tones). Knows its name and length; the audio device reads the sound itself.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    const std::string& name() const { return name_; }
    float length() const { return length_; }  // seconds
    // The WAV file, or empty for generated samples.
    const std::string& path() const { return path_; }
    // 16-bit mono samples of a generated clip (null for a file).
    const std::shared_ptr<const std::vector<int16_t>>& samples() const { return samples_; }
    int sampleRate() const { return sampleRate_; }
    // A stand-in for a sound we do not have.
    bool placeholder() const { return placeholder_; }

    // Reads the WAV header for the length; null (with `error`) when it is not a usable WAV file.
    static std::shared_ptr<const AudioClip> FromFile(std::string name, const std::string& path, std::string* error = nullptr);
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::vector<int16_t> mono, int sampleRate,
                                                        bool placeholder = false);

private:
    std::string name_;
    float length_ = 0;
    std::string path_;
    std::shared_ptr<const std::vector<int16_t>> samples_;
    int sampleRate_ = 0;
    bool placeholder_ = false;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
