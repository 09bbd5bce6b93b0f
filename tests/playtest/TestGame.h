// A game of two screens for the driver's tests, with its own small assets.
//
// The first screen is a layer squeezed to 0.8 across, as a banner-free wide screen would be. It shows a red
// button ("Button.png", 64 x 32, at (200, 300) in the layer, so at (262.4, 300) in the window), a hidden
// frame holding a label, a half-transparent menu item ("Item.png"), a picture that does not exist, a rig and
// an emitter. Each
// touch that lands on it plays a sound, stores a count, a random number and where it landed, and asks the
// host for something. Lifting on the button opens the second screen, which starts music; Back there
// returns to the first.
#pragma once

#include <string>
#include <vector>

#include "Classes/app/Host.h"
#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"

namespace playtest::testgame {

constexpr engine::Color kRed{255, 0, 0, 255};
constexpr engine::Color kBlue{0, 0, 255, 255};
constexpr engine::Vec2 kButtonInLayer{200, 300};
constexpr engine::Vec2 kButton{262.4f, 300};
constexpr const char* kSounds[] = {"a.wav", "b.wav", "c.wav"};

// Writes the pictures and sounds into `folder`.
inline void writeAssets(const std::filesystem::path& folder) {
    engine::files().open(folder, folder);
    engine::files().write("Button.png",
                          engine::encodePng(engine::Image(64, 32, kRed), engine::PngFormat::kRgba));
    engine::files().write("Item.png",
                          engine::encodePng(engine::Image(20, 20, kBlue), engine::PngFormat::kRgba));
    for (const char* sound : kSounds) engine::files().write(sound, "not really a sound");
}

engine::Scene* firstScene();

// Stand-ins for a rig and an emitter, which say what they show as the real ones do.
class Rig : public engine::Node {
    engine::NodeDescription describe() const override {
        return {
            .kind = engine::NodeDescription::Kind::kSkeleton, .file = "Girl.json", .slots = {"head", "arm"}};
    }
};
class Sparkles : public engine::Node {
    engine::NodeDescription describe() const override {
        return {.kind = engine::NodeDescription::Kind::kParticles, .file = "Sparkles.plist"};
    }
};

class SecondLayer : public engine::Layer {
public:
    SecondLayer() { setKeysEnabled(true); }

private:
    void onEnter() override { engine::audio().playMusic("a.wav"); }
    void onKeyReleased(engine::Key) override { engine::director().replaceScene(firstScene()); }
};

class ButtonLayer : public engine::Layer {
public:
    ButtonLayer() {
        setTouchEnabled(true);
        setScaleX(0.8f);
        button_ = addChild(engine::Sprite::create("Button.png"));
        button_->setPosition(kButtonInLayer);

        auto* frame = addChild(engine::make<engine::Node>());
        frame->setVisible(false);
        frame->addChild(engine::Label::create("Hello", "Sans", 20));

        auto* menu = addChild(engine::Menu::create());
        auto* item = menu->addChild(engine::MenuItem::create("Item.png", [](engine::MenuItem&) {}));
        item->setPosition({900, 700});
        item->setOpacity(128);

        addChild(engine::Sprite::create("Nowhere.png"));
        addChild(engine::make<Rig>())->setPosition({512, 100});
        addChild(engine::make<Sparkles>());
    }

private:
    bool touchBegan(const engine::Touch& touch) override {
        engine::audio().playEffect("b.wav");
        engine::store().setInt("Touches", ++touches_);
        engine::store().setInt("Luck", engine::randomBelow(1'000'000));
        engine::store().setFloat("Last_X", touch.location.x);
        game::host().call(
            {.receiver = game::HostCall::Receiver::Bridge,
             .method = "touched",
             .arguments = {static_cast<int>(touch.location.x), static_cast<int>(touch.location.y)}});
        return true;
    }
    void touchEnded(const engine::Touch& touch) override {
        if (touch.cancelled || !button_->getBoundingBox().contains(toLocal(touch.location))) return;
        auto* scene = engine::make<engine::Scene>("Second");
        scene->addChild(engine::make<SecondLayer>());
        engine::director().replaceScene(scene);
    }

    engine::Sprite* button_ = nullptr;
    int touches_ = 0;
};

// Unnamed, so that the driver names it after its layer.
inline engine::Scene* firstScene() {
    auto* scene = engine::make<engine::Scene>();
    scene->addChild(engine::make<ButtonLayer>());
    return scene;
}

class TestApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        levelAtLaunch = engine::store().getInt("Level");
        game::host().showMessageBox("Hi", "there");
        engine::director().runWithScene(firstScene());
        return true;
    }
    void applicationDidEnterBackground() override { heard.push_back("background"); }
    void applicationWillEnterForeground() override { heard.push_back("foreground"); }

    std::vector<std::string> heard;
    int levelAtLaunch = 0;
};

}  // namespace playtest::testgame
