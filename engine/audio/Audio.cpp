/*
 * Keeps track of the effects in play and passes commands on to the output. An effect is recorded
 * only while there is an output, and `open` clears the records, so code that has found an entry
 * may use `output_` unchecked.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

namespace engine {

void Audio::open(std::unique_ptr<AudioOutput> output) {
    output_ = std::move(output);
    effects_.clear();
    setMusicVolume(1);
    setEffectsVolume(1);
}

void Audio::playMusic(std::string_view file, bool loop) {
    if (output_) output_->startMusic(file, loop);
}

EffectId Audio::playEffect(std::string_view file, bool loop) {
    const EffectId id = ++lastId_;
    if (!output_) return id;
    // Ended effects are dropped only here, which keeps the map from growing with each sound.
    std::erase_if(effects_, [this](const auto& entry) { return output_->hasEnded(entry.first); });
    effects_.emplace(id, Effect{});
    output_->startEffect(id, file, loop);
    return id;
}

void Audio::stopEffect(EffectId id) {
    // An id that is not on record, such as one already stopped, does nothing.
    if (effects_.erase(id)) output_->stopEffect(id);
}

void Audio::pauseEffect(EffectId id) {
    setPausedById(id, true);
}

void Audio::resumeEffect(EffectId id) {
    setPausedById(id, false);
}

void Audio::stopAllEffects() {
    while (!effects_.empty()) stopEffect(effects_.begin()->first);
}

void Audio::pauseAllEffects() {
    setAllPaused(true);
}

void Audio::resumeAllEffects() {
    setAllPaused(false);
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.f, 1.f);
    if (output_) output_->setMusicVolume(musicVolume_);
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.f, 1.f);
    if (output_) output_->setEffectsVolume(effectsVolume_);
}

void Audio::setPausedById(EffectId id, bool paused) {
    const auto found = effects_.find(id);
    if (found == effects_.end()) return;
    found->second.pausedById = paused;
    // An effect sounds only when neither reason to pause holds: one paused by its id stays silent
    // after `resumeAllEffects`, until `resumeEffect` is called for it.
    output_->setEffectPaused(id, paused || found->second.pausedWithAll);
}

void Audio::setAllPaused(bool paused) {
    for (auto& [id, effect] : effects_) {
        effect.pausedWithAll = paused;
        output_->setEffectPaused(id, paused || effect.pausedById);
    }
}

Audio& audio() {
    static Audio instance;
    return instance;
}

}  // namespace engine
