// A real OpenGL ES 2.0 context with no display, for tests that look at the pixels the engine draws.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Image.h"
#include "engine/scene/Director.h"

namespace engine {

// Opens the context once for the whole test program and keeps it current; empty on success, otherwise why
// it failed.
std::string openGlContext();

// Every test starts with an empty director and texture cache, and ends by letting go of what it made.
class GlTest : public ::testing::Test {
protected:
    // Here and not in SetUp, so that the members of a derived fixture find the context.
    GlTest() : contextError_(openGlContext()) {}
    void SetUp() override { ASSERT_EQ(contextError_, ""); }
    void TearDown() override { director().shutDown(); }

private:
    std::string contextError_;
};

// Red, green, blue and alpha of one pixel, for readable failures.
inline std::string describe(Color color) {
    return std::to_string(color.r) + "," + std::to_string(color.g) + "," + std::to_string(color.b) + "," +
           std::to_string(color.a);
}

// Within `tolerance` in every channel: filtering and blending round a little differently on each driver.
inline bool near(Color a, Color b, int tolerance = 2) {
    const auto close = [tolerance](int x, int y) { return std::abs(x - y) <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

}  // namespace engine
