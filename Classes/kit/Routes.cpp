/*
 * Keeps one table of scene factories and turns a route into a scene. Each lookup goes through
 * `made`, which reports a factory that is empty or returns null, and then through a fallback: the
 * town for the other routes, an empty scene for the town itself. Scenes are built when a route is
 * asked for, not when the table is filled.
 */
#include "Classes/kit/Routes.h"

#include <fmt/core.h>

#include "Classes/bath/BathView.h"
#include "Classes/cooking/CookingPlayarea.h"
#include "Classes/dressup/Dressup_View.h"
#include "Classes/fire/FireMonstar_CityClean.h"
#include "Classes/menus/LevelScreen.h"
#include "Classes/menus/Mail_Box.h"
#include "Classes/slicing/CookingStartngSreen.h"
#include "Classes/trash/Dust_MonsterView.h"
#include "engine/core/Log.h"
#include "engine/scene/Layer.h"

namespace game {
namespace {

Routes gameRoutes() {
    Routes table;
    table.town = [] { return LevelScreen::createScene(); };
    // Entry 0 stays empty, so that the phase number is the index.
    table.levels[1] = [] { return BathView::createScene(); };
    table.levels[2] = [] { return CookingStartngSreen::createScene(); };
    table.cookingPlayarea = [] { return CookingPlayarea::createScene(); };
    table.levels[3] = [] { return Dressup_View::createScene(); };
    table.levels[4] = [] { return Mail_Box::createScene(); };
    table.rewardBoard = [] { return Mail_Box::createScene(); };
    table.levels[5] = [] { return FireMonstar_CityClean::createScene(); };
    table.levels[6] = [] { return Dust_MonsterView::createScene(); };
    return table;
}

engine::Scene* made(const SceneFactory& factory, const std::string& name) {
    if (factory) {
        if (engine::Scene* scene = factory()) return scene;
    }
    engine::reportMissing(name, "no scene for this route");
    return nullptr;
}

// A level that cannot be had leaves the child in the town, never on an empty screen.
engine::Scene* orTown(engine::Scene* scene) {
    return scene ? scene : townScene();
}

}  // namespace

Routes& routes() {
    static Routes table = gameRoutes();
    return table;
}

void resetRoutes() {
    // Assigns into the same static table, so references got earlier from routes() stay valid.
    routes() = gameRoutes();
}

engine::Scene* townScene() {
    if (engine::Scene* town = made(routes().town, "LevelScreen")) return town;
    return engine::make<engine::Scene>("LevelScreen");
}

engine::Scene* levelScene(int runningPhase) {
    // The range is checked before the array is indexed: phase 7 gets an empty factory, which
    // `made` reports as "RunningPhase 7", and the town opens.
    const bool known = runningPhase >= 1 && runningPhase <= Routes::kLevels;
    return orTown(made(known ? routes().levels[static_cast<std::size_t>(runningPhase)] : SceneFactory{},
                       fmt::format("RunningPhase {}", runningPhase)));
}

engine::Scene* rewardBoardScene() {
    return orTown(made(routes().rewardBoard, "Mail_Box"));
}

engine::Scene* cookingPlayareaScene() {
    return orTown(made(routes().cookingPlayarea, "CookingPlayarea"));
}

}  // namespace game
