// `bench pose`: how long it takes to pose a character of 40 bones for one frame (its animations applied and
// its bones placed), and to build the triangles of the posed rig.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"
#include "engine/skeleton/SkeletonFiles.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/storage/Files.h"
#include "engine/storage/TempFolder.h"
#include "tools/bench/Bench.h"

namespace bench {
namespace {

constexpr int kRuns = 41;
constexpr int kPosesARun = 2000;
constexpr float kFrame = 1 / 60.f;

// A figure like the game's: a tree of bones with a picture on each, a dance that keys every bone on track 0,
// with waves and eased keys, colours and picture changes, and an idle that waves a few bones above it.
struct RigTexts {
    std::string json;
    std::string atlas;
};

RigTexts rigOf(int boneCount) {
    std::vector<std::string> bones{R"({"name": "root"})"};
    std::vector<std::string> slots;
    std::vector<std::string> dance;
    std::vector<std::string> idle;
    for (int bone = 1; bone < boneCount; ++bone) {
        const int parent = (bone - 1) / 2;
        bones.push_back(
            fmt::format(R"({{"name": "b{}", "parent": "{}", "position": [{}, 20], "rotation": {}}})", bone,
                        parent == 0 ? "root" : fmt::format("b{}", parent), bone % 7, bone * 9 % 40));
        slots.push_back(fmt::format(
            R"({{"name": "s{0}", "picture": "a", "pictures": [{{"name": "a", "pieces": [{{"bone": "b{0}", "region": "r", "box": [-8, -4, 16, 8]}}]}}, {{"name": "b", "pieces": [{{"bone": "b{0}", "region": "r", "box": [-4, -4, 8, 8]}}]}}]}})",
            bone));
        dance.push_back(fmt::format(
            R"({{"target": "b{}", "property": "rotation", "curves": [[[0, 0], [0.4, 30, "back"], [1.1, -20, "out"], [2, 0]]], "waves": [{{"amplitude": 4, "cycles": 2}}]}})",
            bone));
        if (bone % 4 == 0) {
            dance.push_back(fmt::format(
                R"({{"target": "b{}", "property": "x", "curves": [[[0, 0], [1, 6, "in"], [2, 0]]]}}, {{"target": "b{}", "property": "y", "curves": [[[0, 0], [1, -6], [2, 0]]]}})",
                bone, bone));
        }
        if (bone % 8 == 0) {
            dance.push_back(fmt::format(
                R"({{"target": "b{0}", "property": "scaleX", "waves": [{{"amplitude": 0.1}}]}}, {{"target": "b{0}", "property": "scaleY", "waves": [{{"amplitude": -0.1}}]}}, {{"target": "s{0}", "property": "alpha", "curves": [[[0, 0], [1, -0.5], [2, 0]]]}})",
                bone));
        }
        if (bone % 10 == 0) {
            idle.push_back(fmt::format(
                R"({{"target": "b{}", "property": "rotation", "waves": [{{"amplitude": 3, "phase": 0.25}}]}})",
                bone));
        }
    }
    const auto joined = [](const std::vector<std::string>& items) {
        return fmt::format("{}", fmt::join(items, ", "));
    };
    return {fmt::format(
                R"({{"bones": [{}], "slots": [{}], "animations": [
                      {{"name": "Dance", "length": 2, "channels": [{}],
                        "pictures": [{{"target": "s3", "keys": [[0, "a"], [0.5, "b"], [1.5, "a"]]}}]}},
                      {{"name": "Idle", "length": 2.4, "channels": [{}]}}]}})",
                joined(bones), joined(slots), joined(dance), joined(idle)),
            R"({"page": "rig.png", "size": [16, 16], "regions": {"r": [0, 0, 16, 16]}})"};
}

// Microseconds for one call of `work`: the median of several runs, so that one slow run does not count.
double microsecondsEach(const std::function<void()>& work) {
    std::vector<double> runs;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kPosesARun; ++i) work();
        const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
        runs.push_back(spent.count() / kPosesARun);
    }
    std::ranges::nth_element(runs, runs.begin() + kRuns / 2);
    return runs[kRuns / 2];
}

// A node that is never on the stage: its frames are driven by hand.
class PosedNode : public engine::SkeletonNode {
public:
    using SkeletonNode::SkeletonNode;
    void frame() { update(kFrame); }
};

// Poses the rig with one animation looping on each track from 0 up, then draws it.
void measure(const std::shared_ptr<const engine::SkeletonData>& data,
             const std::vector<std::string>& tracks) {
    const engine::Ref node = engine::make<PosedNode>(data, "bench.json");
    int channels = 0;
    for (int track = 0; track < std::ssize(tracks); ++track) {
        node->setAnimation(track, tracks[track], true);
        channels += std::ssize(data->findAnimation(tracks[track])->channels);
    }
    const double pose = microsecondsEach([&] { node->frame(); });

    const engine::Ref canvas = engine::make<engine::RenderTexture>(1024, 768, engine::kWindowSize);
    node->setPosition(engine::kWindowCentre - node->contentBox().centre());
    canvas->paint(*node);
    const int drawCalls = engine::renderer().drawCalls();
    // A target of no pixels takes nothing from the node, so this is the node's own share of a frame: finding
    // what is drawn and building its triangles.
    engine::renderer().begin({});
    const double vertices = microsecondsEach([&] { node->render(engine::renderer()); });
    engine::renderer().end();

    fmt::print(
        "pose bones={} slots={} channels={} tracks={} us_per_pose={:.2f} us_to_build_vertices={:.2f} "
        "draw_calls={}\n",
        data->bones.size(), data->slots.size(), channels, tracks.size(), pose, vertices, drawCalls);
}

void measureMadeUp(int boneCount) {
    const engine::TempFolder folder;
    engine::files().open(folder.path(), folder.path());
    engine::files().write("rig.png",
                          encodePng(engine::Image(16, 16, {200, 120, 60, 255}), engine::PngFormat::kRgba));
    const RigTexts rig = rigOf(boneCount);
    measure(std::make_shared<const engine::SkeletonData>(engine::parseSkeleton(rig.json, rig.atlas)),
            {"Dance", "Idle"});
}

// A baked rig, `folder/name.json` with its atlas, playing its first animation.
void measureBaked(const std::filesystem::path& json) {
    const engine::TempFolder scratch;
    engine::files().open(json.parent_path(), scratch.path());
    const std::string name = json.stem().string();
    const auto data = engine::loadSkeleton(name + ".json", name + ".atlas");
    if (!data || data->animations.empty()) {
        fmt::print(stderr, "{} is no rig with an animation\n", json.string());
        std::exit(1);
    }
    measure(data, {data->animations.front().name});
}

}  // namespace

void addPose(CLI::App& program) {
    struct Options {
        int bones = 40;
        std::string rig;
    };
    auto options = std::make_shared<Options>();
    CLI::App* command = program.add_subcommand(
        "pose", "Poses a made-up character of N bones (40 by default) on two tracks, and builds its drawing");
    command->add_option("N", options->bones, "How many bones")->check(CLI::Range(2, 1000));
    command->add_option("--rig", options->rig, "A baked rig's JSON file to pose instead")
        ->check(CLI::ExistingFile);
    command->callback([options] {
        // The window gives the GL context that the atlas page and the canvas need.
        const auto window = openWindow();
        options->rig.empty() ? measureMadeUp(options->bones) : measureBaked(options->rig);
        engine::director().shutDown();
    });
}

}  // namespace bench
