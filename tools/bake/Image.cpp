/*
 * Turns expanded SVG text into pixels with librsvg and cairo, and reads and writes PNG files with
 * libpng. Measuring and drawing call each other: renderSvg() resolves data-fit attributes through
 * applyFits(), which measures the node's ink with inkBox(), which in turn renders that node
 * through renderSvg(). Contact sheets are laid out from images that are already pixels. Failures
 * in librsvg or libpng become an Error.
 */
#include "tools/bake/Image.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <cmath>

#include "tools/bake/Canvas.h"
#include "tools/bake/Sheet.h"
#include "tools/bake/Text.h"

namespace bake {
namespace {

void fillRectangle(cairo_t* context, const Box& box, double red, double green, double blue) {
    cairo_set_source_rgb(context, red, green, blue);
    cairo_rectangle(context, box.x, box.y, box.width, box.height);
    cairo_fill(context);
}

}  // namespace

// Right and bottom are exclusive: a single inked pixel at (3, 5) gives right 4 and bottom 6, so a
// box of 1 by 1 at (3, 5). Any ink makes right at least 1, which is why 0 can stand for no ink.
Box Image::inkBox() const {
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y).a == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    if (right == 0) return {};
    return {1.0 * left, 1.0 * top, 1.0 * (right - left), 1.0 * (bottom - top)};
}

void applyFits(pugi::xml_node node) {
    // Children come first, so that an outer fit measures inner ones already in their final place.
    for (const auto child : node.children()) applyFits(child);
    if (!node.attribute("data-fit")) return;
    const auto box = toNumbers(node.attribute("data-fit").value());
    // Must go before the node is measured, or the nested renderSvg() could meet the same attribute
    // again and recurse without end.
    node.remove_attribute("data-fit");
    const Box ink = inkBox(isolate(node, false));
    if (ink.empty()) throw Error("data-fit has nothing to fit");
    // Read from right to left: the ink's centre moves to the origin, is scaled there, then moves
    // to the box's centre. Taking the smaller ratio keeps the proportions and fits all the ink.
    // For "0 0 100 50" and ink of 20 by 20 at (10, 10) this gives translate(50 25) scale(2.5)
    // translate(-20 -20).
    setAttribute(node, "transform",
                 fmt::format("translate({} {}) scale({}) translate({} {})", box.at(0) + box.at(2) / 2,
                             box.at(1) + box.at(3) / 2, std::min(box[2] / ink.width, box[3] / ink.height),
                             -ink.x - ink.width / 2, -ink.y - ink.height / 2));
}

Image renderSvg(const std::string& svg, const Box& view, int width, int height) {
    const Canvas canvas(width, height);
    pugi::xml_document drawing;
    parseXml(drawing, svg);
    const auto root = drawing.document_element();
    applyFits(root);
    setAttribute(root, "xmlns", "http://www.w3.org/2000/svg");
    setAttribute(root, "width", std::to_string(width));
    setAttribute(root, "height", std::to_string(height));
    setAttribute(root, "viewBox", view.text());
    // Without this, a view whose proportions differ from width and height would be drawn with
    // margins instead of stretched.
    setAttribute(root, "preserveAspectRatio", "none");
    const std::string text = toText(drawing);

    GError* error = nullptr;
    const RsvgRectangle viewport{0, 0, 1.0 * width, 1.0 * height};
    // A null handle means that loading failed and set the error, so both kinds of failure reach
    // the one check below.
    if (auto* handle =
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error)) {
        rsvg_handle_render_document(handle, canvas.context(), &viewport, &error);
        g_object_unref(handle);
    }
    if (error) {
        const std::string message = error->message;
        g_error_free(error);
        throw Error(message);
    }
    return canvas.image();
}

Box inkBox(const std::string& svg) {
    // A coarse look at everything, then a fine one at what that found.
    Box view{-4096, -4096, 8192, 8192};
    for (const int side : {256, 512}) {
        // The first pass has pixels of 8192 / 256 = 32 units; the second puts 512 along the longer
        // side. Rounding the counts up and rendering whole units keeps pixels square and covers
        // the view: 300 by 100 gives a unit of about 0.586 and 512 by 171 pixels.
        const double unit = std::max(view.width, view.height) / side;
        const int width = static_cast<int>(std::ceil(view.width / unit));
        const int height = static_cast<int>(std::ceil(view.height / unit));
        Box ink = renderSvg(svg, {view.x, view.y, width * unit, height * unit}, width, height).inkBox();
        if (side == 256) {
            // Something small or faint can vanish from so far away.
            view = ink.empty() ? Box{-1024, -1024, 2048, 2048}
                               : Box{view.x + ink.x * unit, view.y + ink.y * unit, ink.width * unit,
                                     ink.height * unit}
                                     .grown(2 * unit);
        } else {
            // Back from pixels to drawing units, without a margin this time. If the fine pass
            // found nothing, width and height are 0 and the result is empty.
            view = {view.x + ink.x * unit, view.y + ink.y * unit, ink.width * unit, ink.height * unit};
        }
    }
    return view;
}

void writePng(const fs::path& path, const Image& image) {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(image.width),
                  .height = static_cast<png_uint_32>(image.height),
                  .format = PNG_FORMAT_RGBA};
    const void* data = image.pixels.data();
    // Declared outside the branch because data may point into it until the file is written.
    std::vector<uint8_t> opaque;
    if (std::ranges::all_of(image.pixels, [](Pixel pixel) { return pixel.a == 255; })) {
        opaque.reserve(3 * image.pixels.size());
        for (const Pixel pixel : image.pixels) opaque.insert(opaque.end(), {pixel.r, pixel.g, pixel.b});
        png.format = PNG_FORMAT_RGB;
        data = opaque.data();
    }
    if (!png_image_write_to_file(&png, path.c_str(), false, data, 0, nullptr)) {
        throw Error(fmt::format("cannot write {}: {}", path.string(), png.message));
    }
}

Image readPng(const fs::path& path) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&png, path.c_str())) {
        Image image(static_cast<int>(png.width), static_cast<int>(png.height));
        // Set after the header is read, which fills in the file's own format. libpng then converts
        // to four bytes a pixel, matching the room in image.
        png.format = PNG_FORMAT_RGBA;
        if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return image;
    }
    throw Error(fmt::format("cannot read {}: {}", path.string(), png.message));
}

Image contactSheet(const std::vector<LabelledImage>& images, int largestSide) {
    constexpr double kGap = 10, kLabelHeight = 16, kLetterWidth = 6.2;
    const double sheetWidth = std::max(1600.0, largestSide + 2 * kGap);

    // Places are worked out before anything is drawn, because the canvas needs its height up
    // front.
    std::vector<Box> places;
    double x = kGap, y = kGap, bottom = kGap;
    for (const auto& [label, image] : images) {
        // Shrinks but never enlarges: with a largest side of 400, 800 by 400 becomes 400 by 200,
        // while 200 by 100 stays as it is.
        const double scale = std::min(1.0, 1.0 * largestSide / std::max(image.width, image.height));
        const double room = std::ceil(std::max(image.width * scale, kLetterWidth * label.size())) + kGap;
        // The new row starts at the lowest edge so far, gap included, so it clears the tallest
        // image above.
        if (x + room > sheetWidth) {
            x = kGap;
            y = bottom;
        }
        places.push_back({x, y + kLabelHeight, image.width * scale, image.height * scale});
        bottom = std::max(bottom, std::ceil(y + kLabelHeight + image.height * scale + kGap));
        x += room;
    }

    const Canvas sheet(static_cast<int>(sheetWidth), static_cast<int>(bottom));
    cairo_t* context = sheet.context();
    fillRectangle(context, {0, 0, sheetWidth, bottom}, 0.96, 0.96, 0.97);
    cairo_select_font_face(context, "Noto Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(context, 11);
    for (size_t index = 0; index < images.size(); ++index) {
        const auto& [label, image] = images[index];
        const Box& place = places[index];
        cairo_set_source_rgb(context, 0, 0, 0);
        cairo_move_to(context, place.x, place.y - 4);
        cairo_show_text(context, label.c_str());
        // A middle tone shows both white and dark ink, and where the picture ends.
        fillRectangle(context, place, 0.68, 0.74, 0.80);
        cairo_save(context);
        cairo_translate(context, place.x, place.y);
        cairo_scale(context, place.width / image.width, place.height / image.height);
        // The offset is taken in the coordinates in force now, so this follows the translation and
        // scaling. The context holds its own reference to the surface until the source is replaced
        // or restored.
        cairo_set_source_surface(context, Canvas(image).surface(), 0, 0);
        cairo_paint(context);
        cairo_restore(context);
    }
    return sheet.image();
}

}  // namespace bake
