/*
 * Ties voice numbers to mixer channels. Play fetches the clip's decoded chunk, starts it on a free
 * channel and writes a new voice number into that channel's slot; the other calls search the slots
 * for the number. When a channel is reused its slot gets a newer number, so an old voice no longer
 * matches and cannot stop or change the later sound.
 */
#include "engine/sdl/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/Log.h"
#include "engine/WavFile.h"
#include "engine/sdl/SdlRuntime.h"

namespace engine {

struct MixerAudio::Impl {
    struct Loaded {
        AudioClipPtr clip;  // keeps the key alive
        Mix_Chunk* chunk;
    };
    // Failed loads are kept as null chunks, so a bad clip is tried and logged once, not at each
    // Play.
    std::unordered_map<const AudioClip*, Loaded> chunks;
    std::unique_ptr<SdlRuntime> runtime;  // keeps SDL up while the device is open
    std::vector<Voice> channelVoice;  // the voice each channel plays (0: none)
    Voice next = 1;
    bool opened = false;

    Mix_Chunk* ChunkFor(const AudioClipPtr& clip) {
        if (auto it = chunks.find(clip.get()); it != chunks.end()) return it->second.chunk;
        Mix_Chunk* chunk = nullptr;
        if (!clip->path().empty()) {
            chunk = Mix_LoadWAV(clip->path().c_str());
        } else if (clip->samples()) {
            std::string wav = WavFile::EncodeMono16(*clip->samples(), clip->sampleRate());
            // The stream reads wav's memory without copying it, so wav must outlive this call; the
            // mixer decodes into its own chunk and closes the stream (the 1).
            chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
        }
        if (!chunk) Log::Warning("cannot load the sound \"" + clip->name() + "\": " + Mix_GetError());
        chunks[clip.get()] = {clip, chunk};
        return chunk;
    }

    int ChannelOf(Voice v) const {
        // Idle slots hold 0, so without this test voice 0 would match the first idle channel.
        if (v == 0) return -1;
        for (size_t i = 0; i < channelVoice.size(); ++i)
            if (channelVoice[i] == v) return static_cast<int>(i);
        return -1;
    }
};

MixerAudio::MixerAudio() : impl_(std::make_unique<Impl>()) {}

std::shared_ptr<MixerAudio> MixerAudio::Open(std::string* error) {
    auto runtime = std::make_unique<SdlRuntime>(false);
    if (!runtime->ok()) {
        if (error) *error = runtime->error();
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = std::string("SDL audio: ") + SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        if (error) *error = std::string("cannot open the sound device: ") + Mix_GetError();
        // Only the audio subsystem is undone by hand; the local runtime releases itself on each
        // early return.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::shared_ptr<MixerAudio> a(new MixerAudio());
    a->impl_->opened = true;
    a->impl_->runtime = std::move(runtime);
    int n = Mix_AllocateChannels(kInitialChannels);
    a->impl_->channelVoice.assign(static_cast<size_t>(n), 0);
    return a;
}

MixerAudio::~MixerAudio() {
    if (!impl_->opened) return;
    // Playback stops before the chunks it reads are freed, and they are freed while the mixer is
    // open. The runtime goes last, since it may shut SDL down.
    Mix_HaltChannel(-1);
    for (auto& [k, l] : impl_->chunks)
        if (l.chunk) Mix_FreeChunk(l.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    impl_->runtime.reset();
}

int MixerAudio::channelCount() const { return static_cast<int>(impl_->channelVoice.size()); }

IAudio::Voice MixerAudio::Play(const AudioClipPtr& clip, float volume, bool loop) {
    if (!clip) return 0;
    Mix_Chunk* chunk = impl_->ChunkFor(clip);
    if (!chunk) return 0;
    int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // No free channel: the count doubles, 32 to 64 to 128, and the sound is tried once more. At
    // the limit the result is voice 0.
    if (ch < 0 && channelCount() < kMaxChannels) {
        int n = Mix_AllocateChannels(std::min(channelCount() * 2, kMaxChannels));
        impl_->channelVoice.resize(static_cast<size_t>(n), 0);
        ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (ch < 0 || ch >= channelCount()) {
        Log::Debug("no free sound channel for \"" + clip->name() + "\"");
        return 0;
    }
    // The channel is known only once playing has begun, so the volume follows; 0.5 becomes 64 of
    // 128.
    Mix_Volume(ch, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    Voice v = impl_->next++;
    impl_->channelVoice[static_cast<size_t>(ch)] = v;
    return v;
}

void MixerAudio::Stop(Voice voice) {
    int ch = impl_->ChannelOf(voice);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    impl_->channelVoice[static_cast<size_t>(ch)] = 0;
}

void MixerAudio::SetVolume(Voice voice, float volume) {
    int ch = impl_->ChannelOf(voice);
    if (ch >= 0) Mix_Volume(ch, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

bool MixerAudio::IsPlaying(Voice voice) const {
    int ch = impl_->ChannelOf(voice);
    // A sound that ends by itself leaves its number in the slot, so the mixer is asked as well.
    return ch >= 0 && Mix_Playing(ch) != 0;
}

void MixerAudio::StopAll() {
    Mix_HaltChannel(-1);
    std::fill(impl_->channelVoice.begin(), impl_->channelVoice.end(), 0);
}

}  // namespace engine
