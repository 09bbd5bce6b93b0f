/*
 * Finds a small page for a set of pictures and copies them onto it. Pictures with equal pixels are
 * reduced to one rectangle, the rectangles are packed by stb_rect_pack at many page widths, and
 * the cheapest layout decides the page size. The regions come out in the order of the pictures.
 * The implementation of stb_rect_pack is compiled here too.
 */
#include "tools/bake/rig/Atlas.h"

#include <algorithm>
#include <optional>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace bake {
namespace {

// Clear pixels, which each rectangle carries on its left and top. A picture 10 wide is packed as
// 12; placed at 0 it fills columns 2 to 11, and a neighbour at 12 starts its pixels at 14.
constexpr int kGap = 2;
constexpr int kWidthStep = 32;

struct Layout {
    std::vector<stbrp_rect> places;
    int width = kGap;
    int height = kGap;

    // The longer side counts for a little too, so that of two tight pages the squarer one wins.
    int cost() const { return width * height + 64 * std::max(width, height); }
};

// Gives nothing unless all the rectangles fit. The size returned is what they really use, plus a
// gap at the right and bottom.
std::optional<Layout> layOut(const std::vector<stbrp_rect>& sizes, int width, int height) {
    Layout layout{sizes};
    stbrp_context context;
    // With at least as many nodes as the target is wide, stb_rect_pack need not round the widths
    // up.
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width - kGap, height - kGap, nodes.data(), width);
    if (!stbrp_pack_rects(&context, layout.places.data(), static_cast<int>(sizes.size())))
        return std::nullopt;
    for (const stbrp_rect& place : layout.places) {
        layout.width = std::max(layout.width, place.x + place.w + kGap);
        layout.height = std::max(layout.height, place.y + place.h + kGap);
    }
    return layout;
}

Layout tightestLayout(const std::vector<stbrp_rect>& sizes) {
    for (const int limit : {2048, 4096}) {
        std::optional<Layout> best;
        for (int width = kWidthStep; width <= limit; width += kWidthStep) {
            auto layout = layOut(sizes, width, limit);
            // At equal area the squarer page is cheaper: 64 x 64 costs 4096 + 4096 = 8192, but 32
            // x 128 costs 4096 + 8192 = 12288. On a tie the narrower page stays.
            if (layout && (!best || layout->cost() < best->cost())) best = std::move(layout);
        }
        if (best) return *best;
    }
    throw Error("the pictures do not fit a page of 4096 x 4096: lower the rig's raster");
}

}  // namespace

Atlas packAtlas(const std::vector<Image>& pictures) {
    std::vector<stbrp_rect> sizes;  // `id` is the first picture with those pixels
    std::vector<std::size_t> placeOfPicture;
    for (const Image& picture : pictures) {
        const auto twin = std::ranges::find_if(sizes, [&](const stbrp_rect& size) {
            return pictures[size.id].width == picture.width && pictures[size.id].pixels == picture.pixels;
        });
        // Without a twin this is the index that the rectangle pushed below will get.
        placeOfPicture.push_back(twin - sizes.begin());
        if (twin != sizes.end()) continue;
        sizes.push_back(
            {static_cast<int>(placeOfPicture.size()) - 1, picture.width + kGap, picture.height + kGap});
    }

    const Layout layout = tightestLayout(sizes);
    Atlas atlas{Image(layout.width, layout.height)};
    for (const std::size_t index : placeOfPicture) {
        // The packer leaves the rectangles in the order in which they were given, so the index
        // still holds.
        const stbrp_rect& place = layout.places[index];
        const Image& picture = pictures[place.id];
        const int left = place.x + kGap;
        const int top = place.y + kGap;
        for (int y = 0; y < picture.height; ++y) {
            std::copy_n(&picture.at(0, y), picture.width, &atlas.page.at(left, top + y));
        }
        atlas.regions.push_back({static_cast<float>(left), static_cast<float>(top),
                                 static_cast<float>(picture.width), static_cast<float>(picture.height)});
    }
    return atlas;
}

}  // namespace bake
