// A node that shows a picture, anchored at its centre. With a missing picture it is empty and has no size.
#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    Sprite() { setAnchorPoint({0.5f, 0.5f}); }
    explicit Sprite(const std::string& file) : Sprite() { setTexture(file); }

    static Sprite* create(const std::string& file) { return make<Sprite>(file); }

    Texture* getTexture() const { return texture_; }
    // The sprite shows the whole picture and takes its size.
    void setTexture(Texture* texture);
    void setTexture(const std::string& file);
    // Shows a part only, measured from the picture's top left.
    void setTextureRect(Rect texels);
    // The name of the picture that it shows now.
    std::string file() const { return texture_ ? texture_->file() : std::string(); }

    NodeDescription describe() const override {
        return {.kind = NodeDescription::Kind::kSprite, .file = file()};
    }

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    void draw(Renderer& renderer, const Transform& transform) override;
    // `part` is in fractions of the content, from its lower left.
    void drawPart(Renderer& renderer, const Transform& transform, Rect part) const;

private:
    Ref<Texture> texture_;
    Rect texels_;
    Blend blend_ = Blend::kNormal;
    bool flippedX_ = false;
};

}  // namespace engine
