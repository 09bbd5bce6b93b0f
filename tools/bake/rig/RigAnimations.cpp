/*
 * Compiles the statements of a rig script into engine animations. Each statement has its
 * parameters filled in, is matched against the rig's bones or slots, and adds layers to a Clip as
 * differences from the setup pose. A use statement compiles another clip in the same way and
 * copies the result in. Once the animations are compiled, those that are not overlays get rest
 * keys for whatever any of them changes, so this step has to wait for the last one.
 */
#include "tools/bake/rig/RigAnimations.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "tools/bake/rig/Clip.h"

namespace bake {
namespace {

using engine::Property;

// Uses nested deeper than this are taken for a motion that uses itself.
constexpr int kDeepestUse = 16;
// Seconds by which a key may lie past the end through rounding, and the shortest time that a wave
// or motion may last.
constexpr float kTimeSlack = 1e-3f;

// One number's difference from the setup pose.
using Changes = std::vector<std::pair<Property, float>>;

// A key as written. The value stays text because its meaning depends on the statement's keyword
// and on the target.
struct KeyText {
    float time = 0;
    std::string value;
    engine::KeyEase ease = engine::KeyEase::Smooth;
};

// A star stands for any run of characters, even an empty one: "leg*l" matches "leg_upper_l" and
// "legl". Without a star the names must be equal.
bool matches(std::string_view pattern, std::string_view name) {
    const auto star = pattern.find('*');
    if (star == std::string_view::npos) return pattern == name;
    if (!name.starts_with(pattern.substr(0, star))) return false;
    // Tries each place where the star's run could end, up to the end of the name, and matches the
    // rest of the pattern from there.
    for (std::size_t rest = star; rest <= name.size(); ++rest) {
        if (matches(pattern.substr(star + 1), name.substr(rest))) return true;
    }
    return false;
}

bool isPattern(const std::string& name) {
    return name.find('*') != std::string::npos;
}

// Gives the indices in the rig's own order, on which the lag between waves relies.
template <typename Items>
std::vector<int> matching(const Items& items, const std::string& pattern) {
    std::vector<int> found;
    for (int i = 0; i < std::ssize(items); ++i) {
        if (matches(pattern, items[i].name)) found.push_back(i);
    }
    return found;
}

// A plain name that is not found is an error, most likely a typing mistake. A pattern may match
// nothing, and then the statement does nothing.
template <typename Items>
std::vector<int> targetsOf(const Statement& line, const Items& items, std::string_view kind) {
    const auto found = matching(items, line.word(1));
    if (found.empty() && !isPattern(line.word(1)))
        line.fail(fmt::format("unknown {} \"{}\"", kind, line.word(1)));
    return found;
}

// Works on a copy, as the same motion can be used again with other values. A parameter's name runs
// over all the letters and digits that follow the dollar sign.
Statement withParameters(Statement line, const Settings& parameters) {
    const auto isNameLetter = [](unsigned char c) { return std::isalnum(c) != 0; };
    for (std::string& word : line.words) {
        for (auto dollar = word.find('$'); dollar != std::string::npos; dollar = word.find('$', dollar)) {
            const auto first = word.begin() + static_cast<std::ptrdiff_t>(dollar) + 1;
            const std::string name(first, std::find_if_not(first, word.end(), isNameLetter));
            const auto value = parameters.find(name);
            if (value == parameters.end()) line.fail(fmt::format("no value was given for ${}", name));
            word.replace(dollar, name.size() + 1, value->second);
            // Goes on after the inserted value, so a dollar sign inside it is not expanded again
            // and the loop is sure to end. With 15 for turn, "0:$turn" becomes "0:15" and the
            // search resumes at its end.
            dollar += value->second.size();
        }
    }
    return line;
}

// Reads VALUE, TIME:VALUE or TIME:VALUE:EASE. A bare value is a key at time 0, which makes sense
// just when it is the statement's sole key; hence the limit of three words.
KeyText keyOf(const Statement& line, const std::string& word, float length) {
    const auto colon = word.find(':');
    if (colon == std::string::npos) {
        if (line.words.size() > 3) line.fail(fmt::format("expected TIME:VALUE, not \"{}\"", word));
        return {0, word};
    }
    const auto second = word.find(':', colon + 1);
    // Without a second colon the count is far too large, and substr cuts it off at the end of the
    // word: "0.5:20" gives "20".
    KeyText key{line.time(word.substr(0, colon), length), word.substr(colon + 1, second - colon - 1)};
    if (second != std::string::npos) {
        const auto ease = engine::keyEaseNamed(word.substr(second + 1));
        if (!ease) line.fail(fmt::format("unknown ease \"{}\"", word.substr(second + 1)));
        key.ease = *ease;
    }
    return key;
}

// Two keys may share a time, but none may go back.
std::vector<KeyText> keysOf(const Statement& line, float length) {
    std::vector<KeyText> keys;
    for (const std::string& word : line.wordsFrom(2)) {
        const KeyText key = keyOf(line, word, length);
        if (!keys.empty() && key.time < keys.back().time)
            line.fail(fmt::format("key {} is out of order", word));
        if (key.time > length + kTimeSlack)
            line.fail(fmt::format("key {} is after the end, {}", word, length));
        keys.push_back(key);
    }
    return keys;
}

Changes tintOf(const Statement& line, const std::string& text) {
    unsigned rgb = 0;
    const char* end = text.data() + text.size();
    // The parse has to reach the end of the text, so a wrong digit anywhere is caught.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
        line.fail(fmt::format("expected #rrggbb, not \"{}\"", text));
    }
    // The difference is taken from full brightness, not from the slot's setup colour: #ff8000
    // gives 0 for red, about -0.5 for green and -1 for blue.
    const auto change = [&](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255 - 1; };
    return {{Property::Red, change(16)}, {Property::Green, change(8)}, {Property::Blue, change(0)}};
}

// Holds references, so the script and the rig must outlive it. It keeps no state between clips,
// which lets compile call itself through addMotion.
class Compiler {
public:
    Compiler(const RigScript& script, const engine::SkeletonData& rig) : script_(script), rig_(rig) {}

    // Statements run in the order written. This matters for pictures, where a later layer covers
    // an earlier one. `parameters` are the values for this clip's dollar names, and `depth` counts
    // the uses that led here.
    Clip compile(const ClipSource& source, float length, const Settings& parameters = {},
                 int depth = 0) const {
        Clip clip{length};
        for (const Statement& written : source.lines) {
            const Statement line = withParameters(written, parameters);
            const std::string& keyword = line.keyword();
            if (keyword == "turn" || keyword == "move" || keyword == "scale") {
                for (const int bone : targetsOf(line, rig_.bones, "bone")) addKeys(clip, line, bone);
            } else if (keyword == "alpha" || keyword == "color") {
                for (const int slot : targetsOf(line, rig_.slots, "slot")) addKeys(clip, line, slot);
            } else if (keyword == "show") {
                for (const int slot : targetsOf(line, rig_.slots, "slot")) addPictures(clip, line, slot);
            } else if (keyword == "wave") {
                addWaves(clip, line);
            } else if (keyword == "use") {
                addMotion(clip, line, depth);
            } else if (keyword == "keep") {
                keep(clip, line);
            } else {
                line.fail(fmt::format("unknown statement \"{}\"", keyword));
            }
        }
        return clip;
    }

private:
    // Turns a written value into differences from the target's setup pose. Turns change their
    // sign. An alpha is written as the value to reach, so 0.2 on a slot set up at 0.8 gives -0.6.
    // A scale is written as a factor, of which the part beyond 1 counts.
    Changes changesOf(const Statement& line, int target, const std::string& value) const {
        const std::string& keyword = line.keyword();
        if (keyword == "turn") return {{Property::Rotation, -line.number(value)}};
        if (keyword == "alpha")
            return {{Property::Alpha, line.number(value) - rig_.setup.slots[target].alpha}};
        if (keyword == "color") return tintOf(line, value);
        if (keyword == "scale") return growth(target, line.factors(value) - engine::Vec2{1, 1});
        const engine::Vec2 move = script_.toRig(line.pair(value));
        return {{Property::X, move.x}, {Property::Y, move.y}};
    }

    // The share is of the bone's own scale: a factor of 1.5 is a share of 0.5, which on a setup
    // scale of 2 adds 1 and gives 3.
    Changes growth(int bone, engine::Vec2 share) const {
        const engine::Vec2 setup = rig_.setup.bones[bone].scale;
        return {{Property::ScaleX, share.x * setup.x}, {Property::ScaleY, share.y * setup.y}};
    }

    void addKeys(Clip& clip, const Statement& line, int target) const {
        // One key can change several properties, as a move does with x and y, and each needs a
        // curve of its own.
        std::map<Property, engine::Curve> curves;
        for (const KeyText& key : keysOf(line, clip.length)) {
            for (const auto& [property, change] : changesOf(line, target, key.value)) {
                engine::Curve& curve = curves[property];
                // Starts from the setup pose if the first key comes later. It also makes a lone
                // late key a curve of two, which Clip::add would otherwise take for a held value.
                if (curve.empty() && key.time > 0) curve.push_back({0, 0});
                curve.push_back({key.time, change, key.ease});
            }
        }
        for (auto& [property, curve] : curves) clip.curves[{target, property}].push_back(std::move(curve));
    }

    void addPictures(Clip& clip, const Statement& line, int slot) const {
        std::vector<engine::PictureKey> layer;
        for (const KeyText& key : keysOf(line, clip.length)) {
            auto picture = engine::indexOfName(rig_.slots[slot].pictures, key.value);
            // The words none and rest win over pictures of the same name. The first shows nothing;
            // the second leaves the choice to the earlier layers.
            if (key.value == "none") picture = engine::kNoPicture;
            if (key.value == "rest") picture = kRestPicture;
            if (!picture) {
                line.fail(fmt::format("slot \"{}\" has no picture \"{}\"", rig_.slots[slot].name, key.value));
            }
            // Until the first key the earlier layers decide.
            if (layer.empty() && key.time > 0) layer.push_back({0, kRestPicture});
            layer.push_back({key.time, *picture});
        }
        clip.pictureLayers[slot].push_back(std::move(layer));
    }

    // The signs and units follow changesOf, so a wave and a key of the same size go the same way.
    // A scale is a share of the setup scale here, without the 1 taken off: 0.1 swings by a tenth.
    Changes amplitudesOf(const Statement& line, int target) const {
        const std::string& property = line.word(2);
        const float size = line.number(line.word(3));
        if (property == "turn") return {{Property::Rotation, -size}};
        if (property == "x") return {{Property::X, script_.toRig({size, 0}).x}};
        if (property == "y") return {{Property::Y, script_.toRig({0, size}).y}};
        if (property == "scale") return growth(target, {size, size});
        // growth gives x first and y second, so front and back pick the axis.
        if (property == "scalex") return {growth(target, {size, 0}).front()};
        if (property == "scaley") return {growth(target, {0, size}).back()};
        // One axis grows by the share that the other loses.
        if (property == "squash") return growth(target, {size, -size});
        if (property == "alpha") return {{Property::Alpha, size}};
        line.fail(fmt::format("a wave cannot change \"{}\"", property));
    }

    void addWaves(Clip& clip, const Statement& line) const {
        Settings options = line.optionsFrom(4);
        // take removes each option that it reads, so whatever is left at rejectLeftovers is a name
        // that waves do not know.
        engine::Wave wave{.cycles = line.number(Statement::take(options, "cycles", "1")),
                          .phase = line.number(Statement::take(options, "phase", "0")),
                          .from = line.time(Statement::take(options, "from", "0"), clip.length),
                          .to = line.time(Statement::take(options, "to", "100%"), clip.length)};
        const float lag = line.number(Statement::take(options, "lag", "0"));
        line.rejectLeftovers(options);
        if (wave.to < wave.from + kTimeSlack) line.fail("the wave ends before it starts");

        // Of the properties that a wave can change, alpha alone belongs to slots.
        const bool onSlots = line.word(2) == "alpha";
        for (const int target :
             onSlots ? targetsOf(line, rig_.slots, "slot") : targetsOf(line, rig_.bones, "bone")) {
            for (const auto& [property, amplitude] : amplitudesOf(line, target)) {
                wave.amplitude = amplitude;
                clip.waves[{target, property}].push_back(wave);
            }
            // Each further target runs a little ahead in phase or behind it: with a lag of 0.1,
            // three bones get 0, 0.1 and 0.2 on top of the written phase. The properties of one
            // target stay in step.
            wave.phase += lag;
        }
    }

    void addMotion(Clip& clip, const Statement& line, int depth) const {
        const auto index = engine::indexOfName(script_.clips, line.word(1));
        if (!index) line.fail(fmt::format("unknown motion \"{}\"", line.word(1)));
        // Stops endless recursion when motions use each other in a circle.
        if (depth == kDeepestUse) line.fail(fmt::format("\"{}\" uses itself", line.word(1)));
        const ClipSource& motion = script_.clips[*index];

        Settings options = line.optionsFrom(2);
        const float times = line.positive(Statement::take(options, "times", "1"));
        if (times != std::floor(times)) line.fail("times must be a whole number");
        Placement placement{.at = line.time(Statement::take(options, "at", "0"), clip.length),
                            .times = static_cast<int>(times),
                            .gain = line.number(Statement::take(options, "gain", "1"))};
        if (placement.at >= clip.length) line.fail("the motion starts after the end");
        // An explicit time wins. Otherwise a motion with a length of its own keeps its natural
        // speed, so 0.5 seconds three times take 1.5. An animation, or a motion without a length,
        // is spread over the rest of the clip.
        if (options.contains("for")) {
            placement.length = line.time(Statement::take(options, "for", ""), clip.length);
        } else if (motion.length && !motion.isAnimation) {
            placement.length = *motion.length * times;
        } else {
            placement.length = clip.length - placement.at;
        }
        if (placement.length < kTimeSlack) line.fail("the motion has no time to play");

        // The options that were not taken above become the motion's parameters, so this must come
        // after the last take. A motion without a length is compiled at the length of one repeat,
        // so its times in seconds are not stretched.
        clip.add(compile(motion, motion.length.value_or(placement.length / times), options, depth + 1),
                 placement);
    }

    // A name may match bones and slots alike, and then both are kept: addRestKeysFor passes over
    // them. It is an error only if a plain name matches neither.
    void keep(Clip& clip, const Statement& line) const {
        for (const std::string& name : line.wordsFrom(1)) {
            const auto bones = matching(rig_.bones, name);
            const auto slots = matching(rig_.slots, name);
            if (bones.empty() && slots.empty() && !isPattern(name)) {
                line.fail(fmt::format("unknown bone or slot \"{}\"", name));
            }
            clip.keptBones.insert(bones.begin(), bones.end());
            clip.keptSlots.insert(slots.begin(), slots.end());
        }
    }

    const RigScript& script_;
    const engine::SkeletonData& rig_;
};

}  // namespace

std::vector<engine::Animation> compileAnimations(const RigScript& script, const engine::SkeletonData& rig) {
    const Compiler compiler(script, rig);
    std::vector<std::pair<const ClipSource*, Clip>> clips;
    // Collects the targets that the animations change. It keeps nothing itself, so nothing is left
    // out of it.
    Clip everything;
    for (const ClipSource& source : script.clips) {
        // A plain motion is compiled where a use statement names it, with the values given there.
        if (!source.isAnimation) continue;
        // An animation must have a length by now. The pointer stays good because the script does
        // not change here.
        clips.emplace_back(&source, compiler.compile(source, *source.length));
        everything.addRestKeysFor(clips.back().second);
    }

    std::vector<engine::Animation> animations;
    for (auto& [source, clip] : clips) {
        // An animation that follows another thus resets what that one moved. An overlay keys just
        // what it changes itself.
        if (!source->isOverlay) clip.addRestKeysFor(everything);
        animations.push_back(clip.toAnimation(source->name, rig.setup));
    }
    return animations;
}

}  // namespace bake
