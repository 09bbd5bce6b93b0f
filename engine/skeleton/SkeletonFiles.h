// Reads a rig from the assets.
#pragma once

#include <memory>

#include "engine/skeleton/pose/SkeletonData.h"

namespace engine {

// Null, after a report of the file at fault, when either file is missing or damaged.
std::shared_ptr<const SkeletonData> loadSkeleton(std::string_view jsonFile, std::string_view atlasFile,
                                                 float scale = 1);

}  // namespace engine
