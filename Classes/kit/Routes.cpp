#include "Classes/kit/Routes.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/scene/Layer.h"

// Each level adds its scene here once its header exists, so that the kit never includes a level directly.
#if __has_include("Classes/menus/LevelScreen.h")
#include "Classes/menus/LevelScreen.h"
#define QUILLORA_HAS_TOWN 1
#endif
#if __has_include("Classes/menus/Mail_Box.h")
#include "Classes/menus/Mail_Box.h"
#define QUILLORA_HAS_REWARD_BOARD 1
#endif
#if __has_include("Classes/bath/BathView.h")
#include "Classes/bath/BathView.h"
#define QUILLORA_HAS_BATH 1
#endif
#if __has_include("Classes/slicing/CookingStartngSreen.h")
#include "Classes/slicing/CookingStartngSreen.h"
#define QUILLORA_HAS_COOKING 1
#endif
#if __has_include("Classes/cooking/CookingPlayarea.h")
#include "Classes/cooking/CookingPlayarea.h"
#define QUILLORA_HAS_COOKING_PLAYAREA 1
#endif
#if __has_include("Classes/dressup/Dressup_View.h")
#include "Classes/dressup/Dressup_View.h"
#define QUILLORA_HAS_DRESSUP 1
#endif
#if __has_include("Classes/fire/FireMonstar_CityClean.h")
#include "Classes/fire/FireMonstar_CityClean.h"
#define QUILLORA_HAS_FIRE 1
#endif
#if __has_include("Classes/trash/Dust_MonsterView.h")
#include "Classes/trash/Dust_MonsterView.h"
#define QUILLORA_HAS_TRASH 1
#endif

namespace game {
namespace {

Routes gameRoutes() {
    Routes table;
#ifdef QUILLORA_HAS_TOWN
    table.town = [] { return LevelScreen::createScene(); };
#endif
#ifdef QUILLORA_HAS_BATH
    table.levels[1] = [] { return BathView::createScene(); };
#endif
#ifdef QUILLORA_HAS_COOKING
    table.levels[2] = [] { return CookingStartngSreen::createScene(); };
#endif
#ifdef QUILLORA_HAS_COOKING_PLAYAREA
    table.cookingPlayarea = [] { return CookingPlayarea::createScene(); };
#endif
#ifdef QUILLORA_HAS_DRESSUP
    table.levels[3] = [] { return Dressup_View::createScene(); };
#endif
#ifdef QUILLORA_HAS_REWARD_BOARD
    table.levels[4] = [] { return Mail_Box::createScene(); };
    table.rewardBoard = [] { return Mail_Box::createScene(); };
#endif
#ifdef QUILLORA_HAS_FIRE
    table.levels[5] = [] { return FireMonstar_CityClean::createScene(); };
#endif
#ifdef QUILLORA_HAS_TRASH
    table.levels[6] = [] { return Dust_MonsterView::createScene(); };
#endif
    return table;
}

engine::Scene* sceneOf(const SceneFactory& factory, const std::string& name) {
    if (factory) {
        if (engine::Scene* scene = factory()) return scene;
    }
    engine::reportMissing(name, "no scene for this route");
    return engine::make<engine::Scene>(name);
}

}  // namespace

Routes& routes() {
    static Routes table = gameRoutes();
    return table;
}

void resetRoutes() {
    routes() = gameRoutes();
}

engine::Scene* townScene() {
    return sceneOf(routes().town, "LevelScreen");
}

engine::Scene* levelScene(int runningPhase) {
    if (runningPhase < 1 || runningPhase > Routes::kLevels) {
        return sceneOf({}, fmt::format("RunningPhase {}", runningPhase));
    }
    return sceneOf(routes().levels[static_cast<std::size_t>(runningPhase)],
                   fmt::format("RunningPhase {}", runningPhase));
}

engine::Scene* rewardBoardScene() {
    return sceneOf(routes().rewardBoard, "Mail_Box");
}

engine::Scene* cookingPlayareaScene() {
    return sceneOf(routes().cookingPlayarea, "CookingPlayarea");
}

}  // namespace game
