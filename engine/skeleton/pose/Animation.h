// One named animation of a rig: how some of its bones and slots change over time.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/pose/Pose.h"

namespace engine {

// How a value arrives at a key.
enum class KeyEase { Smooth, Linear, In, Out, Back, Bounce, Elastic, Step };

// As the rig files spell them, in the order of the enumerators.
inline constexpr std::array<std::string_view, 8> kKeyEaseNames{"smooth", "linear", "in",      "out",
                                                               "back",   "bounce", "elastic", "step"};
inline constexpr std::array<std::string_view, 9> kPropertyNames{
    "x", "y", "rotation", "scaleX", "scaleY", "red", "green", "blue", "alpha"};

// How far the value has come when the share `t` of the time has passed.
float eased(KeyEase ease, float t);
std::optional<KeyEase> keyEaseNamed(std::string_view name);

struct CurveKey {
    float time = 0;
    float value = 0;
    KeyEase ease = KeyEase::Smooth;
};

// At least one key, in order of time. It holds its first value before them and its last after them.
using Curve = std::vector<CurveKey>;

// A sine between two times, which swells and dies away over `fade` seconds.
struct Wave {
    float amplitude = 0;
    float cycles = 1;
    float phase = 0;  // a delay, in cycles
    float from = 0;
    float to = 1;
    float fade = 0;
};

// One number of the pose: its setup value plus all the curves and waves. With none, it is a rest key.
struct Channel {
    int target = 0;
    Property property = Property::X;
    float setup = 0;
    std::vector<Curve> curves;
    std::vector<Wave> waves;

    float valueAt(float time) const;
};

struct PictureKey {
    float time = 0;
    int picture = kNoPicture;
};

struct PictureChannel {
    int slot = 0;
    std::vector<PictureKey> keys;
};

struct Animation {
    std::string name;
    float length = 1;
    std::vector<Channel> channels;
    std::vector<PictureChannel> pictures;

    // Sets what the animation keys and leaves the rest of the pose alone.
    void apply(float time, Pose& pose) const;
};

// One thing that an animation keys: a bone's or a slot's property, or with no property a slot's picture.
struct Keyed {
    int target = 0;
    std::optional<Property> property;

    auto operator<=>(const Keyed&) const = default;
};

// What `higher`, looping on a higher track from `higherTime`, hides of `lower`, played beneath it from
// `lowerTime` to its end: whatever `lower` moves away from the setup pose and `higher` keys otherwise.
// An idle that only adds a breath or a sway hides nothing.
std::vector<Keyed> hiddenBeneath(const Animation& lower, float lowerTime, const Animation& higher,
                                 float higherTime, const Pose& setup);

}  // namespace engine
