/*
 * Plays music on SDL2_mixer's music stream and effects on a fixed set of its channels. channels_
 * notes the EffectId that a channel was last given, so an id is found by searching for a channel
 * that holds it and still plays. Decoded effects are shared by the cache and the channels.
 * openMixerOutput() opens the device first, because the constructor of MixerOutput allocates
 * channels on it and the destructor closes it.
 */
#include "engine/audio/MixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;
// Decoded effects are kept up to about this size: three minutes of sound.
constexpr std::size_t kCacheBytes = 32 << 20;

// SDL_mixer counts volume from 0 to 128, so 0.5 becomes 64.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

void reportUnplayable(std::string_view file) {
    reportMissing(file, files().exists(file) ? "not a sound that can be played" : "not found");
}

class MixerOutput : public AudioOutput {
public:
    MixerOutput() { Mix_AllocateChannels(kChannels); }

    // Sounds are halted and freed while the device is still open. Left to the members' own
    // destructors, they would be freed after Mix_CloseAudio().
    ~MixerOutput() override {
        Mix_HaltChannel(-1);
        music_.reset();
        channels_ = {};
        cache_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void startMusic(std::string_view file, bool loop) override {
        music_.reset(Mix_LoadMUS(files().locate(file).c_str()));
        // Mix_PlayMusic() takes a number of plays, so 1 means once; Mix_PlayChannel() takes a
        // number of repeats, so there 0 does.
        if (!music_ || Mix_PlayMusic(music_.get(), loop ? -1 : 1) != 0) reportUnplayable(file);
    }

    void setMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }

    void startEffect(EffectId id, std::string_view file, bool loop) override {
        Chunk chunk = decoded(file);
        if (!chunk) return reportUnplayable(file);
        const int channel = leastNeededChannel();
        // A busy channel switches to the new sound before the assignment lets go of the old
        // samples.
        Mix_PlayChannel(channel, chunk.get(), loop ? -1 : 0);
        channels_[channel] = {id, loop, std::move(chunk)};
    }

    void stopEffect(EffectId id) override {
        if (const int channel = channelOf(id); channel >= 0) Mix_HaltChannel(channel);
    }

    void setEffectPaused(EffectId id, bool paused) override {
        if (const int channel = channelOf(id); channel >= 0) (paused ? Mix_Pause : Mix_Resume)(channel);
    }

    bool hasEnded(EffectId id) const override { return channelOf(id) < 0; }
    void setEffectsVolume(float volume) override { Mix_Volume(-1, mixerVolume(volume)); }

private:
    using Chunk = std::shared_ptr<Mix_Chunk>;

    struct Channel {
        EffectId id = kNoEffect;
        bool loop = false;
        Chunk chunk;  // Keeps the samples alive when the cache lets go of them.
    };

    Chunk decoded(std::string_view file) {
        if (const auto found = cache_.find(file); found != cache_.end()) return found->second;
        Chunk chunk(Mix_LoadWAV(files().locate(file).c_str()), Mix_FreeChunk);
        if (!chunk) return nullptr;
        // Tested before adding, so the total can pass the limit by one effect; the next file that
        // is not cached then empties the cache.
        if (cachedBytes_ > kCacheBytes) {
            cache_.clear();
            cachedBytes_ = 0;
        }
        cachedBytes_ += chunk->alen;
        return cache_[std::string(file)] = chunk;
    }

    // A finished channel keeps its old id, hence the check with Mix_Playing(), which counts a
    // paused channel as playing.
    int channelOf(EffectId id) const {
        for (int channel = 0; channel < kChannels; ++channel) {
            if (channels_[channel].id == id && Mix_Playing(channel)) return channel;
        }
        return -1;
    }

    // An idle one if there is any, else the one with the oldest sound that would end by itself.
    int leastNeededChannel() const {
        const auto need = [this](int channel) {
            // False sorts before true: if all channels are busy, with loop 3 and one-shots 7 and 9
            // among the oldest, 7 gives way.
            return std::tuple(Mix_Playing(channel) != 0, channels_[channel].loop, channels_[channel].id);
        };
        int best = 0;
        for (int channel = 1; channel < kChannels; ++channel) {
            if (need(channel) < need(best)) best = channel;
        }
        return best;
    }

    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
    std::array<Channel, kChannels> channels_;
    std::map<std::string, Chunk, std::less<>> cache_;
    std::size_t cachedBytes_ = 0;
};

}  // namespace

std::unique_ptr<AudioOutput> openMixerOutput() {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) == 0) {
        return std::make_unique<MixerOutput>();
    }
    logWarning("no sound device ({}); playing silently", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

}  // namespace engine
