/*
 * Writes down each sound that is started and keeps a table of the loops, which stopping, pausing
 * and hasEnded() work on.
 */
#include "engine/audio/RecordingOutput.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {

std::vector<std::string> RecordingOutput::loopingEffects() const {
    std::vector<std::string> audible;
    for (const auto& [id, loop] : loops_) {
        if (!loop.paused) audible.push_back(loop.file);
    }
    return audible;
}

void RecordingOutput::startMusic(std::string_view file, bool loop) {
    music_ = file;
    record({.file = music_, .loop = loop, .isMusic = true});
}

void RecordingOutput::startEffect(EffectId id, std::string_view file, bool loop) {
    if (loop) loops_[id].file = file;
    record({.file = std::string(file), .loop = loop});
}

void RecordingOutput::setEffectPaused(EffectId id, bool paused) {
    if (const auto found = loops_.find(id); found != loops_.end()) found->second.paused = paused;
}

void RecordingOutput::record(Sound sound) {
    if (!files().exists(sound.file)) reportMissing(sound.file);
    // The observer hears of a sound before started() shows it. The move has to come last, since it
    // takes the file name out of the sound.
    if (observer_) observer_(sound);
    started_.push_back(std::move(sound));
}

}  // namespace engine
