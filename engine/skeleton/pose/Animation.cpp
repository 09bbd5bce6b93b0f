/*
 * Works out what an animation does to a pose at one moment. Animation::apply asks each channel for
 * its setup value plus samples of its curves and waves, and writes the sum over what the pose
 * held; pictures switch at their keys without blending. hiddenBeneath samples the rest of a lower
 * animation the same way, beside a higher one, to find what gets covered. No state is kept between
 * calls, so times can be asked for in any order.
 */
#include "engine/skeleton/pose/Animation.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Passes 1 once `t` is beyond about 0.37 and then comes back: 0.5 gives 1 - 0.25 * (1.35 - 1.7),
// about 1.09.
float backOut(float t) {
    constexpr float kPull = 1.7f;
    const float left = 1 - t;
    return 1 - left * left * ((kPull + 1) * left - kPull);
}

// A spring that has settled when `t` reaches 1.
float spring(float t) {
    // Two and a half turns. At 0.2 this is -0.64, which Elastic shows as 1.64 and Bounce, through
    // the absolute value, as 0.36.
    return std::cos(toRadians(900) * t) * (1 - t) * (1 - t);
}

float sample(const Curve& curve, float time) {
    // The first key later than `time`, so the division below is never by zero, even where two keys
    // share a time; the later of those two wins.
    const auto next = std::ranges::upper_bound(curve, time, {}, &CurveKey::time);
    if (next == curve.begin()) return next->value;
    const CurveKey& last = next[-1];
    if (next == curve.end()) return last.value;
    // The ease is that of the key being approached: keys (0, 10) and (1, 20, linear) give 12.5 at
    // 0.25.
    return mix(last.value, next->value, eased(next->ease, (time - last.time) / (next->time - last.time)));
}

int pictureAt(const PictureChannel& channel, float time, int otherwise) {
    const auto next = std::ranges::upper_bound(channel.keys, time, {}, &PictureKey::time);
    return next == channel.keys.begin() ? otherwise : next[-1].picture;
}

float sample(const Wave& wave, float time) {
    if (time < wave.from || time > wave.to) return 0;
    const float progress = (time - wave.from) / (wave.to - wave.from);
    const float value = wave.amplitude * std::sin(toRadians(360) * (wave.cycles * progress - wave.phase));
    const float toNearerEnd = std::min(time - wave.from, wave.to - time);
    // With a fade of 0 the test fails, as the distance to an end is at least 0, and nothing is
    // divided by it.
    return toNearerEnd < wave.fade ? value * eased(KeyEase::Smooth, toNearerEnd / wave.fade) : value;
}

}  // namespace

float eased(KeyEase ease, float t) {
    switch (ease) {
        case KeyEase::Smooth: return (1 - std::cos(toRadians(180) * t)) / 2;
        case KeyEase::Linear: return t;
        case KeyEase::In: return t * t;
        case KeyEase::Out: return t * (2 - t);
        case KeyEase::Back: return backOut(t);
        case KeyEase::Bounce: return 1 - std::abs(spring(t));
        case KeyEase::Elastic: return 1 - spring(t);
        case KeyEase::Step: break;
    }
    // Under Step the share stays 0, so a curve holds its old value until the next key's time is
    // reached.
    return 0;
}

std::optional<KeyEase> keyEaseNamed(std::string_view name) {
    const auto found = std::ranges::find(kKeyEaseNames, name);
    if (found == kKeyEaseNames.end()) return std::nullopt;
    return static_cast<KeyEase>(found - kKeyEaseNames.begin());
}

float Channel::valueAt(float time) const {
    float value = setup;
    for (const Curve& curve : curves) value += sample(curve, time);
    for (const Wave& wave : waves) value += sample(wave, time);
    return value;
}

void Animation::apply(float time, Pose& pose) const {
    // Assigns instead of adding, so of several animations the one applied last wins.
    for (const Channel& channel : channels) pose.at(channel.target, channel.property) = channel.valueAt(time);
    for (const PictureChannel& channel : pictures) {
        int& picture = pose.slots[channel.slot].picture;
        // Before its first key the channel leaves the slot's present picture.
        picture = pictureAt(channel, time, picture);
    }
}

std::vector<Keyed> hiddenBeneath(const Animation& lower, float lowerTime, const Animation& higher,
                                 float higherTime, const Pose& setup) {
    // A frame apart, which no blink is shorter than; closer than this, two values look the same.
    constexpr float kStep = 1.f / 60;
    constexpr float kSame = 0.01f;
    const auto higherAt = [&](float time) {
        // The two clocks run on together: from 0.8 above and 0.5 below, time 1 below is 1.3 above,
        // which a length of 1 wraps to 0.3.
        return std::fmod(higherTime + time - lowerTime, std::max(higher.length, kStep));
    };
    const auto eachTime = [&](auto&& test) {
        for (float time = lowerTime; time <= lower.length; time += kStep) {
            if (test(time)) return true;
        }
        return false;
    };

    std::vector<Keyed> hidden;
    for (const Channel& below : lower.channels) {
        const auto above = std::ranges::find_if(higher.channels, [&](const Channel& channel) {
            return channel.target == below.target && channel.property == below.property;
        });
        if (above == higher.channels.end()) continue;
        const bool lost = eachTime([&](float time) {
            const float value = below.valueAt(time);
            // Both must hold at the same moment: the lower animation has left its setup value, and
            // the higher one shows something else.
            return std::abs(value - below.setup) > kSame &&
                   std::abs(value - above->valueAt(higherAt(time))) > kSame;
        });
        if (lost) hidden.push_back({below.target, below.property});
    }
    for (const PictureChannel& below : lower.pictures) {
        const auto above = std::ranges::find(higher.pictures, below.slot, &PictureChannel::slot);
        if (above == higher.pictures.end()) continue;
        const int setupPicture = setup.slots[below.slot].picture;
        const bool lost = eachTime([&](float time) {
            const int picture = pictureAt(below, time, setupPicture);
            return picture != setupPicture && picture != pictureAt(*above, higherAt(time), setupPicture);
        });
        if (lost) hidden.push_back({below.slot, std::nullopt});
    }
    return hidden;
}

}  // namespace engine
