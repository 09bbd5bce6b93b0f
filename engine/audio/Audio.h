// One piece of music and any number of effects (voice-overs are effects), each kind with its own volume.
#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "engine/audio/AudioOutput.h"

namespace engine {

class Audio {
public:
    // Starts afresh at full volume. Without an output, and before any open(), all is silent.
    void open(std::unique_ptr<AudioOutput> output);
    void close() { open(nullptr); }

    void playMusic(std::string_view file, bool loop = true);

    EffectId playEffect(std::string_view file, bool loop = false);
    // These three ignore kNoEffect and effects that have ended.
    void stopEffect(EffectId id);
    void pauseEffect(EffectId id);
    void resumeEffect(EffectId id);

    void stopAllEffects();
    void pauseAllEffects();
    // Undoes pauseAllEffects(). An effect that was paused by its id stays paused.
    void resumeAllEffects();

    // From 0 to 1. They apply to what is playing, too.
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);
    float musicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }

private:
    struct Effect {
        bool pausedById = false;
        bool pausedWithAll = false;
    };

    void setPausedById(EffectId id, bool paused);
    void setAllPaused(bool paused);

    std::unique_ptr<AudioOutput> output_;
    std::map<EffectId, Effect> effects_;  // Empty while there is no output.
    EffectId lastId_ = kNoEffect;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

Audio& audio();

}  // namespace engine
