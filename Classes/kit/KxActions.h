// The game's own steps for the engine's sequences: a sound that lasts as long as the step, a change of
// z-order or tag, a change of picture, and a skeleton put back into its setup pose with a new animation.
//
//     tool->runAction(sequence(easeBackOut(moveTo(0.45f, home)), KxZorderLocal::create(1)));
//     bottle->runAction(sequence(delay(2), KxSoundAction::create("bottle open.mp3", 0.55f, 0)));
#pragma once

#include <memory>
#include <string>

#include "engine/action/Action.h"
#include "engine/audio/AudioOutput.h"

namespace engine {
class SkeletonNode;
}

namespace game {

// Each step is whole once constructed: a step with a duration takes it only then, so its constructor is its
// init. The steps without one can take other values with init until they are reached.

// Sounds the effect when the step begins and stops it when the step's time is up. A shorter sound just ends.
// Removed before its time (its node's actions stopped, or the node gone), it lets the sound play on: the
// engine stops a step only when it finishes.
class KxSoundAction : public engine::Action {
public:
    KxSoundAction(std::string file, float seconds, int loop)
        : Action(seconds), file_(std::move(file)), loop_(loop), seconds_(seconds) {}

    static std::unique_ptr<KxSoundAction> create(std::string file, float seconds, int loop) {
        return std::make_unique<KxSoundAction>(std::move(file), seconds, loop);
    }

    const std::string& getFileName() const { return file_; }
    // The effect's id once the step has begun.
    engine::EffectId getID() const { return id_; }
    int getIDD() const { return loop_; }

    // A fresh step with the same sound, time and loop flag, not yet begun. A sound played forwards or
    // backwards is the same step.
    std::unique_ptr<KxSoundAction> clone() const { return create(file_, seconds_, loop_); }
    std::unique_ptr<KxSoundAction> reverse() const { return clone(); }

private:
    void start() override;
    void stop() override;

    std::string file_;
    engine::EffectId id_ = engine::kNoEffect;
    int loop_ = 0;
    float seconds_;
};

// A value set on the node at the moment the step is reached, in no time.
template <auto Apply>
class KxSetValue : public engine::Action {
public:
    explicit KxSetValue(unsigned value) { init(value); }

    static std::unique_ptr<KxSetValue> create(const unsigned& value) {
        return std::make_unique<KxSetValue>(value);
    }

    // Takes another value, for a step not yet reached.
    bool init(const unsigned& value) {
        value_ = value;
        return true;
    }
    unsigned getFileName() const { return value_; }

private:
    void start() override { Apply(target(), value_); }

    unsigned value_ = 0;
};

void setLocalZOrderOf(engine::Node& node, unsigned order);
void setGlobalZOrderOf(engine::Node& node, unsigned order);
void setTagOf(engine::Node& node, unsigned tag);

using KxZorderLocal = KxSetValue<&setLocalZOrderOf>;
using KxZorderGlobal = KxSetValue<&setGlobalZOrderOf>;
using KxTagChange = KxSetValue<&setTagOf>;

// Shows another picture on the sprite that runs it, `seconds` after the step begins; the sequence around it
// goes straight on. The sprite takes the picture's size.
class KxImageChange : public engine::Action {
public:
    KxImageChange(std::string file, float seconds)
        : Action(seconds), file_(std::move(file)), delay_(seconds) {}

    static std::unique_ptr<KxImageChange> create(std::string file, float seconds = 0) {
        return std::make_unique<KxImageChange>(std::move(file), seconds);
    }

    const std::string& getFileName() const { return file_; }
    // A fresh step with the same picture and time.
    std::unique_ptr<KxImageChange> clone() const { return create(file_, delay_); }

private:
    void start() override;

    std::string file_;
    float delay_;
};

// A step that acts on a skeleton at the moment it is reached: `Apply` is given the skeleton, an animation
// and its loop flag. It acts on that skeleton whichever node runs it; the skeleton must outlive the step.
template <auto Apply>
class KxAnimationStep : public engine::Action {
public:
    KxAnimationStep(engine::SkeletonNode* skeleton, std::string animation, bool loop) {
        initWithAniamtion(skeleton, std::move(animation), loop);
    }

    static std::unique_ptr<KxAnimationStep> create(engine::SkeletonNode* skeleton, std::string animation,
                                                   bool loop) {
        return std::make_unique<KxAnimationStep>(skeleton, std::move(animation), loop);
    }

    // Takes another skeleton, animation and loop flag, for a step not yet reached.
    bool initWithAniamtion(engine::SkeletonNode* skeleton, std::string animation, bool loop) {
        skeleton_ = skeleton;
        animation_ = std::move(animation);
        loop_ = loop;
        return true;
    }

private:
    void update(float /*progress*/) override { Apply(*skeleton_, animation_, loop_); }

    engine::SkeletonNode* skeleton_ = nullptr;
    std::string animation_;
    bool loop_ = false;
};

// Puts the skeleton back into its setup pose, which shows hidden slots again, and plays the animation on
// track 1.
void setAnimationOf(engine::SkeletonNode& skeleton, const std::string& animation, bool loop);
// Queues the animation on track 1 after the one running there.
void addAnimationOf(engine::SkeletonNode& skeleton, const std::string& animation, bool loop);

using KxSetAnimation = KxAnimationStep<&setAnimationOf>;
using KxAddAnimation = KxAnimationStep<&addAnimationOf>;

}  // namespace game
