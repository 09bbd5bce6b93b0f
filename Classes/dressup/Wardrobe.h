// The nine categories of the wardrobe, in one table: how many items each has, the pictures of an item, the
// girl's slots that show it, where its picture lands on her and the sparkle it makes there. The handlers
// and the slot rules of the dress-up scene read everything that differs between categories from here.
#pragma once

#include <array>
#include <string>

#include "Classes/app/Globals.h"
#include "engine/core/Geometry.h"

namespace game {

enum Category { kSocks = 1, kShoes, kTop, kBottom, kDress, kGloves, kGlasses, kNecklace, kCrown };
inline constexpr int kCategories = 9;
inline constexpr int kMostItems = 16;

struct CategoryRow {
    const char* name;
    int items;
    // The global that holds the chosen item, 0 for none.
    int Globals::*chosen;
    const char* flyingPicture;  // with the item number
    const char* thumbnail;      // with the item number
    engine::Vec2 thumbnailOffset;
    // Every slot of the category holds this in its name.
    const char* slotPrefix;
    // The slot of item n: the format filled with a number that counts down from the item count (or up
    // from 0) and with n itself (or, for the shoes, n counted down from 10).
    const char* slotFormat;
    bool firstCountsDown;
    bool secondCountsDown;
    const char* sparkleSound;
    engine::Vec2 flightTarget;  // design units
};

// Row c - 1 is category c.
const std::array<CategoryRow, kCategories>& wardrobe();
const CategoryRow& row(int category);

// The girl's slot that shows item `n` of the category.
std::string slotName(int category, int n);
// Where the thumbnail of item `n` sits in its button.
engine::Vec2 thumbnailOffset(int category, int n);

// Short tops leave the bottom on show; any other top is worn alone or over the girl's own shorts.
bool isShortTop(int top);

}  // namespace game
