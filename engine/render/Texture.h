// A picture on the graphics card. One texel is one design unit.
#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

struct Image;

class Texture : public RefCounted {
public:
    explicit Texture(const Image& image, std::string file = {});
    // Transparent, to be drawn into.
    Texture(int width, int height);
    ~Texture() override;

    // The name that it was loaded by; empty for a picture made at run time.
    const std::string& file() const { return file_; }
    Size size() const { return size_; }
    bool isOpaque() const { return opaque_; }
    // The part that is not wholly transparent, in texels from the top left. Only this much need be drawn.
    Rect ink() const { return ink_; }
    // Coordinates outside 0..1 then show the picture again. ES 2.0 allows it for power-of-two sides only.
    void setRepeating();

private:
    friend class Renderer;

    void create(const void* pixels);

    std::string file_;
    Size size_;
    Rect ink_;
    bool opaque_ = false;
    unsigned name_ = 0;
    unsigned framebuffer_ = 0;
};

}  // namespace engine
