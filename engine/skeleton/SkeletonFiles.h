// Reads a rig from the assets.
#pragma once

#include <functional>
#include <memory>

#include "engine/skeleton/pose/SkeletonData.h"

namespace engine {

// Null, after a report of the file at fault, when either file is missing or damaged.
std::shared_ptr<const SkeletonData> loadSkeleton(std::string_view jsonFile, std::string_view atlasFile,
                                                 float scale = 1);

// How skeleton nodes that are made from files get their data. The game puts a cache here, so that each rig is
// read once however many characters share it; by default every node reads its files with loadSkeleton.
using SkeletonLoader = std::function<std::shared_ptr<const SkeletonData>(
    std::string_view jsonFile, std::string_view atlasFile, float scale)>;
void setSkeletonLoader(SkeletonLoader loader);
std::shared_ptr<const SkeletonData> loadSkeletonForNode(std::string_view jsonFile, std::string_view atlasFile,
                                                        float scale);

}  // namespace engine
