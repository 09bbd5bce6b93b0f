// A fresh run for each test of the kit: the baked pictures and sounds, an empty store and writable folder,
// a host and a sound output that record, and no scene.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Classes/app/Globals.h"
#include "Classes/kit/Routes.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingOutput.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "engine/storage/TempFolder.h"
#include "tests/app/AppFixture.h"
#include "tests/kit/KitRig.h"

namespace game {

// The first child of `parent` of the given kind, found as the screen holds it; null when it has none.
template <typename Kind>
Kind* childOfKind(const engine::Node& parent) {
    for (const auto& child : parent.getChildren()) {
        if (auto* found = dynamic_cast<Kind*>(child.get())) return found;
    }
    return nullptr;
}

// The first child of `parent` that shows the picture `file`.
inline engine::Node* childShowing(const engine::Node& parent, const std::string& file) {
    for (const auto& child : parent.getChildren()) {
        if (child->describe().file == file) return child.get();
    }
    return nullptr;
}

// The baked assets lie beside the folder of the test programs.
inline std::filesystem::path bakedAssets() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
}

class KitTest : public ::testing::Test {
protected:
    KitTest() {
        engine::files().open(bakedAssets(), writable.path());
        engine::store().close();
        auto output = std::make_unique<engine::RecordingOutput>();
        sounds = output.get();
        engine::audio().open(std::move(output));
        globals = {};
        setHost(&host);
        resetRoutes();
        routes().town = [this] {
            ++townsMade;
            return engine::make<engine::Scene>("Town");
        };
        engine::setMissingObserver([this](std::string_view name) { missing.emplace_back(name); });
    }
    ~KitTest() override {
        engine::director().shutDown();
        engine::director().dispatcher().setEnabled(true);
        engine::setMissingObserver({});
        resetRoutes();
        setHost(nullptr);
        engine::audio().close();
        engine::store().close();
        globals = {};
    }

    // Runs the director for that long, a frame at a time.
    static void play(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame)
            engine::director().step(1.0 / 60);
    }
    static void tap(engine::Vec2 where) {
        engine::director().touch(engine::TouchPhase::kBegan, 0, where);
        engine::director().touch(engine::TouchPhase::kEnded, 0, where);
    }
    static void back() { engine::director().releaseKey(engine::Key::kBack); }
    static std::string runningName() {
        engine::Scene* scene = engine::director().getRunningScene();
        return scene ? scene->name() : std::string();
    }
    // Whether a touch or a key would reach the running scene now.
    static bool inputOn() {
        const engine::Scene* scene = engine::director().getRunningScene();
        return engine::director().dispatcher().isEnabled() && !(scene && scene->holdsInput());
    }

    // A new node of the kit's test character.
    static engine::SkeletonNode* makeRig() {
        engine::files().write("kit.json", kRigJson);
        engine::files().write("kit.atlas", kRigAtlas);
        return engine::SkeletonNode::create(engine::files().writablePath("kit.json"),
                                            engine::files().writablePath("kit.atlas"));
    }

    // The effects started so far.
    std::vector<std::string> effects() const {
        std::vector<std::string> files;
        for (const auto& sound : sounds->started()) {
            if (!sound.isMusic) files.push_back(sound.file);
        }
        return files;
    }

    engine::TempFolder writable;
    engine::RecordingOutput* sounds = nullptr;
    RecordingHost host;
    int townsMade = 0;
    std::vector<std::string> missing;
};

}  // namespace game
