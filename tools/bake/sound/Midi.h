// Reads the little of a MIDI file that a loop needs: when its notes start.
#pragma once

#include <vector>

#include "tools/bake/Job.h"

namespace bake {

// The seconds at which notes start, over all tracks, in order, following the file's changes of tempo.
std::vector<double> noteStarts(const fs::path& path);

}  // namespace bake
