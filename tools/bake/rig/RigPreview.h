// Pictures of a rig for its artist, posed by the game's own code from the baked files.
#pragma once

#include "tools/bake/rig/RigBake.h"

namespace bake {

struct PreviewOptions {
    // Film strips show all of them if this is empty; a single pose shows the setup pose.
    std::vector<std::string> animations;
    // Loops on a higher track.
    std::string under;
    // Slots whose names hold one of these texts; hiding comes first.
    std::vector<std::string> hide;
    std::vector<std::string> show;
    std::string skin = "Default";
    int frames = 8;
    float time = 0;
    int size = 0;  // a frame's longer side in pixels; 0 for the usual
    bool axes = false;
    bool bones = false;
};

Image filmStrips(const BakedRig& rig, const PreviewOptions& options);
// For each animation asked for (all, if none is) that `under` hides some of, a line that says what.
std::vector<std::string> hiddenUnder(const BakedRig& rig, const PreviewOptions& options);
Image singlePose(const BakedRig& rig, const PreviewOptions& options);

}  // namespace bake
