/*
 * Reads sprite sheets into one shared table of frame rectangles, looked up later by name when a
 * vegetable is made. The texture is loaded before the frames, since its height is needed to turn y
 * values measured from the top into ones measured from the bottom. Frames of all sheets share one
 * set of names.
 */
#include "Classes/slicing/TextureHelper.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Plist.h"

namespace game {
namespace {

// The sheet formats that describe a frame's place: by its corner and offset, by a "frame" text with the
// y measured from the top, and by a "textureRect" text measured from the bottom.
enum Format { kCornerAndOffset = 0, kFrameText = 1, kFrameTextAlso = 2, kTextureRect = 3 };

}  // namespace

TextureHelper& TextureHelper::shareTextureHelper() {
    static TextureHelper helper;
    return helper;
}

engine::Texture* TextureHelper::addImageFromPlist(const std::string& plistFile) {
    const auto sheet = engine::Plist::load(plistFile);
    if (!sheet) return nullptr;
    const engine::Plist& metadata = (*sheet)["metadata"];
    if (!metadata.exists()) {
        engine::reportMissing(plistFile, "a sprite sheet without metadata names no texture");
        return nullptr;
    }
    engine::Texture* texture = engine::textures().get(metadata["realTextureFileName"].asString());
    if (!texture) return nullptr;
    const int format = metadata["format"].asInt();
    const bool known = format >= kCornerAndOffset && format <= kTextureRect;
    // An unknown format does not stop the reading: the texture is still returned, and the frames
    // are stored with empty rectangles.
    if (!known) engine::logWarning("{}: sprite sheet format {} is not supported", plistFile, format);

    const float height = texture->size().height;
    for (const engine::Plist& frame : (*sheet)["frames"].items()) {
        engine::Rect rect;
        switch (known ? format : -1) {
            case kCornerAndOffset: {
                const int width = frame["originalWidth"].asInt();
                const int tall = frame["originalHeight"].asInt();
                if (width == 0 || tall == 0) {
                    // The frame is stored all the same, and its zero side makes
                    // Wood::initWithTexture refuse it.
                    engine::logWarning("{}: frame {} lacks its original size", plistFile, frame.key());
                }
                rect = {frame["x"].asFloat() + frame["offsetX"].asFloat(),
                        height - frame["y"].asFloat() + frame["offsetY"].asFloat(),
                        static_cast<float>(std::abs(width)), static_cast<float>(std::abs(tall))};
                break;
            }
            case kFrameText:
            case kFrameTextAlso:
                rect = engine::rectFromString(frame["frame"].asString());
                // Gives the frame's upper edge, as Wood expects: 40 down on a sheet 256 tall
                // becomes 216.
                rect.y = height - rect.y;
                break;
            case kTextureRect: rect = engine::rectFromString(frame["textureRect"].asString()); break;
            default: break;
        }
        // The first sheet to give a name keeps it; a later frame of that name, or a second reading
        // of the sheet, changes nothing until clear.
        frames_.try_emplace(frame.key(), rect);
    }
    return texture;
}

engine::Rect TextureHelper::getRectByName(const std::string& name) const {
    const auto found = frames_.find(name);
    return found == frames_.end() ? engine::Rect{} : found->second;
}

}  // namespace game
