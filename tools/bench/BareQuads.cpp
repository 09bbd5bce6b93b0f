// The floor that the renderer is measured against: the same triangles straight into GL.
#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>

#include "engine/render/Image.h"
#include "engine/render/Program.h"
#include "engine/scene/Node.h"
#include "tools/bench/Bench.h"

namespace bench {
std::unique_ptr<engine::Window> openWindow() {
    // Either variable is enough, and only whether it is set counts, not what it holds.
    const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    std::string error;
    auto window = engine::Window::open(
        {.title = "Quillora bench", .resizable = false, .vsync = false, .offscreen = !display}, error);
    if (!window) {
        std::cerr << error << '\n';
        std::exit(1);
    }
    return window;
}

void finishDrawing() {
    glFinish();
}

// The clock does not wait for the GL, so a contender whose pixels should count must call
// finishDrawing in its own frame. `frames` must be above zero, as the totals are divided by it.
std::vector<double> millisecondsPerFrame(int warmUp, int frames,
                                         const std::vector<std::function<void()>>& contenders) {
    constexpr int kTurn = 20;
    for (const auto& frame : contenders) {
        for (int count = 0; count < warmUp; ++count) frame();
    }
    std::vector<std::chrono::duration<double, std::milli>> spent(contenders.size());
    for (int done = 0; done < frames; done += kTurn) {
        for (std::size_t which = 0; which < contenders.size(); ++which) {
            const auto start = std::chrono::steady_clock::now();
            // The last turn may be short: 50 frames run as 20, 20 and 10.
            for (int count = done; count < std::min(frames, done + kTurn); ++count) contenders[which]();
            spent[which] += std::chrono::steady_clock::now() - start;
        }
    }
    std::vector<double> milliseconds;
    for (const auto& total : spent) milliseconds.push_back(total.count() / frames);
    return milliseconds;
}

// Needs a current GL context, so the window must be open first and must outlive this object, whose
// destructor calls GL again.
BareQuads::BareQuads() : program_(engine::makeTriangleProgram()) {
    view_ = glGetUniformLocation(program_, "view");
}

BareQuads::~BareQuads() {
    glDeleteProgram(program_);
}

void BareQuads::draw(int width, int height, unsigned opaqueTexture, std::span<const engine::Vertex> opaque,
                     unsigned blendedTexture, std::span<const engine::Vertex> blended) {
    glUseProgram(program_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // While a buffer is bound, GL takes vertex pointers as offsets into it; unbinding lets them
    // point at plain memory.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glViewport(0, 0, width, height);
    // Scale, then offset: 0 goes to -1 and the full design width to 2 - 1 = 1, whatever the size
    // of the viewport.
    glUniform4f(view_, 2 / engine::kWindowSize.width, 2 / engine::kWindowSize.height, -1, -1);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (!opaque.empty()) {
        glDisable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, opaqueTexture);
        engine::useVertices(opaque);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(opaque.size()));
    }
    if (!blended.empty()) {
        glEnable(GL_BLEND);
        // A source factor of one expects colours already multiplied by their alpha.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glBindTexture(GL_TEXTURE_2D, blendedTexture);
        engine::useVertices(blended);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(blended.size()));
    }
}

BareTexture::BareTexture(const engine::Image& image) {
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    // The default filter for shrinking wants mipmaps, and without them the texture would be
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // GLES2 requires clamping for textures whose sides are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // GL copies the pixels during the call, so the image need not outlive it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
}

BareTexture::~BareTexture() {
    glDeleteTextures(1, &name_);
}

}  // namespace bench
