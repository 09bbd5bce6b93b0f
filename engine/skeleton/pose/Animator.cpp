/*
 * Keeps a queue of animations and a clock for each track, and turns them into one pose a frame.
 * advance moves the clocks, drops what has ended, starts a blend if the playing animations
 * changed, applies the tracks from the lowest number up and then places the bones. The calls that
 * change tracks leave the pose alone and set changed_, which the next advance picks up. Entries
 * point at animations that belong to the rig data, which must outlive them.
 */
#include "engine/skeleton/pose/Animator.h"

#include <algorithm>
#include <utility>

namespace engine {

void Animator::set(int track, const Animation& animation, bool loop) {
    // Erasing the track also resets its clock, so the new animation starts at 0.
    clear(track);
    queue(track, animation, loop);
}

void Animator::queue(int track, const Animation& animation, bool loop) {
    // Behind a playing animation nothing changes yet; advanceTrack reports the change when its
    // turn comes.
    changed_ |= !tracks_.contains(track);
    tracks_[track].entries.push_back({&animation, loop});
}

void Animator::clear(int track) {
    changed_ |= tracks_.erase(track) > 0;
}

void Animator::clearAll() {
    changed_ |= !tracks_.empty();
    tracks_.clear();
}

const Animation* Animator::current(int track) const {
    const auto found = tracks_.find(track);
    return found == tracks_.end() ? nullptr : &found->second.animation();
}

int Animator::queuedCount(int track) const {
    const auto found = tracks_.find(track);
    return found == tracks_.end() ? 0 : static_cast<int>(found->second.entries.size()) - 1;
}

std::vector<Keyed> Animator::hiddenOn(int track, const Pose& setup) const {
    const auto below = tracks_.find(track);
    if (below == tracks_.end()) return {};
    std::vector<Keyed> hidden;
    for (auto above = std::next(below); above != tracks_.end(); ++above) {
        for (const Keyed& keyed : hiddenBeneath(below->second.animation(), below->second.time,
                                                above->second.animation(), above->second.time, setup)) {
            // Two higher tracks may hide the same thing, which is listed once.
            if (std::ranges::find(hidden, keyed) == hidden.end()) hidden.push_back(keyed);
        }
    }
    return hidden;
}

void Animator::advance(float seconds, Skeleton& skeleton) {
    Pose& pose = skeleton.pose();
    // Bones blend from where they were seen, even across a reset to the setup pose. Slots obey at once.
    shown_.slots = pose.slots;

    for (auto& [number, track] : tracks_) advanceTrack(track, seconds, pose);
    // Must come before the blend and apply, since Track::animation reads the front entry.
    std::erase_if(tracks_, [](const auto& numbered) { return numbered.second.entries.empty(); });

    // The flag is cleared even when nothing has run yet, so the first animation appears without a
    // blend.
    if (std::exchange(changed_, false) && hasRun_) beginBlend(seconds);
    blendLeft_ = std::max(0.f, blendLeft_ - seconds);
    for (const auto& [number, track] : tracks_) apply(track, pose);
    skeleton.placeBones();

    shown_.bones = pose.bones;
    hasRun_ |= seconds > 0;
}

void Animator::advanceTrack(Track& track, float seconds, Pose& pose) {
    track.time += seconds;
    while (!track.entries.empty() && track.time >= track.animation().length) {
        const Animation& ended = track.animation();
        if (track.entries.size() == 1 && track.entries.front().loop) {
            // Only a loop with nothing queued wraps; with something queued it ends here like any
            // other animation.
            track.time = std::fmod(track.time, ended.length);
            return;
        }
        // Leaves the exact last values behind, even if the frame stepped past them, for whatever
        // no remaining track keys.
        ended.apply(ended.length, pose);
        // The excess carries over: 1.03 seconds into an animation of length 1 starts the next at
        // 0.03.
        track.time -= ended.length;
        track.entries.pop_front();
        changed_ = true;
    }
}

// The new animation runs at full speed from its first frame while the difference fades, so one that
// carries on where the last left off shows no hitch. Lower tracks blend too: they may have been uncovered.
void Animator::beginBlend(float secondsAgo) {
    blendLeft_ = kBlendSeconds;
    for (auto& [number, track] : tracks_) {
        track.lag.clear();
        // The pose on screen is one frame old, so it is compared with the animation as it was
        // then.
        const float time = std::max(0.f, track.time - secondsAgo);
        for (const Channel& channel : track.animation().channels) {
            const float lag = shown_.at(channel.target, channel.property) - channel.valueAt(time);
            // Turns the short way round: from 350 degrees to 10 the lag is -20, not 340.
            track.lag.push_back(channel.property == Property::Rotation ? std::remainder(lag, 360.f) : lag);
        }
    }
}

void Animator::apply(const Track& track, Pose& pose) const {
    const Animation& animation = track.animation();
    animation.apply(track.time, pose);
    if (blendLeft_ == 0) return;
    // The weight falls from 1 to 0; with 0.09 of the 0.18 seconds left it is one half.
    const float weight = eased(KeyEase::Smooth, blendLeft_ / kBlendSeconds);
    for (std::size_t i = 0; i < track.lag.size(); ++i) {
        pose.at(animation.channels[i].target, animation.channels[i].property) += track.lag[i] * weight;
    }
}

}  // namespace engine
