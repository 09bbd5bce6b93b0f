// Takes a rig's layered drawing apart into slots, their pictures, and the pieces of those.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "tools/bake/Svg.h"

namespace bake {

// Shapes that follow each other in a picture and ride the same bone.
struct DrawnPiece {
    std::string bone;
    std::string svg;  // in the whole drawing's coordinates
    std::optional<Box> box;
    double raster = 1;
};

struct DrawnPicture {
    std::string name;
    std::map<std::string, std::vector<DrawnPiece>> piecesBySkin;
};

struct DrawnSlot {
    std::string name;
    float alpha = 1;
    std::string shown;  // a picture's name, or "none"
    std::vector<DrawnPicture> pictures;
};

// `svg` is expanded already. The slots come in drawing order.
std::vector<DrawnSlot> splitDrawing(const std::string& svg);

}  // namespace bake
