// An output that makes no sound and remembers what it was asked to play. An effect without a loop is over as
// soon as it has started. Like the sound device, it reports a file that is missing.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace engine {

class RecordingOutput : public AudioOutput {
public:
    struct Sound {
        std::string file;
        bool loop = false;
        bool isMusic = false;
    };
    using Observer = std::function<void(const Sound&)>;

    explicit RecordingOutput(Observer observer = {}) : observer_(std::move(observer)) {}

    // Every sound started so far, in order.
    const std::vector<Sound>& started() const { return started_; }
    // The files of the looping effects that are neither stopped nor paused, oldest first.
    std::vector<std::string> loopingEffects() const;
    // Empty when none plays.
    const std::string& music() const { return music_; }

    void startMusic(std::string_view file, bool loop) override;
    void setMusicVolume(float) override {}
    void startEffect(EffectId id, std::string_view file, bool loop) override;
    void stopEffect(EffectId id) override { loops_.erase(id); }
    void setEffectPaused(EffectId id, bool paused) override;
    bool hasEnded(EffectId id) const override { return !loops_.contains(id); }
    void setEffectsVolume(float) override {}

private:
    struct Loop {
        std::string file;
        bool paused = false;
    };

    void record(Sound sound);

    Observer observer_;
    std::vector<Sound> started_;
    std::map<EffectId, Loop> loops_;
    std::string music_;
};

}  // namespace engine
