#include "Classes/dressup/Dressup_View.h"

#include <fmt/core.h>

#include "Classes/app/Globals.h"
#include "Classes/dressup/Album.h"
#include "Classes/dressup/AlbumView.h"
#include "Classes/kit/Layout.h"
#include "Classes/kit/SceneHelpers.h"
#include "Classes/kit/SettingPanel.h"
#include "Classes/kit/Sound.h"
#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Menu.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace game {
namespace {

using engine::Vec2;

constexpr const char* kMusic = "LEVEL SCREEN.mp3";
constexpr int kAlbumLevel = 1;

constexpr float kHomeButtonShift = 300;
constexpr int kPanelZ = 100;

constexpr Vec2 kPanelBackdrop{161, 391};
constexpr int kFlashZ = 100000;

constexpr Vec2 kGirlPlace{520, 14};
constexpr int kGirlZ = 5;
constexpr int kMoodTrack = 1;
constexpr float kIdleTick = 2.66f;

constexpr Vec2 kParked{100000, 100000};
constexpr int kFlyingZ = 10;
constexpr float kSparkleGlobalZ = 15;

constexpr Vec2 kCamera{919, 109};

// For the photo she stands a little smaller, 40 units left and 100 up, so that her crown and her shoes fit.
constexpr float kPhotoScale = 0.85f;
constexpr Vec2 kPhotoShift{-40, 100};
constexpr float kFlashSeconds = 0.01f;
constexpr float kAlbumDelay = 0.2f;
constexpr float kPraiseAfterPhoto = 0.2f;

float edgeShift() {
    return static_cast<float>(globals.I5_Width);
}

}  // namespace

void Dressup_View::build() {
    Settings_Layer = addSettingPanel(kPanelZ);
    engine::MenuItem* home = Settings_Layer->item(SettingPanel::kHome);
    home->setPosition(home->getPosition() + Vec2{kHomeButtonShift * POSX, 0});
    engine::audio().playMusic(kMusic, true);

    globals.whichLevel = kAlbumLevel;
    MainPanel_Page = Selected_Category = Shown_Category = SubPanel_Page = 1;

    Background_Sprite = createBackground(this, "Dressup_BG_ipad.png");
    stretchOnWideScreen(Background_Sprite);
    Flash_Sprite = createSprite(this, "Albumwhite_Bg.png", at(512, 384), kFlashZ);
    Flash_Sprite->setVisible(false);
    Panel_Sprite =
        createSprite(this, "Dressup_Panel.png", at(kPanelBackdrop.x - edgeShift(), kPanelBackdrop.y));

    buildCategoryPanel();
    buildItemPanel();
    buildGirl();

    for (int category = 1; category <= kCategories; ++category) {
        Use_Sprites[category] =
            createSprite(this, fmt::format(fmt::runtime(row(category).flyingPicture), 1), kParked, kFlyingZ);
    }
    particle_EventComplete = addChild(engine::ParticleSystem::create("ToolCompleteParticle.plist"), kFlyingZ);
    particle_EventComplete->setScale(UniformScale);
    particle_EventComplete->setGlobalZOrder(kSparkleGlobalZ);
    particle_EventComplete->setPosition(kParked);
    particle_EventComplete->stopSystem();

    Main_UpDown();
    Sub_UpDown();

    Camera_Menu = addChild(engine::Menu::create(), 0);
    Camera_Menu->setPosition(at(kCamera.x + edgeShift(), kCamera.y));
    Camera_Item = Camera_Menu->addChild(
        engine::MenuItem::create("LeftPanel_save.png",
                                 [this](engine::MenuItem& sender) { Camero_Action(sender); }),
        0);
    Camera_Item->setScale(UniformScale);
}

void Dressup_View::buildGirl() {
    Girl_Skeleton = engine::SkeletonNode::create("dresup-character.json", "dresup-character.atlas", 1);
    scaleForWindow(*Girl_Skeleton);
    Girl_Skeleton->setToSetupPose();
    addChild(Girl_Skeleton, kGirlZ);
    Girl_Skeleton->setPosition(at(kGirlPlace));
    Girl_Skeleton->setAnimation(kMoodTrack, "Idle", false);
    Hide_Slots();
    schedule(&Dressup_View::Random_animation, kIdleTick);
}

void Dressup_View::leavingByBack() {
    // The album goes with the scene; the flag must not wait for the round mask to close.
    globals.isAlbumViewOpen = false;
}

void Dressup_View::Camero_Action(engine::MenuItem&) {
    playSound("Tap Button.mp3");
    Camera_Item->setVisible(false);
    Camera_Item->setEnabled(false);
    Touch_Disable();
    playSound("open window pop up.mp3");
    Get_File_Name();
    // Photos that are read after this come from the disk, never from a picture cached under a reused name.
    engine::textures().removeAll();
    if (!takePhoto()) engine::logWarning("the album stays as it was");
    SaveYES_Action();
    playSound("CAMERA CLICK.mp3");
    Flash_Sprite->runAction(engine::sequence(engine::show(), engine::delay(kFlashSeconds), engine::hide()));
    scheduleOnce(&Dressup_View::Appricaition, kPraiseAfterPhoto);
}

// The number and the file of the next photo. In a full album that is the oldest photo's, which gives way only
// once the new one is in its file, so that a photo that cannot be written leaves the album as it was.
void Dressup_View::Get_File_Name() {
    Photo_Number = album::nextNumber();
    Photo_FileName = album::fileName(Photo_Number);
}

// The background and the girl alone, each under its own transform, so that the photo shows neither the
// panels nor the wide layout's squeeze.
bool Dressup_View::takePhoto() {
    Photo_Texture = engine::RenderTexture::create();
    const Vec2 place = Girl_Skeleton->getPosition();
    const float scaleX = Girl_Skeleton->getScaleX();
    const float scaleY = Girl_Skeleton->getScaleY();
    Girl_Skeleton->setScale(kPhotoScale * UniformScale);
    Girl_Skeleton->setPosition(place + at(kPhotoShift));
    Photo_Texture->paint(*Background_Sprite);
    Photo_Texture->paint(*Girl_Skeleton);
    Girl_Skeleton->setPosition(place);
    Girl_Skeleton->setScale(scaleX, scaleY);
    Photo_Image = Photo_Texture->readImage();
    Photo_Texture = nullptr;
    const bool saved = album::savePhoto(Photo_Image, Photo_Number);
    Photo_Image = {};
    return saved;
}

void Dressup_View::SaveYES_Action() {
    playSound("right button tap.mp3");
    scheduleOnce(&Dressup_View::Save_Navigate, kAlbumDelay);
}

void Dressup_View::Save_Navigate() {
    if (engine::Node* old = getChildByTag(kAlbumTag)) old->removeFromParent();
    if (AlbumView* view = AlbumView::create()) {
        view->setTag(kAlbumTag);
        addChild(view, kAlbumZ);
    }
}

}  // namespace game
