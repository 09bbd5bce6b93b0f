// The bake's unit of work: one recipe that makes one or more asset files.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

// A fault in a source or a tool. The bake adds the source's name when it reports one.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Job {
    // Bare file names.
    std::vector<std::string> outputs;
    // Everything that the outputs depend on. The job runs again only when this changes, so it starts with a
    // revision to be raised whenever the code gives a new result for the same source.
    std::string recipe;
    // Writes the outputs into an empty scratch folder. Runs on any thread; throws on failure.
    std::function<void(const fs::path& folder)> make;
    // Slow enough to be worth keeping in the cache between builds.
    bool costly = false;
};

using Jobs = std::vector<Job>;

}  // namespace bake
