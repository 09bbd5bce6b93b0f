// Loads each picture once and keeps it, within bounds. Nodes keep the textures that they show, whatever the
// cache drops.
// A picture is checked whole at once and decoded in the background, so that the pictures that a scene
// asks for as it is built are decoded side by side; each is put on the graphics card once decoded.
#pragma once

#include <chrono>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class TextureCache {
public:
    // `file` is an asset's name or an absolute path. Null, and reported, when it is missing or damaged.
    Texture* get(const std::string& file);
    void removeUnused();
    void removeAll() { textures_.clear(); }
    // Drops the pictures that no node shows, those asked for longest ago first, until those left take at
    // most `bytes` on the card. Run as a scene goes, so that a level's many scenes do not pile up pictures.
    void trimUnused(std::size_t bytes);
    // Puts the pictures whose decoding is done on the card, so that their pixels need not wait in memory,
    // until `budget` has been spent. A picture that is drawn before is put there as it is drawn.
    void settleDecoded(std::chrono::microseconds budget = std::chrono::microseconds::max());
    // Pictures are being decoded or put on the card.
    bool hasPending() const { return !decoding_.empty(); }

private:
    struct Entry {
        Ref<Texture> texture;
        std::uint64_t asked = 0;
    };

    bool isUnused(const Texture& texture) const;
    void forget(const std::string& file);

    std::unordered_map<std::string, Entry> textures_;
    std::vector<Ref<Texture>> decoding_;
    std::uint64_t asked_ = 0;
};

TextureCache& textures();

}  // namespace engine
