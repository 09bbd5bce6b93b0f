#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "tools/bake/Bake.h"
#include "tools/bake/Image.h"

namespace {

using namespace bake;

void writeContactSheet(const fs::path& path, const fs::path& folder, const std::vector<std::string>& names,
                       const std::string& match, int largestSide) {
    std::vector<LabelledImage> images;
    for (const auto& name : names) {
        if (!name.ends_with(".png") || name.find(match) == name.npos || !fs::exists(folder / name)) continue;
        Image image = readPng(folder / name);
        const auto label = fmt::format("{} {}x{}", fs::path(name).stem().string(), image.width, image.height);
        images.push_back({label, std::move(image)});
    }
    writePng(path, contactSheet(images, largestSide));
}

}  // namespace

int main(int argc, char** argv) try {
    Options options{.sources = BAKE_SOURCES, .output = BAKE_OUTPUT, .cache = BAKE_CACHE};
    fs::path sheet;
    std::string match;
    int largestSide = 380;

    CLI::App app("Bakes the game's pictures, rigs, sounds and particle files from their text sources.");
    app.add_option("--sources", options.sources, "The folder of sources")->capture_default_str();
    app.add_option("--output", options.output, "The folder of baked files")->capture_default_str();
    app.add_option("--cache", options.cache, "Where builds share slow results")->capture_default_str();
    app.add_flag_callback(
        "--no-cache", [&] { options.cache.clear(); }, "Neither read nor write the cache");
    app.add_option("--only", options.only, "Bake only these files or folders under the sources");
    app.add_flag("!--no-sounds", options.sounds, "Skip the sounds");
    app.add_option("-j,--jobs", options.threads, "How many things to bake at once");
    app.add_option("--sheet", sheet,
                   "Write a contact sheet of the chosen sources' pictures to this PNG file");
    app.add_option("--match", match, "Put only pictures whose names hold this text on the sheet");
    app.add_option("--size", largestSide, "The longest side of a picture on the sheet")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    const Report report = bakeAll(options);
    for (const auto& error : report.errors) fmt::print(stderr, "bake: {}\n", error);
    fmt::print("Baked {} of {} assets, removed {}\n", report.baked.size(), report.outputs.size(),
               report.removed.size());
    if (!sheet.empty()) writeContactSheet(sheet, options.output, report.outputs, match, largestSide);
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "bake: {}\n", error.what());
    return EXIT_FAILURE;
}
