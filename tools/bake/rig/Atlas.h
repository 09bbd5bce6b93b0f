// Packs a rig's pictures onto one page.
#pragma once

#include "engine/core/Geometry.h"
#include "tools/bake/Image.h"

namespace bake {

struct Atlas {
    Image page;
    std::vector<engine::Rect> regions;  // one for each picture; equal pictures share theirs
};

// The page is as small as can be found, at most 2048 a side if that will do and 4096 otherwise. Clear pixels
// round each region keep its neighbours from bleeding into it.
Atlas packAtlas(const std::vector<Image>& pictures);

}  // namespace bake
