/*
 * Turns the JSON texts of an atlas and a rig into one SkeletonData. parseSkeleton reads the atlas
 * first, because the rig's pieces name its regions, and then has SkeletonReader go through bones,
 * skins, slots and animations, each of which may refer to what was read before. Names become
 * indices on the way, so an unknown one is found here and not while playing. Any failure is thrown
 * and the partly filled data is dropped with it.
 */
#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/skeleton/pose/SkeletonData.h"

namespace engine {
namespace {

using Json = nlohmann::json;
using Regions = std::map<std::string, Rect>;

// A list that may be left out.
const Json::array_t& listIn(const Json& object, const char* key) {
    // Static, because a reference to it leaves the function.
    static const Json::array_t kEmpty;
    // A key that is present but holds no array throws instead of counting as left out.
    return object.contains(key) ? object.at(key).get_ref<const Json::array_t&>() : kEmpty;
}

float numberOf(const Json& json) {
    const auto number = json.get<float>();
    // 1e39 is a valid JSON number but too large for a float.
    if (!std::isfinite(number)) throw std::range_error("a number is out of range");
    return number;
}

// The fallback is for a missing key; a value of the wrong kind, such as a string, still throws.
float numberIn(const Json& object, const char* key, float fallback) {
    return object.contains(key) ? numberOf(object.at(key)) : fallback;
}

Vec2 pointOf(const Json& json) {
    return {numberOf(json.at(0)), numberOf(json.at(1))};
}

Vec2 pointIn(const Json& object, const char* key, Vec2 fallback) {
    return object.contains(key) ? pointOf(object.at(key)) : fallback;
}

// Takes four numbers. At a scale of 0.5, [10, 20, 30, 40] becomes 5, 10, 15, 20.
Rect rectOf(const Json& json, float scale) {
    const auto number = [&](int i) { return numberOf(json.at(i)) * scale; };
    return {number(0), number(1), number(2), number(3)};
}

// Throws on an unknown name, so callers can use the index without a check.
template <typename Items>
int indexIn(const Items& items, const Json& name, std::string_view kind) {
    if (const auto index = indexOfName(items, name.get<std::string>())) return *index;
    throw SkeletonError(fmt::format("unknown {} {}", kind, name.dump()));
}

// Call it before the item is added, or the item would clash with itself. Twins are refused because
// a lookup by name finds the first and would never reach the second.
template <typename Items>
std::string newNameIn(const Items& items, const Json& object) {
    auto name = object.at("name").get<std::string>();
    if (indexOfName(items, name)) throw SkeletonError(fmt::format("\"{}\" is defined twice", name));
    return name;
}

Regions readAtlas(const Json& atlas, SkeletonData& data) {
    data.page = atlas.at("page").get<std::string>();
    const Vec2 size = pointOf(atlas.at("size"));
    if (size.x < 1 || size.y < 1) throw AtlasError("the page has no size");
    data.pageSize = {size.x, size.y};

    const Rect page = Rect::between({}, size);
    Regions regions;
    for (const auto& [name, json] : atlas.at("regions").items()) {
        // Regions stay in page pixels, whatever the scale of the rig.
        const Rect region = regions[name] = rectOf(json, 1);
        // Two opposite corners are enough, since the region and the page are both upright.
        if (!page.contains(region.origin()) || !page.contains({region.right(), region.top()})) {
            throw AtlasError(fmt::format("region \"{}\" is off the page", name));
        }
    }
    return regions;
}

// Fills the data that it is given in a single pass. It holds references to the data and the
// regions, so both must outlive it.
class SkeletonReader {
public:
    SkeletonReader(SkeletonData& data, const Regions& regions, float scale)
        : data_(data), regions_(regions), scale_(scale) {}

    void read(const Json& json) {
        for (const Json& bone : listIn(json, "bones")) readBone(bone);
        if (data_.bones.empty()) throw SkeletonError("there are no bones");
        // These follow the default skin, which is already at index 0. They must all be known
        // before the slots, whose pictures get one list of pieces for each skin.
        for (const Json& skin : listIn(json, "skins")) data_.skins.push_back(skin.get<std::string>());
        for (const Json& slot : listIn(json, "slots")) readSlot(slot);
        for (const Json& animation : listIn(json, "animations")) readAnimation(animation);
    }

private:
    // Only an earlier bone can be a parent, which rules out every cycle.
    void readBone(const Json& json) {
        const int parent =
            json.contains("parent") ? indexIn(data_.bones, json.at("parent"), "parent bone") : kNoParent;
        data_.bones.push_back({newNameIn(data_.bones, json), parent});
        // The setup pose grows in step with the bones, so one index serves both. The position is a
        // length and is scaled; the rotation and the scale factors are not.
        data_.setup.bones.push_back({pointIn(json, "position", {}) * scale_, numberIn(json, "rotation", 0),
                                     pointIn(json, "scale", {1, 1})});
    }

    void readSlot(const Json& json) {
        SlotData slot{newNameIn(data_.slots, json)};
        for (const Json& picture : listIn(json, "pictures")) {
            // Picture names need to be unique within their slot only.
            slot.pictures.push_back({newNameIn(slot.pictures, picture), readSkins(picture)});
        }
        // The pictures must be read by now, as the one shown at first is looked up among them, and
        // `slot` is moved from just below. A missing or null "picture" shows nothing.
        data_.setup.slots.push_back(
            {.alpha = numberIn(json, "alpha", 1), .picture = pictureOf(slot, json.value("picture", Json()))});
        data_.slots.push_back(std::move(slot));
    }

    std::vector<std::vector<Piece>> readSkins(const Json& picture) const {
        // Every skin starts with the picture's own pieces, and a variant replaces them for its
        // skin. With three skins and a variant for the second, the lists are own, variant, own.
        // Skeleton::piecesOf relies on there being an entry for each skin.
        std::vector<std::vector<Piece>> bySkin(data_.skins.size(), readPieces(picture));
        for (const Json& variant : listIn(picture, "skins")) {
            const auto skin = data_.findSkin(variant.at("name").get<std::string>());
            if (!skin) throw SkeletonError("unknown skin " + variant.at("name").dump());
            bySkin[*skin] = readPieces(variant);
        }
        return bySkin;
    }

    std::vector<Piece> readPieces(const Json& owner) const {
        std::vector<Piece> pieces;
        for (const Json& json : listIn(owner, "pieces")) {
            const auto region = regions_.find(json.at("region").get<std::string>());
            if (region == regions_.end()) throw SkeletonError("unknown region " + json.at("region").dump());
            // The region is copied, so the rig does not need the atlas map afterwards.
            pieces.push_back({indexIn(data_.bones, json.at("bone"), "bone"), rectOf(json.at("box"), scale_),
                              region->second});
        }
        return pieces;
    }

    static int pictureOf(const SlotData& slot, const Json& name) {
        // Null is how a slot or a picture key asks for no picture.
        return name.is_null() ? kNoPicture : indexIn(slot.pictures, name, "picture");
    }

    void readAnimation(const Json& json) {
        constexpr float kShortest = 0.001f;
        Animation animation{newNameIn(data_.animations, json), numberOf(json.at("length"))};
        // Looping takes the time modulo the length, which a length of 0 would turn into NaN.
        if (animation.length < kShortest)
            throw SkeletonError(fmt::format("\"{}\" has no length", animation.name));
        for (const Json& channel : listIn(json, "channels")) {
            animation.channels.push_back(readChannel(channel, animation.length));
        }
        for (const Json& channel : listIn(json, "pictures"))
            animation.pictures.push_back(readPictures(channel));
        data_.animations.push_back(std::move(animation));
    }

    Channel readChannel(const Json& json, float length) {
        const auto name = std::ranges::find(kPropertyNames, json.at("property").get<std::string>());
        if (name == kPropertyNames.end())
            throw SkeletonError("unknown property " + json.at("property").dump());
        // The place in kPropertyNames is the enumerator's value, so the two lists must keep the
        // same order.
        const auto property = static_cast<Property>(name - kPropertyNames.begin());
        const int target = belongsToBone(property) ? indexIn(data_.bones, json.at("target"), "bone")
                                                   : indexIn(data_.slots, json.at("target"), "slot");
        // Only x and y are lengths. At a scale of 0.5 a curve value of 40 moves a bone by 20, but
        // still turns it by 40 degrees.
        const float unit = property == Property::X || property == Property::Y ? scale_ : 1;

        // The setup value has been scaled already. Curves and waves are offsets from it, so a
        // curve value of 0 means the setup pose.
        Channel channel{target, property, data_.setup.at(target, property)};
        for (const Json& curve : listIn(json, "curves")) channel.curves.push_back(readCurve(curve, unit));
        for (const Json& wave : listIn(json, "waves")) channel.waves.push_back(readWave(wave, unit, length));
        return channel;
    }

    static Curve readCurve(const Json& json, float unit) {
        Curve curve;
        for (const Json& key : json) {
            // A key is a time, a value and, if wanted, the name of an ease.
            const auto ease = key.size() > 2 ? keyEaseNamed(key.at(2).get<std::string>()) : KeyEase::Smooth;
            if (!ease) throw SkeletonError("unknown ease " + key.at(2).dump());
            curve.push_back({numberOf(key.at(0)), numberOf(key.at(1)) * unit, *ease});
        }
        requireOrder(curve);
        return curve;
    }

    static Wave readWave(const Json& json, float unit, float length) {
        const Wave wave{numberOf(json.at("amplitude")) * unit,
                        numberIn(json, "cycles", 1),
                        numberIn(json, "phase", 0),
                        numberIn(json, "from", 0),
                        numberIn(json, "to", length),
                        numberIn(json, "fade", 0)};
        // Sampling divides by the time between the two ends.
        if (wave.to <= wave.from) throw SkeletonError("a wave ends before it starts");
        return wave;
    }

    PictureChannel readPictures(const Json& json) const {
        PictureChannel channel{indexIn(data_.slots, json.at("target"), "slot")};
        for (const Json& key : json.at("keys")) {
            // Names are looked up in the channel's own slot, since another slot may use the same
            // name for a different picture.
            channel.keys.push_back({numberOf(key.at(0)), pictureOf(data_.slots[channel.slot], key.at(1))});
        }
        requireOrder(channel.keys);
        return channel;
    }

    // Sampling searches the keys by time and reads the first one without a check, so both
    // conditions matter. Equal times pass, and make a value jump.
    template <typename Key>
    static void requireOrder(const std::vector<Key>& keys) {
        if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Key::time)) {
            throw SkeletonError("keys are missing or out of order");
        }
    }

    SkeletonData& data_;
    const Regions& regions_;
    float scale_;
};

}  // namespace

SkeletonData parseSkeleton(std::string_view json, std::string_view atlas, float scale) {
    SkeletonData data;
    Regions regions;
    try {
        regions = readAtlas(Json::parse(atlas), data);
    } catch (const std::exception& error) {
        throw AtlasError(error.what());
    }
    try {
        SkeletonReader(data, regions, scale).read(Json::parse(json));
    } catch (const std::exception& error) {
        throw SkeletonError(error.what());
    }
    return data;
}

}  // namespace engine
