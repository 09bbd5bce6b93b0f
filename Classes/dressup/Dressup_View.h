// The dress-up level: Mirna stands in the middle, and two columns of buttons at the left offer nine
// categories of clothes and accessories. A chosen item flies onto her and stays on through her moods; the
// rules between tops, bottoms and dresses take off what cannot be worn with it. The camera at the right takes
// her photo into the album, which lies over the scene (AlbumView). Free play: nothing is counted, nothing
// ends, and Back or the home button lead to the town.
#pragma once

#include <array>
#include <string>

#include "Classes/dressup/Wardrobe.h"
#include "Classes/kit/Layout.h"
#include "Classes/kit/SceneFrame.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "engine/scene/RenderTexture.h"

namespace engine {
class Menu;
class MenuItem;
}  // namespace engine

namespace game {

class Dressup_View : public SceneFrame<Dressup_View> {
public:
    static constexpr SceneValues kValues{.name = "Dressup_View",
                                         .tapSound = "tap button.mp3",
                                         .startVocal = "HELLO I AM MIRNA CAN YOU HELP ME TO DRES UP .mp3",
                                         .startVocalDelay = 1.0f,
                                         .wideLayerScale = kWideSqueeze.layer,
                                         .wideBackgroundScale = kWideSqueeze.background};

    static constexpr int kAlbumTag = 999;
    static constexpr int kAlbumZ = 800000;

    // Category and item panels.
    void Main_UpDown();
    void Sub_UpDown();
    void UpDown_main(engine::MenuItem& sender);
    void MainPanel_Thumb(engine::MenuItem& sender);

    // The item handlers of the nine categories, and the slot rules that follow a choice.
    void Shock_Thumb(engine::MenuItem& sender);
    void Shoes_Thumb(engine::MenuItem& sender);
    void Top_Thumb(engine::MenuItem& sender);
    void Bottom_Thumb(engine::MenuItem& sender);
    void Dress_Thumb(engine::MenuItem& sender);
    void Glove_Thumb(engine::MenuItem& sender);
    void Glass_Thumb(engine::MenuItem& sender);
    void Necklace_Thumb(engine::MenuItem& sender);
    void Crown_Thumb(engine::MenuItem& sender);
    void Slot_Change();
    void Hide_Slots();
    void Tap_Reset();

    // The girl's moods.
    void Random_animation();
    void Smile_Animation();
    void Smile_Reset();
    void Appricaition();
    void Vocal_Reset();
    void Lipsing_Idle();

    // The photo and the album over the scene.
    void Get_File_Name();
    // The camera button's callback; which item called it makes no difference.
    void Camero_Action(engine::MenuItem& sender);
    void SaveYES_Action();
    void Save_Navigate();

    // True while the girl shows item n of the category.
    bool isWearing(int category, int n) const;

    engine::MenuItem* Camera_Item = nullptr;
    engine::SkeletonNode* Girl_Skeleton = nullptr;

private:
    using ItemRow = std::array<engine::MenuItem*, kMostItems + 1>;  // entries 1 to the item count
    using ThumbRow = std::array<engine::Sprite*, kMostItems + 1>;

    void build() override;
    // Back leaves with the album, if it is open, closed at once.
    void leavingByBack() override;
    bool onTouchesBegan(const engine::Touch& touch) override;
    void onTouchesMoved(const engine::Touch& touch) override;
    void onTouchesEnded(const engine::Touch& touch) override;

    // What the nine item handlers share.
    void Item_Thumb(int category, engine::MenuItem& sender);
    void buildCategoryPanel();
    void buildItemPanel();
    void buildGirl();
    void placeItemPage(int category);
    void stopWobble(engine::Sprite* thumb);
    void stopWobbles(int category);
    void takeOff(int category, int n, engine::MenuItem& sender);
    void putOn(int category, int n, engine::MenuItem& sender);
    void lookAt(engine::Vec2 leftOffset, engine::Vec2 rightOffset);
    bool takePhoto();

    engine::Menu* Camera_Menu = nullptr;
    // The photo being taken.
    std::string Photo_FileName;
    int Photo_Number = 0;
    engine::Sprite* Flash_Sprite = nullptr;
    // The capture's canvas and the picture read back from it; both are let go once the photo is saved.
    engine::Ref<engine::RenderTexture> Photo_Texture;
    engine::Image Photo_Image;
    engine::Sprite* Background_Sprite = nullptr;
    bool Tap_Lock = false;
    engine::Vec2 LeftEye_Origin;
    engine::Vec2 RightEye_Origin;
    // The settings panel; its menu's idle state gates the Back key.
    SettingPanel* Settings_Layer = nullptr;
    int MainPanel_Page = 1;
    int Selected_Category = 1;
    int Shown_Category = 1;
    engine::Sprite* Panel_Sprite = nullptr;
    engine::MenuItem* Main_DownArrow = nullptr;
    engine::MenuItem* Main_UpArrow = nullptr;
    engine::Menu* Main_ArrowMenu = nullptr;
    std::array<engine::MenuItem*, kCategories + 1> MainPanel_Items{};
    engine::Menu* MainPanel_Menu = nullptr;
    std::array<engine::Vec2, 4> MainPanel_Positions{};  // entries 1 to 3, top to bottom
    std::array<engine::Sprite*, kCategories + 1> MainPanel_Pictures{};
    bool Dress_Worn = false;
    int SubPanel_Page = 1;
    engine::MenuItem* Sub_DownArrow = nullptr;
    engine::MenuItem* Sub_UpArrow = nullptr;
    engine::Menu* Sub_ArrowMenu = nullptr;
    std::array<ItemRow, kCategories + 1> Item_Buttons{};
    std::array<engine::Menu*, kCategories + 1> Item_Menus{};
    std::array<ThumbRow, kCategories + 1> Item_Thumbs{};
    std::array<engine::Sprite*, kCategories + 1> Use_Sprites{};
    engine::ParticleSystem* particle_EventComplete = nullptr;
    bool Vocal_Lock = false;
    bool Smile_Lock = false;
};

}  // namespace game
