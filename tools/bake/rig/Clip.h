// An animation under construction: layers of change, which motions can be copied into.
#pragma once

#include <map>
#include <set>

#include "engine/skeleton/pose/SkeletonData.h"

namespace bake {

using ChannelId = std::pair<int, engine::Property>;

// In a layer of picture keys: let the earlier layers, or the setup pose, decide.
constexpr int kRestPicture = -2;

struct Placement {
    float at = 0;
    float length = 1;  // of all the repeats together
    int times = 1;
    float gain = 1;
};

struct Clip {
    float length = 1;
    // As differences from the setup pose.
    std::map<ChannelId, std::vector<engine::Curve>> curves;
    std::map<ChannelId, std::vector<engine::Wave>> waves;
    std::map<int, std::vector<std::vector<engine::PictureKey>>> pictureLayers;  // by slot
    std::set<int> keptBones;
    std::set<int> keptSlots;

    void add(const Clip& motion, const Placement& placement);
    // Makes the clip key everything that `other` does, bar what it keeps.
    void addRestKeysFor(const Clip& other);
    engine::Animation toAnimation(const std::string& name, const engine::Pose& setup) const;
};

}  // namespace bake
