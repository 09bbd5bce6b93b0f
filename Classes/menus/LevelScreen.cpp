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
constexpr int kButtonsZ = 3;
constexpr int kParticlesZ = 5000;
constexpr int kSkyZ = 1;
constexpr int kGroundZ = 3;
constexpr int kPanels = 3;
constexpr float kOpeningLock = 2.5f;
constexpr float kPanDelay = 0.5f;
constexpr float kPanLock = 2.2f;
constexpr float kPanSeconds = 2;

// The street's plain pictures, in drawing order among equals.
struct Piece {
    const char* file;
    Vec2 place;
    int z;
    float rotation = 0;
    bool fromCorner = false;
};
constexpr std::array kHouses{
    Piece{"LevelScreen_tree-leaf.png", {198, 722}, 4},  Piece{"LevelScreen_house.png", {507, 423}, 4},
    Piece{"LevelScreen_banch.png", {984, 274}, 4},      Piece{"LevelScreen_BathTub.png", {303, 488}, 4},
    Piece{"LevelScreen_Cooking.png", {616, 473}, 4},    Piece{"LevelScreen_cookBottle.png", {546, 502}, 5},
    Piece{"LevelScreen_Dressup.png", {456, 212}, 4, 1},
};
constexpr std::array kFarPieces{
    Piece{"LevelScreen_Fire_building.png", {1655, 407}, 3},
    Piece{"LevelScreen_smoke.png", {1394, 540}, 2},
    Piece{"LevelScreen_smoke.png", {1563, 455}, 3},
    Piece{"LevelScreen_Fire.png", {1460, 508}, 6},
    Piece{"LevelScreen_Fire.png", {1950, 358}, 6},
    Piece{"LevelScreen_Trash_building.png", {2600, 405}, 3},
    Piece{"LevelScreen_front-building.png", {1090, 217}, 2, 0, true},
};
constexpr Vec2 kMailboxPlace{1191, 98};
constexpr Vec2 kWaterPlace{1410, -5};
constexpr int kWaterFrames = 5;
constexpr float kWaterFrameSeconds = 0.1f;

// A sign over each building, with symbols that a child reads without reading, the same in every language.
// Elsewhere than in English the place's word stands on a plate under it, or over it on the roof for the two
// upper rooms, clear of the figures inside.
struct Caption {
    const char* picture;
    Vec2 place;
    const char* key;
    Vec2 platePlace;
};
constexpr std::array kCaptions{
    Caption{"LevelScreen_BathText.png", {304, 611}, "BATHTIME", {304, 672}},
    Caption{"LevelScreen_Cookingtext.png", {634, 603}, "COOKING", {634, 664}},
    Caption{"LevelScreen_DressText.png", {440, 326}, "DRESSUP", {440, 272}},
    // Just above the mailbox, clear of the bench to its left.
    Caption{"LevelScreen_Mailtext.png", {1200, 278}, "MAILBOX", {1200, 224}},
    // This sign's board is drawn right of its picture's middle.
    Caption{"LevelScreen_FireMonsterText.png", {1831, 738}, "FIRE MONSTER", {2053, 686}},
    Caption{"LevelScreen_TrashMonsterText.png", {2680, 713}, "TRASH MONSTER", {2680, 659}},
};
constexpr int kEnglish = 13;
constexpr int kCaptionZ = 4;
constexpr const char* kCaptionFont = "Arial Rounded MT Bold";
constexpr engine::Color kCaptionPlum{74, 44, 79, 255};
constexpr float kCaptionFontSize = 28;
constexpr engine::Size kCaptionWord{186, 34};

constexpr int kIdleTrack = 1;
// The dress-up girl wears one whole outfit, a crown and shoes.
constexpr std::array kClothingGroups{"Bottoms",  "Crown",  "Full",  "Glass", "Gloveas",
                                     "Necklace", "Shocks", "Shoes", "Top"};
constexpr std::array kWorn{"Full/water_1_0004_12", "Crown/water_1_0002_8", "Shoes/water_1_0009_1"};
// The fire monster stands behind its building, without tail and legs.
constexpr std::array kFireMonsterHidden{"tail", "L-leg", "R_leg"};

constexpr float kLanguageX = 150;
constexpr float kHomeX = 50;
constexpr float kButtonsY = 712;
constexpr float kButtonsInset = 1.5f;

constexpr int kCloudEvery = 3;
constexpr float kCloudStartX = -80;
constexpr int kCloudLowest = 465;
constexpr std::uint32_t kCloudHeights = 541;
constexpr float kCloudScale = 0.5f;
constexpr float kCloudTravel = 3500;
constexpr float kCloudSeconds = 70;

engine::SkeletonNode* addRig(engine::Node* parent, const std::string& name, Vec2 place, int z, Vec2 scale) {
    auto* rig = createSkeletonAnimation(parent, name + ".json", name + ".atlas", 1, at(place), z);
    rig->setScale(scale.x, scale.y);
    return rig;
}

}  // namespace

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
    scroll_->setPosition({POSX * static_cast<float>(globals.poition_x) - static_cast<float>(globals.I5_Width),
                          POSY * static_cast<float>(globals.poition_y)});
    streetParticles_ = scroll_->addChild(ParticleSetup::create(), kParticlesZ);
    if (!globals.islayer_scroll) {
        globals.islayer_scroll = true;
        scroll_->setPosition({leftLimit(), 0});
        scheduleOnce(&LevelScreen::LayerScroll, kPanDelay);
    }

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
    globals.isMainScreen = false;
    globals.Running_CookingPlayarea = 0;
    globals.DustMonster_Count = 1;
    globals.MonsterView_Count = 1;
}

void LevelScreen::addPanels() {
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

void LevelScreen::addStreet() {
    const auto addPieces = [this](const auto& pieces) {
        for (const Piece& piece : pieces) {
            auto* sprite = createSprite(scroll_, piece.file, at(piece.place), piece.z);
            sprite->setRotation(piece.rotation);
            if (piece.fromCorner) sprite->setAnchorPoint({0, 0});
        }
    };
    addPieces(kHouses);
    mailbox_ = createSprite(scroll_, "LevelScreen_mailbox.png", at(kMailboxPlace), 4);
    addPieces(kFarPieces);
    water_ = createSprite(scroll_, "LevelScreen_WaterAnimation_1.png", at(kWaterPlace), 2);
    water_->setAnchorPoint({0, 0});
    addCaptions();
    addFigures();
}

void LevelScreen::addCaptions() {
    for (const Caption& caption : kCaptions) {
        createSprite(scroll_, caption.picture, at(caption.place), kCaptionZ);
        if (globals.LanguageID == kEnglish) continue;
        createSprite(scroll_, "LevelScreen_WordPlate.png", at(caption.platePlace), kCaptionZ);
        engine::Label* label = createLabelSystem(scroll_, RuvoMultiLanguageString(caption.key), kCaptionFont,
                                                 caption.platePlace.x * POSX, caption.platePlace.y * POSY,
                                                 kCaptionFontSize, kCaptionPlum, 0);
        label->setLocalZOrder(kCaptionZ);
        wrapText(*label, {kCaptionWord.width * POSX, kCaptionWord.height * POSY});
    }
}

void LevelScreen::addFigures() {
    addRig(scroll_, "bath_view", {304, 422}, 5, {-0.17f * POSX, 0.17f * POSY});
    auto* heroine = addRig(scroll_, "Final", {582, 355}, 5, {0.16f * POSX, 0.16f * POSY});
    heroine->setAnimation(kIdleTrack, "Main_Screen_Happy_Fire", true);
    auto* girl = addRig(scroll_, "dresup-character", {627, 96}, 5, {0.25f * POSX, 0.25f * POSY});
    for (const char* group : kClothingGroups) HideSlotSubStr(girl, group);
    for (const char* slot : kWorn) ShowSlot(girl, slot);

    const Vec2 monsterScale{0.7f * UniformScale, 0.7f * UniformScale};
    fireMonster_ = addRig(scroll_, "Fire_Monster", {1830, 183}, 2, monsterScale);
    for (const char* slot : kFireMonsterHidden) fireMonster_->setSlotAlpha(slot, 0);
    addRig(scroll_, "monster_2_first_green_Hand", {2625, 296}, 5, monsterScale);
    trashMonster_ = addRig(scroll_, "monster_2_first_green", {2625, 296}, 2, monsterScale);
}

void LevelScreen::addButtons() {
    const float inset = static_cast<float>(globals.I5_Width) / kButtonsInset;
    languageButton_ =
        createSprite(this, "Mainscreen_multy.png", {kLanguageX * POSX - inset, kButtonsY * POSY}, kButtonsZ);
    homeButton_ =
        createSprite(this, "LevelScreen_home.png", {kHomeX * POSX - inset, kButtonsY * POSY}, kButtonsZ);
    wobble(*languageButton_);
    wobble(*homeButton_);
}

void LevelScreen::Cloud_Animation() {
    if (++clouds_ % kCloudEvery != 0) return;
    const float height =
        static_cast<float>(kCloudLowest) + static_cast<float>(engine::randomUint32() % kCloudHeights);
    auto* cloud = createSprite(scroll_, "LevelScreen_cloud.png", {kCloudStartX * POSX, height * POSY}, 1);
    cloud->setScale(kCloudScale * UniformScale);
    cloud->runAction(
        engine::sequence(engine::moveBy(kCloudSeconds, {kCloudTravel * POSX, 0}), engine::removeSelf()));
}

void LevelScreen::Start_Vocal() {
    engine::audio().playMusic("LEVEL SCREEN.mp3", true);
    demoClass::RUVOPromotion_ShowMoreButton();
    std::vector<std::string> frames;
    for (int frame = 1; frame <= kWaterFrames; ++frame)
        frames.push_back(fmt::format("LevelScreen_WaterAnimation_{}.png", frame));
    const std::vector<std::string> backwards(frames.rbegin(), frames.rend());
    water_->runAction(engine::forever(engine::animate(frames, kWaterFrameSeconds),
                                      engine::animate(backwards, kWaterFrameSeconds)));
    demoClass::ShowFullScreenAd();
}

void LevelScreen::LayerScroll() {
    SettouchEnableWithDuration(kPanLock);
    scroll_->runAction(engine::moveTo(kPanSeconds, {rightLimit(), 0}));
}

}  // namespace game
