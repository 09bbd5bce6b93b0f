/*
 * The command line of the bake. Without a subcommand it bakes the sources, prints a report and, if
 * asked, draws a contact sheet of the outputs. The strips and pose commands instead bake one rig
 * in memory and draw it to a PNG file, and then the program ends without the general bake. Errors
 * go to stderr and make the exit code a failure.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "tools/bake/Bake.h"
#include "tools/bake/Image.h"
#include "tools/bake/Sheet.h"
#include "tools/bake/rig/RigPreview.h"

namespace {

using namespace bake;

// The names are relative to `folder`. A name whose file does not exist, perhaps because its bake
// failed, is skipped. An empty `match` is found in any name, so it lets all pictures through.
void writeContactSheet(const fs::path& path, const fs::path& folder, const std::vector<std::string>& names,
                       const std::string& match, int largestSide) {
    std::vector<LabelledImage> images;
    for (const auto& name : names) {
        if (!name.ends_with(".png") || name.find(match) == name.npos || !fs::exists(folder / name)) continue;
        Image image = readPng(folder / name);
        // Has to read the size before the image is moved into the list.
        const auto label = fmt::format("{} {}x{}", fs::path(name).stem().string(), image.width, image.height);
        images.push_back({label, std::move(image)});
    }
    writePng(path, contactSheet(images, largestSide));
}

// What the strips and pose commands ask for; both write into the same request.
struct RigRequest {
    fs::path rig;
    fs::path picture;
    PreviewOptions options;
};

// CLI11 keeps references to the fields and fills them while parsing, so `request` must outlive the
// parse. The command is returned so that the caller can add the options that it alone has.
CLI::App* addRigCommand(CLI::App& app, const std::string& name, const std::string& purpose,
                        RigRequest& request) {
    PreviewOptions& options = request.options;
    CLI::App* command = app.add_subcommand(name, purpose);
    command->add_option("rig", request.rig, "The .rig file")->required()->check(CLI::ExistingFile);
    command->add_option("picture", request.picture, "The PNG file to write")->required();
    command->add_option("animations", options.animations, "Which animations");
    command->add_option("--under", options.under, "An animation to loop on a higher track");
    command->add_option("--hide", options.hide, "Hide the slots whose names hold these texts");
    command->add_option("--show", options.show, "Show the slots whose names hold these texts");
    command->add_option("--skin", options.skin, "The skin");
    command->add_option("--size", options.size, "A frame's longer side")->check(CLI::PositiveNumber);
    command->add_flag("--axes", options.axes, "Draw a grid in the rig's units");
    command->add_flag("--bones", options.bones, "Mark the bones");
    return command;
}

// `draw` is a pointer to a function, typed after filmStrips, so anything passed here needs that
// same signature. The rig is baked afresh from its text source, not read from the output folder.
void writePreview(const RigRequest& request, const fs::path& sources, decltype(filmStrips) draw) {
    Sheets sheets(sources);
    const BakedRig rig = bakeRig(readRig(request.rig, sheets));
    writePng(request.picture, draw(rig, request.options));
    fmt::print("The atlas page is {} x {}\n", rig.page.width, rig.page.height);
    for (const std::string& line : hiddenUnder(rig, request.options)) fmt::print("{}\n", line);
}

}  // namespace

// The try spans the whole body, so an exception from the bake or the preview ends as a message and
// a failing exit code.
int main(int argc, char** argv) try {
    Options options{.sources = BAKE_SOURCES, .output = BAKE_OUTPUT, .cache = BAKE_CACHE};
    fs::path sheet;
    std::string match;
    int largestSide = 380;

    CLI::App app("Bakes the game's pictures, rigs, sounds and particle files from their text sources.");
    app.add_option("--sources", options.sources, "The folder of sources")->capture_default_str();
    app.add_option("--output", options.output, "The folder of baked files")->capture_default_str();
    app.add_option("--cache", options.cache, "Where builds share slow results")->capture_default_str();
    // An empty path stands for no cache.
    app.add_flag_callback(
        "--no-cache", [&] { options.cache.clear(); }, "Neither read nor write the cache");
    app.add_option("--only", options.only, "Bake only these files or folders under the sources");
    // The leading exclamation mark makes the flag store false, so giving --no-sounds turns
    // `sounds` off.
    app.add_flag("!--no-sounds", options.sounds, "Skip the sounds");
    app.add_option("-j,--jobs", options.threads, "How many things to bake at once");
    app.add_option("--sheet", sheet,
                   "Write a contact sheet of the chosen sources' pictures to this PNG file");
    app.add_option("--match", match, "Put only pictures whose names hold this text on the sheet");
    // The subcommands have a --size of their own, which sets the size of a frame.
    app.add_option("--size", largestSide, "The longest side of a picture on the sheet")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    RigRequest request;
    CLI::App* strips = addRigCommand(app, "strips", "Draw a rig's animations as film strips", request);
    strips->add_option("--frames", request.options.frames, "Frames in a strip")->check(CLI::PositiveNumber);
    CLI::App* pose = addRigCommand(app, "pose", "Draw one pose of a rig", request);
    pose->add_option("--time", request.options.time, "Seconds into the animation")
        ->check(CLI::NonNegativeNumber);
    // Returns from main on a bad argument and after --help, so nothing below runs with half-read
    // options.
    CLI11_PARSE(app, argc, argv);

    // A subcommand converts to true if it was given on the command line.
    if (*strips || *pose) {
        writePreview(request, options.sources, *strips ? filmStrips : singlePose);
        return EXIT_SUCCESS;
    }

    const Report report = bakeAll(options);
    for (const auto& error : report.errors) fmt::print(stderr, "bake: {}\n", error);
    fmt::print("Baked {} of {} assets, removed {}\n", report.baked.size(), report.outputs.size(),
               report.removed.size());
    // Uses the whole list of outputs rather than the freshly baked ones, and is drawn even if some
    // sources failed.
    if (!sheet.empty()) writeContactSheet(sheet, options.output, report.outputs, match, largestSide);
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "bake: {}\n", error.what());
    return EXIT_FAILURE;
}
