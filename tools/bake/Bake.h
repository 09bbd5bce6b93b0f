// Brings a folder of baked assets up to date with its sources.
#pragma once

#include "tools/bake/Job.h"

namespace bake {

struct Options {
    fs::path sources;
    // The bake keeps its ledger and scratch files beside this folder, in "<output>.work".
    fs::path output;
    // Where costly outputs are kept for other builds to reuse; empty for nowhere.
    fs::path cache;
    // Files or folders under `sources`; empty for all.
    std::vector<fs::path> only;
    bool sounds = true;
    // 0 for one on each core.
    unsigned threads = 0;
};

struct Report {
    // Every output of the chosen sources, in the sources' order.
    std::vector<std::string> outputs;
    // Those that were not up to date.
    std::vector<std::string> baked;
    std::vector<std::string> removed;
    // Each starts with its source. A source that fails does not hold up the others.
    std::vector<std::string> errors;
};

Report bakeAll(const Options& options);

}  // namespace bake
