#include "Classes/dressup/AlbumView.h"

#include <fmt/core.h>

#include <filesystem>

#include "Classes/app/Globals.h"
#include "Classes/app/demoClass.h"
#include "Classes/dressup/Album.h"
#include "Classes/dressup/Dressup_View.h"
#include "Classes/kit/Layout.h"
#include "Classes/kit/Routes.h"
#include "Classes/kit/SceneFrame.h"
#include "Classes/kit/SceneHelpers.h"
#include "Classes/kit/Sound.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Menu.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "extensions/TransitionRoundFade.h"

namespace game {
namespace {

using engine::Vec2;

constexpr float kW = 1024;
constexpr float kH = 768;

constexpr int kDarkZ = 1;
constexpr int kStripZ = 20;
constexpr int kButtonZ = 50;
constexpr int kPanelZ = 2;
constexpr int kPanelMenuZ = 10;
constexpr int kPhotoZ = -1;

constexpr Vec2 kBackButton{151, 170};
constexpr float kHomeFromRight = 100;
// The buttons stand 100 units either side of a panel's middle, near its foot.
constexpr float kButtonSpread = 100;
constexpr float kButtonHeightShare = 1.0f / 50;
// The part of a photo that shows the girl, in the picture's units from its top left.
constexpr engine::Rect kPhotoPart{200, 0, 570, 700};
constexpr float kPhotoScale = 0.8f;
constexpr float kPhotoHeightShare = 1 / 1.85f;

constexpr float kLeaveSeconds = 1;
constexpr const char* kGalleryPicture = "camarasave.png";

// Dips and bounces back twice: 0.35 s.
engine::ActionPtr savePulse() {
    using namespace engine;
    return sequence(scaleTo(0.05f, 0.9f * POSX, 0.9f * POSY), scaleTo(0.05f, 0.95f * POSX, 0.95f * POSY),
                    easeBackOut(scaleTo(0.1f, POSX, POSY)), scaleTo(0.05f, 0.95f * POSX, 0.95f * POSY),
                    easeBackOut(scaleTo(0.1f, POSX, POSY)));
}

// A button alone in its own menu.
struct PanelButton {
    engine::Menu* menu;
    engine::MenuItem* item;
};
PanelButton addPanelButton(engine::Sprite* panel, const char* file, float x, int tag,
                           engine::MenuItem::Callback callback) {
    auto* menu = panel->addChild(engine::Menu::create(), kPanelMenuZ);
    const engine::Size size = panel->getContentSize();
    menu->setPosition({x, size.height * kButtonHeightShare});
    auto* item = menu->addChild(engine::MenuItem::create(file, std::move(callback)), 0);
    item->setTag(tag);
    return {menu, item};
}

}  // namespace

AlbumView* AlbumView::create() {
    auto* view = engine::make<AlbumView>();
    return view->init() ? view : nullptr;
}

bool AlbumView::init() {
    globals.isAlbumViewOpen = true;
    // A fresh album after a delete: the delete is over.
    globals.isDelete = false;
    demoClass::setMultiTouchOn(false);
    Touch_Enable();
    globals.isMainScreen = false;
    demoClass::RUVOPromotion_HideMoreButton();

    Dark_Background = createSprite(this, "Dark_Transparent.png", at(kW / 2, kH / 2), kDarkZ);
    // The album lies in the scene's squeezed layer: in the wide layout the dimming stretches like the
    // scene's background, or the wide window's edges would stay bright.
    if (globals.isIphone5) Dark_Background->setScaleX(kWideSqueeze.background * POSX);
    Scroll_Layer = addChild(engine::make<engine::Layer>(), kStripZ);
    Back_Button = createSprite(this, "Camera_back.png", kBackButton.x - static_cast<float>(globals.I5_Width),
                               kBackButton.y, kButtonZ);
    Home_Button = createSprite(this, "Camera_home.png", kW - kHomeFromRight, kBackButton.y, kButtonZ);

    // Newest first; the panels whose photo file has gone follow those that show one, each still its own
    // record's, so that its delete takes out what it stands for.
    std::vector<int> listed = album::photos();
    std::vector<PanelPhoto> shown;
    std::vector<PanelPhoto> lost;
    for (auto number = listed.rbegin(); number != listed.rend(); ++number) {
        const bool exists =
            std::filesystem::is_regular_file(engine::files().writablePath(album::fileName(*number)));
        (exists ? shown : lost).push_back({*number, exists});
    }
    Panel_Numbers = shown;
    Panel_Numbers.insert(Panel_Numbers.end(), lost.begin(), lost.end());
    Photo_Count = static_cast<int>(Panel_Numbers.size());
    for (int k = 0; k < Photo_Count; ++k) addPanel(k);
    engine::logDebug("HowMuch_Photos {}", Photo_Count);

    setTouchEnabled(true);
    return true;
}

void AlbumView::addPanel(int k) {
    auto* panel =
        createSprite(Scroll_Layer, "panel.png", at(kW / 2 + static_cast<float>(k) * kW / 2, kH / 2), kPanelZ);
    panel->setTag(kPanelTag + k);
    Photo_Panels.push_back(panel);
    const float middle = panel->getContentSize().width / 2;
    const PanelButton remove =
        addPanelButton(panel, "dalete_button.png", middle - kButtonSpread, kButtonTag + k,
                       [this](engine::MenuItem& sender) { CarDeleteAction(sender); });
    Delete_Items.push_back(remove.item);
    Delete_Menus.push_back(remove.menu);
    const PanelButton save = addPanelButton(panel, "save_button.png", middle + kButtonSpread, kButtonTag + k,
                                            [this](engine::MenuItem& sender) { CarShareAction(sender); });
    Save_Items.push_back(save.item);
    Save_Menus.push_back(save.menu);

    const PanelPhoto& photo = Panel_Numbers[static_cast<std::size_t>(k)];
    if (!photo.shown) return;
    const std::string path = engine::files().writablePath(album::fileName(photo.number));
    auto* picture =
        createSprite(panel, path, kPhotoPart, middle, panel->getContentSize().height * kPhotoHeightShare);
    picture->setScale(kPhotoScale);
    picture->setLocalZOrder(kPhotoZ);
}

bool AlbumView::onTouchesBegan(const engine::Touch& touch) {
    Current_Touch = Drag_Anchor = toLocal(touch.location);
    if (Back_Button->getBoundingBox().contains(Current_Touch)) {
        Tap_Sound();
        close();
    } else if (Home_Button->getBoundingBox().contains(Current_Touch)) {
        Tap_Sound();
        globals.isAlbumViewOpen = false;
        // The touch is the album's alone: its end must not press a button of the scene beneath.
        setSwallowsTouches(true);
        replaceSceneFrom(*this, TransitionRoundFade::create(kLeaveSeconds, townScene()));
    }
    return true;
}

void AlbumView::close() {
    auto* host = dynamic_cast<Dressup_View*>(getParent());
    FrameLayer::Touch_Enable();
    if (host && host->Camera_Item) {
        host->Camera_Item->setVisible(true);
        host->Camera_Item->setEnabled(true);
    }
    globals.isAlbumViewOpen = false;
    // The touch is the album's alone: its end must not press a button of the scene beneath, which the
    // album no longer covers.
    setSwallowsTouches(true);
    // Kept until the end of the frame, for the dispatcher that is still handing this touch round.
    engine::addToReleasePool(this);
    removeFromParent();
}

void AlbumView::onTouchesMoved(const engine::Touch& touch) {
    Current_Touch = toLocal(touch.location);
    const float candidate = Scroll_Layer->getPosition().x + (Current_Touch.x - Drag_Anchor.x);
    const float farthest = static_cast<float>(1 - Photo_Count) * kW / 2;
    if (candidate > farthest && candidate <= 0) {
        Scroll_Layer->setPosition({candidate, Scroll_Layer->getPosition().y});
        Drag_Anchor = Current_Touch;
    }
}

void AlbumView::onTouchesEnded(const engine::Touch& touch) {
    Current_Touch = toLocal(touch.location);
}

void AlbumView::onExit() {
    globals.isAlbumViewOpen = false;
}

void AlbumView::Tap_Sound() {
    playSound("tap button.mp3");
}

void AlbumView::Touch_Enable() {
    FrameLayer::Touch_Enable();
}

void AlbumView::CarDeleteAction(engine::MenuItem& sender) {
    playSound("open window pop up.mp3");
    Selected_Number = Panel_Numbers[static_cast<std::size_t>(sender.getTag() - kButtonTag)].number;
    DeleteYES_Action();
}

void AlbumView::DeleteYES_Action() {
    Tap_Sound();
    globals.isDelete = true;
    album::remove(Selected_Number);
    if (auto* host = dynamic_cast<Dressup_View*>(getParent())) {
        engine::addToReleasePool(this);
        host->Save_Navigate();
    }
}

void AlbumView::CarShareAction(engine::MenuItem& sender) {
    const int k = sender.getTag() - kButtonTag;
    const PanelPhoto& photo = Panel_Numbers[static_cast<std::size_t>(k)];
    // An empty panel has no picture to hand on.
    if (!photo.shown) return;
    Tap_Sound();
    Tap_Sound();
    engine::Sprite* panel = Photo_Panels[static_cast<std::size_t>(k)];
    exportToGallery(k);
    panel->stopAllActions();
    panel->runAction(savePulse());
    Selected_Number = photo.number;
    engine::store().setString("Share_Image_Name", album::fileName(Selected_Number));
    engine::store().flush();
    demoClass::saveToGallry(album::fileName(Selected_Number));
}

// The panel alone on white, at the middle of the picture, at the scale it has now.
void AlbumView::exportToGallery(int k) {
    engine::Sprite* panel = Photo_Panels[static_cast<std::size_t>(k)];
    engine::textures().removeAll();
    engine::Ref<engine::Sprite> white = createSprite(this, "White_bg_main.png", at(kW / 2, kH / 2));
    engine::Ref<engine::RenderTexture> canvas = engine::RenderTexture::create();
    Panel_Position = panel->getPosition();
    panel->setPosition(at(kW / 2, kH / 2));
    Delete_Items[static_cast<std::size_t>(k)]->setVisible(false);
    Save_Items[static_cast<std::size_t>(k)]->setVisible(false);
    canvas->paint(*white);
    canvas->paint(*panel);
    Delete_Items[static_cast<std::size_t>(k)]->setVisible(true);
    Save_Items[static_cast<std::size_t>(k)]->setVisible(true);
    panel->setPosition(Panel_Position);
    white->removeFromParent();
    engine::textures().removeAll();
    if (!canvas->saveToFile(engine::files().writablePath(kGalleryPicture), engine::PngFormat::kRgba)) {
        engine::logWarning("the gallery picture cannot be written");
    }
}

}  // namespace game
