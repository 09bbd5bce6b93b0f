// A Cairo surface and its context.
#pragma once

#include <cairo.h>

#include <memory>

#include "tools/bake/Image.h"

namespace bake {

class Canvas {
public:
    Canvas(int width, int height);
    explicit Canvas(const Image& image);

    cairo_surface_t* surface() const { return surface_.get(); }
    cairo_t* context() const { return context_.get(); }
    Image image() const;

private:
    // Flushes pending drawing before handing out the raw pixels. Code that writes through the
    // pointer must mark the surface dirty afterwards, as the constructor from an Image does.
    uint32_t* data() const;

    // Declared before context_, so it is released after it.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_{nullptr,
                                                                                cairo_surface_destroy};
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_{nullptr, cairo_destroy};
};

}  // namespace bake
