/*
 * Turns a sound name into a clip, trying a WAV file, then a tone description, then a generated
 * beep. Lookups share one state object tied to the current audio folder, holding the clips found
 * so far and the parsed tones. Get stores whatever it ends up with, beeps included, while Has
 * leaves the clip cache as it is.
 */
#include "engine/AudioClipLibrary.h"

#include <filesystem>
#include <optional>
#include <unordered_map>

#include "engine/FileIO.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/ToneSynth.h"

namespace engine {

namespace {
struct LibraryState {
    std::string folder;  // the audio folder the cache belongs to
    std::unordered_map<std::string, AudioClipPtr> clips;
    std::optional<Json> tones;  // tones.json, read once per folder
};

LibraryState& State() {
    static LibraryState s;
    std::string folder = Paths::Join(Paths::AssetsFolder(), "audio");
    // A changed assets folder discards clips and tones together, so sounds of the old folder are
    // not served for the new one.
    if (s.folder != folder) {
        s = LibraryState{};
        s.folder = folder;
    }
    return s;
}

bool IsPlainName(std::string_view n) {
    if (n.empty() || n == "." || n == "..") return false;
    for (char c : n) {
        unsigned char u = static_cast<unsigned char>(c);
        // Refusing separators and colons keeps the name a single path component. The unsigned
        // value matters: as a signed char, a UTF-8 byte above 0x7F would be negative and be
        // rejected as a control character.
        if (u < 0x20 || u == 0x7F || c == '/' || c == '\\' || c == ':') return false;
    }
    return true;
}

const Json& Tones(LibraryState& s) {
    if (!s.tones) {
        // Set before the file is looked at, so a missing or unusable file leaves an empty object
        // and is not read again until the cache is cleared or the folder changes.
        s.tones = Json::MakeObject();
        std::string path = Paths::Join(s.folder, "tones.json");
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) {
            std::string error;
            auto text = FileIO::ReadFile(path, &error);
            auto doc = text ? Json::Parse(*text, &error) : std::nullopt;
            if (doc && doc->IsObject()) s.tones = std::move(*doc);
            else Log::Warning("audio/tones.json is unusable (" + (error.empty() ? std::string("not an object") : error) + ")");
        }
    }
    return *s.tones;
}

AudioClipPtr Find(LibraryState& s, std::string_view name, bool quiet) {
    if (!IsPlainName(name)) {
        if (!quiet) Log::Warning("sound name \"" + std::string(name) + "\" is not a plain name");
        return nullptr;
    }
    std::string wav = Paths::Join(s.folder, std::string(name) + ".wav");
    std::error_code ec;
    if (std::filesystem::is_regular_file(wav, ec)) {
        std::string error;
        if (auto clip = AudioClip::FromFile(std::string(name), wav, &error)) return clip;
        // An unusable WAV does not end the search; the tone of the same name is tried next.
        if (!quiet) Log::Warning("sound \"" + wav + "\" is unusable (" + error + ")");
    }
    if (const Json* t = Tones(s).find(name)) {
        std::string error;
        if (auto tone = ToneSynth::FromJson(*t, &error))
            return AudioClip::FromSamples(std::string(name), ToneSynth::Render(*tone, AudioClipLibrary::kSampleRate),
                                          AudioClipLibrary::kSampleRate);
        if (!quiet) Log::Warning("tone \"" + std::string(name) + "\" in audio/tones.json: " + error);
    }
    return nullptr;
}
}  // namespace

AudioClipPtr AudioClipLibrary::Get(std::string_view name) {
    LibraryState& s = State();
    std::string key(name);
    if (auto it = s.clips.find(key); it != s.clips.end()) return it->second;
    AudioClipPtr clip = Find(s, name, false);
    if (!clip) {
        Log::Warning("no sound \"" + key + "\"; playing a placeholder beep");
        ToneSynth::Tone beep;
        beep.wave = ToneSynth::Wave::Triangle;
        beep.volume = 0.3f;
        beep.notes = {{660, 0.12f}};
        clip = AudioClip::FromSamples(key, ToneSynth::Render(beep, kSampleRate), kSampleRate, true);
    }
    // Caching the beep as well keeps the warning to one per name, but a sound added later goes
    // unnoticed until ClearCache or a folder change.
    s.clips[key] = clip;
    return clip;
}

bool AudioClipLibrary::Has(std::string_view name) {
    LibraryState& s = State();
    // A cached placeholder means an earlier Get found nothing, so it counts as absent.
    if (auto it = s.clips.find(std::string(name)); it != s.clips.end()) return !it->second->placeholder();
    return Find(s, name, true) != nullptr;
}

void AudioClipLibrary::ClearCache() {
    LibraryState& s = State();
    s.clips.clear();
    s.tones.reset();
}

}  // namespace engine
