// Plays animations on numbered tracks. Where two tracks key the same thing, the higher one wins.
#pragma once

#include <deque>
#include <map>

#include "engine/skeleton/pose/Skeleton.h"

namespace engine {

class Animator {
public:
    // After any change of animation, the pose takes this long to catch up.
    static constexpr float kBlendSeconds = 0.18f;

    // Replaces the track's animation at once and drops its queue.
    void set(int track, const Animation& animation, bool loop);
    // Plays after the track's other animations; a looping one gives way at the end of its current loop.
    void queue(int track, const Animation& animation, bool loop);
    // Frees the track and leaves the pose as it is.
    void clear(int track);
    void clearAll();

    // Null on a free track. An animation that ends with nothing queued frees its track.
    const Animation* current(int track) const;
    int queuedCount(int track) const;
    // What the higher tracks hide of the rest of the track's current animation (hiddenBeneath).
    std::vector<Keyed> hiddenOn(int track, const Pose& setup) const;

    // Moves time on and poses the skeleton.
    void advance(float seconds, Skeleton& skeleton);

private:
    struct Entry {
        const Animation* animation = nullptr;
        bool loop = false;
    };

    struct Track {
        std::deque<Entry> entries;  // the current one first
        float time = 0;
        std::vector<float> lag;  // by channel: how far the pose was from the animation as the blend began

        const Animation& animation() const { return *entries.front().animation; }
    };

    void advanceTrack(Track& track, float seconds, Pose& pose);
    void beginBlend(float secondsAgo);
    void apply(const Track& track, Pose& pose) const;

    std::map<int, Track> tracks_;
    Pose shown_;
    bool hasRun_ = false;  // until then there is nothing on screen to blend from
    bool changed_ = false;
    float blendLeft_ = 0;
};

}  // namespace engine
