// A running scene on the director, and a clock that steps it at sixty frames a second, for tests of what
// happens over time.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Director.h"

namespace engine {

constexpr double kFrame = 1. / 60;

class StageTest : public ::testing::Test {
protected:
    StageTest() {
        director().runWithScene(scene);
        director().step(0);
    }
    ~StageTest() override { director().shutDown(); }

    // Whole frames for that long.
    static void run(double seconds) {
        for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) director().step(kFrame);
    }
    template <typename Child>
    Child* add(Child* child, int z = 0) {
        return scene->addChild(child, z);
    }

    Ref<Scene> scene{new Scene("stage")};
};

}  // namespace engine
