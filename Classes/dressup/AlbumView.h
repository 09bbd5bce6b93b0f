// The photo album over the dress-up scene: it dims the scene and shows the photos, newest first, on a strip
// of framed panels that the child drags sideways. Each panel can be deleted or saved to the gallery; the
// back button returns to dressing up, the home button leads to the town. The scene lays a fresh album over
// itself after every photo and every delete; the album keeps nothing of its own between builds.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace engine {
class Menu;
class MenuItem;
class Sprite;
}  // namespace engine

namespace game {

class AlbumView : public engine::Layer {
public:
    static constexpr int kPanelTag = 10000;
    static constexpr int kButtonTag = 20000;

    // Null when the layer cannot be built.
    static AlbumView* create();
    bool init();

    int Photo_Count = 0;

    // What panel k shows: the file number of its record, and whether that photo's file could be shown.
    struct PanelPhoto {
        int number = -1;
        bool shown = false;
    };

    void CarDeleteAction(engine::MenuItem& sender);
    void DeleteYES_Action();
    void CarShareAction(engine::MenuItem& sender);
    static void Tap_Sound();
    // Switches the engine's whole event dispatcher on.
    static void Touch_Enable();

    // The album's touch handlers: the back and home buttons act as the finger lands, a drag moves the strip.
    virtual bool onTouchesBegan(const engine::Touch& touch);
    virtual void onTouchesMoved(const engine::Touch& touch);
    virtual void onTouchesEnded(const engine::Touch& touch);

private:
    // The engine's layer hands each touch of the album's listener on to the album's handlers.
    bool touchBegan(const engine::Touch& touch) final { return onTouchesBegan(touch); }
    void touchMoved(const engine::Touch& touch) final { onTouchesMoved(touch); }
    void touchEnded(const engine::Touch& touch) final { onTouchesEnded(touch); }
    void onExit() override;

    void addPanel(int k);
    void close();
    void exportToGallery(int k);

    engine::Sprite* Dark_Background = nullptr;
    engine::Vec2 Current_Touch;
    engine::Vec2 Drag_Anchor;
    engine::Layer* Scroll_Layer = nullptr;
    engine::Sprite* Back_Button = nullptr;
    engine::Sprite* Home_Button = nullptr;
    std::vector<engine::Sprite*> Photo_Panels;
    std::vector<PanelPhoto> Panel_Numbers;
    int Selected_Number = -1;
    std::vector<engine::MenuItem*> Delete_Items;
    std::vector<engine::Menu*> Delete_Menus;
    std::vector<engine::MenuItem*> Save_Items;
    std::vector<engine::Menu*> Save_Menus;
    // Where a panel stands on the strip while it is drawn alone for the gallery.
    engine::Vec2 Panel_Position;
};

}  // namespace game
