/*
 * Hands out one shared texture per file name and decides when to let go of it. `get` puts a new
 * picture in both `textures_` and `decoding_`; `settleDecoded` takes it off the second list once
 * its texels are on the card. Both lists hold a reference, so whether a picture is unused is read
 * from its reference count.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Workers.h"
#include "engine/render/Image.h"
#include "engine/storage/Files.h"

namespace engine {

TextureCache& textures() {
    static TextureCache instance;
    return instance;
}

Texture* TextureCache::get(const std::string& file) {
    if (const auto found = textures_.find(file); found != textures_.end()) {
        found->second.asked = ++asked_;
        return found->second.texture;
    }
    settleDecoded();
    auto bytes = files().read(file);
    // A failure is not remembered: the next request reads the file again.
    if (!bytes) return nullptr;
    const auto size = checkPng(*bytes);
    if (!size) {
        reportMissing(file, "not a readable PNG picture");
        return nullptr;
    }
    auto decoding = resultInBackground([bytes = std::move(*bytes)] {
        return DecodedPicture::of(decodePng(bytes, Checksums::kAlreadyChecked));
    });
    Texture* texture = new Texture(*size, file, std::move(decoding));
    textures_[file] = {texture, ++asked_};
    decoding_.emplace_back(texture);
    return texture;
}

void TextureCache::settleDecoded(std::chrono::microseconds budget) {
    const auto start = std::chrono::steady_clock::now();
    // The longest budget would overflow the clock.
    const auto deadline =
        budget < std::chrono::hours(1) ? start + budget : std::chrono::steady_clock::time_point::max();
    // The predicate does the work, sending rows as it goes through the list. A picture that only
    // this list still holds is dropped unsent.
    std::erase_if(decoding_, [&](const Ref<Texture>& texture) {
        return texture->referenceCount() == 1 || texture->settleBy(deadline);
    });
}

bool TextureCache::isUnused(const Texture& texture) const {
    // The list of pictures being decoded holds them too.
    const bool listed = std::ranges::any_of(
        decoding_, [&](const Ref<Texture>& pending) { return pending.get() == &texture; });
    return texture.referenceCount() == (listed ? 2 : 1);
}

void TextureCache::forget(const std::string& file) {
    if (const auto found = textures_.find(file); found != textures_.end()) {
        // Comes first, because the comparison needs the entry that is erased below.
        std::erase_if(decoding_, [&](const Ref<Texture>& pending) {
            return pending.get() == found->second.texture.get();
        });
        textures_.erase(found);
    }
}

void TextureCache::removeUnused() {
    std::vector<std::string> unused;
    for (const auto& [file, entry] : textures_) {
        if (isUnused(*entry.texture)) unused.push_back(file);
    }
    for (const std::string& file : unused) forget(file);
}

void TextureCache::trimUnused(std::size_t bytes) {
    std::vector<std::pair<std::uint64_t, std::string>> unused;
    for (const auto& [file, entry] : textures_) {
        if (isUnused(*entry.texture)) unused.emplace_back(entry.asked, file);
    }
    std::ranges::sort(unused, std::greater{});
    std::size_t kept = 0;
    for (const auto& [asked, file] : unused) {
        const Size size = textures_[file].texture->size();
        // Goes from the latest asked for to the oldest and counts dropped pictures too, so
        // everything after the first to exceed the limit goes as well. With 32 MB allowed and 20,
        // 16 and 4 MB unused, only the 20 stay.
        kept += static_cast<std::size_t>(size.width * size.height) * 4;
        if (kept > bytes) forget(file);
    }
}

}  // namespace engine
