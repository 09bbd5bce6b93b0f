// Where sound goes: the sound device, or a record of what was played.
#pragma once

#include <string_view>

namespace engine {

// Names one playing of an effect. Never used twice, so a stale one is harmless.
using EffectId = unsigned;
constexpr EffectId kNoEffect = 0;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Replaces the music that is playing.
    virtual void startMusic(std::string_view file, bool loop) = 0;
    virtual void setMusicVolume(float volume) = 0;

    // The calls that follow may name an effect that has ended, or that never started.
    virtual void startEffect(EffectId id, std::string_view file, bool loop) = 0;
    virtual void stopEffect(EffectId id) = 0;
    virtual void setEffectPaused(EffectId id, bool paused) = 0;
    virtual bool hasEnded(EffectId id) const = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

}  // namespace engine
