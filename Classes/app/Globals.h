// The state that all scenes share for the length of one run: `globals.isLevelup`, `globals.I5_Width`, ...
// What lasts longer is in the store. Pointers to a scene's own nodes are members of that scene.
#pragma once

#include <memory>

namespace engine {
class Plist;
}

namespace game {

// Every launch starts from these initial values.
struct Globals {
    // The column of the translation table, and the table itself: see Languages.h.
    int LanguageID = 10;
    std::shared_ptr<const engine::Plist> towerPositions;

    // The settings panel's switches: music; voices and effects.
    bool isPlayBackground = true;
    bool isPlayVocal = true;

    // The screen's shape. Start-up always chooses the wide layout, in which edge buttons move outward.
    bool isIphone5 = false;
    bool isIphone = false;
    int I5_Width = 0;
    // The percentage of the window's height that the banner leaves to the game.
    float ScalePixels = 100;

    // The level chosen in the town: 1 bath, 2 cooking, 3 dress-up, 4 reward board, 5 fire, 6 trash.
    int RunningPhase = 1;
    // A full progress bar is handing over to the reward board; levels ignore touches meanwhile.
    bool isLevelup = false;
    int percentage = 0;

    // The title screen and the town.
    bool isMainScreen = false;
    bool isMultiLanguagePopupOpen = false;
    int poition_x = 0;  // Where the town was scrolled to.
    int poition_y = 0;
    bool islayer_scroll = false;  // The town's opening pan has been shown.

    // How far each level has come; the town resets these.
    int Running_CookingPlayarea = 0;  // Cooking phase, 1 to 12.
    int enableCut = 1;                // Cuts made in the slicing scene.
    int MonsterView_Count = 1;        // Fire sub-scene, 1 to 12.
    int DustMonster_Count = 1;        // Trash phase, 1 to 5.

    // The photo album.
    int whichLevel = 0;  // The album's number in the store's keys; dress-up is 1.
    bool isAlbumViewOpen = false;
    bool isDelete = false;

    // What the girl wears in the dress-up level, 0 for nothing.
    int Selected_Shocks = 0;
    int Selected_Shoes = 0;
    int Selected_Top = 0;
    int Selected_Bottom = 0;
    int Selected_Dress = 0;
    int Selected_Glove = 0;
    int Selected_Glass = 0;
    int Selected_Necklace = 0;
    int Selected_Crown = 0;
};

inline Globals globals;

}  // namespace game
