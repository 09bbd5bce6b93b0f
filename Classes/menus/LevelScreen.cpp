// Building the town: the street's pieces, its captions and figures, the clouds, the river and the pan.
#include "Classes/menus/LevelScreen.h"

#include <fmt/core.h>

#include <array>
#include <string>
#include <vector>

#include "Classes/app/Globals.h"
#include "Classes/app/Languages.h"
#include "Classes/app/demoClass.h"
#include "Classes/kit/Layout.h"
#include "Classes/kit/ParticleSetup.h"
#include "Classes/kit/SceneHelpers.h"
#include "Classes/menus/MenuButtons.h"
#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "extensions/LabelFit.h"

namespace game {
namespace {

using engine::Vec2;

constexpr int kScrollZ = 1;
constexpr int kLoadingZ = 100000;
// The buttons hang on the screen itself, above the scroll layer's 1, so they stay put while the
// street moves.
constexpr int kButtonsZ = 3;
constexpr int kParticlesZ = 5000;
// Depths within the scroll layer. Pieces at 2 lie between the sky and the ground; those at 3 share
// the ground's depth and rely on being added after it.
constexpr int kSkyZ = 1;
constexpr int kGroundZ = 3;
constexpr int kPanels = 3;
// Equals kPanDelay plus kPanSeconds, 0.5 + 2, so the opening lock ends as the first glide does.
constexpr float kOpeningLock = 2.5f;
constexpr float kPanDelay = 0.5f;
constexpr float kPanLock = 2.2f;
constexpr float kPanSeconds = 2;

// A plain picture of the street.
struct Piece {
    const char* file;
    Vec2 place;
    int z;
    float rotation = 0;
    // When set, `place` is where the picture's corner goes instead of its centre.
    bool fromCorner = false;
};
constexpr std::array kBathEnd{
    Piece{"LevelScreen_tree-leaf.png", {198, 722}, 4},
    Piece{"LevelScreen_house.png", {507, 423}, 4},
    Piece{"LevelScreen_banch.png", {984, 274}, 4},
    Piece{"LevelScreen_BathTub.png", {303, 488}, 4},
};
constexpr Piece kCookingRoom{"LevelScreen_Cooking.png", {616, 473}, 4};
constexpr Piece kCookBottle{"LevelScreen_cookBottle.png", {546, 502}, 5};
constexpr Piece kDressupRoom{"LevelScreen_Dressup.png", {456, 212}, 4, 1};
constexpr Piece kMailbox{"LevelScreen_mailbox.png", {1191, 98}, 4};
constexpr Piece kFireBuilding{"LevelScreen_Fire_building.png", {1655, 407}, 3};
constexpr std::array kSmokeAndFire{
    Piece{"LevelScreen_smoke.png", {1394, 540}, 2},
    Piece{"LevelScreen_smoke.png", {1563, 455}, 3},
    Piece{"LevelScreen_Fire.png", {1460, 508}, 6},
    Piece{"LevelScreen_Fire.png", {1950, 358}, 6},
};
constexpr Piece kTrashBuilding{"LevelScreen_Trash_building.png", {2600, 405}, 3};
constexpr Piece kFrontBuilding{"LevelScreen_front-building.png", {1090, 217}, 2, 0, true};
constexpr Piece kWater{"LevelScreen_WaterAnimation_1.png", {1410, -5}, 2, 0, true};
constexpr int kWaterFrames = 5;
constexpr float kWaterFrameSeconds = 0.1f;

// A figure of the street, scaled by (`POSX`, `POSY`) times `scale`, or by `UniformScale` times it.
struct Figure {
    // The base name of the rig's .json and .atlas files.
    const char* rig;
    Vec2 place;
    int z;
    Vec2 scale;
    bool uniform = false;
};
// The negative x factor mirrors the figure.
constexpr Figure kBathGirl{"bath_view", {304, 422}, 5, {-0.17f, 0.17f}};
constexpr Figure kHeroine{"Final", {582, 355}, 5, {0.16f, 0.16f}};
constexpr Figure kDressupGirl{"dresup-character", {627, 96}, 5, {0.25f, 0.25f}};
constexpr Figure kFireMonster{"Fire_Monster", {1830, 183}, 2, {0.7f, 0.7f}, true};
// Hand and body share one place but not one depth: the building at 3 is drawn over the body at 2
// and under the hand at 5, so the monster seems to reach round it.
constexpr Figure kTrashMonsterHand{"monster_2_first_green_Hand", {2625, 296}, 5, {0.7f, 0.7f}, true};
constexpr Figure kTrashMonster{"monster_2_first_green", {2625, 296}, 2, {0.7f, 0.7f}, true};

// A caption over each building: its picture in English, the translated word in red elsewhere.
enum class Building { kBath, kCooking, kDressup, kMailbox, kFireMonster, kTrashMonster };
struct Caption {
    const char* picture;
    Vec2 picturePlace;
    const char* key;
    Vec2 labelPlace;
    float fontSize;
};
constexpr std::array kCaptions{
    Caption{"LevelScreen_BathText.png", {304, 611}, "BATHTIME", {319, 645}, 45},
    Caption{"LevelScreen_Cookingtext.png", {634, 603}, "COOKING", {634, 631}, 45},
    Caption{"LevelScreen_DressText.png", {440, 326}, "DRESSUP", {444, 345}, 45},
    Caption{"LevelScreen_Mailtext.png", {1197, 285}, "MAILBOX", {1207, 300}, 50},
    Caption{"LevelScreen_FireMonsterText.png", {1831, 738}, "FIRE MONSTER", {1831, 737}, 50},
    Caption{"LevelScreen_TrashMonsterText.png", {2680, 713}, "TRASH MONSTER", {2677, 732}, 50},
};
// The language id for which captions are pictures instead of labels.
constexpr int kEnglish = 13;
constexpr int kCaptionZ = 4;
constexpr const char* kCaptionFont = "Arial Rounded MT Bold";
constexpr engine::Color kCaptionRed{255, 0, 0, 255};
constexpr float kCaptionWidth = 300;

constexpr int kIdleTrack = 1;
// The dress-up girl wears one whole outfit, a crown and shoes.
constexpr std::array kClothingGroups{"Bottoms",  "Crown",  "Full",  "Glass", "Gloveas",
                                     "Necklace", "Shocks", "Shoes", "Top"};
// Each name begins with one of the groups above, so it is hidden with its group before it is shown
// again.
constexpr std::array kWorn{"Full/water_1_0004_12", "Crown/water_1_0002_8", "Shoes/water_1_0009_1"};
// The fire monster stands behind its building, without tail and legs.
constexpr std::array kFireMonsterHidden{"tail", "L-leg", "R_leg"};

constexpr float kLanguageX = 150;
constexpr float kHomeX = 50;
constexpr float kButtonsY = 712;
constexpr float kButtonsInset = 1.5f;

// Counted in ticks of one second, so a cloud sets out every three seconds.
constexpr int kCloudEvery = 3;
constexpr float kCloudStartX = -80;
constexpr int kCloudLowest = 465;
// The number of possible heights: the remainder runs from 0 to 540, which puts clouds between 465
// and 1005.
constexpr std::uint32_t kCloudHeights = 541;
constexpr float kCloudScale = 0.5f;
// From -80 a cloud ends at 3420, past the end of the 3072-unit street. At 70 seconds that is 50
// units a second, with some 23 clouds on their way at once.
constexpr float kCloudTravel = 3500;
constexpr float kCloudSeconds = 70;

engine::Sprite* addPiece(engine::Node* street, const Piece& piece) {
    auto* sprite = createSprite(street, piece.file, at(piece.place), piece.z);
    sprite->setRotation(piece.rotation);
    if (piece.fromCorner) sprite->setAnchorPoint({0, 0});
    return sprite;
}

engine::SkeletonNode* addFigure(engine::Node* street, const Figure& figure) {
    const std::string rig = figure.rig;
    auto* skeleton =
        createSkeletonAnimation(street, rig + ".json", rig + ".atlas", 1, at(figure.place), figure.z);
    // Uniform figures keep their proportions where POSX and POSY differ; the others stretch with
    // the street.
    const Vec2 factors = figure.uniform ? Vec2{UniformScale, UniformScale} : Vec2{POSX, POSY};
    skeleton->setScale(figure.scale.x * factors.x, figure.scale.y * factors.y);
    return skeleton;
}

void addCaption(engine::Node* street, Building building) {
    const Caption& caption = kCaptions[static_cast<std::size_t>(building)];
    if (globals.LanguageID == kEnglish) {
        createSprite(street, caption.picture, at(caption.picturePlace), kCaptionZ);
        return;
    }
    // Unlike at(), which takes a design place whole, this helper is given coordinates that are
    // already scaled.
    engine::Label* label = createLabelSystem(street, RuvoMultiLanguageString(caption.key), kCaptionFont,
                                             caption.labelPlace.x * POSX, caption.labelPlace.y * POSY,
                                             caption.fontSize, kCaptionRed, 0);
    label->setLocalZOrder(kCaptionZ);
    // Only the width is bounded; the 0 leaves the height open, so a long translation can run over
    // several lines.
    wrapText(*label, {kCaptionWidth * POSX, 0});
}

}  // namespace

// I5_Width narrows the range from both ends. With POSX 1 and I5_Width 50 the layer's x runs from
// -1885 to -50 instead of -1935 to 0.
float LevelScreen::leftLimit() {
    return kFarEnd * POSX + static_cast<float>(globals.I5_Width);
}

float LevelScreen::rightLimit() {
    return -static_cast<float>(globals.I5_Width);
}

void LevelScreen::build() {
    resetLevelGlobals();
    schedule(&LevelScreen::Cloud_Animation, 1);

    scroll_ = addChild(engine::make<engine::Layer>(), kScrollZ);
    // The remembered place is in design units without the I5_Width shift, so both are applied
    // here.
    scroll_->setPosition({POSX * static_cast<float>(globals.poition_x) - static_cast<float>(globals.I5_Width),
                          POSY * static_cast<float>(globals.poition_y)});
    streetParticles_ = scroll_->addChild(ParticleSetup::create(), kParticlesZ);
    // The first visit overrides the place set above. The flag is raised at once, not when the
    // glide ends, so a later visit in the same run starts from the remembered place.
    if (!globals.islayer_scroll) {
        globals.islayer_scroll = true;
        scroll_->setPosition({leftLimit(), 0});
        scheduleOnce(&LevelScreen::LayerScroll, kPanDelay);
    }

    // Must come before addStreet(): the fire and trash buildings share the ground's z of 3 and
    // would otherwise be drawn beneath it.
    addPanels();
    loading_ = createSprite(this, "loding-main.png", engine::kWindowCentre, kLoadingZ);
    loading_->setVisible(false);
    stretchOnWideScreen(loading_);
    addStreet();
    addButtons();
}

void LevelScreen::resetLevelGlobals() {
    globals.enableCut = 0;
    globals.isLevelup = false;
    // The language pop-up reads this on closing, to decide whether to bring back the home screen's
    // own pop-up.
    globals.isMainScreen = false;
    globals.Running_CookingPlayarea = 0;
    globals.DustMonster_Count = 1;
    globals.MonsterView_Count = 1;
}

void LevelScreen::addPanels() {
    // Counts from 1 because the pictures do. With a window 1024 wide the centres fall at 512, 1536
    // and 2560, and the street is 3072 long.
    for (int k = 1; k <= kPanels; ++k) {
        // Panels follow each other at the window's width, whatever the design factors.
        const Vec2 place{engine::kWindowCentre.x + engine::kWindowSize.width * static_cast<float>(k - 1),
                         engine::kWindowCentre.y};
        auto* sky = createSprite(scroll_, fmt::format("LevelScreen_sky-bg{}.png", k), place, kSkyZ);
        auto* ground = createSprite(scroll_, fmt::format("LevelScreen_bg{}.png", k), place, kGroundZ);
        if (k == 1) {
            firstSky_ = sky;
            firstGround_ = ground;
        }
    }
    // Keeps touches out while the town opens.
    firstGround_->runAction(engine::delay(kOpeningLock));
}

// Among pieces of equal z the later is drawn over the earlier, so each building's caption and figure come
// right after it.
void LevelScreen::addStreet() {
    for (const Piece& piece : kBathEnd) addPiece(scroll_, piece);
    addCaption(scroll_, Building::kBath);
    addFigure(scroll_, kBathGirl);

    addPiece(scroll_, kCookingRoom);
    addFigure(scroll_, kHeroine)->setAnimation(kIdleTrack, "Main_Screen_Happy_Fire", true);
    // Shares the heroine's z of 5, so it has to be added after her to stand in front.
    addPiece(scroll_, kCookBottle);
    addCaption(scroll_, Building::kCooking);

    addPiece(scroll_, kDressupRoom);
    addCaption(scroll_, Building::kDressup);
    auto* girl = addFigure(scroll_, kDressupGirl);
    // Hiding comes first, group by group; in the other order the worn pieces would vanish again
    // with their groups.
    for (const char* group : kClothingGroups) HideSlotSubStr(girl, group);
    for (const char* slot : kWorn) ShowSlot(girl, slot);

    mailbox_ = addPiece(scroll_, kMailbox);
    addCaption(scroll_, Building::kMailbox);

    addPiece(scroll_, kFireBuilding);
    fireMonster_ = addFigure(scroll_, kFireMonster);
    // Alpha 0 keeps the slots in the rig and only makes them invisible.
    for (const char* slot : kFireMonsterHidden) fireMonster_->setSlotAlpha(slot, 0);
    addCaption(scroll_, Building::kFireMonster);
    // Added after the monster and the building on purpose: the first smoke shares the monster's z
    // of 2 and the second the building's 3, and each must be drawn over its neighbour. The flames
    // at 6 lie above both anyway.
    for (const Piece& piece : kSmokeAndFire) addPiece(scroll_, piece);

    addPiece(scroll_, kTrashBuilding);
    addFigure(scroll_, kTrashMonsterHand);
    trashMonster_ = addFigure(scroll_, kTrashMonster);
    addCaption(scroll_, Building::kTrashMonster);

    addPiece(scroll_, kFrontBuilding);
    // Has the same z as the front building, so coming last puts the river over it. The node is
    // kept because Start_Vocal() animates it.
    water_ = addPiece(scroll_, kWater);
}

void LevelScreen::addButtons() {
    // Moves both buttons left by two thirds of I5_Width: 60 gives 40 units.
    const float inset = static_cast<float>(globals.I5_Width) / kButtonsInset;
    languageButton_ =
        createSprite(this, "Mainscreen_multy.png", {kLanguageX * POSX - inset, kButtonsY * POSY}, kButtonsZ);
    homeButton_ =
        createSprite(this, "LevelScreen_home.png", {kHomeX * POSX - inset, kButtonsY * POSY}, kButtonsZ);
    wobble(*languageButton_);
    wobble(*homeButton_);
}

void LevelScreen::Cloud_Animation() {
    // The count goes up before the test, so the first cloud comes on the third tick, not at once.
    if (++clouds_ % kCloudEvery != 0) return;
    const float height =
        static_cast<float>(kCloudLowest) + static_cast<float>(engine::randomUint32() % kCloudHeights);
    // Takes the sky's depth; being added later, clouds pass in front of the sky and behind the
    // ground.
    auto* cloud = createSprite(scroll_, "LevelScreen_cloud.png", {kCloudStartX * POSX, height * POSY}, 1);
    cloud->setScale(kCloudScale * UniformScale);
    // Without the removal at the end, clouds that have crossed the street would pile up for as
    // long as the town is open.
    cloud->runAction(
        engine::sequence(engine::moveBy(kCloudSeconds, {kCloudTravel * POSX, 0}), engine::removeSelf()));
}

// Needs water_, so it must not run before build() has finished.
void LevelScreen::Start_Vocal() {
    engine::audio().playMusic("LEVEL SCREEN.mp3", true);
    demoClass::RUVOPromotion_ShowMoreButton();
    std::vector<std::string> frames;
    for (int frame = 1; frame <= kWaterFrames; ++frame)
        frames.push_back(fmt::format("LevelScreen_WaterAnimation_{}.png", frame));
    const std::vector<std::string> backwards(frames.rbegin(), frames.rend());
    // Frames 1 to 5 and then 5 to 1 make a cycle of one second. Both ends of the run show twice,
    // for 0.2 seconds each.
    water_->runAction(engine::forever(engine::animate(frames, kWaterFrameSeconds),
                                      engine::animate(backwards, kWaterFrameSeconds)));
    demoClass::ShowFullScreenAd();
}

void LevelScreen::LayerScroll() {
    // The lock outlasts the glide by 0.2 seconds, so a drag cannot pull on the layer while the
    // action moves it.
    SettouchEnableWithDuration(kPanLock);
    // Starts from leftLimit(), where build() put the layer, and ends at the home view with y at 0.
    scroll_->runAction(engine::moveTo(kPanSeconds, {rightLimit(), 0}));
}

}  // namespace game
