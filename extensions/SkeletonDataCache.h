// Reads each rig once in a run. The data stays in memory; its index, by atlas file name, is in the store.
#pragma once

#include <memory>

#include "engine/skeleton/pose/SkeletonData.h"

namespace game {

class SkeletonDataCache {
public:
    // Start-up calls these two, in this order, to forget the index of the previous run.
    static void clearFlags();
    static void resetCounters();

    // Empties the table, if this run has not done so yet.
    static void prepare();
    // The atlas name alone identifies a rig. One that cannot be read gives a skeleton with nothing in it.
    static std::shared_ptr<const engine::SkeletonData> acquire(std::string_view jsonFile,
                                                               std::string_view atlasFile, float scale = 1);
};

}  // namespace game
