/*
 * Turns a string into a picture of white letters whose alpha is their coverage, so that a tint can
 * colour them when they are drawn. Pango picks the fonts and sets the lines, and Cairo draws them
 * into a mask of one byte a pixel. The check for missing glyphs uses the same layout as the
 * drawing, so both see the same fonts.
 */
#include "engine/render/Text.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Begins with a comma because it is appended to the wanted family, making one list that is tried
// in order.
constexpr const char* kStandInFonts = ",Quicksand,Noto Sans,sans-serif";

template <typename T, typename Free>
std::unique_ptr<T, Free> owned(T* object, Free free) {
    return {object, free};
}

using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

Layout layOut(const std::string& text, const std::string& font, float size) {
    const auto description = owned(pango_font_description_new(), pango_font_description_free);
    pango_font_description_set_family(description.get(), (font + kStandInFonts).c_str());
    // Absolute, so the size does not depend on the screen's resolution. Pango counts in 1024ths:
    // 24 becomes 24576.
    pango_font_description_set_absolute_size(description.get(), size * PANGO_SCALE);
    if (font.ends_with("Bold")) pango_font_description_set_weight(description.get(), PANGO_WEIGHT_BOLD);

    const auto context =
        owned(pango_font_map_create_context(pango_cairo_font_map_get_default()), g_object_unref);
    // The layout holds its own reference to the context, which can therefore be let go on return.
    Layout layout(pango_layout_new(context.get()), g_object_unref);
    pango_layout_set_font_description(layout.get(), description.get());
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    return layout;
}

}  // namespace

int missingGlyphs(const std::string& text, const std::string& font) {
    return text.empty() ? 0 : pango_layout_get_unknown_glyphs_count(layOut(text, font, 24).get());
}

Image renderText(const std::string& text, const std::string& font, float size) {
    if (text.empty() || size <= 0) return {};
    const Layout layout = layOut(text, font, size);
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) {
        logWarning("no installed font shows every letter of \"{}\"", text);
    }

    // Some scripts reach beyond their line.
    PangoRectangle ink, lines;
    pango_layout_get_pixel_extents(layout.get(), &ink, &lines);
    // The picture covers both the ink and the lines. Ink from -2 to 28 and lines from 0 to 25 give
    // left = -2 and a width of 30.
    const int left = std::min(ink.x, lines.x);
    const int top = std::min(ink.y, lines.y);
    Image image(std::max(ink.x + ink.width, lines.x + lines.width) - left,
                std::max(ink.y + ink.height, lines.y + lines.height) - top);

    const auto surface =
        owned(cairo_image_surface_create(CAIRO_FORMAT_A8, image.width, image.height), cairo_surface_destroy);
    const auto cairo = owned(cairo_create(surface.get()), cairo_destroy);
    // Shifts the layout so that its leftmost and topmost pixels land at 0.
    cairo_move_to(cairo.get(), -left, -top);
    pango_cairo_show_layout(cairo.get(), layout.get());
    // Pending drawing must be finished before the bytes are read directly.
    cairo_surface_flush(surface.get());

    const unsigned char* coverage = cairo_image_surface_get_data(surface.get());
    // Null when the surface could not be made.
    if (!coverage) return {};
    // Cairo pads its rows, so they are stepped by the stride and not by the width.
    const int stride = cairo_image_surface_get_stride(surface.get());
    auto pixel = image.pixels.begin();
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x)
            *pixel++ = premultiplied({255, 255, 255, coverage[y * stride + x]});
    }
    return image;
}

}  // namespace engine
