// Reads a sprite sheet's property list and remembers where each frame lies on the sheet's texture, so that
// a vegetable can be made from one frame of a shared picture.
#pragma once

#include <map>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Texture;
}

namespace game {

class TextureHelper {
public:
    static TextureHelper& shareTextureHelper();

    // Reads the sheet, loads its texture and adds the rectangle of every frame that it does not know yet.
    // Null, after a report, when the file or its texture cannot be read.
    engine::Texture* addImageFromPlist(const std::string& plistFile);
    // An empty rectangle for a name that no sheet has given.
    engine::Rect getRectByName(const std::string& name) const;

    // Forgets every frame, for tests.
    void clear() { frames_.clear(); }

private:
    std::map<std::string, engine::Rect, std::less<>> frames_;
};

}  // namespace game
