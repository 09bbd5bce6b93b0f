// What a .rig file says: the rig's units, its bones, and its animations, still as text.
#pragma once

#include <optional>

#include "engine/skeleton/pose/SkeletonData.h"
#include "tools/bake/rig/Statement.h"

namespace bake {

struct BoneSource {
    std::string name;
    int parent = engine::kNoParent;
    engine::Vec2 pivot;  // in the drawing
    // The setup pose, where it differs from the drawing; in the drawing's terms too.
    engine::Vec2 move;
    float turn = 0;
    engine::Vec2 scale{1, 1};
};

// An animation, or a motion for animations to use.
struct ClipSource {
    std::string name;
    bool isAnimation = false;
    bool isOverlay = false;
    std::optional<float> length;
    std::vector<Statement> lines;
};

struct RigScript {
    std::filesystem::path drawing;
    float scale = 1;
    float raster = 1;
    std::vector<BoneSource> bones{{"root"}};  // the root's pivot is the origin
    std::vector<ClipSource> clips;
    std::string text;  // every statement, to tell when the rig has changed

    // A distance in the drawing as one in the rig, whose y points up.
    engine::Vec2 toRig(engine::Vec2 distance) const { return {distance.x * scale, -distance.y * scale}; }
};

RigScript parseRigScript(const std::filesystem::path& file, const std::filesystem::path& assets);

}  // namespace bake
