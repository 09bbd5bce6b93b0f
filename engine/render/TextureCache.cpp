#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/storage/Files.h"

namespace engine {

TextureCache& textures() {
    static TextureCache instance;
    return instance;
}

Texture* TextureCache::get(const std::string& file) {
    if (const auto found = textures_.find(file); found != textures_.end()) return found->second;
    const auto bytes = files().read(file);
    if (!bytes) return nullptr;
    const auto image = decodePng(*bytes);
    if (!image) {
        reportMissing(file, "not a readable PNG picture");
        return nullptr;
    }
    return textures_[file] = new Texture(*image, file);
}

void TextureCache::removeUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

}  // namespace engine
