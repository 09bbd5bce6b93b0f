// Loads each picture once. Nodes keep the textures that they show, whatever the cache drops.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

class TextureCache {
public:
    // `file` is an asset's name or an absolute path. Null, and reported, when it is missing or damaged.
    Texture* get(const std::string& file);
    void remove(const std::string& file) { textures_.erase(file); }
    void removeUnused();
    void removeAll() { textures_.clear(); }

private:
    std::unordered_map<std::string, Ref<Texture>> textures_;
};

TextureCache& textures();

}  // namespace engine
