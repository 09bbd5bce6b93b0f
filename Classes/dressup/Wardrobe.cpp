/*
 * Holds the fixed table that describes the nine clothing categories and answers questions about it
 * by category number and item number, both counted from 1. The other lookups go through row(),
 * which turns a category into its table entry; slotName() and thumbnailOffset() then work out the
 * details for one item. Nothing here changes at run time: what she wears is only pointed to,
 * through the Globals members named in the rows.
 */
#include "Classes/dressup/Wardrobe.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr engine::Vec2 kThumb{60, 65};

// The order of the rows is the category number less one, so a row cannot be moved without
// renumbering. The two flags after each slot format tell slotName() which of its numbers run
// backwards.
constexpr std::array<CategoryRow, kCategories> kWardrobe{{
    {"socks",
     10,
     &Globals::Selected_Shocks,
     "Dressup_Use_Shocks_{}.png",
     "Dressup_Thumd_Shocks_{}.png",
     kThumb,
     "Shocks",
     "Shocks/water_1_{:04d}_{}",
     true,
     false,
     "Sparkle 4.mp3",
     {532, 244}},
    {"shoes",
     10,
     &Globals::Selected_Shoes,
     "Dressup_Use_Shoes_{}.png",
     "Dressup_Thumd_Shoes_{}.png",
     kThumb,
     "Shoes",
     "Shoes/water_1_{:04d}_{}",
     false,
     true,
     "Sparkle 1.mp3",
     {525, 56}},
    {"top",
     14,
     &Globals::Selected_Top,
     "Dressup_Use_Top_{}.png",
     "Dressup_Thumb_Top_{}.png",
     {65, 70},
     "Top",
     "Top/water_1_{:04d}_{}",
     true,
     false,
     "Sparkle 2.mp3",
     {533, 484}},
    {"bottom",
     10,
     &Globals::Selected_Bottom,
     "Dressup_Use_Bottom_{}.png",
     "Dressup_Thumd_Bottom_{}.png",
     kThumb,
     "Bottoms",
     "Bottoms/water_1_{:04d}_{}",
     false,
     false,
     "Sparkle 3.mp3",
     {529, 332}},
    {"dress",
     16,
     &Globals::Selected_Dress,
     "Dressup_Use_Dress_{}.png",
     "Dressup_Thumd_Dress_{}.png",
     kThumb,
     "Full",
     "Full/water_1_{:04d}_{}",
     true,
     false,
     "Sparkle 4.mp3",
     {533, 435}},
    {"gloves",
     10,
     &Globals::Selected_Glove,
     "Dressup_Use_Glove_{}.png",
     "Dressup_Thumd_Gloves_{}.png",
     {60, 55},
     "Gloveas",
     "Gloveas/water_1_{:04d}_{}",
     true,
     false,
     "Sparkle 1.mp3",
     {626, 504}},
    {"glasses",
     10,
     &Globals::Selected_Glass,
     "Dressup_Use_Glass_{}.png",
     "Dressup_Thumd_Glass_{}.png",
     kThumb,
     "Glass",
     "Glass/water_1_{:04d}_glass_{}",
     true,
     false,
     "Sparkle 2.mp3",
     {512, 649}},
    {"necklace",
     10,
     &Globals::Selected_Necklace,
     "Dressup_Use_Necklace_{}.png",
     "Dressup_Thumd_Necklace_{}.png",
     kThumb,
     "Necklace",
     "Necklace/water_1_{:04d}_{}",
     false,
     false,
     "Sparkle 3.mp3",
     {535, 555}},
    {"crown",
     10,
     &Globals::Selected_Crown,
     "Dressup_Use_Crown_{}.png",
     "Dressup_Thumd_Crown_{}.png",
     {70, 80},
     "Crown",
     "Crown/water_1_{:04d}_{}",
     true,
     false,
     "Sparkle 4.mp3",
     {479, 712}},
}};

// The third glove's thumbnail is a long one and sits higher in its button.
constexpr int kTallGlove = 3;
constexpr engine::Vec2 kTallGloveOffset{60, 70};

}  // namespace

const std::array<CategoryRow, kCategories>& wardrobe() {
    return kWardrobe;
}

// The category must be 1 to kCategories, as nothing checks it here: 1 gives the socks, 9 the
// crowns.
const CategoryRow& row(int category) {
    return kWardrobe[static_cast<std::size_t>(category - 1)];
}

std::string slotName(int category, int n) {
    const CategoryRow& r = row(category);
    // The first number counts from 0 and the second from 1, and either may run backwards. For item
    // 3 of 10, socks give 7 and 3, "Shocks/water_1_0007_3"; shoes give 2 and 8,
    // "Shoes/water_1_0002_8".
    const int first = r.firstCountsDown ? r.items - n : n - 1;
    const int second = r.secondCountsDown ? r.items + 1 - n : n;
    return fmt::format(fmt::runtime(r.slotFormat), first, second);
}

engine::Vec2 thumbnailOffset(int category, int n) {
    // Only this glove departs from its row: it gets a height of 70 instead of 55.
    if (category == kGloves && n == kTallGlove) return kTallGloveOffset;
    return row(category).thumbnailOffset;
}

bool isShortTop(int top) {
    // These are item numbers from the tops' 14, so the list must follow if the tops are
    // renumbered.
    return top == 3 || top == 12 || top == 13 || top == 14;
}

}  // namespace game
