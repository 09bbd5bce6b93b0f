// A fresh run of the game for each test: scratch files, an empty store, no scene, and a host that records.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/app/Globals.h"
#include "Classes/app/Host.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/storage/Store.h"
#include "tests/support/ScratchFiles.h"

namespace game {

class RecordingHost : public Host {
public:
    void call(const HostCall& call) override {
        std::string line(call.method);
        for (const auto& argument : call.arguments) {
            line += ' ';
            if (const auto* text = std::get_if<std::string>(&argument)) line += *text;
            if (const auto* number = std::get_if<int>(&argument)) line += std::to_string(*number);
            if (const auto* flag = std::get_if<bool>(&argument)) line += *flag ? "true" : "false";
        }
        calls.push_back(line);
    }
    std::string languageCode() override { return language; }
    void showMessageBox(std::string_view title, std::string_view text) override {
        messages.push_back(std::string(title) + ": " + std::string(text));
    }

    std::string language = "en";
    std::vector<std::string> calls;
    std::vector<std::string> messages;
};

class AppTest : public engine::ScratchFiles {
protected:
    AppTest() {
        engine::store().close();
        engine::audio().close();
        globals = {};
        setHost(&recorder);
    }
    ~AppTest() override {
        engine::director().shutDown();
        setHost(nullptr);
        engine::store().close();
        globals = {};
    }

    // Runs the director for that long, a frame at a time.
    static void play(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame)
            engine::director().step(1.0 / 60);
    }

    RecordingHost recorder;
};

}  // namespace game
