/*
 * Fits motions into the time of a longer clip and turns the finished clip into an engine
 * animation. Adding a motion maps its times through a Timing and appends its curves, waves and
 * picture keys as new layers, so what was there before stays. Rest keys are just entries without
 * layers. The conversion joins the curves and waves of one property into one channel, and merges a
 * slot's picture layers into a single row of keys.
 */
#include "tools/bake/rig/Clip.h"

#include <algorithm>

namespace bake {
namespace {

using engine::Curve;
using engine::PictureKey;
using engine::Wave;

// How long a wave or a held value takes to come and go when it covers only part of an animation.
constexpr float kSwellSeconds = 0.2f;
constexpr float kSameTime = 1e-4f;

bool covers(float from, float to, float length) {
    return from < kSameTime && to > length - kSameTime;
}

// At most a third, so that a rise and a fall leave a third in between: 0.3 seconds give 0.1 each.
float swellWithin(float seconds) {
    return std::min(kSwellSeconds, seconds / 3);
}

// Maps a motion's own times to those of the clip that uses it.
struct Timing {
    Placement placement;
    float motionLength;

    float end() const { return placement.at + placement.length; }
    // The repeats share the placement's length evenly. With a motion of 1 second placed at 1 for 4
    // seconds, twice, time 0.5 of the second repeat (number 1) is 1 + 1.5 / 2 * 4 = 4. The
    // motion's length must not be zero.
    float operator()(int repeat, float time) const {
        const float progress = (static_cast<float>(repeat) + time / motionLength) / placement.times;
        return placement.at + progress * placement.length;
    }

    template <typename Key>
    std::vector<Key> repeated(const std::vector<Key>& keys) const {
        std::vector<Key> all;
        for (int repeat = 0; repeat < placement.times; ++repeat) {
            for (Key key : keys) {
                // Rounding could put the start of a repeat just before the end of the last one;
                // this keeps the times in order.
                key.time = std::max((*this)(repeat, key.time), all.empty() ? 0 : all.back().time);
                all.push_back(key);
            }
        }
        return all;
    }
};

// Several keys are repeated as they are. A single key is a held value, which needs ramps where the
// motion begins or ends inside the clip. Held at 10 from 1 to 1.6, it becomes 0 at 1, 10 at 1.2,
// 10 at 1.4 and 0 at 1.6. The curve must not be empty.
Curve placed(Curve curve, const Timing& timing, float gain, float clipLength) {
    for (auto& key : curve) key.value *= gain;
    if (curve.size() > 1) return timing.repeated(curve);

    const float from = timing.placement.at;
    const float swell = swellWithin(timing.placement.length);
    const float held = curve.front().value;
    if (from > kSameTime) curve = {{from, 0}, {from + swell, held}};
    if (timing.end() < clipLength - kSameTime) {
        curve.insert(curve.end(), {{timing.end() - swell, held}, {timing.end(), 0}});
    }
    return curve;
}

void place(Wave wave, const Timing& timing, float gain, std::vector<Wave>& waves) {
    wave.amplitude *= gain;
    // A wave that fills its motion becomes one long wave, with 2 cycles three times over as 6.
    // Separate waves would each get a fade in toAnimation, and so die down between the repeats.
    if (covers(wave.from, wave.to, timing.motionLength)) {
        const float cycles = wave.cycles * static_cast<float>(timing.placement.times);
        waves.push_back({wave.amplitude, cycles, wave.phase, timing.placement.at, timing.end()});
        return;
    }
    for (int repeat = 0; repeat < timing.placement.times; ++repeat) {
        waves.push_back(
            {wave.amplitude, wave.cycles, wave.phase, timing(repeat, wave.from), timing(repeat, wave.to)});
    }
}

std::vector<PictureKey> placed(const std::vector<PictureKey>& layer, const Timing& timing, float clipLength) {
    auto keys = timing.repeated(layer);
    const bool isHeld = layer.size() == 1;
    // A held picture has no key that ends it, so one is added to hand the slot back to the earlier
    // layers.
    if (isHeld && timing.end() < clipLength - kSameTime) keys.push_back({timing.end(), kRestPicture});
    return keys;
}

// Asks at each key time which picture shows: the last layer that has an opinion wins, and the
// setup picture stands in if none has. With setup picture 0 and a layer that shows 3 at 0.5 and
// rests at 1, the keys are 0, 3, 0. Without layers a single setup key at 0 is left.
std::vector<PictureKey> flattened(const std::vector<std::vector<PictureKey>>& layers, int setupPicture) {
    std::set<float> times{0};
    for (const auto& layer : layers) {
        for (const PictureKey& key : layer) times.insert(key.time);
    }
    std::vector<PictureKey> keys;
    for (const float time : times) {
        int picture = setupPicture;
        for (const auto& layer : layers) {
            // The key before `next` is the one in force. The slack lets keys that differ by a
            // rounding error take effect together.
            const auto next = std::ranges::upper_bound(layer, time + kSameTime, {}, &PictureKey::time);
            if (next != layer.begin() && next[-1].picture != kRestPicture) picture = next[-1].picture;
        }
        if (keys.empty() || keys.back().picture != picture) keys.push_back({time, picture});
    }
    return keys;
}

}  // namespace

void Clip::add(const Clip& motion, const Placement& placement) {
    const Timing timing{placement, motion.length};
    // Curves on slots, such as alpha, are copied at full strength.
    const auto gainFor = [&](ChannelId id) { return engine::belongsToBone(id.second) ? placement.gain : 1; };
    for (const auto& [id, layers] : motion.curves) {
        for (const Curve& curve : layers) curves[id].push_back(placed(curve, timing, gainFor(id), length));
    }
    for (const auto& [id, layers] : motion.waves) {
        for (const Wave& wave : layers) place(wave, timing, placement.gain, waves[id]);
    }
    for (const auto& [slot, layers] : motion.pictureLayers) {
        for (const auto& layer : layers) pictureLayers[slot].push_back(placed(layer, timing, length));
    }
    keptBones.insert(motion.keptBones.begin(), motion.keptBones.end());
    keptSlots.insert(motion.keptSlots.begin(), motion.keptSlots.end());
}

void Clip::addRestKeysFor(const Clip& other) {
    const auto rest = [&](ChannelId id) {
        // Naming the entry creates it without layers if it is missing, and leaves an existing one
        // alone. An empty entry still becomes a channel, one that adds no difference to the setup
        // pose.
        if (!(engine::belongsToBone(id.second) ? keptBones : keptSlots).contains(id.first)) curves[id];
    };
    for (const auto& [id, layers] : other.curves) rest(id);
    for (const auto& [id, layers] : other.waves) rest(id);
    for (const auto& [slot, layers] : other.pictureLayers) {
        if (!keptSlots.contains(slot)) pictureLayers[slot];
    }
}

engine::Animation Clip::toAnimation(const std::string& name, const engine::Pose& setup) const {
    std::map<ChannelId, engine::Channel> channels;
    for (const auto& [id, layers] : curves) channels[id].curves = layers;
    for (const auto& [id, layers] : waves) channels[id].waves = layers;

    engine::Animation animation{name, length};
    for (auto& [id, channel] : channels) {
        std::tie(channel.target, channel.property) = id;
        for (Wave& wave : channel.waves) {
            // Fades are set this late because they depend on the length of the final clip: a wave
            // that filled its motion may cover just a part of this one.
            if (!covers(wave.from, wave.to, length)) wave.fade = swellWithin(wave.to - wave.from);
        }
        animation.channels.push_back(std::move(channel));
    }
    for (const auto& [slot, layers] : pictureLayers) {
        animation.pictures.push_back({slot, flattened(layers, setup.slots[slot].picture)});
    }
    return animation;
}

}  // namespace bake
