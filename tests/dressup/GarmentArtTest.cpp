// Mirna's garments looked at as a parent looks at them, on the screen of the level: what a garment covers
// stays hidden beneath it, long legs run smoothly from the hips to the hem, gloves and slippers and the
// daisy chain read as what they are, and what she wears in her hair sits in the hair, clear of her brows
// and any glasses, and in the window however she moves.
//
// She is shown in her setup pose, with the items' slots shown and hidden directly, so that two pictures
// of one frame differ only by what was put on or taken off.
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Classes/dressup/Wardrobe.h"
#include "engine/skeleton/SkeletonNode.h"
#include "tests/dressup/DressupFixture.h"

namespace game {
namespace {

using engine::Color;
using engine::Image;
using engine::Vec2;

// Which pixels a change made: those whose colour moved by more than a soft edge's blending does.
using Mask = std::vector<bool>;

int distance(Color a, Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}
constexpr int kStrong = 60;

Color hex(unsigned rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8 & 0xff),
            static_cast<std::uint8_t>(rgb & 0xff), 255};
}

Mask changed(const Image& before, const Image& after) {
    Mask mask(before.pixels.size());
    for (std::size_t i = 0; i < mask.size(); ++i)
        mask[i] = distance(before.pixels[i], after.pixels[i]) > kStrong;
    return mask;
}
// Where the marked pixels lie, for a message.
std::string where(const Mask& mask, int width) {
    int left = width, right = -1, top = -1, bottom = -1;
    for (std::size_t i = 0; i < mask.size(); ++i) {
        if (!mask[i]) continue;
        const int x = static_cast<int>(i) % width, y = static_cast<int>(i) / width;
        left = std::min(left, x), right = std::max(right, x), bottom = y;
        if (top < 0) top = y;
    }
    return fmt::format("pixels x {} to {}, y {} to {}", left, right, top, bottom);
}
int count(const Mask& mask) {
    return static_cast<int>(std::count(mask.begin(), mask.end(), true));
}
int overlap(const Mask& a, const Mask& b) {
    int both = 0;
    for (std::size_t i = 0; i < a.size(); ++i) both += a[i] && b[i];
    return both;
}
// The lowest row that holds a marked pixel (rows count down from the top), or -1.
int lowestRow(const Mask& mask, int width) {
    for (int i = static_cast<int>(mask.size()) - 1; i >= 0; --i) {
        if (mask[static_cast<std::size_t>(i)]) return i / width;
    }
    return -1;
}
int highestRow(const Mask& mask, int width) {
    for (std::size_t i = 0; i < mask.size(); ++i) {
        if (mask[i]) return static_cast<int>(i) / width;
    }
    return -1;
}

class GarmentArtTest : public DressupTest {
protected:
    void SetUp() override {
        DressupTest::SetUp();
        if (IsSkipped()) return;
        game_.emplace();
        Wardrobe(*game_).open();
        if (HasFatalFailure()) return;
        const auto node = game_->find("dresup-character.json");
        ASSERT_TRUE(node) << "no girl on the screen";
        // The driver hands nodes out for a look; the test poses her between two pictures of one frame.
        girl_ = const_cast<engine::SkeletonNode*>(dynamic_cast<const engine::SkeletonNode*>(node->node));
        ASSERT_TRUE(girl_);
    }

    // Her setup pose in these items alone.
    void wear(const std::vector<std::string>& slots) {
        girl_->clearTracks();
        girl_->setToSetupPose();
        girl_->updateWorldTransform();
        for (const CategoryRow& category : wardrobe())
            girl_->setAlphaOfSlotsContaining(category.slotPrefix, 0);
        for (const std::string& slot : slots) EXPECT_TRUE(girl_->setSlotAlpha(slot, 1)) << slot;
    }
    Image shot() const { return game_->shot(); }
    // The pixels that these slots show, as they are drawn now with everything else.
    Mask shownBy(const std::vector<std::string>& slots) {
        const Image with = shot();
        for (const std::string& slot : slots) girl_->setSlotAlpha(slot, 0);
        const Image without = shot();
        for (const std::string& slot : slots) girl_->setSlotAlpha(slot, 1);
        return changed(with, without);
    }
    Mask shownBy(const std::string& slot) { return shownBy(std::vector<std::string>{slot}); }

    // A point of the girl's drawing (y down, as she is drawn) in the shot's pixels.
    Vec2 pixel(Vec2 drawn) const {
        const Vec2 world = girl_->toWorld({drawn.x, -drawn.y});
        return {world.x * playtest::kShotWidth / 1024.0f, playtest::kShotHeight - world.y};
    }
    static Color at(const Image& image, Vec2 point) {
        return image.at(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    std::optional<playtest::Playtest> game_;
    engine::SkeletonNode* girl_ = nullptr;
};

class GarmentCoverTest : public GarmentArtTest {
protected:
    std::vector<std::string> pictures() const override {
        return chromeAndThumbnails({kTop, kBottom, kDress, kShoes});
    }
};

TEST_F(GarmentCoverTest, WhatAGarmentCoversDoesNotShowBesideOrBelowIt) {
    // Every dress, and every top with legs of its own, hides her own shorts whole.
    std::vector<std::string> covering;
    for (int n = 1; n <= row(kDress).items; ++n) covering.push_back(slotName(kDress, n));
    for (int n : {1, 2, 4, 5, 6, 8, 9, 10}) covering.push_back(slotName(kTop, n));
    wear({});
    ASSERT_GT(count(shownBy("shorts")), 1000) << "her shorts are not on show to be covered";
    for (const std::string& garment : covering) {
        wear({garment});
        const Mask shorts = shownBy("shorts");
        EXPECT_EQ(count(shorts), 0) << garment << " leaves some of her shorts on show, "
                                    << where(shorts, playtest::kShotWidth);
    }

    // Under full-length legs, nothing of a boot shows above their hem: not its top band between the legs.
    for (const std::string& legs :
         {slotName(kBottom, 1), slotName(kBottom, 5), slotName(kBottom, 7), slotName(kTop, 1),
          slotName(kTop, 2), slotName(kTop, 5), slotName(kTop, 6), slotName(kTop, 8)}) {
        for (int boot : {3, 8}) {
            wear({legs, slotName(kShoes, boot)});
            const int hem = lowestRow(shownBy(legs), playtest::kShotWidth);
            // The hem curves down a few pixels in the middle of each leg.
            Mask above = shownBy(slotName(kShoes, boot));
            std::fill(above.begin() + static_cast<std::ptrdiff_t>(hem - 8) * playtest::kShotWidth,
                      above.end(), false);
            EXPECT_EQ(count(above), 0) << "boots " << boot << " show above the hem of " << legs << ", "
                                       << where(above, playtest::kShotWidth);
        }
    }
}

TEST_F(GarmentCoverTest, ATunicCoversTheHipsOfTheLeggingsBeneathIt) {
    // The leggings' colour, which a strip of their hips showed beside the tunic between its waist and hem.
    const struct {
        int top;
        unsigned leggings;
        float hem;  // in the drawing's units
    } tunics[]{{4, 0x9b6dd7, -267}, {9, 0x2ec4b6, -256}, {10, 0x3588d6, -265}};
    for (const auto& tunic : tunics) {
        wear({slotName(kTop, tunic.top)});
        const Image image = shot();
        const Mask top = shownBy(slotName(kTop, tunic.top));
        const int waist = static_cast<int>(pixel({10, -405}).y);
        const int hem = static_cast<int>(pixel({10, tunic.hem}).y) - 6;
        int strip = 0;
        for (int y = waist; y < hem; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * image.width + x;
                strip += top[i] && distance(image.pixels[i], hex(tunic.leggings)) < 20;
            }
        }
        EXPECT_EQ(strip, 0) << "top " << tunic.top << " shows its leggings above its hem";
    }
}

TEST_F(GarmentCoverTest, LongTrousersRunFromTheHipsToTheHemWithNoLineAcrossTheThighs) {
    // Down the middle of each thigh, from below the hand on her hip to above the knee, there is cloth alone:
    // no outline of hips drawn over the legs like shorts over trousers.
    const Color plum = hex(0x4a2c4f);
    for (const std::string& legs :
         {slotName(kBottom, 1), slotName(kBottom, 5), slotName(kBottom, 7), slotName(kBottom, 9),
          slotName(kTop, 1), slotName(kTop, 2), slotName(kTop, 5), slotName(kTop, 6), slotName(kTop, 8)}) {
        wear({legs});
        const Image image = shot();
        for (float thigh : {-22.0f, 42.0f}) {
            int outline = 0;
            for (float y = -320; y < -230; y += 0.5f)
                outline += distance(at(image, pixel({thigh, y})), plum) < 60;
            EXPECT_EQ(outline, 0) << legs << " has a line across the thigh at x " << thigh;
        }
    }
}

class AccessoryArtTest : public GarmentArtTest {
protected:
    std::vector<std::string> pictures() const override {
        return chromeAndThumbnails({kShoes, kGloves, kGlasses, kNecklace, kCrown});
    }
};

TEST_F(AccessoryArtTest, GlovesSlippersAndTheDaisyChainReadAsWhatTheyAre) {
    // The middle of the waving palm, where the bare hand has its blush.
    const Vec2 palm = pixel({115.6f, -543.7f});
    wear({});
    EXPECT_GT(distance(at(shot(), palm), hex(0xc68a5e)), 12) << "the bare palm has no blush to look for";
    // A plain glove is its own colour there.
    for (const auto& [glove, colour] : {std::pair{1, 0xe8434fu}, {2, 0xfff7e8u}, {4, 0xffc93cu}}) {
        wear({slotName(kGloves, glove)});
        EXPECT_LT(distance(at(shot(), palm), hex(colour)), 12) << "glove " << glove << " shows a blush";
    }

    // The bunny slippers' body stands out from the rug beneath them.
    const Vec2 slipper = pixel({36, -14});
    wear({});
    girl_->setAlphaOfSlotsContaining("foot", 0);
    const Color rug = at(shot(), slipper);
    wear({slotName(kShoes, 10)});
    EXPECT_GT(distance(at(shot(), slipper), rug), 90) << "the slippers are the rug's colour";

    // The daisy chain is outlined like every other necklace: a fair share of what it shows is the outline
    // round its daisies and along its string.
    const Color plum = hex(0x4a2c4f);
    for (int n = 1; n <= row(kNecklace).items; ++n) {
        wear({slotName(kNecklace, n)});
        const Image image = shot();
        const Mask necklace = shownBy(slotName(kNecklace, n));
        int ink = 0;
        for (std::size_t i = 0; i < necklace.size(); ++i)
            ink += necklace[i] && distance(image.pixels[i], plum) < 60;
        EXPECT_GT(ink * 5, count(necklace)) << "necklace " << n << " has little outline";
    }
}

TEST_F(AccessoryArtTest, AHairPieceSitsInTheHairClearOfHerBrowsHerEyesAndAnyGlasses) {
    std::vector<std::string> face{"brows", "lashes", "eye ball left", "eye ball right"};
    for (int crown = 1; crown <= row(kCrown).items; ++crown) {
        wear({slotName(kCrown, crown)});
        const Mask piece = shownBy(slotName(kCrown, crown));
        ASSERT_GT(count(piece), 200) << "crown " << crown << " is not on";
        girl_->setSlotAlpha(slotName(kCrown, crown), 0);
        const Mask eyes = shownBy(face);
        ASSERT_GT(count(shownBy("brows")), 100) << "her brows are not on show to keep clear of";
        EXPECT_EQ(overlap(piece, eyes), 0) << "crown " << crown << " covers her brows or eyes";
        for (int glasses = 1; glasses <= row(kGlasses).items; ++glasses) {
            wear({slotName(kGlasses, glasses)});
            const Mask lenses = shownBy(slotName(kGlasses, glasses));
            EXPECT_EQ(overlap(piece, lenses), 0) << "crown " << crown << " meets glasses " << glasses;
        }
    }
}

TEST_F(AccessoryArtTest, AllOfHerStaysInTheWindowThroughHerJumpsAndGestures) {
    // With every hair piece on at once, the highest of them counts wherever it is.
    std::vector<std::string> crowns;
    for (int n = 1; n <= row(kCrown).items; ++n) crowns.push_back(slotName(kCrown, n));
    for (const bool crowned : {false, true}) {
        for (const char* animation :
             {"Happy", "Happy_EB", "Left", "Idle", "Look_Around_Idle", "Down", "Smile"}) {
            wear(crowned ? crowns : std::vector<std::string>{});
            ASSERT_TRUE(girl_->setAnimation(1, animation, false));
            int highest = playtest::kShotHeight;
            for (int frame = 0; frame < 52; ++frame) {
                game_->frames(3);
                const Image with = shot();
                girl_->setVisible(false);
                const Image without = shot();
                girl_->setVisible(true);
                highest = std::min(highest, highestRow(changed(with, without), with.width));
            }
            // A row of background above her at least: touching the edge reads as cut off.
            EXPECT_GE(highest, 2) << animation << (crowned ? " with the hair pieces" : "")
                                  << " leaves the window";
        }
    }
}

}  // namespace
}  // namespace game
