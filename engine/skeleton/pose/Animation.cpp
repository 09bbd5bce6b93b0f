#include "engine/skeleton/pose/Animation.h"

#include <algorithm>

namespace engine {
namespace {

float backOut(float t) {
    constexpr float kPull = 1.7f;
    const float left = 1 - t;
    return 1 - left * left * ((kPull + 1) * left - kPull);
}

// A spring that has settled when `t` reaches 1.
float spring(float t) {
    return std::cos(toRadians(900) * t) * (1 - t) * (1 - t);
}

float sample(const Curve& curve, float time) {
    const auto next = std::ranges::upper_bound(curve, time, {}, &CurveKey::time);
    if (next == curve.begin()) return next->value;
    const CurveKey& last = next[-1];
    if (next == curve.end()) return last.value;
    return mix(last.value, next->value, eased(next->ease, (time - last.time) / (next->time - last.time)));
}

float sample(const Wave& wave, float time) {
    if (time < wave.from || time > wave.to) return 0;
    const float progress = (time - wave.from) / (wave.to - wave.from);
    const float value = wave.amplitude * std::sin(toRadians(360) * (wave.cycles * progress - wave.phase));
    const float toNearerEnd = std::min(time - wave.from, wave.to - time);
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
    for (const Channel& channel : channels) pose.at(channel.target, channel.property) = channel.valueAt(time);
    for (const PictureChannel& channel : pictures) {
        const auto next = std::ranges::upper_bound(channel.keys, time, {}, &PictureKey::time);
        if (next != channel.keys.begin()) pose.slots[channel.slot].picture = next[-1].picture;
    }
}

}  // namespace engine
