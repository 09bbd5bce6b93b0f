// A text in a system font, as large as its lines. It is white until it is given a colour.
#pragma once

#include "engine/render/Text.h"
#include "engine/scene/Sprite.h"

namespace engine {

class Label : public Sprite {
public:
    Label(std::string text, std::string font, float fontSize)
        : text_(std::move(text)), font_(std::move(font)) {
        setFontSize(fontSize);
    }

    static Label* create(const std::string& text, const std::string& font, float fontSize) {
        return make<Label>(text, font, fontSize);
    }

    NodeDescription describe() const override {
        return {.kind = NodeDescription::Kind::kLabel, .text = text_};
    }

    float getFontSize() const { return fontSize_; }
    void setFontSize(float size) {
        fontSize_ = size;
        const Image image = renderText(text_, font_, size);
        setTexture(image.pixels.empty() ? nullptr : make<Texture>(image));
    }

private:
    std::string text_;
    std::string font_;
    float fontSize_ = 0;
};

}  // namespace engine
