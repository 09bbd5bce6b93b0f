/*
 * Keeps a sprite's content size equal to the part of the picture it shows, and draws that part or
 * a fraction of it. Changing the texture resets the part to the whole picture.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/TextureCache.h"

namespace engine {

void Sprite::setTexture(Texture* texture) {
    texture_ = texture;
    const Size size = texture ? texture->size() : Size{};
    setTextureRect({0, 0, size.width, size.height});
}

void Sprite::setTexture(const std::string& file) {
    setTexture(textures().get(file));
}

void Sprite::setTextureRect(Rect texels) {
    texels_ = texels;
    setContentSize(texels.size());
}

void Sprite::draw(Renderer& renderer, const Transform& transform) {
    drawPart(renderer, transform, {0, 0, 1, 1});
}

void Sprite::drawPart(Renderer& renderer, const Transform& transform, Rect part) const {
    if (!texture_) return;
    const auto [width, height] = getContentSize();
    const Rect box{part.x * width, part.y * height, part.width * width, part.height * height};
    // Texels count down from the top, while `part` counts up from the bottom. The lowest quarter,
    // {0, 0, 1, 0.25}, of 100 texels starts at row 75 and is 25 high.
    const Rect texels{texels_.x + part.x * texels_.width, texels_.y + (1 - part.top()) * texels_.height,
                      part.width * texels_.width, part.height * texels_.height};
    renderer.drawPicture(*texture_,
                         flippedX_ ? transform * Transform{{-1, 0}, {0, 1}, {width, 0}} : transform, box,
                         texels, getColor(), blend_);
}

}  // namespace engine
