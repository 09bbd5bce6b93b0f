// What the four bath scenes share: the girl's eyes that follow the finger, her idle variety, slots set by
// alpha, the bar moved aside, and the black fade from one bath scene to the next.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Classes/kit/Layout.h"
#include "Classes/kit/SceneFrame.h"
#include "engine/core/Geometry.h"

namespace game::bath {

// Far outside the screen, where no box can meet a parked probe.
inline constexpr engine::Vec2 kParked{100000, 100000};
inline constexpr float kFadeSeconds = 0.4f;

// A tool's state in the tub and in the drying room: idle, held by the finger, or its step is done.
enum ToolState { kIdle = 0, kHeld = 1, kDone = 5 };

// The row of values every bath scene starts from, `own` with the bath's tap sound, every handler waiting
// while a full bar hands over, and the wide layout's squeeze.
constexpr SceneValues sceneValues(SceneValues own) {
    own.tapSound = "tap button.mp3";
    own.levelupGuard = LevelupGuard::kAll;
    own.wideLayerScale = kWideSqueeze.layer;
    own.wideBackgroundScale = kWideSqueeze.background;
    return own;
}

// The girl's eyes: each an eye picture in its slot, shifted toward the finger by a hundredth of the finger's
// offset from the eye, and at most so far that the iris stays in its socket.
class Eyes {
public:
    Eyes() = default;
    Eyes(engine::SkeletonNode* girl, std::string leftPicture, std::string rightPicture)
        : girl_(girl), leftPicture_(std::move(leftPicture)), rightPicture_(std::move(rightPicture)) {}

    static constexpr float kFollow = 0.01f;
    // In the rig's pixels: the iris's room in the white of the eye.
    static constexpr float kFurthest = 6;

    // Where the eyes are as the touch begins.
    void takeBases();
    // `touchPoint` is in the space of the girl's parent.
    void follow(engine::Vec2 touchPoint);
    void rest();

private:
    void look(const std::string& picture, const char* slot, engine::Vec2 shift);

    engine::SkeletonNode* girl_ = nullptr;
    std::string leftPicture_;
    std::string rightPicture_;
    engine::Vec2 left_;
    engine::Vec2 right_;
};

// While she waits, the girl plays one idle animation after another, each picked at random, on track 1.
class IdleVariety {
public:
    IdleVariety() = default;
    IdleVariety(engine::SkeletonNode* girl, std::vector<std::string> names)
        : girl_(girl), names_(std::move(names)) {}

    // Every frame: queues the next when nothing waits behind the current one.
    void step();

private:
    engine::SkeletonNode* girl_ = nullptr;
    std::vector<std::string> names_;
};

// Slots by the alpha of their colour: 1 shows, 0 hides.
void setSlotAlphas(engine::SkeletonNode* girl, std::initializer_list<std::pair<const char*, float>> alphas);

// The rooms after the tub show the bar further right: its parts move by `dx`, in layer units.
void shiftBar(engine::Node& bar, float dx);

// The black fade into the next bath scene, with nothing of this one running after it.
void fadeTo(FrameLayer& from, engine::Scene* next);

}  // namespace game::bath
