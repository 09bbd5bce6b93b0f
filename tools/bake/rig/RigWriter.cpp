/*
 * Turns a finished skeleton into two JSON texts, one for the rig and one for its atlas. One pass
 * over bones, skins, slots and animations builds the rig, replacing indices with names. The atlas
 * has no pass of its own: its regions are collected while the slots' pieces are written, so it can
 * be put together only after them. Values that equal a default are often left out to keep the
 * texts short.
 */
#include "tools/bake/rig/RigWriter.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

namespace bake {
namespace {

using Json = nlohmann::ordered_json;

// Four decimals keep the files short; whole numbers are written as such.
Json number(float value) {
    // Rounding in double gives the shortest decimal: 0.1f is 0.10000000149 as a double, becomes
    // 1000 after scaling and rounding, and is written as 0.1. A tiny negative such as -0.00001
    // becomes a plain 0 through llround, not -0.0.
    const double rounded = std::round(static_cast<double>(value) * 1e4) / 1e4;
    return rounded == std::floor(rounded) ? Json(std::llround(rounded)) : Json(rounded);
}

template <typename... Numbers>
Json numbers(Numbers... values) {
    return Json::array({number(values)...});
}

Json rect(const engine::Rect& box) {
    return numbers(box.x, box.y, box.width, box.height);
}

class Writer {
public:
    explicit Writer(const engine::SkeletonData& rig) : rig_(rig) {}

    RigTexts write() {
        Json json;
        // A key appears with its first push_back, so a rig without bones, extra skins, slots or
        // animations has no such key at all, not an empty list.
        for (int i = 0; i < std::ssize(rig_.bones); ++i) json["bones"].push_back(bone(i));
        for (std::size_t i = 1; i < rig_.skins.size(); ++i) json["skins"].push_back(rig_.skins[i]);
        for (int i = 0; i < std::ssize(rig_.slots); ++i) json["slots"].push_back(slot(i));
        for (const auto& each : rig_.animations) json["animations"].push_back(animation(each));

        // This must stay below the loop over the slots, which fills regions_.
        const Json atlas{{"page", rig_.page},
                         {"size", numbers(rig_.pageSize.width, rig_.pageSize.height)},
                         {"regions", regions_}};
        return {json.dump() + '\n', atlas.dump() + '\n'};
    }

private:
    Json bone(int index) const {
        const engine::BoneData& bone = rig_.bones[index];
        const engine::BonePose& pose = rig_.setup.bones[index];
        Json json{{"name", bone.name}};
        if (bone.parent != engine::kNoParent) json["parent"] = rig_.bones[bone.parent].name;
        json["position"] = numbers(pose.position.x, pose.position.y);
        // Rotation and scale are tested before rounding, so a rotation of 0.00001 is still
        // written, as 0.
        if (pose.rotation != 0) json["rotation"] = number(pose.rotation);
        if (pose.scale != engine::Vec2{1, 1}) json["scale"] = numbers(pose.scale.x, pose.scale.y);
        return json;
    }

    Json slot(int index) {
        const engine::SlotData& slot = rig_.slots[index];
        const engine::SlotPose& pose = rig_.setup.slots[index];
        Json json{{"name", slot.name},
                  {"alpha", number(pose.alpha)},
                  {"picture", pictureName(index, pose.picture)}};
        for (const engine::SlotPicture& picture : slot.pictures) {
            // The default skin's pieces are the reference for the picture; another skin is listed
            // only where its pieces differ. The comparison is between the JSON values, so
            // differences that vanish in rounding do not count.
            const Json usual = pieces(picture.piecesBySkin[engine::kDefaultSkin], slot.name);
            Json entry{{"name", picture.name}, {"pieces", usual}};
            for (std::size_t skin = 1; skin < rig_.skins.size(); ++skin) {
                // This call also registers regions that only this skin uses, which is how they
                // reach the atlas.
                const Json own = pieces(picture.piecesBySkin[skin], slot.name);
                if (own != usual) entry["skins"].push_back({{"name", rig_.skins[skin]}, {"pieces", own}});
            }
            json["pictures"].push_back(entry);
        }
        return json;
    }

    Json pieces(const std::vector<engine::Piece>& pieces, const std::string& slot) {
        // Starting from an array makes a picture without pieces give [] and not null.
        Json json = Json::array();
        for (const engine::Piece& piece : pieces) {
            json.push_back({{"bone", rig_.bones[piece.bone].name},
                            {"region", regionName(piece.region, slot)},
                            {"box", rect(piece.box)}});
        }
        return json;
    }

    // A region is named after the first slot that shows it.
    std::string regionName(const engine::Rect& region, const std::string& slot) {
        // Regions are compared as rounded JSON, the form in which they are stored, so pieces that
        // show the same part of the page share one entry, whatever their slots.
        const Json place = rect(region);
        for (const auto& [name, known] : regions_.items()) {
            if (known == place) return name;
        }
        // The count in front keeps names unique when one slot brings several regions: the first
        // two of a slot "arm" could be "0 arm" and "1 arm".
        const std::string name = fmt::format("{} {}", regions_.size(), slot);
        regions_[name] = place;
        return name;
    }

    Json pictureName(int slot, int picture) const {
        // Showing no picture is written as null, which no picture's name can be mistaken for.
        return picture == engine::kNoPicture ? Json() : Json(rig_.slots[slot].pictures[picture].name);
    }

    Json animation(const engine::Animation& animation) const {
        Json json{{"name", animation.name}, {"length", number(animation.length)}};
        for (const engine::Channel& each : animation.channels) json["channels"].push_back(channel(each));
        for (const engine::PictureChannel& each : animation.pictures) {
            Json keys = Json::array();
            for (const auto& key : each.keys) {
                keys.push_back(Json::array({number(key.time), pictureName(each.slot, key.picture)}));
            }
            json["pictures"].push_back({{"target", rig_.slots[each.slot].name}, {"keys", keys}});
        }
        return json;
    }

    Json channel(const engine::Channel& channel) const {
        // The property decides which list the target index belongs to, so it has to be checked
        // before the name is looked up.
        const bool onBone = engine::belongsToBone(channel.property);
        Json json{{"target", onBone ? rig_.bones[channel.target].name : rig_.slots[channel.target].name},
                  {"property", engine::kPropertyNames[static_cast<std::size_t>(channel.property)]}};
        for (const engine::Curve& curve : channel.curves) {
            // Every curve gets an entry, even one without keys, so its place in the list matches
            // its index in the channel.
            Json& keys = json["curves"].emplace_back();
            for (const engine::CurveKey& key : curve) {
                keys.push_back(numbers(key.time, key.value));
                // Smooth is the unspoken default: such a key is just [time, value], and any other
                // ease adds its name as a third element.
                if (key.ease == engine::KeyEase::Smooth) continue;
                keys.back().push_back(engine::kKeyEaseNames[static_cast<std::size_t>(key.ease)]);
            }
        }
        for (const engine::Wave& wave : channel.waves) {
            Json& entry = json["waves"].emplace_back(Json{{"amplitude", number(wave.amplitude)},
                                                          {"cycles", number(wave.cycles)},
                                                          {"phase", number(wave.phase)}});
            if (wave.fade == 0) continue;  // it covers the whole animation
            entry.update({{"from", number(wave.from)}, {"to", number(wave.to)}, {"fade", number(wave.fade)}});
        }
        return json;
    }

    const engine::SkeletonData& rig_;
    // Filled by regionName and never cleared, so a Writer is good for one write() only. It starts
    // as an object so that an atlas without regions still holds {}.
    Json regions_ = Json::object();
};

}  // namespace

RigTexts writeRig(const engine::SkeletonData& rig) {
    return Writer(rig).write();
}

}  // namespace bake
