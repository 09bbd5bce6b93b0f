// What the benchmarks share: their window, and the bare GL that their floors are measured with.
#pragma once

#include <CLI/CLI.hpp>
#include <chrono>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

namespace bench {

// Each benchmark adds its sub-command to the program's parser.
void addSprites(CLI::App& program);
void addPose(CLI::App& program);
void addFlush(CLI::App& program);
void addGame(CLI::App& program);
void addPictures(CLI::App& program);

// Launches the desktop game beside this program `launches` times in a window, timing its first picture and
// its title screen, then measures what it takes of the processor while shown and while hidden. Says so and
// does nothing without a display.
void measureDesktopGame(int launches);

// The game's 1280 x 768 window, without vsync so that a frame takes as long as its work. With no display it
// draws offscreen. Exits with a message when there is no GL at all.
std::unique_ptr<engine::Window> openWindow();

// Waits until the GL has drawn all that it was given, so that a frame's time is the time of its pixels.
void finishDrawing();

// Milliseconds a frame for each of `contenders`: each draws `warmUp` frames that are not counted, then
// `frames` that are, in turns of a few frames each, so that whatever else the machine does weighs on all
// alike.
std::vector<double> millisecondsPerFrame(int warmUp, int frames,
                                         const std::vector<std::function<void()>>& contenders);

// The least that GL can do: draws triangles in the design space with no renderer in between, the first
// `opaqueCount` vertices unblended and the rest blended, each run from its own texture.
class BareQuads {
public:
    BareQuads();
    ~BareQuads();
    BareQuads(const BareQuads&) = delete;
    BareQuads& operator=(const BareQuads&) = delete;

    // The texture names come from textureName().
    void draw(int width, int height, unsigned opaqueTexture, std::span<const engine::Vertex> opaque,
              unsigned blendedTexture, std::span<const engine::Vertex> blended);

private:
    unsigned program_ = 0;
    int view_ = -1;
};

// Uploads a picture as a GL texture of the bare loop's own; deleted with the object.
class BareTexture {
public:
    explicit BareTexture(const engine::Image& image);
    ~BareTexture();
    BareTexture(const BareTexture&) = delete;
    BareTexture& operator=(const BareTexture&) = delete;

    unsigned name() const { return name_; }

private:
    unsigned name_ = 0;
};

}  // namespace bench
